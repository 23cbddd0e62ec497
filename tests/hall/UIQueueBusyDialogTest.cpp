// The queue-busy dialog: the content of the list its opener set, the price and its colour, the three finish
// paths, the finish events with the rules of the other lists, and the lists read by id.
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/weapons/TurretsData.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/BuildingPopupsFixture.h"
#include "ui/framework/UIPopupDialog.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// This is 30 days in seconds (30 × 86400) and has to agree with the long upgrade's time in the
// fixture's data.
constexpr int32_t kLongTotal = 2592000;  // the long upgrade's time

const eng::Color kRed{1, 0, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};

// The dialog reads its subject from static lists, which the openers fill and a finish clears. The
// helpers open it through those openers, build the expected text and count the callbacks, so a
// test can tell a finish from a mere close.
class UIQueueBusyDialogTest : public BuildingPopupsTest {
protected:
    UIQueueBusyDialogTest() {
        // These two keys get templates so that the name, the action and the time are visible in
        // the result. Other keys come back with a "T:" in front.
        texts.texts = {{"dozer_busy_des_title", "{0} {1}"}, {"dozer_busy_des", "{0} is {1}: {2}"}};
    }

    UIQueueBusyDialog* Dlg() { return mgr->Get<UIQueueBusyDialog>(); }
    bool Shown() { return Dlg() && Dlg()->IsShow(); }
    bool ShowBuilding(int64_t id) {
        // The callback runs on a finish only, so the counter stays at 0 when the dialog is closed
        // or the payment fails.
        UIQueueBusyDialog::Show({Building(id)}, [this] { ++callbacks; });
        return Until([this] { return Shown(); });
    }
    static std::string Des(const std::string& name, const std::string& action, int32_t remaining) {
        return name + " " + action + "\n" + name + " is " + action + ": " + Utility::ToAllDayHourMin(remaining);
    }
    /// The remaining time whose price is `credits`.
    static int32_t TimeOfPrice(int32_t credits) {
        // Searches upwards from 301 seconds for the first time costing at least the wanted
        // credits. If the price jumped past that number, the result would cost more, which is why
        // the caller checks the price for equality.
        int32_t rt = 301;
        while (Global::TimeToCredits(rt) < credits) {
            ++rt;
        }
        return rt;
    }
    /// Puts the server clock where the long upgrade has `remaining` seconds left.
    void LongUpgradeLeft(int32_t remaining) { Utility::SetServerTime(kServerTime + kLongTotal - remaining); }

    int callbacks = 0;
};

TEST_F(UIQueueBusyDialogTest, TheContentNamesTheFirstEntryItsActionItsTimeAndItsPrice) {
    struct Case {
        const char* what;
        int64_t building;
        int32_t freeTime;
        int32_t remaining;
        const char* action;
        const char* price;
        bool red;  // the price is beyond the 9 credits
    };
    // A null price means that it is computed from the remaining time. That way writes no thousands
    // separator, so a price from 1000 up must be given as text, like "6,140". In the second case
    // 240 free seconds equal the 240 remaining, which is enough to make it free.
    const Case cases[] = {
        {"an upgrade of 4 min costs 1", kUpgrade, 0, 240, "T:btn_upgrade", "1", false},
        {"the free time covers it", kUpgrade, 240, 240, "T:btn_upgrade", "0", false},
        {"a building at level 0 is being built", kNew, 0, 600, "T:btn_build", nullptr, Global::TimeToCredits(600) > 9},
        {"30 days show the thousands separator (in red: 9 credits)", kLongUpgrade, 0, kLongTotal, "T:btn_upgrade",
         "6,140", true},
    };
    // Both values are pinned because the table depends on them: 6140 is above the 9 credits and
    // must be red, while 1 is not.
    ASSERT_EQ(Global::TimeToCredits(kLongTotal), 6140);
    ASSERT_EQ(BagMgrPort::Current()->AnyCredit(), 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be set before opening, since the price is written once as the dialog opens.
        vip->freeTime = c.freeTime;
        ASSERT_TRUE(ShowBuilding(c.building));
        EXPECT_EQ(Dlg()->_txtDes->text(), Des(Building(c.building)->Name(), c.action, c.remaining));
        const std::string price = c.price ? c.price : std::to_string(Global::TimeToCredits(c.remaining));
        EXPECT_EQ(Dlg()->_txtFeeCnt->text(), price);
        EXPECT_EQ(Dlg()->_txtFeeCnt->color(), c.red ? kRed : kWhite);
        ASSERT_TRUE(ui.Click("UIQueueBusyDialog/btnClose"));
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(UIQueueBusyDialog::BuildingListSet()) << "closing leaves the list set until the next opener";
    }
    EXPECT_EQ(callbacks, 0);
}

TEST_F(UIQueueBusyDialogTest, ATimeRunOutFinishesWithoutARequestAndTheDialogDoesNotTick) {
    ASSERT_TRUE(ShowBuilding(kUpgrade));
    // The upgrade had 240 seconds left, so this is exactly its end and the remaining time is 0.
    Utility::SetServerTime(kServerTime + 240);
    Run(1);
    EXPECT_EQ(Dlg()->_txtFeeCnt->text(), "1") << "written once per opening";
    ASSERT_TRUE(ui.Click("UIQueueBusyDialog/btnFinish"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(UIQueueBusyDialog::BuildingListSet()) << "a finish clears the lists";
    // A request sent now arrives after any the dialog sent: the server sees it alone.
    BuildingMgr::Instance()->ReqCompletedUpgradeBuilding(kNew, nullptr, false);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.completedUpgradeBuilding") >= 1u; }));
    EXPECT_EQ(net.Sent("game.completedUpgradeBuilding"), 1u);
    // The one request names building 32, the one sent by the test itself, so none went out for
    // building 31.
    EXPECT_NE(net.Body("game.completedUpgradeBuilding").find(R"("buildingId":32)"), std::string::npos);
}

TEST_F(UIQueueBusyDialogTest, TooFewCreditsShowThePriceInRedAndOfferToBuyCredits) {
    // Ten is one more than the 9 credits owned, the smallest price that cannot be paid.
    const int32_t rt = TimeOfPrice(10);
    ASSERT_EQ(Global::TimeToCredits(rt), 10);
    // The clock is set to the start plus 2592000 minus rt, leaving rt seconds of the upgrade.
    LongUpgradeLeft(rt);
    ASSERT_TRUE(ShowBuilding(kLongUpgrade));
    EXPECT_EQ(Dlg()->_txtFeeCnt->text(), "10");
    EXPECT_EQ(Dlg()->_txtFeeCnt->color(), kRed);
    ASSERT_TRUE(ui.Click("UIQueueBusyDialog/btnFinish"));
    ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    EXPECT_EQ(UIPopupDialog::Instance()->txtDesc->text(), "T:no_credits_to_pay");
    EXPECT_TRUE(Shown()) << "the dialog stays open beside the notice";
    EXPECT_TRUE(dialogs->Of("open").empty());
    // The notice opened last is drawn over the queue dialog: its buttons take the press.
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    ASSERT_EQ(dialogs->Of("open").size(), 1u) << "its first button opens the payment screen";
    EXPECT_EQ(dialogs->Of("open")[0].texts, std::vector<std::string>{"UICharge"});
    EXPECT_EQ(dialogs->Of("open")[0].context->tabIndex, 0);
    EXPECT_EQ(callbacks, 0);

    // Opened without an opener: the list is still set because the failed payment did not clear it.
    mgr->OpenUI<UIQueueBusyDialog>(nullptr, true);
    ASSERT_TRUE(Until([this] { return Shown(); }));
    ASSERT_TRUE(ui.Click("UIQueueBusyDialog/btnFinish"));
    ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    ASSERT_TRUE(ui.Click("UIPopupDialog/btnClose"));
    EXPECT_EQ(dialogs->Of("open").size(), 1u) << "closing the notice does nothing";
    // A request sent now arrives after any the dialog sent: the server sees it alone.
    BuildingMgr::Instance()->ReqCompletedUpgradeBuilding(kNew, nullptr, false);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.completedUpgradeBuilding") >= 1u; }));
    EXPECT_EQ(net.Sent("game.completedUpgradeBuilding"), 1u) << "too few credits send nothing";
}

TEST_F(UIQueueBusyDialogTest, EnoughCreditsSendTheFinishAndTheDialogWaitsForTheEventOfItsBuilding) {
    ASSERT_TRUE(ShowBuilding(kUpgrade));
    ASSERT_TRUE(ui.Click("UIQueueBusyDialog/btnFinish"));
    // No frame has read the reply yet: the dialog is open until the finish event.
    EXPECT_TRUE(Shown());
    // The finish event is matched by id. Building 32 is not in the list, so the dialog stays.
    CEventManager::FireEvent(EventSender(), CEvent::BuildingUpgradeFinish(kNew));
    EXPECT_TRUE(Shown()) << "another building's finish";
    EXPECT_EQ(callbacks, 0);
    ASSERT_TRUE(net.Pump([&] { return !Shown(); })) << "the reply's finish event of building 31";
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(UIQueueBusyDialog::BuildingListSet());
    ASSERT_EQ(net.Sent("game.completedUpgradeBuilding"), 1u);
    // Paying with credits names no cards: costItems is null and immediatelyCompleted is true. The
    // whole body is compared, so an added field would fail here.
    EXPECT_EQ(net.Body("game.completedUpgradeBuilding"),
              R"({"buildingId":31,"costItems":null,"immediatelyCompleted":true})");
}

TEST_F(UIQueueBusyDialogTest, EachOpenerClearsTheOtherListsSoALateEventOfAnotherKindIsIgnored) {
    ASSERT_TRUE(ShowBuilding(kUpgrade));
    const auto* turret = TurretsMgr::Instance()->UsedTurrets().Find(1);
    ASSERT_NE(turret, nullptr);
    // Adding 10 instead of 1 shows which callback ran: 10 means the second alone, 11 would mean
    // both.
    UIQueueBusyDialog::ShowTurret({*turret}, [this] { callbacks += 10; });
    // The dialog was already open for the building, so Shown alone could end the wait too early.
    ASSERT_TRUE(Until([this] { return Shown() && UIQueueBusyDialog::TurretListSet(); }));
    EXPECT_FALSE(UIQueueBusyDialog::BuildingListSet());
    EXPECT_FALSE(UIQueueBusyDialog::TrapListSet());
    int32_t total = 0;
    const int32_t remaining = (*turret)->GetReplaceRemainTime(total);
    EXPECT_EQ(remaining, 1200);
    EXPECT_EQ(Dlg()->_txtDes->text(), Des((*turret)->Name(), "T:equipping_label", remaining));
    EXPECT_EQ(Dlg()->_txtFeeCnt->text(), std::to_string(Global::TimeToCredits(remaining)));

    CEventManager::FireEvent(EventSender(), CEvent::BuildingUpgradeFinish(kUpgrade));
    EXPECT_TRUE(Shown()) << "a late building finish is ignored while the turret list is set";
    // It has the turret's id, 1, but is of another kind, so the id alone must not close the
    // dialog.
    CEventManager::FireEvent(EventSender(), CEvent::TrapReplaceFinish(1));
    EXPECT_TRUE(Shown()) << "and so is a trap finish";
    CEventManager::FireEvent(EventSender(), CEvent::TurretReplaceFinish(2));
    EXPECT_TRUE(Shown()) << "another turret";
    CEventManager::FireEvent(EventSender(), CEvent::TurretReplaceFinish(1));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(callbacks, 10) << "the second opener's callback, once";
}

// The list keeps its entry after the manager is cleared, but the entry no longer leads to a
// building. A press then closes the dialog without a callback or request.
TEST_F(UIQueueBusyDialogTest, AnEntryGoneFromItsManagerCountsAsAnEmptyList) {
    ASSERT_TRUE(ShowBuilding(kUpgrade));
    BuildingMgr::Instance()->Clear();  // as a logout does: the entry's record is gone
    ASSERT_TRUE(ui.Click("UIQueueBusyDialog/btnFinish"));
    EXPECT_FALSE(Shown()) << "nothing to finish: the dialog closes";
    EXPECT_EQ(callbacks, 0);

    mgr->OpenUI<UIQueueBusyDialog>(nullptr, true);  // the list still names the gone building
    ASSERT_TRUE(Until([this] { return Shown(); }));
    // Building 32 was not in the list. With no entry left to compare the id with, any building's
    // finish closes the dialog.
    CEventManager::FireEvent(EventSender(), CEvent::BuildingUpgradeFinish(kNew));
    EXPECT_FALSE(Shown()) << "an empty list closes on any building finish";
    EXPECT_EQ(callbacks, 0);
    // A request sent now arrives after any the dialog sent: the server sees it alone.
    BuildingMgr::Instance()->ReqRepairing(1, false, false);
    // The marker is a repair request, a different message, so the count of finish requests can be
    // checked against 0.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.repairBuilding") >= 1u; }));
    EXPECT_EQ(net.Sent("game.completedUpgradeBuilding"), 0u) << "no request for a stale entry";
}

}  // namespace
}  // namespace wendle::test
