// The building information dialog against the local server: the description, the level pips, the cost rows, the
// builder check, the upgrade refusals, the instant upgrade and the base centre's analytics event.
#include <any>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/BaseUiFixture.h"
#include "base/dialogs/UIBuildInfoDialog.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupCost.h"

namespace wendle::test {
namespace {

// Checks the building dialog by opening it on a building from the login, pressing its buttons and
// reading what comes out. Its results show in three places: the widgets, the bodies and counts of
// the requests sent through the net helper, and the calls recorded by the fake host. Tests prepare
// a case by writing to the building's server record in place, before the dialog opens. Request
// counts run on through a test, so a second upgrade is awaited as number two.
class UIBuildInfoDialogTest : public BaseUiTest {
protected:
    void SetUp() override {
        BaseUiTest::SetUp();
        UIBuildInfoDialog::RegisterClass();
        UIQueueBusyDialog::RegisterClass();
        // The three slots of the template make the filled-in values visible. Keys left out of this
        // map show up as "T:" plus the key, which the title check relies on.
        texts.texts = {{"bdg_uranium_usage", "U {0} {1} {2}"}};
        // Success is the default answer; the refusal test replaces it after this set-up.
        net.host->Respond("addCustomEvent", eng::HostResult::Ok());
    }

    // The context carries only the building, so the mode has to be put on the building before the
    // dialog opens. The result can be null, and callers check it before use.
    UIBuildInfoDialog* OpenInfo(int64_t id, EBuildingFunType mode) {
        auto b = Building(id);
        b->SetLastFunType(mode);
        return Open<UIBuildInfoDialog>(std::make_shared<UIContex>(0, std::any(b)));
    }
    // A cost row is hidden through the parent of its text, so the parent's own active flag is
    // read. A text that was never bound counts as not shown.
    static bool RowShown(eng::Text* t) { return t && t->GameObject().parent()->ActiveSelf(); }
    /// Makes every builder busy: the store has just begun its upgrade.
    static void BusyBuilders() {
        auto record = Building(kStore)->ServerData();
        record->begin_upgrade = kServerTime;
        record->realBeginUpgrade = kServerTime;
    }
    bool WaitUpgrade(size_t n) {
        return net.Pump([&] { return net.Sent("game.upgradeBuilding") >= n; });
    }
    // The event name is the first argument of the host call. A call with no arguments, or whose
    // first argument is not a string, gives a null pointer and adds nothing.
    size_t Events(const std::string& name) const {
        size_t n = 0;
        for (const auto& call : net.host->Calls()) {
            const auto* first = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
            n += call.method == "addCustomEvent" && first && *first == name;
        }
        return n;
    }
};

TEST_F(UIBuildInfoDialogTest, TheInformationTextOfABaseCentreEndsWithTheUraniumLineAndItsDescription) {
    UIBuildInfoDialog* dlg = OpenInfo(kCenter, EBuildingFunType::Common_Info);
    ASSERT_NE(dlg, nullptr);
    const std::string want = "\n\nU 10000 10000 100\n\n" + Building(kCenter)->Des();
    const std::string& got = dlg->txtBuildDesc->text();
    // The length check has to stop the test here: with a shorter text the unsigned subtraction
    // below would wrap and substr would throw.
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(got.substr(got.size() - want.size()), want);
    EXPECT_FALSE(dlg->goUpgrade->ActiveSelf());
    EXPECT_FALSE(dlg->goCond->ActiveSelf());
}

TEST_F(UIBuildInfoDialogTest, LevelsAboveTheBaseMaximumLightThePipsInSixes) {
    struct Case {
        int32_t level;
        int lit;
    };
    // Five pips give six states, none to five lit. Level 16 lights 2, level 19 lights all 5, and
    // level 20 starts again at none, with the group still shown.
    for (const Case c : {Case{16, 2}, Case{20, 0}, Case{19, 5}}) {
        SCOPED_TRACE(c.level);
        Building(kStore)->ServerData()->level = c.level;
        UIBuildInfoDialog* dlg = OpenInfo(kStore, EBuildingFunType::Common_Info);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(dlg->goMoreLv->ActiveSelf());
        ASSERT_EQ(dlg->Stages().size(), 5u);
        int lit = 0;
        for (eng::Image* pip : dlg->Stages()) {
            lit += pip->color() == UIBuildInfoDialog::_colorOn;
        }
        EXPECT_EQ(lit, c.lit);
        // Closing lets the next case open the dialog anew with its own level.
        dlg->Close();
    }
}

TEST_F(UIBuildInfoDialogTest, TheUpgradeModeShowsOnlyTheCostsAboveZero) {
    UIBuildInfoDialog* dlg = OpenInfo(kCenter, EBuildingFunType::Common_Upgrade);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->goUpgrade->ActiveSelf());
    EXPECT_TRUE(RowShown(dlg->costTexts[0]));
    EXPECT_EQ(dlg->costTexts[0]->text(), "100");
    EXPECT_TRUE(RowShown(dlg->costTexts[1]));
    // A cost of zero hides the whole row instead of showing a "0".
    EXPECT_FALSE(RowShown(dlg->costTexts[2]));  // r5 = 0
    EXPECT_FALSE(RowShown(dlg->costTexts[3]));
    EXPECT_FALSE(RowShown(dlg->costTexts[4]));  // no item
    EXPECT_EQ(dlg->txtTitle->text(), "T:upgrade_tip");
}

TEST_F(UIBuildInfoDialogTest, AWallIsSentWhileEveryBuilderIsBusyAndOtherKindsOpenTheBusyQueue) {
    BusyBuilders();
    ASSERT_NE(OpenInfo(kCenter, EBuildingFunType::Common_Upgrade), nullptr);
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    // Get gives null until the dialog exists, so the pointer is tested before IsShow on every
    // round.
    EXPECT_TRUE(Until([this] { return mgr->Get<UIQueueBusyDialog>() && mgr->Get<UIQueueBusyDialog>()->IsShow(); }));
    // The extra time gives an unwanted request the chance to go out before the count is read as
    // zero.
    Run(0.3);
    EXPECT_EQ(net.Sent("game.upgradeBuilding"), 0u);
    mgr->Get<UIQueueBusyDialog>()->Close();
    mgr->Get<UIBuildInfoDialog>()->Close();

    // The store is still upgrading here, so the wall goes through with the same busy builders that
    // held back the base centre.
    UIBuildInfoDialog* dlg = OpenInfo(kWall, EBuildingFunType::Common_Upgrade);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    ASSERT_TRUE(WaitUpgrade(1));
    EXPECT_NE(net.Body("game.upgradeBuilding").find(R"("24":0)"), std::string::npos)
        << net.Body("game.upgradeBuilding");
    EXPECT_FALSE(dlg->IsShow());
}

TEST_F(UIBuildInfoDialogTest, MissingResourcesOpenThePurchaseWhoseSuccessSendsTheUpgradeAndCloses) {
    Building(kStore)->ServerData()->level = 16;  // the next level needs 100 r1 more than the wallet holds
    UIBuildInfoDialog* dlg = OpenInfo(kStore, EBuildingFunType::Common_Upgrade);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIPopupBuyResource>() && mgr->Get<UIPopupBuyResource>()->IsShow(); }));
    Run(0.3);
    EXPECT_EQ(net.Sent("game.upgradeBuilding"), 0u);
    // The information dialog stays open behind the purchase. The upgrade button is not pressed
    // again: the successful purchase itself sends the request.
    EXPECT_TRUE(dlg->IsShow());
    ASSERT_TRUE(ui.Click("btnBuy"));  // the credits cover the missing r1
    ASSERT_TRUE(WaitUpgrade(1));
    EXPECT_NE(net.Body("game.upgradeBuilding").find(R"("23":0)"), std::string::npos)
        << net.Body("game.upgradeBuilding");
    EXPECT_FALSE(dlg->IsShow());
}

TEST_F(UIBuildInfoDialogTest, InstantAsksTheCostPopUpThenSendsTypeOne) {
    UIBuildInfoDialog* dlg = OpenInfo(kCenter, EBuildingFunType::Common_Upgrade);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnInstant"));
    ASSERT_TRUE(Until([] { return UIPopupCost::Instance() && UIPopupCost::Instance()->IsShow(); }));
    // Pressing the instant button alone sends nothing; the request waits for the confirmation in
    // the cost pop-up.
    EXPECT_EQ(net.Sent("game.upgradeBuilding"), 0u);
    ASSERT_TRUE(ui.Click("btnBuy"));
    ASSERT_TRUE(WaitUpgrade(1));
    const std::string body = net.Body("game.upgradeBuilding");
    EXPECT_NE(body.find(R"("21":1)"), std::string::npos) << body;  // the id mapped to the upgrade type
    EXPECT_FALSE(dlg->IsShow());
}

TEST_F(UIBuildInfoDialogTest, ALevelThreeBaseCentreReportsItsUpgradeFirstAndLevelFourDoesNot) {
    ASSERT_NE(OpenInfo(kCenter, EBuildingFunType::Common_Upgrade), nullptr);
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    // The event is counted before any traffic is pumped for the request, which pins that it is
    // reported during the click.
    EXPECT_EQ(Events("baseCenterUpgrade3"), 1u);
    ASSERT_TRUE(WaitUpgrade(1));
    EXPECT_NE(net.Body("game.upgradeBuilding").find(R"("21":0)"), std::string::npos);
    bool curLv = false;
    for (const auto& call : net.host->Calls()) {
        // The second argument is a flat list of names and values, here "curLv" followed by "3".
        // Other argument types give null, and the size is checked before the first pair is read.
        const auto* pairs = call.args.size() > 1 ? std::get_if<std::vector<std::string>>(&call.args[1]) : nullptr;
        if (call.method == "addCustomEvent" && pairs && pairs->size() >= 2) {
            curLv = curLv || ((*pairs)[0] == "curLv" && (*pairs)[1] == "3");
        }
    }
    EXPECT_TRUE(curLv);

    // The server's building push (the upgrade begun) lands first, so it cannot put the level back afterwards.
    ASSERT_TRUE(net.Pump([] { return Building(kCenter)->ServerData()->begin_upgrade > 0; }));
    Building(kCenter)->ServerData()->level = 4;
    // Clearing the start time ends the upgrade begun above in the local record, so the building
    // can be upgraded again.
    Building(kCenter)->ServerData()->begin_upgrade = 0;
    // Without this the level 3 event from the first half would still be counted below.
    net.host->ClearCalls();
    ASSERT_NE(OpenInfo(kCenter, EBuildingFunType::Common_Upgrade), nullptr);
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    ASSERT_TRUE(WaitUpgrade(2));
    EXPECT_EQ(Events("baseCenterUpgrade4"), 0u);
    EXPECT_EQ(Events("baseCenterUpgrade3"), 0u);
}

TEST_F(UIBuildInfoDialogTest, AHostThatRefusesTheEventDoesNotStopTheUpgrade) {
    net.host->Respond("addCustomEvent", eng::HostResult::Fail("refused"));
    ASSERT_NE(OpenInfo(kCenter, EBuildingFunType::Common_Upgrade), nullptr);
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    ASSERT_TRUE(WaitUpgrade(1));
}

}  // namespace
}  // namespace wendle::test
