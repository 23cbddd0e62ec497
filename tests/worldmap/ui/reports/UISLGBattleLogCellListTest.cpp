// The report sections' cell list fill: cells copied only when too few, extra cells hidden, and a cell shown
// again left shown rather than hidden and shown at once.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"

namespace wendle::test {
namespace {

// A cell that counts its hide and show hooks and keeps the element it shows.
class CountingCell : public eng::Component {
public:
    int enabled = 0;
    int disabled = 0;
    std::string shown;

protected:
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

class CellListTest : public ::testing::Test {
protected:
    CellListTest() {
        eng::SceneObject* root = eng::SceneObject::Create("Content");
        content = root->AddComponent<eng::RectTransform>();
        temp = eng::SceneObject::Create("Temp", root);
        temp->AddComponent<eng::RectTransform>();
        temp->AddComponent<CountingCell>();
        temp->SetActive(false);
    }
    void Fill(const std::vector<std::string>& elements) {
        list.Fill(temp, content, elements.size(),
                  [&](CountingCell& cell, size_t i) { cell.shown = elements[i] + (cell.enabled ? "" : " unseen"); });
    }
    // Each cell as "element enabled/disabled" while shown, "-" while hidden.
    std::vector<std::string> States() const {
        std::vector<std::string> out;
        for (const auto& cell : list.cells) {
            out.push_back(cell && cell->GameObject().ActiveSelf()
                              ? cell->shown + " " + std::to_string(cell->enabled) + "/" + std::to_string(cell->disabled)
                              : "-");
        }
        return out;
    }

    eng::test::EngineHarness h;
    eng::RectTransform* content = nullptr;
    eng::SceneObject* temp = nullptr;
    UISLGBattleLogCellList<CountingCell> list;
};

TEST_F(CellListTest, AFillCopiesOnlyMissingCellsHidesTheExtraOnesAndLeavesReshownCellsShown) {
    struct Case {
        std::vector<std::string> elements;
        std::vector<std::string> states;
    };
    const Case cases[] = {
        // Three cells copied, each shown once and given its element.
        {{"a", "b", "c"}, {"a 1/0", "b 1/0", "c 1/0"}},
        // A shorter list: the first cell keeps shown, its hooks not run again; the others hidden.
        {{"d"}, {"d 1/0", "-", "-"}},
        // A longer one: the hidden cells shown again, one more copied.
        {{"e", "f", "g", "h"}, {"e 1/0", "f 2/1", "g 2/1", "h 1/0"}},
        // Nothing: every cell hidden, none destroyed.
        {{}, {"-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        Fill(c.elements);
        EXPECT_EQ(States(), c.states);
    }
    EXPECT_EQ(content->GameObject().ChildCount(), 5u) << "the template and four cells";
}

TEST_F(CellListTest, ACellOfAHiddenSectionIsShownWithTheSectionBeforeItTakesItsElement) {
    Fill({"a", "b"});
    // The section hidden (to its pool) and shown again: its cells are shown with it, once, and then refilled.
    content->GameObject().SetActive(false);
    content->GameObject().SetActive(true);
    Fill({"c", "d"});
    EXPECT_EQ(States(), (std::vector<std::string>{"c 2/1", "d 2/1"}));
}

}  // namespace
}  // namespace wendle::test
