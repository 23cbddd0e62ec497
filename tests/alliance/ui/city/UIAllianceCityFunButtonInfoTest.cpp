// The alliance city's function bar against the local server: the buttons of each building in and outside editing
// mode, a selection that is no alliance building, every button's action, the cancel confirmation and the speed-up
// priced from the cost row's whole time.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/city/AllianceBuildingFee.h"
#include "alliance/ui/city/CityUiFixture.h"
#include "alliance/ui/city/UIAllianceCityFunButtonInfo.h"
#include "alliance/ui/city/UIAllianceCityMain.h"
#include "app/Global.h"
#include "base/dialogs/UIMainFunButtonItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/StoreMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupCost.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

// Drives the function bar of a shown city screen: a selection event fills the bar, a click finds
// the button by its path in the scene, and the outcome is read from the recorded dialog calls, the
// popups or the requests sent. SetUp opens the screen and keeps it and its bar for the tests.
// Editing mode is granted by the server, so tests of the cancel and speed-up buttons call
// EnterEditing before they select a building. The price tests set the credits before the press,
// then buy in the popup and check which building the request names.
class UIAllianceCityFunButtonInfoTest : public CityUiTest {
protected:
    // The base set-up comes first, since the screen is opened with the alliance record it loads.
    // The assertions stop a test before it can use a null `screen` or `bar`.
    void SetUp() override {
        CityUiTest::SetUp();
        screen =
            OpenShown<UIAllianceCityMain>("UIAllianceCityMain", std::any(AllianceMgr::Instance()->GetAllianceInfo()));
        ASSERT_NE(screen, nullptr);
        bar = screen->FunBtnInfo();
        ASSERT_NE(bar, nullptr);
    }
    /// Switches the city into editing mode as an officer does and waits until the server granted it.
    ::testing::AssertionResult EnterEditing() {
        if (!ui.Click("UIAllianceCityMain/goBotLeft/btnBuild")) {
            return ::testing::AssertionFailure() << "no build button to press";
        }
        // Two things have to arrive: the manager's editing state and the screen's running
        // countdown. With the first alone, a test could go on before the screen has followed.
        if (!Wait([&] { return AllianceMgr::Instance()->IsInEditing() && screen->TargetCountDownTime() > 0; })) {
            return ::testing::AssertionFailure() << "the city did not enter editing mode";
        }
        return ::testing::AssertionSuccess();
    }
    /// The functions of the buttons shown, in bar order.
    std::vector<F> Buttons() const {
        std::vector<F> shown;
        for (const UIMainFunButtonItem* item : bar->FunItems()) {
            // The bar keeps the buttons it does not need at the moment as inactive objects, so
            // counting all of FunItems would give too many.
            if (item->GameObject().ActiveSelf()) {
                shown.push_back(item->FunType());
            }
        }
        return shown;
    }
    /// Clicks the shown button of `type` where the player sees it.
    bool PressFun(F type) {
        // The button's object bears the name of its function; the result is false when there is no
        // such button to click.
        return ui.Click("UIAllianceCityMain/goBottom/goBtnContainer/" +
                        std::string(UIMainFunButtonItem::FunName(type)));
    }
    void Credits(int64_t credits) {
        BagMgr::Instance()->SetCredits(credits);
        // The second balance is emptied so that it cannot make up for a shortfall in the first;
        // the test with one credit too few depends on the exact amount.
        BagMgr::Instance()->SetCredits2(0);
    }
    // Keeps only 0 to 9, so a label such as "1,250" compares as "1250".
    static std::string Digits(std::string s) {
        s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c < '0' || c > '9'; }), s.end());
        return s;
    }
    bool CostShown() {
        // The popup may not exist yet when the wait begins, hence the null check before IsShow.
        return Until([] { return UIPopupCost::Instance() && UIPopupCost::Instance()->IsShow(); });
    }
    bool DialogShown() {
        return Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); });
    }

    UIAllianceCityMain* screen = nullptr;
    UIAllianceCityFunButtonInfo* bar = nullptr;
    eng::test::UiDriver ui{h};
};

TEST_F(UIAllianceCityFunButtonInfoTest, EachBuildingShowsItsFunctionsInAndOutsideEditingMode) {
    struct Case {
        int64_t building;
        bool editing;
        std::vector<F> buttons;
    };
    // The cases outside editing mode have to come first, because the mode is entered at the first
    // editing case and stays on for the rest. In it, the tower and the store offer a cancel and a
    // speed-up for their work in progress, each with its own kind of cancel; the idle centre
    // offers its upgrade and the satellite nothing.
    const Case cases[] = {
        {kCentre, false, {F::Common_Info, F::Alliance_Warship, F::Alliance_Donate}},
        {kSatellite, false, {F::Alliance_PK, F::Alliance_Help}},
        {kTower, false, {F::Common_Info, F::Alliance_Store, F::Alliance_Arms}},
        {kAltar, false, {F::Common_Info, F::Alliance_Training}},
        {kStore, false, {F::Common_Info, F::Alliance_Supply}},
        {kTower, true, {F::Common_Info, F::Common_CancelUpgrade, F::Common_Alliance_Acc}},
        {kStore, true, {F::Common_Info, F::Common_CancleBuild, F::Common_Alliance_Acc}},
        {kCentre, true, {F::Common_Info, F::Common_Upgrade}},
        {kSatellite, true, {}},
    };
    size_t most = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.building) + (c.editing ? " editing" : ""));
        if (c.editing && !screen->IsInBuilding()) {
            ASSERT_TRUE(EnterEditing());
        }
        Select(MapBuilding(c.building));
        // The bar is expected even for the satellite in editing mode, where it has no buttons to
        // show.
        EXPECT_TRUE(Shown(&screen->GameObject()) && Shown(bar));
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(bar->Data(), Building(c.building));
        EXPECT_EQ(TextOf(bar->txtTitle.get()), Building(c.building)->GetTitleContent());
        // The largest number of buttons so far, not the number of this case: after the centre's
        // three, the satellite shows two while the bar still holds three.
        most = std::max(most, c.buttons.size());
        EXPECT_EQ(bar->FunItems().size(), most) << "the buttons made so far are reused";
    }
}

TEST_F(UIAllianceCityFunButtonInfoTest, ASelectionThatIsNoAllianceBuildingOpensTheBarWithItsOldContent) {
    Select(MapBuilding(kCentre));
    const std::string title = TextOf(bar->txtTitle.get());
    // The bar is hidden first, so that the next selection is what brings it back.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::UnSelectBuild());
    ASSERT_FALSE(Shown(bar));

    auto other = std::make_shared<BaseMapBuildData>();
    other->Id = 77;
    // A plain BuildingData, not an AllianceBuildingData: the bar then holds no building, yet the
    // centre's buttons and title stay as they were.
    other->buildingData = std::make_shared<BuildingData>(77, nullptr, nullptr);
    Select(other);
    EXPECT_TRUE(Shown(bar));
    EXPECT_EQ(bar->Data(), nullptr);
    EXPECT_EQ(Buttons(), (std::vector<F>{F::Common_Info, F::Alliance_Warship, F::Alliance_Donate}));
    EXPECT_EQ(TextOf(bar->txtTitle.get()), title);
}

TEST_F(UIAllianceCityFunButtonInfoTest, EachServiceOpensItsDialogAndTheAltarOnlyTips) {
    struct Case {
        int64_t building;
        F type;
        const char* dialog;  ///< null: none
        bool needwait;
    };
    // Three services share UIAllianceDoAction and two share UIAllianceStore; the payload checked
    // below tells them apart.
    const Case cases[] = {
        {kCentre, F::Common_Info, "UIAllianceBuildInfo", true},
        {kCentre, F::Alliance_Warship, "UIAllianceDoAction", true},
        {kCentre, F::Alliance_Donate, "UIAllianceContribute", false},
        {kTower, F::Alliance_Store, "UIAllianceStore", false},
        {kTower, F::Alliance_Arms, "UIAllianceStore", false},
        {kSatellite, F::Alliance_PK, "UIAllianceDoAction", true},
        {kSatellite, F::Alliance_Help, "UIAllianceHelp", true},
        {kStore, F::Alliance_Supply, "UIAllianceDoAction", true},
        {kAltar, F::Alliance_Training, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(UIMainFunButtonItem::FunName(c.type)));
        Select(MapBuilding(c.building));
        const size_t before = dialogs->opened.size();
        ASSERT_TRUE(PressFun(c.type));
        EXPECT_EQ(Building(c.building)->LastFunType(), c.type) << "stored before the action";
        if (!c.dialog) {
            // An unchanged count rules out a dialog opened in addition to the tip.
            EXPECT_EQ(dialogs->opened.size(), before);
            EXPECT_EQ(UIPopupTips::tips(), "T:casino_comming");
            continue;
        }
        ASSERT_EQ(dialogs->opened.size(), before + 1);
        // Refers into the recorder's list, so it may be used only until the next dialog is opened.
        const auto& opened = dialogs->opened.back();
        EXPECT_EQ(opened.name, c.dialog);
        EXPECT_EQ(opened.needwait, c.needwait);
        if (c.type == F::Common_Info) {
            // The pointer form of any_cast gives null unless the held type is exactly this one; a
            // shared pointer to the base class would not pass.
            const auto* held = std::any_cast<std::shared_ptr<AllianceBuildingData>>(&opened.payload);
            ASSERT_NE(held, nullptr);
            EXPECT_EQ(*held, Building(c.building));
        } else if (c.type == F::Alliance_Store || c.type == F::Alliance_Arms) {
            const auto* group = std::any_cast<EStoreGroupType>(&opened.payload);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(*group,
                      c.type == F::Alliance_Store ? EStoreGroupType::AllianceShop : EStoreGroupType::AllianceArm);
        } else if (std::string(c.dialog) == "UIAllianceDoAction") {
            const auto* type = std::any_cast<F>(&opened.payload);
            ASSERT_NE(type, nullptr);
            EXPECT_EQ(*type, c.type);
        } else {
            // The contribution and help dialogs are opened without a payload.
            EXPECT_FALSE(opened.payload.has_value());
        }
        // Opening can take several frames, so the dialog is awaited before it is disposed. The
        // extra frame lets it be destroyed before the next case, which may open the same dialog
        // again.
        ASSERT_TRUE(Until([&] { return ShownDialog(c.dialog) != nullptr; }));
        ShownDialog(c.dialog)->Dispose();
        h.Frame();
    }
}

TEST_F(UIAllianceCityFunButtonInfoTest, TheCancelAsksFirstAndOnlyItsButtonSendsTheRequest) {
    // The cancel buttons are on the bar in editing mode only.
    ASSERT_TRUE(EnterEditing());
    Select(MapBuilding(kTower));
    ASSERT_TRUE(PressFun(F::Common_CancelUpgrade));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(UIPopupDialog::_showCtx().Content, "T:confirm_for_sure_to_cancel_upgrade");
    // The popup has a single button, btn0, which confirms; declining is done by closing it.
    EXPECT_EQ(UIPopupDialog::_showCtx().BtnCnt, 1);
    ASSERT_TRUE(ui.Click("UIPopupDialog/btnClose"));
    // Gives a request sent by mistake some frames to show up before the count is read.
    h.RunFrames(10);
    EXPECT_EQ(net.Sent("union.CancelUpgradeBuilding"), 0u) << "a close sends nothing";

    Select(MapBuilding(kTower));
    ASSERT_TRUE(PressFun(F::Common_CancelUpgrade));
    ASSERT_TRUE(DialogShown());
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    ASSERT_TRUE(Wait([&] { return net.Sent("union.CancelUpgradeBuilding") == 1; }));
    EXPECT_NE(net.Body("union.CancelUpgradeBuilding").find(R"("building_id":2)"), std::string::npos);
}

TEST_F(UIAllianceCityFunButtonInfoTest, TheSpeedUpCostsTheRowsWholeTimeAndOneCreditLessOffersToBuyCredits) {
    // Half of the tower's 36,000 s are left; the fee prices all of them.
    const int32_t fee = Global::TimeToCredits(kTowerRowTime);
    // Guards the test itself: if the whole 36,000 s and the time left cost the same, the fee could
    // not show which of them was used.
    ASSERT_NE(fee, Global::TimeToCredits(Building(kTower)->GetUpgradeRemainTime()));
    EXPECT_EQ(AllianceBuildingFee(*Building(kTower)), fee);
    ASSERT_TRUE(EnterEditing());

    // One credit below the fee is the edge at which the purchase gives way to the offer to buy
    // credits.
    Credits(fee - 1);
    Select(MapBuilding(kTower));
    ASSERT_TRUE(PressFun(F::Common_Alliance_Acc));
    ASSERT_TRUE(DialogShown());
    EXPECT_NE(UIPopupDialog::_showCtx().Content.find("no_credits_to_pay"), std::string::npos);
    EXPECT_FALSE(UIPopupCost::Instance() && UIPopupCost::Instance()->IsShow());
    ASSERT_TRUE(ui.Click("UIPopupDialog/btnClose"));
    h.RunFrames(5);

    // Exactly the fee has to be enough.
    Credits(fee);
    Select(MapBuilding(kTower));
    ASSERT_TRUE(PressFun(F::Common_Alliance_Acc));
    ASSERT_TRUE(CostShown());
    EXPECT_EQ(TextOf(UIPopupCost::Instance()->txtTitle), "T:instant_mine_label");
    EXPECT_NE(TextOf(UIPopupCost::Instance()->txtDesc).find("finish_building_build_or_upgrade"), std::string::npos);
    EXPECT_EQ(Digits(TextOf(UIPopupCost::Instance()->txtFee)), std::to_string(fee));
    ASSERT_TRUE(ui.Click("UIPopupCost/btnBuy"));
    ASSERT_TRUE(Wait([&] { return net.Sent("union.CompletedUpgradeBuilding") == 1; }));
    EXPECT_NE(net.Body("union.CompletedUpgradeBuilding").find(R"("building_id":2)"), std::string::npos);
    // The pushed record finishes the tower; the selected building's bar follows it.
    ASSERT_TRUE(Wait([&] { return Buttons() == std::vector<F>{F::Common_Info, F::Common_Upgrade}; }));
}

TEST_F(UIAllianceCityFunButtonInfoTest, AConstructionIsFinishedForTheCreditsOfItsRemainingTime) {
    ASSERT_TRUE(EnterEditing());
    // A construction is priced from its time left, 540 s in the scenario, unlike the tower's
    // upgrade, which costs the whole time of its row. The value is read before the press, and the
    // expected fee is worked out from it.
    const int32_t remaining = Building(kStore)->GetUpgradeRemainTime();
    ASSERT_GT(remaining, 0);
    Credits(10000);
    Select(MapBuilding(kStore));
    ASSERT_TRUE(PressFun(F::Common_Alliance_Acc));
    ASSERT_TRUE(CostShown());
    // The popup's title differs too: the tower's upgrade uses instant_mine_label instead.
    EXPECT_NE(TextOf(UIPopupCost::Instance()->txtTitle).find("speed_up_processing_title"), std::string::npos);
    EXPECT_EQ(Digits(TextOf(UIPopupCost::Instance()->txtFee)), std::to_string(Global::TimeToCredits(remaining)));
    ASSERT_TRUE(ui.Click("UIPopupCost/btnBuy"));
    ASSERT_TRUE(Wait([&] { return net.Sent("union.CompletedUpgradeBuilding") == 1; }));
    // A construction is finished by the same request as an upgrade; here it names the store, id 4.
    EXPECT_NE(net.Body("union.CompletedUpgradeBuilding").find(R"("building_id":4)"), std::string::npos);
}

}  // namespace
}  // namespace wendle::test
