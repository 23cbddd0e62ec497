// The production dialog against the local server: taps, holds and their refusals, the local wallet, the lists it
// sends, the head's times and the finish-now fee, and the folding of pushes into one refresh.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/BaseUiFixture.h"
#include "base/dialogs/UIProduceFactory.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIUnitItem.h"
#include "base/dialogs/UIUnitQueueItem.h"
#include "base/units/UnitData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Drives the production dialog by clicks and presses on named cells and checks what they change:
// the local resource, the factory's queue record and the list sent to the local server. Most tests
// set the queue, and some the server clock, before opening, since the panel works out its head
// time, slider and fee from both. Sends add up over a test, so WaitSent is given the total
// expected so far and net.Body takes a zero-based index into them. Pushes are imitated by firing
// events, and the panel's own refresh count shows how they were folded.
class UIProduceFactoryTest : public BaseUiTest {
protected:
    void SetUp() override {
        BaseUiTest::SetUp();
        UIProduceFactory::RegisterClass();
        // Only this key has a text; the others come back as T: and the key, which the tips and
        // button labels below are compared with.
        texts.texts = {{"others_cap_label", "Ground {0}"}};
    }

    UIProduceFactory* OpenFactory(std::any context) {
        return Open<UIProduceFactory>(std::make_shared<UIContex>(0, std::move(context)));
    }
    UIProduceFactory* OpenFactory() { return OpenFactory(std::any(Building(kFactory))); }

    /// Sets the factory's queue to `slots` of {type, lev, number} started at `start`.
    static void SetQueue(const std::vector<std::array<int32_t, 3>>& slots, int64_t start) {
        auto record = Building(kFactory)->ServerData();
        auto list = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>();
        for (const auto& s : slots) {
            auto slot = std::make_shared<CJsonBuildingUnitData>();
            slot->type = s[0];
            slot->lev = s[1];
            slot->number = s[2];
            list->push_back(slot);
        }
        record->buildingUnitList = list;
        record->start_produce_time = start;
    }
    /// The cell path of the unit at `i` of the building's list.
    static std::string Cell(size_t i) { return "UIUnitItem" + std::to_string(i); }
    /// The tip on screen ("" when none).
    std::string Tip() {
        // The wait's result is not checked: with no tip object at the end the function gives an
        // empty string, and the caller's comparison reports it.
        Until([] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); });
        return UIPopupTips::Instance() && UIPopupTips::Instance()->_txtTips ? UIPopupTips::Instance()->_txtTips->text()
                                                                            : "";
    }
    // Counts from the start of the test and accepts more than n; where the exact number matters
    // the tests compare net.Sent themselves.
    bool WaitSent(const char* command, size_t n) {
        return net.Pump([&] { return net.Sent(command) >= n; });
    }

    EventTap<CEvent::PlayerResUpdate> tap;
};

TEST_F(UIProduceFactoryTest, ATapTakesTheCostLocallyAndSendsTheQueue) {
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    ASSERT_GE(dlg->Panel()->UnitItems().size(), 1u);
    EXPECT_EQ(dlg->Panel()->txtPeopleCnt->text(), "Ground 0/50");
    const int64_t before = R1();
    ASSERT_TRUE(ui.Click(Cell(0)));
    // Checked before waiting for the send: the cost leaves the local wallet without an answer from
    // the server.
    EXPECT_EQ(R1(), before - 2000);
    EXPECT_EQ(tap.Count<CEvent::PlayerResUpdate>(), 1u);
    ASSERT_TRUE(WaitSent("game.produceUnit", 1));
    const std::string body = net.Body("game.produceUnit");
    EXPECT_NE(body.find(R"("buildingId":22)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("unitQueue":[{"type":301,"lev":1,"number":1}])"), std::string::npos) << body;
    EXPECT_EQ(dlg->Panel()->QueueItems()[0]->txtCnt->text(), "1");
    EXPECT_EQ(dlg->Panel()->txtPeopleCnt->text(), "Ground 1/50");
    EXPECT_TRUE(dlg->Panel()->HeadTimerRunning());
}

TEST_F(UIProduceFactoryTest, AHoldAddsPerTickUntilTheMeansEndAndTheReleaseSendsOneCatchUpList) {
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    const int64_t before = R1();  // 5000: means for two units of 2000
    ASSERT_TRUE(ui.Press(Cell(0)));
    Run(0.5);
    // The first tick opened a slot (sent); the second added without sending; the third found the means short.
    EXPECT_EQ(R1(), before - 2 * 2000);
    EXPECT_NE(mgr->Get<UIPopupDialog>(), nullptr);
    // Stays set for the rest of the hold, which is why the ticks after the refusal neither add nor
    // send.
    EXPECT_TRUE(dlg->Panel()->IsLongInvalidAdd());
    // The first tick's list (a new slot), then at the refusal the catch-up list of the unsent second unit.
    ASSERT_TRUE(WaitSent("game.produceUnit", 2));
    EXPECT_NE(net.Body("game.produceUnit", 0).find(R"("number":1)"), std::string::npos);
    // A list carries a slot's full number, so the catch-up says 2 rather than one more.
    EXPECT_NE(net.Body("game.produceUnit", 1).find(R"("number":2)"), std::string::npos);
    Run(0.3);
    EXPECT_EQ(net.Sent("game.produceUnit"), 2u);  // later ticks add nothing and send nothing
    ui.Release();
    h.RunFrames(3);
    EXPECT_EQ(R1(), before - 2 * 2000);  // the release's add is refused too
    // The server has not confirmed the queue (no building push yet), so the release's refusal sends it again.
    ASSERT_TRUE(WaitSent("game.produceUnit", 3));
    EXPECT_NE(net.Body("game.produceUnit", 2).find(R"("number":2)"), std::string::npos);

    // The dialog's store button closes the production dialog and opens the store's first tab.
    ASSERT_TRUE(ui.Click("btn0"));
    h.RunFrames(2);
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_FALSE(dlg->Panel()->IsLongInvalidAdd());
    const auto opened = dialogs->Of("open");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().texts, std::vector<std::string>{"UIStore"});
    ASSERT_TRUE(opened.back().context);
    EXPECT_EQ(opened.back().context->tabIndex, 1);
    EXPECT_EQ(dlg->Panel()->QueueItems()[0]->txtCnt->text(), "2");
}

TEST_F(UIProduceFactoryTest, ASixthTypeIsRefusedAndAFullSlotOpensANewOne) {
    SetQueue({{302, 1, 1}, {303, 1, 1}, {304, 1, 1}, {305, 1, 1}, {306, 1, 1}}, kServerTime);
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(Cell(0)));  // 301: a sixth type
    EXPECT_EQ(Building(kFactory)->ServerData()->buildingUnitList->size(), 5u);
    EXPECT_TRUE(dlg->Panel()->IsLongInvalidAdd());
    EXPECT_EQ(Tip(), "T:weapon_factory_queue_full");

    // 20 is a full slot. The refusal above must not block this tap, which opens a second slot of
    // the same type.
    SetQueue({{301, 1, 20}}, kServerTime);
    ASSERT_TRUE(ui.Click(Cell(0)));
    ASSERT_EQ(Building(kFactory)->ServerData()->buildingUnitList->size(), 2u);
    EXPECT_EQ((*Building(kFactory)->ServerData()->buildingUnitList)[1]->number, 1);
    EXPECT_EQ(dlg->Panel()->QueueItems()[1]->txtCnt->text(), "1");
}

TEST_F(UIProduceFactoryTest, ATapAddsOneUnitToTheFirstSlotWithRoomAndChargesItOnce) {
    struct Case {
        int32_t first;
        int32_t second;
        const char* sent;  ///< the queue the tap sends
    };
    // One unit has room in the first slot at 19, so it goes to 20 and the second stays at 5; at 20
    // the first is full and the second goes from 5 to 6.
    const Case cases[] = {
        {19, 5, R"("unitQueue":[{"type":301,"lev":1,"number":20},{"type":301,"lev":1,"number":5}])"},
        {20, 5, R"("unitQueue":[{"type":301,"lev":1,"number":20},{"type":301,"lev":1,"number":6}])"},
    };
    UIProduceFactory* dlg = nullptr;
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
        SetQueue({{301, 1, c.first}, {301, 1, c.second}}, kServerTime);
        if (!dlg) {
            dlg = OpenFactory();
            ASSERT_NE(dlg, nullptr);
        }
        // Read again for each case, as the 5000 falls to 3000 and then 1000; a third paid tap
        // would be refused.
        const int64_t before = R1();
        ASSERT_TRUE(ui.Click(Cell(0)));
        EXPECT_EQ(R1(), before - 2000) << "one unit charged";
        const auto& queue = *Building(kFactory)->ServerData()->buildingUnitList;
        ASSERT_EQ(queue.size(), 2u);
        // The sum catches a unit added to both slots or to neither: 25 in the first case, 26 in
        // the second.
        EXPECT_EQ(queue[0]->number + queue[1]->number, c.first + c.second + 1) << "one unit added";
        // ++sent is the running total of lists, so the newest body sits at sent - 1.
        ASSERT_TRUE(WaitSent("game.produceUnit", ++sent));
        const std::string body = net.Body("game.produceUnit", sent - 1);
        EXPECT_NE(body.find(c.sent), std::string::npos) << body;
    }
}

TEST_F(UIProduceFactoryTest, ASlotTapRefundsAndTakesOneOff) {
    SetQueue({{302, 1, 3}}, kServerTime);
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    const int64_t before = R1();
    ASSERT_TRUE(ui.Click("UIUnitQueueItem0"));
    // One 302 costs 1 here, and the refund is that cost, paid locally with a single event.
    EXPECT_EQ(R1(), before + 1);
    EXPECT_EQ(tap.Count<CEvent::PlayerResUpdate>(), 1u);
    EXPECT_EQ(dlg->Panel()->QueueItems()[0]->txtCnt->text(), "2");
}

TEST_F(UIProduceFactoryTest, TheHeadCountsBuffedTimeFromTheBuffsStartAndPricesTheRest) {
    SetQueue({{301, 1, 1}}, kServerTime);
    Utility::SetServerTime(kServerTime + 30);
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    // Rate 0.2: the head takes 80 s. 10 s before the buff, then 20 s at twice the pace: 50 s done.
    EXPECT_EQ(dlg->Panel()->txtLastRemainTime->text(), Utility::ToDHM(30));
    EXPECT_EQ(dlg->Panel()->txtRemainTime->text(), Utility::ToDHM(30));
    // 50 s done of 80 is 0.625.
    EXPECT_NEAR(dlg->Panel()->sliderLast->value(), 0.625f, 1e-5);
    // The fee is priced on the 30 s still to go, not on the full 80.
    EXPECT_EQ(dlg->Panel()->QuickFeeCnt(), Global::TimeToCredits(30));
    EXPECT_TRUE(dlg->Panel()->btnQuick->ActiveSelf());
}

/// Buff 304 with a multiple so large that the buffed seconds pass the 32-bit range.
class UIProduceFactoryHugeMultipleTest : public UIProduceFactoryTest {
protected:
    // Set in the constructor, which runs before SetUp, so the value is in place when the base
    // fixtures set up.
    UIProduceFactoryHugeMultipleTest() { unitTimeGoes = "1000000000"; }
};

TEST_F(UIProduceFactoryHugeMultipleTest, BuffedSecondsPastThe32BitRangeCountAsDoneNotAsBarelyStarted) {
    SetQueue({{301, 1, 1}}, kServerTime);
    Utility::SetServerTime(kServerTime + 30);  // 20 s at a thousand million times the pace
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    // 20 x 1,000,000,000 is 20,000,000,000, past the signed 32-bit limit of 2,147,483,647; cut to
    // 32 bits it would be -1,474,836,480 and the unit would look unstarted. Done must mean 0 s
    // left, a full slider and no fee.
    EXPECT_EQ(dlg->Panel()->txtLastRemainTime->text(), Utility::ToDHM(0));
    EXPECT_EQ(dlg->Panel()->txtRemainTime->text(), Utility::ToDHM(0));
    EXPECT_NEAR(dlg->Panel()->sliderLast->value(), 1.0f, 1e-5);
    EXPECT_EQ(dlg->Panel()->QuickFeeCnt(), 0);
}

TEST_F(UIProduceFactoryTest, AFreeFinishSendsWithoutACreditCheckAndAShortWalletOffersCredits) {
    SetQueue({{301, 1, 1}}, kServerTime);
    Utility::SetServerTime(kServerTime + 100);  // done: fee 0
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Panel()->QuickFeeCnt(), 0);
    // A fee of 0 switches the label to the free text, and the click then sends at once.
    EXPECT_EQ(dlg->Panel()->txtQuick->text(), "T:str_buy_free");
    ASSERT_TRUE(ui.Click("btnQuick"));
    ASSERT_TRUE(WaitSent("game.completedProduceUnit", 1));
    EXPECT_NE(net.Body("game.completedProduceUnit").find(R"("buildingId":22)"), std::string::npos);

    // 20 units of 80,000 s each, started at the present second so that nothing is done yet.
    SetQueue({{308, 1, 20}}, kServerTime + 100);  // 1,600,000 s left: more than the 120 credits
    Utility::SetServerTime(kServerTime + 100);
    // SetQueue tells an open dialog nothing, so it is closed and opened again to work out the new
    // fee.
    dlg->Close();
    dlg = OpenFactory();
    ASSERT_GT(dlg->Panel()->QuickFeeCnt(), 120);
    EXPECT_EQ(dlg->Panel()->txtQuick->text(), "T:speed_construct_label");
    ASSERT_TRUE(ui.Click("btnQuick"));
    EXPECT_TRUE(Until([this] { return mgr->Get<UIPopupDialog>() && mgr->Get<UIPopupDialog>()->IsShow(); }));
    Run(0.5);
    // Still the one send of the free finish: the short wallet sent nothing, even after the extra
    // half second.
    EXPECT_EQ(net.Sent("game.completedProduceUnit"), 1u);
}

TEST_F(UIProduceFactoryTest, AnEmptyQueueHidesTheHeadAndStopsTheTimer) {
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->Panel()->btnQuick->ActiveSelf());
    EXPECT_FALSE(dlg->Panel()->txtRemainTime->GameObject().ActiveSelf());
    EXPECT_FALSE(dlg->Panel()->sliderLast->GameObject().ActiveSelf());
    EXPECT_FALSE(dlg->Panel()->HeadTimerRunning());
}

TEST_F(UIProduceFactoryTest, TheHeadTimerStopsWhileHiddenAndRestartsOnEnable) {
    SetQueue({{301, 1, 1}}, kServerTime);
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->Panel()->HeadTimerRunning());
    dlg->Close();
    // The panel can still be read after Close, which hides the dialog without destroying it.
    EXPECT_FALSE(dlg->Panel()->HeadTimerRunning());
    dlg = OpenFactory();
    EXPECT_TRUE(dlg->Panel()->HeadTimerRunning());
}

TEST_F(UIProduceFactoryTest, PushesInOneFrameGiveOneRefresh) {
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    // Lets refreshes left over from the opening finish, so the count taken next is a steady base.
    h.RunFrames(2);
    const int32_t before = dlg->Panel()->Refreshes();
    const CEvent::BuildingUpdate update{kFactory, 29};
    CEventManager::FireEvent(EventSender(), update);
    CEventManager::FireEvent(EventSender(), CEvent::UnitAdd{});
    CEventManager::FireEvent(EventSender(), update);
    // No refresh happens inside FireEvent: the three pushes are held until a frame runs and then
    // end in one.
    EXPECT_EQ(dlg->Panel()->Refreshes(), before);
    h.RunFrames(3);
    EXPECT_EQ(dlg->Panel()->Refreshes(), before + 1);
    CEventManager::FireEvent(EventSender(), CEvent::BuildingUpdate{kCenter, 14});  // another building
    h.RunFrames(3);
    EXPECT_EQ(dlg->Panel()->Refreshes(), before + 1);
}

TEST_F(UIProduceFactoryTest, AContextThatIsNotABuildingLeavesTheDialogUnrefreshed) {
    UIProduceFactory* dlg = OpenFactory(std::any(42));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Panel()->Building(), nullptr);
    EXPECT_TRUE(dlg->Panel()->UnitItems().empty());
    EXPECT_EQ(dlg->txtTitle->text(), "txtTitle");  // the layout's own text
}

TEST_F(UIProduceFactoryTest, AnUnresearchedUnitNamesItsResearchBuilding) {
    auto unit = Building(kFactory)->GetCanProduceUnits();
    UIProduceFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    // The size stands for not found, so ASSERT_LT fails if no unit is unresearched; without a
    // break the last unresearched one is taken.
    size_t locked = dlg->Panel()->UnitItems().size();
    for (size_t i = 0; i < dlg->Panel()->UnitItems().size(); ++i) {
        if (dlg->Panel()->UnitItems()[i]->Data()->Level() < 1) {
            locked = i;
        }
    }
    ASSERT_LT(locked, dlg->Panel()->UnitItems().size());  // 307 has no research
    const int64_t before = R1();
    ASSERT_TRUE(ui.Click(Cell(locked)));
    EXPECT_EQ(R1(), before);
    EXPECT_EQ(net.Sent("game.produceUnit"), 0u);
    ASSERT_FALSE(PopupMessages().empty());
    EXPECT_EQ(PopupMessages().back().first, "T:unlock_before_produce");
    EXPECT_EQ(PopupMessages().back().second, EMessageTipsStyle::ERROR);
}

}  // namespace
}  // namespace wendle::test
