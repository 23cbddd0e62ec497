// The PvE stage-group dialog against the local server: the daily limit and its grey battle button, features without
// a limit, the stages that offer no battle, the rows, and the limit the battle centre's card reads the same way.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/pve/GroupLevelsData.h"
#include "battle/pve/PveDayLimit.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/ui/pve/PveScreensFixture.h"
#include "battle/ui/pve/UIPveNormal.h"
#include "engine/ui/Button.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test::pve_screens {
namespace {

// Opens the stage-group dialog by the jump of feature 10066 and checks what the daily limit and
// the selected stage do to the battle button and the count. The feature's parameter names a
// constant of the normal table: "battleGroupEquipRule" is [1, 3], read as limit type 1 and three
// battles a day. The battles already done come from a player variable, and the player stands at
// stage 2 of the seven in group 307. Variables and function tables must be set before Open, as the
// dialog is checked in the state it opens with.
class UIPveNormalTest : public PveScreensTest {
protected:
    void SetUp() override {
        PveScreensTest::SetUp();
        // This is the pattern of the count line: the battles done come first and the limit second,
        // so 1 of 3 reads "1/3". The base SetUp runs first and this text is added before a test
        // opens the dialog.
        texts.texts["equipment_stage_tips2"] = "{0}/{1}";
    }
    /// Opens the dialog through its feature's jump.
    UIPveNormal* Open() {
        UIPveNormal* d = Jump<UIPveNormal>(10066);
        return d;
    }
    /// The row of level slots `index`, the list first dragged until it shows.
    auto* Slots(const UIPveNormal& d, int32_t index) {
        // A row outside the viewport is dragged in first, and its content is read only when that
        // worked.
        return ShowItem(d.Levels()._scrollView.get(), index) ? d.Levels().ContentAt(index) : nullptr;
    }
    static int32_t SelectedLevel(const UIPveNormal& d) {
        const auto& selected = d.Levels()._selectLevelsData;
        return selected ? selected->StageLevel() : -1;
    }
    bool ClickSlot(const UIPveNormal& d, int row, int slot) {
        eng::RectTransform* shown = ShowItem(d.Levels()._scrollView.get(), row - 1);
        // The null check comes first because `shown` is dereferenced for the click.
        return shown && ClickInList(shown->GameObject(), "goLevels" + std::to_string(slot));
    }
};

TEST_F(UIPveNormalTest, TheDayUsedUpGreysTheBattleAndAPressOnlyTells) {
    struct Case {
        int32_t done;
        bool grey;
    };
    // The number of requests expected so far runs across the passes: a grey pass leaves it alone
    // and the others add one.
    size_t sent = 0;
    // With a limit of 3, one or two battles done leave the button usable and three use the day up.
    // The grey case stands in the middle, so the last pass shows that the grey does not stick.
    for (const Case c : {Case{1, false}, Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.done);
        // The variable's name ends in the stage group, 307. Setting it replaces the one battle
        // that the login scenario starts with.
        SetVar("arena_times_307", c.done);
        UIPveNormal* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(TextOf(d->Title()), "T:func_name_10066");
        EXPECT_EQ(d->LevelsLimit(), 3);
        EXPECT_EQ(d->LimitType(), 1);
        EXPECT_EQ(SelectedLevel(*d), 2) << "the current stage";
        EXPECT_EQ(TextOf(d->CountText()), std::to_string(c.done) + "/3");
        EXPECT_TRUE(Shown(d->CountText()));
        ASSERT_NE(d->BattleGray(), nullptr);
        EXPECT_EQ(d->BattleGray()->IsGray(), c.grey);
        ASSERT_TRUE(ui.Click("btnBattle"));
        if (c.grey) {
            // The grey button still takes the press and answers with a tip. The wait after it
            // gives an unwanted request time to show up in the count.
            EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:ui_pve_times_tip"; })) << UIPopupTips::tips();
            Run(0.5);
        } else {
            Settle("game.enterBattle", ++sent);
            // The name comes from the stage row itself, "stage_{group}_{level}", unlike the level
            // dialog, which uses the chapter level's name.
            EXPECT_EQ(SeaMapMgr::Instance()->selectAIUnitName, "T:stage_307_2");
            // Bodies are indexed from 0, so `sent - 1` is the request of this pass and not an
            // earlier one.
            EXPECT_NE(net.Body("game.enterBattle", sent - 1).find(R"("arg":0,"group":307)"), std::string::npos)
                << net.Body("game.enterBattle", sent - 1);
        }
        EXPECT_EQ(net.Sent("game.enterBattle"), sent);
        d->Dispose();
        h.Frame();
    }
}

TEST_F(UIPveNormalTest, AFeatureWithoutALimitGreysTheBattleAndRefusesIt) {
    // These are four ways to have no limit: no constant named, an array of one element, a plain
    // number and a name that the table lacks. They all come out as type -1 and limit 0.
    for (const char* param : {"", "herotalentunlocklv", "labourRankMax", "noSuchConstant"}) {
        SCOPED_TRACE(param);
        // The function table is replaced before the jump, because the jump takes the feature's
        // parameter from it.
        SetFunctions(param);
        UIPveNormal* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->LimitType(), -1);
        EXPECT_EQ(d->LevelsLimit(), 0);
        EXPECT_TRUE(d->BattleGray()->IsGray());
        ASSERT_TRUE(ui.Click("btnBattle"));
        EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:ui_pve_times_tip"; })) << UIPopupTips::tips();
        d->Dispose();
        h.Frame();
    }
    Run(0.5);
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);
}

TEST_F(UIPveNormalTest, ACompletedOrLaterStageHidesTheBattleAndTheCountButShowsItsRewards) {
    UIPveNormal* d = Open();
    ASSERT_NE(d, nullptr);
    struct Step {
        int row;
        int slot;
        int32_t level;
        bool current;
    };
    // The current stage comes last, so the button and the count are seen to return after two
    // stages that hide them. Rewards do not depend on this: stage 3 still shows "X30".
    for (const Step s : {Step{1, 1, 1, false}, Step{2, 1, 3, false}, Step{1, 2, 2, true}}) {
        SCOPED_TRACE(s.level);
        ASSERT_TRUE(ClickSlot(*d, s.row, s.slot));
        EXPECT_EQ(SelectedLevel(*d), s.level);
        EXPECT_EQ(Shown(d->BattleButton()), s.current);
        EXPECT_EQ(Shown(d->CountText()), s.current);
        std::vector<std::string> rewards;
        for (const eng::Ref<UIPropItem>& icon : d->Levels()._listRewardItem) {
            if (icon && icon->GameObject().ActiveSelf()) {
                rewards.push_back(TextOf(icon->_txtCount.get()));
            }
        }
        EXPECT_EQ(rewards, (std::vector<std::string>{"X" + std::to_string(s.level * 10)}));
    }
}

TEST_F(UIPveNormalTest, SevenStagesGiveFourRowsTheLastOneNarrower) {
    UIPveNormal* d = Open();
    ASSERT_NE(d, nullptr);
    const auto& rows = d->Levels()._listData;
    ASSERT_EQ(rows.size(), 4u);
    // Rows are keyed from 1, so key 4 is the last of the rows 2, 2, 2 and 1. The list widget knows
    // the same row as item 3.
    EXPECT_EQ(rows.at(4).size(), 1u);
    ScrollViewEx* list = d->Levels()._scrollView.get();
    const float width = d->Levels()._temp->rect().width;
    EXPECT_FLOAT_EQ(list->GetItemLocalRect(2).width, width);
    EXPECT_FLOAT_EQ(list->GetItemLocalRect(3).width, width - 90);
    // The rows are shown with the dialog's current stage: complete below it, grey above it.
    const auto* first = Slots(*d, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->_levelsDatas[0]->IsComplete());
    // The second slot of the first row is stage 2, the player's current one, so it is not grey.
    // The first slot of the next row is stage 3 and is.
    EXPECT_FALSE(first->_levels[1]->_grayGraphics->IsGray());
    EXPECT_TRUE(Slots(*d, 1)->_levels[0]->_grayGraphics->IsGray());
}

TEST_F(UIPveNormalTest, TheLimitIsReadOnceForTheDialogAndTheBattleCentreCard) {
    struct Case {
        const char* param;
        bool configured;
        int32_t type;
        int32_t limit;
    };
    for (const Case c :
         {Case{"battleGroupEquipRule", true, 1, 3}, Case{"", false, -1, 0}, Case{"herotalentunlocklv", false, -1, 0},
          Case{"labourRankMax", false, -1, 0}, Case{"noSuchConstant", false, -1, 0}}) {
        SCOPED_TRACE(c.param);
        // The limit is read straight from the constant's name here, without a dialog. An unusable
        // constant gives `configured` false together with the -1 and 0 that the dialog reports.
        const PveDayLimit limit = PveDayLimit::Read(c.param);
        EXPECT_EQ(limit.configured, c.configured);
        EXPECT_EQ(limit.limitType, c.type);
        EXPECT_EQ(limit.levelsLimit, c.limit);
    }
}

TEST_F(UIPveNormalTest, AGroupWithoutStagesShowsAnEmptyListAndNoBattle) {
    // The stage table has no group 399. The parameter still names a valid limit, so the empty list
    // and the hidden button come from the missing stages and not from the limit.
    const std::string json = R"({"function":{"10066":{"id":10066,"extraData":{"funcID":"10066","baseFuncID":"0",
        "uiName":"UIPveNormal","uiOpenParam":"399","param":"battleGroupEquipRule"}}}})";
    auto parsed = eng::json::ParseRecord<JCFunction>(json);
    ASSERT_TRUE(parsed) << parsed.error();
    std::shared_ptr<JCFunction> table = *parsed;
    // The lambda holds its own shared pointer, which keeps the table alive after this test's local
    // variables are gone.
    FunctionMgr::Instance()->SetTableSource([table] { return table; });
    (void)FunctionMgr::Instance()->GetFunctionCfg(0);
    UIPveNormal* d = Jump<UIPveNormal>(10066);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Levels()._listData.empty());
    EXPECT_FALSE(Shown(d->BattleButton()));
    // The count is hidden although a limit is configured, because there is no current stage for it
    // to belong to.
    EXPECT_FALSE(Shown(d->CountText()));
}

}  // namespace
}  // namespace wendle::test::pve_screens
