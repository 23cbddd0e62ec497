// The march bonus breakdown: its four sections with their labels and values, expanding and collapsing a block, and
// the payloads it refuses, opened by name through the dialog manager on a synthesised layout.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ListRows.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "worldmap/ui/march/UIAdditionItem.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgTeamAddition.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

// Opens the breakdown by name for each test and compares what its blocks show with numbered sample
// values. Open carries the payload into the dialog manager and hands back the dialog only if it
// ends up shown; Rows, Height, Top and ImageShown then read a block's state from its scene
// objects. A test that wants readable labels fills texts.texts before opening, since a key without
// an entry shows as "T:" plus the key. Layout figures need a frame to have run first.
constexpr const char* kName = "UISlgTeamAddition";

class TeamAdditionTest : public WorldMapUiTest {
protected:
    // Runs before the test body, so the manager knows the dialog's name by the time Open asks for
    // it.
    TeamAdditionTest() { RegisterWorldMapDialogs(); }

    /// The eighteen attribute texts "v0" .. "v17".
    static UISlgGoOutModel::Attributes Attributes() {
        UISlgGoOutModel::Attributes info;
        // The bound is inclusive: AirHp is number 17, which makes eighteen entries. Each text
        // carries its attribute's number, so a row reading "v2" tells which attribute fed it.
        for (int32_t i = 0; i <= static_cast<int32_t>(GoOutAttributeType::AirHp); ++i) {
            info[static_cast<GoOutAttributeType>(i)] = "v" + std::to_string(i);
        }
        return info;
    }
    /// Opens the breakdown with `payload` and waits until the open has run; the shown dialog, or null.
    UISlgTeamAddition* Open(std::any payload) {
        mgr->OpenUI(kName, std::make_shared<UIContex>(std::move(payload)), false);
        // Waits for the end of loading and not for the dialog to show, because a refused payload
        // closes it and it would never show.
        Until([&] { return !mgr->IsLoading(kName); });
        CGameUI* ui = mgr->Get(kName);
        // Null covers a dialog the manager no longer holds, one that is held but hidden, and one
        // of another type.
        return ui && ui->IsShow() ? dynamic_cast<UISlgTeamAddition*>(ui) : nullptr;
    }
    /// The rows a block shows, as "label=value", each with the template it came from ("1" or "2").
    static std::vector<std::string> Rows(const UIAdditionItem& block) {
        std::vector<std::string> out;
        for (const auto& row : block.ListItem()) {
            // Looks at the row itself: the rows of a collapsed block are still listed, although
            // its _goLayout is hidden.
            if (!Shown(row.get())) {
                continue;
            }
            // Any name without "goBar2" counts as the first template.
            const std::string from = row->name().find("goBar2") != std::string::npos ? "2" : "1";
            out.push_back(from + ":" + TextOf(row->FindChild("txtName")->GetComponent<eng::Text>()) + "=" +
                          TextOf(row->FindChild("txtCnt")->GetComponent<eng::Text>()));
        }
        return out;
    }
    static float Height(const UIAdditionItem& block) {
        return block.GameObject().GetComponent<eng::RectTransform>()->sizeDelta().y;
    }
    static float Top(const UIAdditionItem& block) {
        // The y axis points up, so a block that is pushed down gets a smaller value.
        return block.GameObject().GetComponent<eng::RectTransform>()->AnchoredPosition().y;
    }
    static bool ImageShown(const UIAdditionItem& block, const char* name) {
        return Shown(block._btnDetail->GameObject().FindChild(name));
    }
};

TEST_F(TeamAdditionTest, FourCollapsedBlocksTitledAndLabelledWithTheModelsTexts) {
    texts.texts = {{"slg_march_text_19", "Soldiers"}, {"build_text_10", "Rally size"}};
    UISlgTeamAddition* dialog = Open(Attributes());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->GameObject().FindChild("txtTitle")->GetComponent<eng::Text>()), "T:slg_march_text_18");
    // Has to stop the test on failure, as the blocks are indexed up to 3 below.
    ASSERT_EQ(dialog->InfoList().size(), 4u);
    std::vector<std::string> titles;
    for (const auto& block : dialog->InfoList()) {
        EXPECT_TRUE(Shown(block.get()));
        EXPECT_FALSE(block->IsOpen());
        EXPECT_FALSE(Shown(block->_goLayout.get())) << "rows hidden while collapsed";
        EXPECT_TRUE(ImageShown(*block, "imgHorizontal"));
        EXPECT_FALSE(ImageShown(*block, "imgVertical"));
        titles.push_back(TextOf(block->_txtTitle.get()));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"T:slg_march_text_18", "T:slg_march_text_22", "T:slg_march_text_23",
                                                "T:slg_march_text_24"}));
    // Values by attribute: count 0, power 2, limit 1; rally 3; gathering 4, 5; the classes from 6 on.
    EXPECT_EQ(Rows(*dialog->InfoList()[0]),
              (std::vector<std::string>{"1:Soldiers=v0", "2:T:slg_march_text_20=v2", "1:T:slg_march_text_21=v1"}));
    EXPECT_EQ(Rows(*dialog->InfoList()[1]), (std::vector<std::string>{"1:Rally size=v3"}));
    EXPECT_EQ(Rows(*dialog->InfoList()[2]),
              (std::vector<std::string>{"1:T:slg_effect_des_06=v4", "2:T:slg_effect_des_07=v5"}));
    const std::vector<std::string> classes = Rows(*dialog->InfoList()[3]);
    // Attributes 6 to 17 make twelve rows, so row i holds v(6 + i): row 4 reads v10 and row 11
    // reads v17. The templates alternate, the first for even rows and the second for odd ones.
    ASSERT_EQ(classes.size(), 12u);
    EXPECT_EQ(classes[0], "1:T:slg_effect_des_33=v6");
    EXPECT_EQ(classes[4], "1:T:slg_effect_des_32=v10");
    EXPECT_EQ(classes[11], "2:T:slg_effect_des_70=v17");

    // A second fill reuses the blocks and their rows.
    dialog->Initialize();
    // Had the second fill appended instead, there would be 8 blocks here, or 24 rows in the last
    // one.
    EXPECT_EQ(dialog->InfoList().size(), 4u);
    EXPECT_EQ(dialog->InfoList()[3]->ListItem().size(), 12u);
}

TEST_F(TeamAdditionTest, ExpandingABlockAddsFortySevenPerRowAndMovesTheBlocksBelow) {
    UISlgTeamAddition* dialog = Open(Attributes());
    ASSERT_NE(dialog, nullptr);
    UIAdditionItem& totals = *dialog->InfoList()[0];
    UIAdditionItem& rally = *dialog->InfoList()[1];
    UIAdditionItem& classes = *dialog->InfoList()[3];
    h.Frame();  // the first layout pass places the blocks
    // Both figures are baselines from the collapsed state, to which the block must return after
    // the second press.
    const float classesHeight = Height(classes);
    const float rallyTop = Top(rally);

    eng::test::UiDriver ui{h};
    ASSERT_TRUE(PressShown(ui, classes._btnDetail->GameObject()));
    EXPECT_TRUE(classes.IsOpen());
    // Twelve rows of 47 units: 12 × 47 = 564.
    EXPECT_FLOAT_EQ(Height(classes), classesHeight + 564);
    EXPECT_TRUE(Shown(classes._goLayout.get()));
    EXPECT_TRUE(ImageShown(classes, "imgVertical"));
    EXPECT_FALSE(ImageShown(classes, "imgHorizontal"));
    ASSERT_TRUE(PressShown(ui, classes._btnDetail->GameObject()));
    EXPECT_FALSE(classes.IsOpen());
    EXPECT_FLOAT_EQ(Height(classes), classesHeight);
    EXPECT_FALSE(Shown(classes._goLayout.get()));

    // The classes block is the last one and has nothing beneath it, so the move is checked with
    // the first block: its three rows push the rally block down by 3 × 47 = 141.
    ASSERT_TRUE(PressShown(ui, totals._btnDetail->GameObject()));
    EXPECT_FLOAT_EQ(Top(rally), rallyTop - 3 * UIAdditionItem::kRowHeight) << "laid out again at once";
    ASSERT_TRUE(PressShown(ui, totals._btnDetail->GameObject()));
    EXPECT_FLOAT_EQ(Top(rally), rallyTop);
}

TEST_F(TeamAdditionTest, LabelsThatReadTheSameStayTwoRows) {
    // Two keys with one and the same text: rows looked up by their label would merge into one and
    // lose v4 or v5.
    texts.texts = {{"slg_effect_des_06", "Gathering"}, {"slg_effect_des_07", "Gathering"}};
    UISlgTeamAddition* dialog = Open(std::make_shared<UISlgGoOutModel::Attributes>(Attributes()));
    ASSERT_NE(dialog, nullptr) << "a shared pointer to the texts is taken too";
    EXPECT_EQ(Rows(*dialog->InfoList()[2]), (std::vector<std::string>{"1:Gathering=v4", "2:Gathering=v5"}));
}

TEST_F(TeamAdditionTest, AnotherPayloadClosesTheDialogAndNoPayloadLeavesItEmpty) {
    // A payload of a foreign type is refused, whereas the empty one further down is accepted and
    // merely fills nothing.
    EXPECT_EQ(Open(std::any(42)), nullptr);
    EXPECT_EQ(mgr->Get(kName), nullptr) << "disposed at once";

    UISlgTeamAddition* dialog = Open(std::any());
    ASSERT_NE(dialog, nullptr) << "without a payload nothing happens";
    EXPECT_TRUE(dialog->InfoList().empty());
    ASSERT_TRUE(ui.Click("UISlgTeamAddition/btnClose"));
    // Closing through the button is polled for, unlike the refusal above, where the dialog must be
    // gone as soon as Open returns.
    EXPECT_TRUE(Until([&] { return mgr->Get(kName) == nullptr; }));
}

}  // namespace
}  // namespace wendle::test
