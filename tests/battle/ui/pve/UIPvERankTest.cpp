// The PvE chapter level dialog against the local server: the chapter a jump opens, the rows and their sizes, the
// selection and the battle button, the battle request, the quest strip, the guide and the way to the chapter list.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/pve/ChapterLevelsData.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/ui/pve/PveScreensFixture.h"
#include "battle/ui/pve/UIPvEChapter.h"
#include "battle/ui/pve/UIPvERank.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "player/RedDotMgr.h"
#include "support/EventTap.h"
#include "ui/shared/UIHallMainQuestIcon.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test::pve_screens {
namespace {

// Opens the level dialog either by a feature's jump or, through Open, with a named chapter, then
// checks rows, selection, battle button, requests and guide events. Levels lie two to a row, so
// level 3 is row 2, slot 1. The player's ladder level decides what a selected level offers: below
// it the tip, at it the battle, above it neither. Row numbers given to ClickSlot start at 1, while
// Slots and the list's own index start at 0.
class UIPvERankTest : public PveScreensTest {
protected:
    /// Opens chapter `chapter` of `group` as the chapter list's battle button does.
    UIPvERank* Open(int32_t group, int32_t chapter) {
        // The group goes in as a string, the form that uiOpenParam has in the function table, and
        // the chapter follows as a second argument of type int32_t.
        auto context = std::make_shared<UIContex>(std::any(std::to_string(group)));
        context->args.emplace_back(chapter);
        mgr->OpenUI("UIPvERank", std::move(context), false);
        return Shown<UIPvERank>();
    }
    /// The row of level slots `index`, the list first dragged until it shows.
    auto* Slots(const UIPvERank& d, int32_t index) {
        // The content is asked for after the row has been dragged into view; a row that cannot be
        // shown gives null.
        return ShowItem(d.Levels()._scrollView.get(), index) ? d.Levels().ContentAt(index) : nullptr;
    }
    static int32_t SelectedLevel(const UIPvERank& d) {
        const auto& selected = d.Levels()._selectLevelsData;
        // The fixture's levels start at 1, so -1 cannot be mistaken for a selected level.
        return selected ? selected->StageLevel() : -1;
    }
    /// The numbers of the reward icons shown.
    static std::vector<std::string> Rewards(const UIPvERank& d) {
        std::vector<std::string> shown;
        for (const eng::Ref<UIPropItem>& icon : d.Levels()._listRewardItem) {
            // Hidden icons are passed over, so the result holds just the numbers of the selected
            // level's rewards, such as "X20" for level 2.
            if (icon && icon->GameObject().ActiveSelf()) {
                shown.push_back(TextOf(icon->_txtCount.get()));
            }
        }
        return shown;
    }
    /// Clicks slot `slot` (1 or 2) of row `row` (from 1).
    bool ClickSlot(const UIPvERank& d, int row, int slot) {
        // Row 2 becomes list index 1, while the slot keeps its number in the object name: slot 1
        // is "goLevels1".
        eng::RectTransform* shown = ShowItem(d.Levels()._scrollView.get(), row - 1);
        return shown && ClickInList(shown->GameObject(), "goLevels" + std::to_string(slot));
    }
};

TEST_F(UIPvERankTest, EachFeatureJumpOpensItsGroupOnTheFirstIncompleteChapter) {
    struct Case {
        int32_t funcID;
        int32_t group;
        int32_t chapter;
    };
    // Level 3 of ladder 305 lies in 5001, which holds levels 1 to 5. Group 6 has no incomplete
    // chapter, since the player's 4 is past its three levels, and so it opens on the last one,
    // 6002.
    for (const Case c : {Case{10005, 5, 5001}, Case{10068, 6, 6002}}) {
        SCOPED_TRACE(c.funcID);
        // A red dot is set first, so that the count of 0 after the jump shows a change.
        RedDotMgr::Instance()->UpdateRedDotInfo(c.funcID, "base", 1);
        UIPvERank* d = Jump<UIPvERank>(c.funcID);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ChapterGroup(), c.group);
        EXPECT_EQ(d->ShowChapterID(), c.chapter);
        EXPECT_EQ(TextOf(d->Title()), "T:ch_" + std::to_string(c.chapter));
        EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(c.funcID, "base"), 0) << "the jump's red dot is cleared";
        d->Dispose();
        h.Frame();
    }
}

TEST_F(UIPvERankTest, RowsHoldTwoLevelsAndTheLastRowIsResizedByWhatItHolds) {
    struct Case {
        int32_t chapter;
        std::vector<size_t> rows;
        float lastChange;
    };
    // Chapter 5001 has five levels, giving rows of 2, 2 and 1, and its half-filled last row is 90
    // narrower than the template. Chapter 5002 has six levels, giving three full rows, and its
    // last row is 56 wider.
    for (const Case& c : {Case{5001, {2, 2, 1}, -90}, Case{5002, {2, 2, 2}, 56}}) {
        SCOPED_TRACE(c.chapter);
        UIPvERank* d = Open(5, c.chapter);
        ASSERT_NE(d, nullptr);
        const auto& rows = d->Levels()._listData;
        ASSERT_EQ(rows.size(), c.rows.size());
        int32_t number = 1;
        for (const size_t count : c.rows) {
            // The row data is keyed from 1, whereas the list widget counts its items from 0. With
            // three rows the last is key 3 here and item 2 below.
            EXPECT_EQ(rows.at(number).size(), count) << "row " << number;
            ++number;
        }
        ScrollViewEx* list = d->Levels()._scrollView.get();
        const float width = d->Levels()._temp->rect().width;
        const auto last = static_cast<int32_t>(rows.size()) - 1;
        EXPECT_FLOAT_EQ(list->GetItemLocalRect(0).width, width);
        EXPECT_FLOAT_EQ(list->GetItemLocalRect(last).width, width + c.lastChange);
        d->Dispose();
        h.Frame();
    }
}

TEST_F(UIPvERankTest, AChapterWhoseLevelsAreAllCompleteSelectsTheLastAndOffersNoBattle) {
    UIPvERank* d = Open(6, 6001);
    ASSERT_NE(d, nullptr);
    // Chapter 6001 holds levels 1 and 2 and the player is at 4, so there is no current level to
    // select. The last one is taken, which lies in the first row, index 0.
    EXPECT_EQ(SelectedLevel(*d), 2);
    EXPECT_EQ(d->Levels()._curIndex, 0);
    EXPECT_TRUE(Shown(d->GetTip()));
    EXPECT_FALSE(Shown(d->BattleButton()));
    EXPECT_EQ(Rewards(*d), (std::vector<std::string>{"X20"}));
    // The snapshot is a temporary that lives to the end of this statement, which is enough because
    // the result is just compared with null. Reading a found widget later needs a named snapshot.
    EXPECT_EQ(Drawn(ui.Snapshot(), "btnBattle"), nullptr) << "nothing of the battle button is drawn";
}

TEST_F(UIPvERankTest, OnlyTheCurrentLevelOffersTheBattleAndEveryLevelShowsItsRewards) {
    UIPvERank* d = Open(5, 5001);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(SelectedLevel(*d), 3) << "the player's current level";
    EXPECT_EQ(d->Levels()._curIndex, 1);
    EXPECT_TRUE(Shown(d->BattleButton()));
    EXPECT_FALSE(Shown(d->GetTip()));
    // Row index 1 holds levels 3 and 4: the player's current level and the first one not yet
    // reached.
    const auto* slots = Slots(*d, 1);
    ASSERT_NE(slots, nullptr);
    EXPECT_FALSE(slots->_levels[0]->_grayGraphics->IsGray()) << "the current level";
    EXPECT_TRUE(slots->_levels[1]->_grayGraphics->IsGray()) << "a later level";
    EXPECT_FALSE(Slots(*d, 0)->_levels[0]->_grayGraphics->IsGray()) << "a complete level";
    // A row has more slot objects than the two levels it is given, so index 2 exists but must not
    // be drawn.
    EXPECT_FALSE(Shown(Slots(*d, 1)->_levels[2]->_root.get())) << "slots 3 and 4 stay hidden";

    struct Step {
        int row;
        int slot;
        int32_t level;
        bool battle;
        bool tip;
    };
    // The level is (row - 1) x 2 + slot, so row 2, slot 2 is level 4. The steps take a complete
    // level, a later one and then the current one, which shows that the battle button comes back
    // after being hidden.
    for (const Step s : {Step{1, 2, 2, false, true}, Step{2, 2, 4, false, false}, Step{2, 1, 3, true, false}}) {
        SCOPED_TRACE(s.level);
        ASSERT_TRUE(ClickSlot(*d, s.row, s.slot));
        EXPECT_EQ(SelectedLevel(*d), s.level);
        EXPECT_EQ(d->Levels()._curIndex, s.row - 1);
        EXPECT_EQ(Shown(d->BattleButton()), s.battle);
        EXPECT_EQ(Shown(d->GetTip()), s.tip);
        EXPECT_EQ(Rewards(*d), (std::vector<std::string>{"X" + std::to_string(s.level * 10)}));
        // Slots are numbered from 1 in the step and from 0 in the array.
        EXPECT_TRUE(Shown(Slots(*d, s.row - 1)->_levels[s.slot - 1]->_goSelect.get()));
    }
    // The first step marked level 2 in the top row. The later steps selected in the second row, so
    // the mark had to be removed across rows.
    EXPECT_FALSE(Shown(Slots(*d, 0)->_levels[1]->_goSelect.get())) << "the old row's mark went";
}

TEST_F(UIPvERankTest, BattleNamesTheLevelForTheSeaMapAndAsksForItsStageGroup) {
    UIPvERank* d = Open(5, 5001);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnBattle"));
    // Waiting for the reply as well leaves no request of this press pending when the later presses
    // are counted.
    Settle("game.enterBattle", 1);
    // Chapter level rows are numbered from 1 along ladder 305, so its level 3 is the row named
    // "lv_3".
    EXPECT_EQ(SeaMapMgr::Instance()->selectAIUnitName, "T:lv_3");
    // The request carries the stage group 305, neither the chapter group 5 nor the chapter 5001.
    EXPECT_NE(net.Body("game.enterBattle").find(R"("arg":0,"group":305)"), std::string::npos)
        << net.Body("game.enterBattle");

    // A complete level hides its battle button; the handler, called, fights nothing and under the guided battle
    // breaks the guide's step off.
    ASSERT_TRUE(ClickSlot(*d, 1, 1));
    EXPECT_FALSE(eng::UiPresser::ReachPoint("btnBattle")) << "no battle to press on a complete level";
    EventTap<CEvent::GuideInterrupt> interrupt;
    // The hidden button cannot be pressed, so the handler is called directly to reach its own
    // check of the level.
    d->OnClickBattle();
    EXPECT_EQ(interrupt.Size(), 0u);
    GuideMgr::Instance()->SetIsGuideFight(true);
    // Step 10 is the one at which the guide expects the battle press. The same call that was
    // silent before now raises one interrupt.
    GuideMgr::Instance()->SetGuideFightIndex(10);
    d->OnClickBattle();
    EXPECT_EQ(interrupt.Size(), 1u);
    // Half a second gives an unwanted request time to go out. The count of 1 below is the first
    // press alone.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.enterBattle"), 1u);
}

TEST_F(UIPvERankTest, TheGuidedBattleTellsTheGuideOnOpeningAtStepNineAndOnBattleAtStepTen) {
    GuideMgr::Instance()->SetIsGuideFight(true);
    GuideMgr::Instance()->SetGuideFightIndex(9);
    // The tap has to exist before the jump, because the first event is raised while the dialog
    // opens.
    EventTap<CEvent::GuideTriggerNext> next;
    UIPvERank* d = Jump<UIPvERank>(10005);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(next.Size(), 1u);
    // The step is set by hand, and the tap's count runs on: one event from opening plus one from
    // the battle press makes 2.
    GuideMgr::Instance()->SetGuideFightIndex(10);
    ASSERT_TRUE(ui.Click("btnBattle"));
    EXPECT_EQ(next.Size(), 2u);
}

TEST_F(UIPvERankTest, TheHallHidesItsQuestStripWhileTheDialogShowsItsOwn) {
    EventTap<CEvent::ChapterQuestVisible> visible;
    UIPvERank* d = Jump<UIPvERank>(10005);
    ASSERT_NE(d, nullptr);
    // Calling back() on an empty vector is undefined, so an event is required before the last one
    // is read.
    ASSERT_FALSE(visible.Of<CEvent::ChapterQuestVisible>().empty());
    EXPECT_FALSE(visible.Of<CEvent::ChapterQuestVisible>().back().visible);
    ASSERT_NE(d->Quest(), nullptr);
    EXPECT_TRUE(d->Quest()->PvePanel());
    ASSERT_TRUE(ui.Click("btnClose"));
    ASSERT_FALSE(visible.Of<CEvent::ChapterQuestVisible>().empty());
    EXPECT_TRUE(visible.Of<CEvent::ChapterQuestVisible>().back().visible);
}

TEST_F(UIPvERankTest, TheChapterButtonOpensTheListAndTheSameChapterRebuildsTheLevels) {
    UIPvERank* d = Jump<UIPvERank>(10005);
    ASSERT_NE(d, nullptr);
    // The click destroys this dialog, so it is followed through a reference that turns false
    // instead of through `d`.
    eng::Ref<UIPvERank> first(d);
    ASSERT_TRUE(ui.Click("btnChapter"));
    UIPvEChapter* list = Shown<UIPvEChapter>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(list->ShowChapterGroup(), 5);
    EXPECT_EQ(list->ShowChapterID(), 5001);
    ASSERT_TRUE(ui.Click("goPanel/btnBattle"));
    UIPvERank* again = Shown<UIPvERank>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ShowChapterID(), 5001);
    // Five levels fill three rows again; rows carried over from the first dialog would raise the
    // number.
    EXPECT_EQ(again->Levels()._listData.size(), 3u);
    EXPECT_EQ(SelectedLevel(*again), 3);
}

TEST_F(UIPvERankTest, AMissingChapterOrOneWithoutLevelsShowsAnEmptyListAndNoBattle) {
    struct Case {
        int32_t group;
        int32_t chapter;
    };
    // The three cases are empty for different reasons: group 5 has no chapter 9999, chapter 8001
    // exists but has no level rows, and group 9 has no chapters at all. The first also shows that
    // an unknown chapter is not replaced by another of its group.
    for (const Case c : {Case{5, 9999}, Case{8, 8001}, Case{9, 0}}) {
        SCOPED_TRACE(c.chapter);
        UIPvERank* d = Open(c.group, c.chapter);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->Levels()._listData.empty());
        EXPECT_EQ(d->Levels()._selectLevelsData, nullptr);
        EXPECT_FALSE(Shown(d->BattleButton()));
        EXPECT_FALSE(Shown(d->GetTip()));
        EXPECT_FALSE(eng::UiPresser::ReachPoint("btnBattle")) << "no battle button to press";
        d->Dispose();
        h.Frame();
    }
    Run(0.5);
    // The count covers all three passes, since the server connection lasts for the whole test.
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);
}

}  // namespace
}  // namespace wendle::test::pve_screens
