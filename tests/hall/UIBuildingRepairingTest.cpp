// The damaged buildings notice: the count, the longest repair and its fee by free time and month card,
// the repair-all request, the buttons that destroy it, and the shown flag it sets.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "app/ports/MonthlyCardPort.h"
#include "engine/ui/Text.h"
#include "hall/BuildingPopupsFixture.h"
#include "hall/UIBuildingRepairing.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

/// A month card of one store id type running.
class FakeMonthlyCard final : public MonthlyCardPort {
public:
    bool IsMonthCardValid(int32_t storeIdType) override { return storeIdType == valid; }
    int32_t valid = 0;  ///< the running card's store id type; 0: none
};

// Fixture for the dialog's tests. `card` is built before the constructor body runs, so the port
// gets a live object; the destructor clears the port so that the card does not carry over into
// another test.
class UIBuildingRepairingTest : public BuildingPopupsTest {
protected:
    UIBuildingRepairingTest() {
        texts.texts = {{"damaged_buildings_des", "{0} damaged, {1}"}};
        MonthlyCardPort::Install(card);
    }
    ~UIBuildingRepairingTest() override { MonthlyCardPort::Install(nullptr); }

    // Opens the dialog by name and waits for it to show. For id 0 the context's `customContex`
    // stays an empty any, which is how the dialog is opened without a building. The result is null
    // if the dialog never appears, so callers check it before use.
    UIBuildingRepairing* OpenWith(int64_t buildingId) {
        auto ctx = std::make_shared<UIContex>();
        if (buildingId != 0) {
            ctx->customContex = Building(buildingId);
        }
        mgr->OpenUI("UIBuildingRepairing", ctx);
        Until([this] { return Dlg() && Dlg()->IsShow(); });
        return Dlg();
    }
    UIBuildingRepairing* Dlg() { return mgr->Get<UIBuildingRepairing>(); }
    // Holds both when the manager no longer has the dialog and when it still hands out one already
    // disposed.
    bool Gone() { return !Dlg() || Dlg()->disposed(); }

    std::shared_ptr<FakeMonthlyCard> card = std::make_shared<FakeMonthlyCard>();
};

TEST_F(UIBuildingRepairingTest, TheTextsNameTheCountTheLongestRepairAndItsFee) {
    struct Case {
        const char* what;
        int64_t elapsed;   // seconds since the repairs started
        int32_t freeTime;  // the VIP free time
        bool monthCard;    // the MonthH card runs
        int count;
        int32_t longest;
        int32_t fee;
        bool needCost;
    };
    // The longest repair ends 7200 s after kServerTime. At 6900 s the shorter one is done and 300
    // s remain: a free time of 300 covers them, while 299 leaves the fee for the whole 300 s, not
    // for the one second over. At 8000 s nothing is left to repair.
    const Case cases[] = {
        {"two repairs, the fee of 2 h", 0, 0, false, 2, 7200, Global::TimeToCredits(7200), true},
        {"the free time covers the longest", 6900, 300, false, 1, 300, 0, false},
        {"a free time just short of it", 6900, 299, false, 1, 300, Global::TimeToCredits(300), true},
        {"the month card, whatever the time", 0, 0, true, 2, 7200, 0, false},
        {"all finished meanwhile", 8000, 0, false, 0, 0, 0, false},
    };
    // Pins the conversion to a plain number. The fees in the table come from the same function, so
    // without this line they would follow any change to it unnoticed.
    ASSERT_EQ(Global::TimeToCredits(7200), 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clock, free time and card are set before the opening because the dialog works out its
        // texts then and does not refresh them.
        Utility::SetServerTime(kServerTime + c.elapsed);
        vip->freeTime = c.freeTime;
        card->valid = c.monthCard ? UIBuildingRepairing::kMonthH : 0;
        UIBuildingRepairing* dlg = OpenWith(kShortRepair);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->TxtTitle()->text(), "T:damaged_buildings_title");
        EXPECT_EQ(dlg->TxtBtn()->text(), "T:btn_repairall");
        EXPECT_EQ(dlg->TxtDesc()->text(), std::to_string(c.count) + " damaged, " + Utility::ToDayHourMin(c.longest));
        EXPECT_EQ(dlg->TxtFee()->text(), std::to_string(c.fee));
        EXPECT_EQ(dlg->NeedCost(), c.needCost);
        // Closing destroys the dialog, so the next case gets a new one that reads its own values.
        ASSERT_TRUE(ui.Click("UIBuildingRepairing/btnClose"));
        ASSERT_TRUE(Gone()) << "closing destroys the dialog";
    }
}

TEST_F(UIBuildingRepairingTest, RepairAllSendsTheChargeWithoutCheckingCreditsAndDestroysTheDialog) {
    // The premise of the test: with enough credits, a request going out would not show that the
    // dialog skips the check.
    ASSERT_LT(BagMgrPort::Current()->AnyCredit(), 25) << "9 credits against a fee of 25";
    ASSERT_NE(OpenWith(kShortRepair), nullptr);
    // Only 200 s of the longest repair are left now, so a dialog that recalculated would have a
    // shorter time to charge for.
    Utility::SetServerTime(kServerTime + 7000);
    Run(1);
    EXPECT_EQ(Dlg()->TxtFee()->text(), "25") << "the dialog does not tick";
    ASSERT_TRUE(ui.Click("UIBuildingRepairing/btnBuy"));
    EXPECT_TRUE(Gone());
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.repairBuilding") == 1u; }));
    EXPECT_EQ(net.Body("game.repairBuilding"), R"({"buildingId":21,"isAll":true,"isCost":true})")
        << "the server decides whether the credits suffice";
    ASSERT_TRUE(net.Answered("game.repairBuilding")) << "a second request while the first waits would be dropped";

    card->valid = UIBuildingRepairing::kMonthH;
    ASSERT_NE(OpenWith(kLongRepair), nullptr);
    ASSERT_TRUE(ui.Click("UIBuildingRepairing/btnBuy"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.repairBuilding") == 2u; }));
    EXPECT_EQ(net.Body("game.repairBuilding", 1), R"({"buildingId":22,"isAll":true,"isCost":false})");
}

TEST_F(UIBuildingRepairingTest, CancelDestroysTooAndEveryOpeningSetsTheShownFlagEvenWithoutABuilding) {
    BuildingMgr& buildings = *BuildingMgr::Instance();
    // The flag has to start unset, or the check after the opening would pass without the dialog
    // doing anything.
    EXPECT_FALSE(buildings.IsShowedRepaired);
    UIBuildingRepairing* dlg = OpenWith(0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(buildings.IsShowedRepaired);
    EXPECT_EQ(dlg->TxtDesc()->text(), "txtDesc") << "without a building the layout's texts stay";
    ASSERT_TRUE(ui.Click("UIBuildingRepairing/btnBuy"));
    EXPECT_TRUE(Gone());

    ASSERT_NE(OpenWith(kLongRepair), nullptr);
    ASSERT_TRUE(ui.Click("UIBuildingRepairing/btnCancel"));
    EXPECT_TRUE(Gone());
    // A request sent now arrives after any the dialog sent: the server sees it alone.
    buildings.ReqRepairing(1, false, false);
    // Waits for at least one request rather than exactly one, so a surplus request fails the count
    // below instead of running the wait out.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.repairBuilding") >= 1u; }));
    EXPECT_EQ(net.Sent("game.repairBuilding"), 1u) << "no building, no request";
    // The body tells whose request it is: the dialog sends `isAll` true, this direct call sends
    // false.
    EXPECT_EQ(net.Body("game.repairBuilding"), R"({"buildingId":1,"isAll":false,"isCost":false})");
    EXPECT_TRUE(buildings.IsShowedRepaired) << "nothing clears it";
}

}  // namespace
}  // namespace wendle::test
