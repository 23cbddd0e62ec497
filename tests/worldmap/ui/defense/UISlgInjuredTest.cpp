// The hospital against the local server: the rows and their order, the quick-select on opening, the price of a
// choice, greyed buttons that still act, the buy-resource detour, heal now, and a running cure's rows, countdown,
// speed-up and finish now, and which data changes refresh the dialog.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/HomeBaseEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupSlgUseAccelerate.h"
#include "worldmap/ui/defense/HospitalFixture.h"
#include "worldmap/ui/defense/UISlgInjuredFunc.h"
#include "worldmap/ui/defense/UISlgInjuredItem.h"
#include "worldmap/ui/defense/UISlgInjuredModel.h"

namespace wendle::test {
namespace {

// Opens the hospital dialog on one of two buildings, presses its real buttons and sliders, and
// compares the shown texts and the request bodies that reach the local server. The idle hospital,
// kIdle, is building 50 with three wounded of type 501 and two of type 502; kCuring is building 51
// with a cure under way. The static helpers turn widgets into strings and flags, so one
// expectation covers a whole row list or price line. Opening on kIdle selects everybody, so a test
// that prices its own choice presses quick-select first to clear it.
class UISlgInjuredTest : public HospitalTest {
protected:
    // The hospital opens these two pop-ups itself, so their classes are registered before a test
    // presses a button that leads to one.
    void SetUp() override {
        HospitalTest::SetUp();
        UIPopupBuyResource::RegisterClass();
        UIPopupSlgUseAccelerate::RegisterClass();
    }
    /// The shown rows as "type level chosen/max", in order.
    static std::vector<std::string> Rows(UISlgInjured& dlg) {
        std::vector<std::string> out;
        // The list may hold empty or hidden cells. Both are skipped, so the result is what the
        // player sees, and its size can serve as a row count.
        for (const auto& item : dlg.SoldierList().Items()) {
            if (item && item->GameObject().ActiveSelf()) {
                out.push_back(std::to_string(item->Info()->unitData->ServerData()->type) + " " +
                              Text(item->_txtLevel.get()) + " " + Text(item->_txtNumber.get()));
            }
        }
        return out;
    }
    // Returns the first visible row of this type, or null when there is none. The list keeps
    // ownership, so the pointer is good only while the list keeps that cell.
    static UISlgInjuredItem* RowOf(UISlgInjured& dlg, int32_t type) {
        for (const auto& item : dlg.SoldierList().Items()) {
            if (item && item->GameObject().ActiveSelf() && item->Info()->unitData->ServerData()->type == type) {
                return item.get();
            }
        }
        return nullptr;
    }
    /// R1, R2, R5, R6, time and credits as shown.
    static std::vector<std::string> Costs(const UISlgInjuredFunc& f) {
        return {Text(f._txtR1.get()), Text(f._txtR2.get()),       Text(f._txtR5.get()),
                Text(f._txtR6.get()), Text(f._txtCureTime.get()), Text(f._txtQuickCureMoneyCnt.get())};
    }
    // True only when both buttons have a gray component and both are gray. A false result
    // therefore says that at least one is not greyed, not that neither is.
    static bool Grey(const UISlgInjuredFunc& f) {
        return f._btnCureGray && f._btnCureGray->IsGray() && f._btnCompleteCureGray && f._btnCompleteCureGray->IsGray();
    }
    // A null component counts as hidden, and the flag read is that of the object itself.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool BuyShown() { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }
};

TEST_F(UISlgInjuredTest, OpeningSelectsEveryWoundedSoldierAndQuickSelectThenClearsEverything) {
    UISlgInjured* dlg = OpenOn(kIdle);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Rows(*dlg), (std::vector<std::string>{"502 Lv.2 2/2", "501 Lv.1 3/3"})) << "by level, highest first";
    UISlgInjuredFunc* f = dlg->Function();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(dlg->Model()->SelectAll());
    EXPECT_EQ(dlg->Model()->CureSoldierList().size(), 2u);
    // The sum over both rows: three of 501 at 100 R1 each make 300, and two of 502 at 50 R2 each
    // make 100.
    EXPECT_EQ(Text(f->_txtR1.get()), "300");
    EXPECT_EQ(Text(f->_txtR2.get()), "100");
    EXPECT_EQ(Text(f->_txtCureTime.get()), "00:02:00");
    // 300 R1 are asked while 200 are held, yet the buttons are not grey. A shortage colours the R1
    // text red; the grey cases in these tests are those where the R1 cost is 0.
    EXPECT_FALSE(Grey(*f));
    // The 5 is the sum of the rows, 2 and 3 wounded.
    EXPECT_EQ(Text(dlg->Title()._txtInjuredCnt.get()), "5/500");
    EXPECT_TRUE(Shown(f->_btnQuickSelect.get()));
    EXPECT_FALSE(Shown(f->_btnAcc.get()));

    // The quick-select state is already true after opening, so this first press clears the choice
    // instead of making one.
    ASSERT_TRUE(Press(ui, f->_btnQuickSelect));
    EXPECT_EQ(Rows(*dlg), (std::vector<std::string>{"502 Lv.2 0/2", "501 Lv.1 0/3"}));
    EXPECT_TRUE(dlg->Model()->CureSoldierList().empty());
    EXPECT_EQ(Costs(*f), (std::vector<std::string>{"0", "0", "0", "0", "00:00:00", "0"}));
    EXPECT_TRUE(Grey(*f));
    EXPECT_TRUE(ui.Click("btnCure"));
    EXPECT_TRUE(ui.Click("btnCompleteCure"));
    // Gives a wrongly sent request time to reach the server; without the wait a count of 0 would
    // prove little.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.slgSoldierAddQueue") + net.Sent("game.slgSoldierHeal"), 0u) << "nothing chosen";
}

TEST_F(UISlgInjuredTest, ThreeRiflemenCostThreeHundredR1AMinuteAndThirtySevenCredits) {
    UISlgInjured* dlg = OpenOn(kIdle);
    ASSERT_NE(dlg, nullptr);
    // Clears the opening selection, so that the price below is that of the riflemen alone.
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnQuickSelect));
    UISlgInjuredItem* rifle = RowOf(*dlg, 501);
    ASSERT_NE(rifle, nullptr);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(ui.Click(rifle->GameObject(), "btnAdd"));  // the fourth stays at the row's 3
    }
    EXPECT_EQ(Text(rifle->_txtNumber.get()), "3/3");
    // The slider follows the count as chosen over max, here 3/3.
    EXPECT_FLOAT_EQ(rifle->_slider->value(), 1.0F);
    EXPECT_EQ(Costs(*dlg->Function()), (std::vector<std::string>{"300", "0", "0", "0", "00:01:00", "37"}));
    EXPECT_EQ(dlg->Function()->_txtR1->color(), eng::Color(1, 0, 0, 1)) << "200 held";
    // One step down from 3 leaves 2. Index 0 is the rifle entry because no other kind is chosen.
    ASSERT_TRUE(ui.Click(rifle->GameObject(), "btnSub"));
    EXPECT_EQ(dlg->Model()->CureSoldierList()[0].number, 2);
}

TEST_F(UISlgInjuredTest, TheSliderSnapsAtItsEndAndTruncatesBelow) {
    UISlgInjured* dlg = OpenOn(kIdle);
    ASSERT_NE(dlg, nullptr);
    UISlgInjuredItem* rifle = RowOf(*dlg, 501);
    ASSERT_NE(rifle, nullptr);
    struct Case {
        float value;
        int32_t chosen;
    };
    // With a row maximum of 3, 0.5 gives 1.5 and so 1, 0.7 gives 2.1 and so 2, and 0.1 gives 0.3
    // and so 0. Truncating 0.9991, which gives 2.997, would yield 2; the expected 3 shows the snap
    // to the full count. The 0.1 case has to stay last, because the check after the loop reads the
    // slider it leaves behind.
    for (const Case c : {Case{0.9991F, 3}, Case{0.5F, 1}, Case{0.7F, 2}, Case{0.1F, 0}}) {
        rifle->_slider->SetValue(c.value);
        EXPECT_EQ(rifle->ChooseCnt(), c.chosen) << c.value;
    }
    EXPECT_FLOAT_EQ(rifle->_slider->value(), 0.0F) << "a count of 0 sets the slider back";
}

TEST_F(UISlgInjuredTest, AChoiceWithoutR1GreysBothButtonsWhichStillSend) {
    UISlgInjured* dlg = OpenOn(kIdle);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnQuickSelect));
    UISlgInjuredItem* veteran = RowOf(*dlg, 502);
    ASSERT_NE(veteran, nullptr);
    // One soldier of type 502 costs 50 R2 and no R1, which is what greys the buttons although
    // something is chosen.
    ASSERT_TRUE(Press(ui, veteran->_btnAdd));
    EXPECT_EQ(Text(dlg->Function()->_txtR2.get()), "50");
    EXPECT_TRUE(Grey(*dlg->Function()));
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnCompleteCure));
    ASSERT_TRUE(WaitSent("game.slgSoldierHeal", 1));
    // The queue entry starts with the type and the chosen number, so one soldier of 502 is sent,
    // not the row's two.
    EXPECT_EQ(net.Body("game.slgSoldierHeal"), R"({"building_id":50,"queue":[[502,1,0]]})");
}

TEST_F(UISlgInjuredTest, ACureShortOfR1AsksTheBuyPopUpAndSendsOnlyAfterItsYes) {
    UISlgInjured* dlg = OpenOn(kIdle);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnQuickSelect));
    UISlgInjuredItem* rifle = RowOf(*dlg, 501);
    // Three riflemen ask 300 R1, more than the 200 held, which sends the cure through the buy
    // pop-up.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Press(ui, rifle->_btnAdd));
    }
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnCure));
    ASSERT_TRUE(Until([] { return BuyShown(); }));
    EXPECT_EQ(UIPopupBuyResource::Instance()->_r1, 100) << "300 asked, 200 held";
    // The pop-up stays unanswered for half a second, to show that the cure waits for the answer
    // and is not sent beside it.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.slgSoldierAddQueue"), 0u);
    // The path names the pop-up, so the click goes to its own buy button.
    ASSERT_TRUE(ui.Click("UIPopupBuyResource/btnBuy"));
    ASSERT_TRUE(WaitSent("game.slgSoldierAddQueue", 1));
    EXPECT_EQ(net.Body("game.slgSoldierAddQueue"), R"({"building_id":50,"queue":[[501,3,0]]})");
    // The pushed queue turns the dialog to the running cure.
    ASSERT_TRUE(net.Pump([&] { return Shown(dlg->Function()->_btnAcc.get()) && Rows(*dlg).size() == 1; }));
    EXPECT_EQ(Rows(*dlg), (std::vector<std::string>{"501 Lv.1 3/3"})) << "the kind is only in the cure now";
}

TEST_F(UISlgInjuredTest, ARunningCureShowsItsCountsCountsDownSpeedsUpAndFinishes) {
    UISlgInjured* dlg = OpenOn(kCuring);
    ASSERT_NE(dlg, nullptr);
    UISlgInjuredFunc* f = dlg->Function();
    EXPECT_FALSE(dlg->Model()->SelectAll()) << "no quick-select while a cure runs";
    UISlgInjuredItem* tank = RowOf(*dlg, 511);
    ASSERT_NE(tank, nullptr) << "a kind only in the cure still has a row";
    // The row's count comes from the running cure, with all four chosen.
    EXPECT_EQ(Text(tank->_txtNumber.get()), "4/4");
    // The amount of a running cure is fixed, so both ways of changing it are locked.
    EXPECT_FALSE(tank->_btnAdd->interactable());
    EXPECT_FALSE(tank->_slider->interactable());
    EXPECT_EQ(Text(f->_txtQuickCureMoneyCnt.get()), "45") << "100 s left";
    EXPECT_EQ(Text(f->_sliderTime.get()), "00:01:40");
    EXPECT_FALSE(Shown(f->_btnCure.get()));
    // One second takes the cure from 100 s to 99 s. The finish price drops from 45 to 44 with it,
    // so it is worked out again from the time left.
    Run(1.0);
    EXPECT_EQ(Text(f->_sliderTime.get()), "00:01:39");
    EXPECT_EQ(Text(f->_txtQuickCureMoneyCnt.get()), "44");

    ASSERT_TRUE(Press(ui, f->_btnAcc));
    ASSERT_TRUE(
        Until([] { return UIPopupSlgUseAccelerate::Instance() && UIPopupSlgUseAccelerate::Instance()->IsShow(); }));
    const auto ctx = UIPopupSlgUseAccelerate::Instance()->Context();
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(static_cast<int32_t>(ctx->AccGroup), 11003);
    EXPECT_EQ(ctx->BuildingId, kCuring);
    // This is the length of the whole cure, not the roughly 99 s that are left.
    EXPECT_EQ(ctx->TotalTime, 120);
    // The pop-up is closed first, so the finish below is pressed with the hospital dialog alone
    // again.
    UIPopupSlgUseAccelerate::Instance()->Close();
    Run(0.5);

    ASSERT_TRUE(Press(ui, f->_btnCompleteCure));
    ASSERT_TRUE(WaitSent("game.slgSoldierCompleted", 1));
    // Finishing names just the building; the soldiers are already in its running queue.
    EXPECT_EQ(net.Body("game.slgSoldierCompleted"), R"({"building_id":51})");
    ASSERT_TRUE(net.Pump([&] { return Shown(f->_btnQuickSelect.get()); })) << "the push ends the cure";
}

TEST_F(UISlgInjuredTest, TheCountdownEndsAtZeroAndStops) {
    // The cure lasts 120 s, so a start 118 s ago leaves 2 s. It is set before the dialog opens, so
    // that the dialog opens on the short cure.
    Building(kCuring)->ServerData()->soldierQueue->begin_upgrade = kServerTime - 118;  // 2 s left
    UISlgInjured* dlg = OpenOn(kCuring);
    ASSERT_NE(dlg, nullptr);
    // Runs about 2 s past the end, where a countdown that did not stop would go below zero.
    Run(4.0);
    EXPECT_EQ(Text(dlg->Function()->_sliderTime.get()), "00:00:00");
    EXPECT_EQ(Text(dlg->Function()->_txtQuickCureMoneyCnt.get()), "0");
    // The bar fills as time passes, so a finished cure reads 1.
    EXPECT_FLOAT_EQ(dlg->Function()->_slider->value(), 1.0F);
}

TEST_F(UISlgInjuredTest, OnlyThisHospitalsChangeOrAnySoldierChangeRefreshes) {
    UISlgInjured* dlg = OpenOn(kIdle);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Model()->CureSoldierList().size(), 2u);
    // The events are fired without changing any data. The emptied selection is what tells a
    // refresh from an ignored event.
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingChange(Building(kCuring)));
    EXPECT_EQ(dlg->Model()->CureSoldierList().size(), 2u) << "another building";
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingChange(Building(kIdle)));
    EXPECT_TRUE(dlg->Model()->CureSoldierList().empty()) << "a refresh empties the selection";
    EXPECT_TRUE(dlg->Model()->SelectAll()) << "the quick-select state keeps its value";
    // Two presses are needed to select again: the state is still true after the refresh, so the
    // first press turns it off and the second selects both kinds.
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnQuickSelect));
    EXPECT_FALSE(dlg->Model()->SelectAll());
    ASSERT_TRUE(Press(ui, dlg->Function()->_btnQuickSelect));
    ASSERT_EQ(dlg->Model()->CureSoldierList().size(), 2u);
    // Type 511 has no row in this hospital, yet its change refreshes the dialog too, because
    // soldier changes are not filtered by kind.
    CEventManager::FireEvent(EventSender(this),
                             CEvent::SlgUnitChange(SlgUnitMgr::Instance()->GetUnitDataByConfigType(511)));
    EXPECT_TRUE(dlg->Model()->CureSoldierList().empty());
}

TEST_F(UISlgInjuredTest, TheHallsRegisteredNameOpensItOnTheHospital) {
    // The building travels inside the context. The two rows below show that it reached the dialog,
    // not just that the name was found.
    mgr->OpenUI("UISlgInjured", std::make_shared<UIContex>(std::any(Building(kIdle))), false);
    ASSERT_TRUE(Until([this] { return mgr->Get<UISlgInjured>() && mgr->Get<UISlgInjured>()->IsShow(); }));
    UISlgInjured* dlg = mgr->Get<UISlgInjured>();
    EXPECT_EQ(dlg->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    EXPECT_EQ(Rows(*dlg).size(), 2u);
}

TEST_F(UISlgInjuredTest, WithoutABuildingTheDialogStaysEmptyAndCloses) {
    // Opened without a context, so there is no building to read. The dialog must still come up and
    // answer its close button.
    UISlgInjured* dlg = Open<UISlgInjured>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->SoldierList().Items().empty());
    EXPECT_TRUE(ui.Click("btnClose"));
    // After closing, the dialog manager no longer holds the dialog.
    EXPECT_TRUE(Until([this] { return mgr->Get<UISlgInjured>() == nullptr; }));
}

}  // namespace
}  // namespace wendle::test
