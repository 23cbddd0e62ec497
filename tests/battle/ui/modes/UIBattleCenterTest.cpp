// The battle center: its tabs of unlocked children of 10001, the context's tab number, the two ways to close, the
// card order and the fight guide, the card table and its fall-backs, the activity countdown and the refill on unlock.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/modes/BattleCenterCardTable.h"
#include "battle/ui/modes/BattleCenterFixture.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Drives the battle center dialog over a small function table and checks which tabs and cards it
// lists, what it draws and which events it fires. A row gives an id, a parent, an order and, for
// some rows, a lock or an activity; rows under 10001 become tabs and rows under a tab become its
// cards. Tests open the dialog by jump or with a tab number, press tabs, cover it with a second
// dialog or dispose it. They run frames until it shows or its instance is gone, since neither is
// assumed to happen at once. The player level decides which locked rows count, so a level has to
// be set before the show or event that should see it.
class UIBattleCenterTest : public BattleCenterTest {
protected:
    // The rows do not stand in the order the dialog must produce. The cards of tab 203 are given
    // as 10012, 10005, 10010, 10013, 10009 with orders 2, 5, 3, 4, 6, so a list that kept the
    // table's sequence would fail the order checks.
    void SetUp() override {
        BattleCenterTest::SetUp();
        // Tabs 201 (order 3), 202 (order 1, locked), 203 (order 2) and 204 (order 4, locked until level 8).
        UseTable({{201, 10001, 3},
                  {202, 10001, 1, LockedBelow(99)},
                  {203, 10001, 2},
                  {204, 10001, 4, LockedBelow(8)},
                  // the cards of tab 203
                  {10012, 203, 2, OfActivity(20002)},
                  {10005, 203, 5},
                  {10010, 203, 3, OfActivity(10010)},
                  {10013, 203, 4, OfActivity(20003)},
                  {10009, 203, 6, LockedBelow(8)},
                  // the cards of tab 201 and 204
                  {10006, 201, 1},
                  {10007, 204, 1}});
    }
};

// Order 1 belongs to 202 and order 4 to 204, both locked at the starting level. That leaves 203
// with order 2 and 201 with order 3, hence the list {203, 201}.
TEST_F(UIBattleCenterTest, TheTabsAreTheUnlockedChildrenByOrderAndTheFirstShowSelectsTheFirst) {
    UIBattleCenter* ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->TabFuncList(), (std::vector<int32_t>{203, 201}));
    // ShowTabIndex counts from 1 while the tab bar counts from 0, so 1 here and 0 on the next line
    // name the same tab, 203.
    EXPECT_EQ(ui->ShowTabIndex(), 1);
    EXPECT_EQ(ui->TabBar()->CurIndex(), 0);
    const auto& buttons = ui->TabBar()->Btns();
    // A lower bound, because the bar may hold more buttons than there are tabs; a show with fewer
    // tabs hides the surplus instead of removing it.
    ASSERT_GE(buttons.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(buttons[i]);
        EXPECT_TRUE(buttons[i]->GameObject().ActiveSelf());
        eng::SceneObject* label = buttons[i]->GameObject().FindChild("txtTab");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<eng::Text>()->text(), "func_name_" + std::to_string(ui->TabFuncList()[i]));
    }
}

TEST_F(UIBattleCenterTest, AContextTabIsClearedAndKeptByTheNextShowUntilTheDialogIsDisposed) {
    UIBattleCenter* ui = OpenWithTab(2);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->ShowTabIndex(), 2);
    EXPECT_EQ(ui->TabBar()->CurIndex(), 1);
    // The second tab is 201, and 10006 is its single card.
    EXPECT_EQ(ui->ListData(), std::vector<int32_t>{10006});
    EXPECT_FALSE(ui->uicontext->customContex.has_value()) << "the tab number is used once";

    // A dialog over it and back: the same tab again.
    UIB* over = Open<UIB>();
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(ui->IsShow());
    over->Close();
    // The way back passes no tab number and the context was emptied above, so the 2 checked next
    // can only come from what the dialog itself kept.
    ASSERT_TRUE(h.RunUntil([&] { return ui->IsShow(); }, 20));
    EXPECT_EQ(ui->ShowTabIndex(), 2);
    EXPECT_EQ(ui->TabBar()->CurIndex(), 1);

    // Closed with its button: the gateway is deselected, and the next opening starts at tab 1.
    EventTap<CEvent::SelectGateway> tap;
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("UIBattleCenter/btnClose"));
    // The tap is read once the instance is gone, so an event fired at any moment of the closing is
    // counted, and a second one would break the size check.
    ASSERT_TRUE(h.RunUntil([] { return UIBattleCenter::Instance() == nullptr; }, 20));
    const auto fired = tap.Of<CEvent::SelectGateway>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(fired[0].select);
    UIBattleCenter* again = OpenByJump();
    ASSERT_NE(again, nullptr);
    // The kept tab was 2 until the close. It went with the disposed dialog, so the new instance
    // begins at its default.
    EXPECT_EQ(again->ShowTabIndex(), 1);
    EXPECT_EQ(again->TabBar()->CurIndex(), 0);
}

TEST_F(UIBattleCenterTest, TheMaskClosesWithoutAnyEvent) {
    ASSERT_NE(OpenByJump(), nullptr);
    // Placed after the opening, so that it counts what the closing fires. The same tap on btnClose
    // catches one SelectGateway with `select` false; the mask must leave it empty.
    EventTap<CEvent::SelectGateway> tap;
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("UIBattleCenter/imgMask"));
    ASSERT_TRUE(h.RunUntil([] { return UIBattleCenter::Instance() == nullptr; }, 20));
    EXPECT_EQ(tap.Size(), 0u);
}

TEST_F(UIBattleCenterTest, ATabNumberPastTheUnlockedTabsSelectsTheLast) {
    UIBattleCenter* ui = OpenWithTab(5);
    ASSERT_NE(ui, nullptr);
    // The stored number is corrected too, not just the button: 5 against two tabs becomes 2, and
    // the cards are those of tab 201.
    EXPECT_EQ(ui->ShowTabIndex(), 2);
    EXPECT_EQ(ui->TabBar()->CurIndex(), 1);
    EXPECT_EQ(ui->ListData(), std::vector<int32_t>{10006});
}

TEST_F(UIBattleCenterTest, ATabPressedShowsItsCardsAndTheSameTabAgainChangesNothing) {
    UIBattleCenter* ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    eng::test::UiDriver driver(h);
    // Button names count from 0, so btnTab1 is the second tab, 201.
    ASSERT_TRUE(driver.Click("UIBattleCenter/goTab/btnTab1"));
    EXPECT_EQ(ui->TabBar()->CurIndex(), 1);
    EXPECT_EQ(ui->ShowTabIndex(), 2);
    EXPECT_EQ(ui->ListData(), std::vector<int32_t>{10006});
    // Index 1 is already selected here. The list must come out neither emptied nor doubled.
    ASSERT_TRUE(PressTab(finger, ui->TabBar(), 1));
    EXPECT_EQ(ui->ListData(), std::vector<int32_t>{10006});
}

TEST_F(UIBattleCenterTest, TabButtonsLeftFromAShowWithMoreTabsAreHidden) {
    // LockedBelow(8) opens at level 8 itself, so tab 204 joins as the third one and 10007 is its
    // card. The level is set before the opening because the tabs are read when the dialog shows.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetUserLv(8);
    UIBattleCenter* ui = OpenWithTab(3);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->TabFuncList(), (std::vector<int32_t>{203, 201, 204}));
    EXPECT_EQ(ui->ListData(), std::vector<int32_t>{10007});
    // Level 7 locks 204 again, but the dialog on show does not notice. Covering it with another
    // dialog and closing that one gives the new show that reads the tabs afresh.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetUserLv(7);
    UIB* over = Open<UIB>();
    ASSERT_NE(over, nullptr);
    over->Close();
    ASSERT_TRUE(h.RunUntil([&] { return ui->IsShow(); }, 20));
    ASSERT_EQ(ui->TabFuncList(), (std::vector<int32_t>{203, 201}));
    EXPECT_EQ(ui->TabBar()->CurIndex(), 1) << "the kept tab 3 is past the list: the last one";
    const auto& buttons = ui->TabBar()->Btns();
    // The third button stays in the bar after its tab is gone, so code that walks the buttons must
    // not take their number for the number of tabs.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[1]->GameObject().ActiveSelf());
    EXPECT_FALSE(buttons[2]->GameObject().ActiveSelf()) << "no third tab to press";
}

TEST_F(UIBattleCenterTest, AContextThatIsNoNumberIsIgnored) {
    // The context holds the text "2", not an integer. Were it converted, the dialog would open on
    // tab 2; the expected 1 shows that the type has to match.
    mgr->OpenUI("UIBattleCenter", std::make_shared<UIContex>(std::any(std::string("2"))), false);
    ASSERT_TRUE(h.RunUntil([] { return Shown() != nullptr; }, 20));
    EXPECT_EQ(Shown()->ShowTabIndex(), 1);
}

TEST_F(UIBattleCenterTest, TheCardsFollowTheirOrderAndThePvECardLeadsDuringTheFightGuide) {
    UIBattleCenter* ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    // By order: 10012 has 2, 10010 has 3, 10013 has 4 and 10005 has 5.
    EXPECT_EQ(ui->ListData(), (std::vector<int32_t>{10012, 10010, 10013, 10005})) << "10009 is locked";
    ui->Dispose();
    ASSERT_TRUE(h.RunUntil([] { return UIBattleCenter::Instance() == nullptr; }, 20));

    // Set while no dialog exists, so the next opening fills its list under the flag from the
    // start.
    GuideMgr::Instance()->SetIsGuideFight(true);
    ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    // Just 10005 moves to the front; the other three keep their sequence by order.
    EXPECT_EQ(ui->ListData(), (std::vector<int32_t>{10005, 10012, 10010, 10013}));
}

TEST_F(UIBattleCenterTest, TheFightGuideWaitingAtStepSevenIsToldTheDialogShows) {
    // One tap spans both openings, so the count is 0 after the show at step 6 and 1 after the show
    // at step 7. Without the first half, an event fired on every guide show would pass unnoticed.
    EventTap<CEvent::GuideTriggerNext> tap;
    GuideMgr::Instance()->SetIsGuideFight(true);
    GuideMgr::Instance()->SetGuideFightIndex(6);
    ASSERT_NE(OpenByJump(), nullptr);
    EXPECT_EQ(tap.Size(), 0u);
    UIBattleCenter::Instance()->Dispose();
    // The second opening needs a new show, so the first dialog must be gone before the step
    // changes.
    ASSERT_TRUE(h.RunUntil([] { return UIBattleCenter::Instance() == nullptr; }, 20));
    GuideMgr::Instance()->SetGuideFightIndex(7);
    ASSERT_NE(OpenByJump(), nullptr);
    const auto fired = tap.Of<CEvent::GuideTriggerNext>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].SetpName, "");
}

TEST_F(UIBattleCenterTest, EachCardShowsItsFunctionAndTheTabBackground) {
    UIBattleCenter* ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    BattleCenterBase* card = ShowCard(*ui, 10005);
    ASSERT_NE(card, nullptr);
    // The item's object is named after the function id, which makes a card findable by its id in
    // the scene.
    EXPECT_EQ(card->GameObject().name(), "10005");
    EXPECT_EQ(TextOf(card->_txtTitle), "func_name_10005");
    EXPECT_EQ(Line(card->_txtInfo1), "ui_battle_center_desc_10005");
    EXPECT_EQ(Line(card->_txtInfo2), "");
    // The row of 10005 names no activity, so there is nothing to count down to and the time block
    // is off.
    EXPECT_FALSE(card->_goTime->ActiveSelf());
}

TEST_F(UIBattleCenterTest, AnActivityCardCountsDownEachSecondAndTimeTypeZeroOrTheSeaMapShowNone) {
    UIBattleCenter* ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    BattleCenterBase* arena = ShowCard(*ui, 10012);
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->_goTime->ActiveSelf());
    // Activity 20002 has 3000 s left at this point. Both sides go through ToDHM, so the check
    // holds whatever the format is.
    EXPECT_EQ(TextOf(arena->_txtTime), Utility::ToDHM(3000));
    // Slightly more than a second, so that one step has surely passed. After the further 1.0 s the
    // total is 2.02 s and two steps have passed, giving 2998.
    Run(1.02);
    EXPECT_EQ(TextOf(arena->_txtTime), Utility::ToDHM(2999));
    Run(1.0);
    EXPECT_EQ(TextOf(arena->_txtTime), Utility::ToDHM(2998));
    for (int32_t id : {10010, 10013}) {
        SCOPED_TRACE(id);
        BattleCenterBase* card = ShowCard(*ui, id);
        ASSERT_NE(card, nullptr);
        // Rules out the easy reason for a hidden countdown: the activity was found, so it is its
        // content that suppresses the time.
        ASSERT_TRUE(card->ActivityCfg().has_value()) << "the activity row is read";
        EXPECT_FALSE(card->_goTime->ActiveSelf());
    }
}

TEST_F(UIBattleCenterTest, AnUnlockRefillsTheCardsButNotTheTabs) {
    UIBattleCenter* ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->ListData().size(), 4u);
    // Level 8 unlocks both card 10009 and tab 204, which lets one event show that the cards are
    // refilled while the tab list stays.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetUserLv(8);
    CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock{10009, true});
    // Read straight after FireEvent with no frame run between, so the refill has to happen inside
    // the event handler. 10009 comes last with order 6.
    EXPECT_EQ(ui->ListData(), (std::vector<int32_t>{10012, 10010, 10013, 10005, 10009}));
    EXPECT_EQ(ui->TabFuncList(), (std::vector<int32_t>{203, 201})) << "a new tab waits for the next show";
    UIB* over = Open<UIB>();
    ASSERT_NE(over, nullptr);
    over->Close();
    ASSERT_TRUE(h.RunUntil([&] { return ui->IsShow(); }, 20));
    EXPECT_EQ(ui->TabFuncList(), (std::vector<int32_t>{203, 201, 204}));
}

TEST_F(UIBattleCenterTest, AnItemIsPooledForItsOwnFunctionAndItsCardAddedOnce) {
    UIBattleCenter* ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    BattleCenterBase* first = ShowCard(*ui, 10005);
    ASSERT_NE(first, nullptr);
    // Leaving the tab hands its items back to the pool. `first` remains a valid pointer because
    // the item is hidden, not destroyed.
    ASSERT_TRUE(PressTab(finger, ui->TabBar(), 1));
    EXPECT_EQ(ui->ShownCard(10005), nullptr);
    EXPECT_FALSE(first->GameObject().ActiveSelf()) << "recycled: hidden";
    ASSERT_TRUE(PressTab(finger, ui->TabBar(), 0));
    // The pointers are compared, so a new card of equal content would fail.
    EXPECT_EQ(ShowCard(*ui, 10005), first) << "the same item and card again";
    size_t cards = 0;
    for (size_t i = 0; i < first->GameObject().ComponentCount(); ++i) {
        // The cast also matches classes derived from BattleCenterBase, so a second card of another
        // kind on the same item would be counted as well.
        cards += dynamic_cast<BattleCenterBase*>(first->GameObject().ComponentAt(i)) ? 1 : 0;
    }
    EXPECT_EQ(cards, 1u) << "the card is added once per item";
}

// Shares the fixture but not the table of the suite above: the dialog test installs its own rows,
// and the other one works without a dialog.
class BattleCenterCardTableTest : public BattleCenterTest {};

TEST_F(BattleCenterCardTableTest, AnIdWithoutAnEntryTakesItsBaseFunctionsElseThePlainCard) {
    // Tab 10012 lists 10160, whose base function has an entry; tab 300 lists 10170, whose base has none.
    UseTable({{10012, 10001, 1}, {300, 10001, 2}, {10160, 10012, 1}, {10170, 300, 1}});
    UIBattleCenter* ui = OpenByJump();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->ListData(), std::vector<int32_t>{10160});
    // The argument is a position in ListData, not a function id; position 0 is 10160 here.
    UIBattleCenter::TempData viaBase = ui->GetTempData(0);
    EXPECT_EQ(viaBase.className, "BattleCenterArena");
    EXPECT_EQ(viaBase.tempName, "goBaseTemp");
    ASSERT_TRUE(PressTab(finger, ui->TabBar(), 1));
    ASSERT_EQ(ui->ListData(), std::vector<int32_t>{10170});
    UIBattleCenter::TempData plain = ui->GetTempData(0);
    // The fall-back is made out for the asked id, so it carries 10170 and not the id of the base
    // function.
    EXPECT_EQ(plain.funcID, 10170);
    EXPECT_EQ(plain.className, "BattleCenterBase");
    EXPECT_EQ(plain.tempName, "goBaseTemp");
    EXPECT_EQ(ui->FuncTemp(10170), nullptr) << "not stored in the table";
    BattleCenterBase* card = ShowCard(*ui, 10170);
    ASSERT_NE(card, nullptr);
    // typeid compares the exact class. A dynamic_cast to BattleCenterBase would also accept a
    // derived card and prove nothing.
    EXPECT_EQ(typeid(*card), typeid(BattleCenterBase));
}

TEST_F(BattleCenterCardTableTest, AClassNameNotInTheTableGivesThePlainCard) {
    eng::SceneObject* item = eng::SceneObject::Create("item");
    BattleCenterBase* card = BattleCenterCardTable::AddTo("BattleCenterNoSuchCard", *item);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(typeid(*card), typeid(BattleCenterBase));
    // The test created this object outside any dialog, so it has to destroy it. The card sits on
    // it as a component and must not be used afterwards.
    eng::Destroy(item);
}

}  // namespace
}  // namespace wendle::test
