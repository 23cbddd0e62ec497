// A player's reach over the unit dispatch's lists as the dialog lays them out: five rows in each, every shown cell's
// press area or delete button is reached by a ray cast at its centre, and a press on the third row, once the player
// has scrolled it into view, acts on the third row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/gather/DispatchListsFixture.h"
#include "battle/campaign/ui/gather/UIDispatch.h"
#include "battle/campaign/ui/gather/UIDispatchItem.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPresser.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test {
namespace {

constexpr const char* kUnits = R"({"unit": {
    "301": {"id": 301, "model": 1, "upgradeTime": [1, 2, 3], "campaignvalue": [[0], [0]]},
    "302": {"id": 302, "model": 2, "upgradeTime": [1], "campaignvalue": [[0], [0]]},
    "303": {"id": 303, "model": 3, "upgradeTime": [1, 2, 3], "campaignvalue": [[0], [0, 0, 0]]},
    "304": {"id": 304, "model": 4, "upgradeTime": [1], "campaignvalue": [[1]]},
    "305": {"id": 305, "model": 5, "upgradeTime": [1, 2], "campaignvalue": [[0], [1.0, 2.0, 3.4]]}}})";

/// One list of the dialog: its filler, the button of a cell (by path below it, "" for the cell's own press area),
/// and the rows the third row's press leaves in the list.
struct ListCase {
    const char* list;                             ///< names the case
    ScrollViewFiller* (*filler)(UIDispatch&);     ///< the list's filler
    const char* button;                           ///< what a cell is pressed at
    std::vector<std::string> dispatchAfter;       ///< the dispatch rows after the third row's press
    std::vector<std::string> holdAfterFirstFive;  ///< the first five hold rows after it
};

class DispatchRowPressTest : public CampaignUiTest, public ::testing::WithParamInterface<ListCase> {
protected:
    DispatchRowPressTest() { AddTable<JCUnit>(kUnits); }
    void SetUp() override {
        CampaignUiTest::SetUp();
        dlg = Open<UIDispatch>();
        ASSERT_NE(dlg, nullptr);
        // One unit of five hold rows goes to the dispatch list, the third hold row keeping its unit: five rows in the
        // dispatch list, seven in the hold list.
        for (size_t i : {0, 1, 3, 4, 5}) {
            dlg->DispatchOne(dlg->HoldList()[i]);
        }
        ASSERT_EQ(dlg->DispatchList().size(), 5u);
        // Views five cells of the layout's size wide, so the third row's cell is made: a cell takes the drags that
        // start on it (a press on it moves units), so the list is not dragged over its cells.
        dispatch_lists::Redraw(*dlg);
        dlg->UpdateDispatchList(false);
        h.RunFrames(2);
    }

    /// The objects of the cells the list shows now.
    static std::vector<eng::SceneObject*> Cells(ScrollViewFiller& filler) {
        std::vector<eng::SceneObject*> out;
        for (const ScrollFillView& v : filler.ActiveItems) {
            if (v.As<UIDispatchItem>() && v.GameObject()->ActiveInHierarchy()) {
                out.push_back(v.GameObject());
            }
        }
        return out;
    }
    /// The cell showing row `index`, once the list is scrolled, as a player would, until it is made.
    eng::SceneObject* ScrollToRow(ScrollViewFiller& filler, size_t index) {
        for (int drags = 0; drags < 8; ++drags) {
            for (const ScrollFillView& v : filler.ActiveItems) {
                auto* cell = v.As<UIDispatchItem>();
                if (cell && v.GameObject()->ActiveInHierarchy() && cell->Data() &&
                    cell->Data() ==
                        filler.ItemsParams().At(static_cast<int32_t>(index)).Shared<UIDispatch_ListItemData>()) {
                    return v.GameObject();
                }
            }
            // The last cell of the window is the one past the shown ones: bring it in.
            const std::vector<eng::SceneObject*> cells = Cells(filler);
            if (cells.empty() || !ui.ScrollTo(*cells.back(), "")) {
                return nullptr;
            }
        }
        return nullptr;
    }

    UIDispatch* dlg = nullptr;
};

TEST_P(DispatchRowPressTest, EveryShownCellIsReachedAndTheThirdRowsPressActsOnIt) {
    const ListCase& c = GetParam();
    ScrollViewFiller* filler = c.filler(*dlg);
    ASSERT_NE(filler, nullptr);
    EXPECT_GE(filler->ItemsParams().Count(), 5);
    const std::vector<eng::SceneObject*> cells = Cells(*filler);
    size_t reached = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i + 1));
        const auto reach = eng::UiPresser::ReachPoint(*cells[i], c.button);
        if (reach) {
            ++reached;
            continue;
        }
        // A cell past the viewport's edge is not shown; nothing may cover a shown one.
        EXPECT_FALSE(reach.error().outside.empty()) << reach.error().Message();
    }
    EXPECT_GE(reached, 1u) << "at least one cell is shown whole";

    eng::SceneObject* third = ScrollToRow(*filler, 2);
    ASSERT_NE(third, nullptr);
    if (!eng::UiPresser::ReachPoint(*third, c.button)) {
        ASSERT_TRUE(ui.ScrollTo(*third, c.button));
    }
    ASSERT_TRUE(ui.Click(*third, c.button));
    EXPECT_EQ(dispatch_lists::Rows(dlg->DispatchList()), c.dispatchAfter);
    std::vector<std::string> hold = dispatch_lists::Rows(dlg->HoldList());
    hold.resize(5);
    EXPECT_EQ(hold, c.holdAfterFirstFive);
}

INSTANTIATE_TEST_SUITE_P(Lists, DispatchRowPressTest,
                         ::testing::Values(
                             // The delete button of the third dispatch row sends its unit back.
                             ListCase{"Dispatch",
                                      [](UIDispatch& d) { return d._dispatchFiller.get(); },
                                      "_btnDelete",
                                      {"301/1/1", "301/2/1", "303/3/1", "304/1/1"},
                                      {"301/1/3", "301/2/0", "302/1/1", "303/1/1", "303/3/0"}},
                             // A tap on the third hold row moves one more of its units.
                             ListCase{"Hold",
                                      [](UIDispatch& d) { return d._holdFiller.get(); },
                                      "",
                                      {"301/1/1", "301/2/1", "303/1/1", "303/3/1", "304/1/1", "302/1/1"},
                                      {"301/1/3", "301/2/0", "302/1/0", "303/1/0", "303/3/0"}}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.list); });

}  // namespace
}  // namespace wendle::test
