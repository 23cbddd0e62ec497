// The hall's action bar on a synthesised host against the local server's buildings: the buttons made once and
// reused, their names, icons and labels, the redraw of a reselected building, the wall's second menu, the help,
// finish and collect requests, the tutorial's inert button and the unit mode.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIMainFunButtonItem.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "hall/UIMainFunButtonInfo.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakeVipMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIPopupCost.h"
#include "ui/shared/UIPopupUseAccelerate.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;
using F = EBuildingFunType;

/// A dialog that carries the action bar.
class BarHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

// SetUp moves the clock here after the login, so the times in the scenario are measured from this
// moment. Changing it alone would change the factory's remaining hour, which the free-finish test
// compares with 60 and 7200 seconds.
constexpr int64_t kServerTime = 1767600000;  // the scenario's "serverTime"
constexpr int64_t kTankFactory = 101;        ///< level 3, upgrading for another hour
constexpr int64_t kNew = 102;                ///< level 0, being built
constexpr int64_t kRepairing = 103;          ///< repairing
constexpr int64_t kWall = 104;               ///< a wall
constexpr int64_t kMetal = 105;              ///< a metal factory storing 1234
constexpr int64_t kBunker = 106;             ///< an infantry bunker
constexpr int64_t kCamp = 107;               ///< a training camp, researching

class UIMainFunButtonInfoTest : public FrameworkTest {
protected:
    // The config rows and managers are in place before the login, and the host is opened last, so
    // the bar starts with loaded data. A failed ASSERT here ends SetUp, and the test body is then
    // not run.
    void SetUp() override {
        // The layout is built from this description: one child object, goBottom, carrying the bar
        // component. SetUp finds it again by the same name, so the two must be changed together.
        DialogRegistry::Register<BarHost, CGameUI>("Test/BarHost", true,
                                                   {{"goBottom", eng::WidgetKind::Go, {}, {"UIMainFunButtonInfo"}}});
        AddRows<JCBuilding>("building.json", R"({"building": {
            "1": {"id": 1, "model": 1, "capacity": [5000, 6000], "costs": [{"time": 10}, {"time": 10}]},
            "2": {"id": 2, "model": 2, "repairTime": [1800], "costs": [{"time": 10}, {"time": 10}]},
            "17": {"id": 17, "model": 17, "costs": [{"time": 10}, {"time": 10}]},
            "22": {"id": 22, "model": 22, "capacity": [5], "costs": [{"time": 10}, {"time": 10}]},
            "26": {"id": 26, "model": 26, "costs": [{"time": 10}, {"time": 10}]},
            "29": {"id": 29, "model": 29, "costs": [{"time": 600}]},
            "30": {"id": 30, "model": 30, "costs": [{"time": 10}, {"time": 10}, {"time": 10}, {"time": 3660}]}}})");
        AddRows<JCProp>("prop.json",
                        R"({"prop": {"4106": {"id": 4106, "type": 88}, "4107": {"id": 4107, "type": 88}}})");
        AddRows<JCUnit>("unit.json",
                        R"({"unit": {"301": {"id": 301, "model": 301, "group": 1, "upgradeTime": [600, 600]}}})");
        texts.AnswerBridge();
        // From here on, requests for dialogs, tips and messages are recorded in the fake instead
        // of being shown, and the tests read them back by kind, such as "open", "tips" or
        // "message".
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("hall-parts.json"));
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        net.Plug<TurretsMgr>();
        net.Plug<PropMgr>();
        net.Plug<AcademyMgr>();
        net.Plug<AllianceMgr>();
        ASSERT_TRUE(net.LogIn());
        // Set after the login, so this is the last value written before the bar is opened.
        Utility::SetServerTime(kServerTime);
        host = Open<BarHost>();
        ASSERT_NE(host, nullptr);
        // The host owns the bar; the fixture only borrows both pointers. They are valid as long as
        // the dialog is open.
        bar = host->GameObject().FindChild("goBottom")->GetComponent<UIMainFunButtonInfo>();
        ASSERT_NE(bar, nullptr);
        // The tests read these references without checking them again, so a layout that fails to
        // bind one stops here and not in a null access later.
        ASSERT_TRUE(bar->btnItem && bar->goBtnContainer && bar->txtTitle && bar->txtContent);
        ASSERT_TRUE(bar->btnItem->imgIcon && bar->btnItem->txtFun && bar->btnItem->comResItem &&
                    bar->btnItem->_txtFindCost);
    }
    // The port is installed through a static call and would otherwise still hold this test's fake
    // when the next test starts.
    void TearDown() override { DialogsPort::Install(nullptr); }

    // Feeds literal JSON to the config manager in its own asset encoding, under the config
    // folder's path. The table type and the file name must belong together, as in JCBuilding with
    // building.json.
    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }
    static std::shared_ptr<BuildingData> Building(int64_t id) { return BuildingMgr::Instance()->GetBuilding(id); }
    // A null component counts as hidden, so a missing button and a hidden one give the same
    // answer.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }

    /// The functions of the shown buttons, in slot order.
    [[nodiscard]] std::vector<F> ShownFuns() const {
        std::vector<F> out;
        // Hidden buttons stay in FunItems with the function they last had, so the list must be
        // filtered before it is compared.
        for (const UIMainFunButtonItem* item : bar->FunItems()) {
            if (Shown(item)) {
                out.push_back(item->FunType());
            }
        }
        return out;
    }
    // Counts the hidden children too, which is what reveals a clone. With five buttons made the
    // count is 5, so the template does not sit in this container.
    [[nodiscard]] size_t ButtonObjects() const { return bar->goBtnContainer->GameObject().ChildCount(); }
    // Gives null when no shown button has the function, even if a hidden one still carries it from
    // an earlier building.
    [[nodiscard]] UIMainFunButtonItem* ItemOf(F f) const {
        for (UIMainFunButtonItem* item : bar->FunItems()) {
            if (Shown(item) && item->FunType() == f) {
                return item;
            }
        }
        return nullptr;
    }
    // The first text of an "open" call is the dialog's name. The call to at(0) throws if a call
    // was recorded without texts.
    [[nodiscard]] std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->Of("open")) {
            out.push_back(c.texts.at(0));
        }
        return out;
    }

    // Only btn_bank has a real text, because its {0} must show the stored amount. Other keys come
    // back unchanged, which lets the tests compare labels with the keys themselves.
    EchoTexts texts{"", "", {{"btn_bank", "Collect {0}"}}};
    LocalServerLogin net{h};
    UiDriver ui{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
    BarHost* host = nullptr;
    UIMainFunButtonInfo* bar = nullptr;
};

// Goes from five functions to fewer and back to five, checking shown functions, kept items and
// child objects separately: the first must change while the other two stay at 5.
TEST_F(UIMainFunButtonInfoTest, AShorterListHidesTheRestAndALongerOneReusesTheButtonsWithoutCloning) {
    ASSERT_FALSE(Shown(bar->btnItem.get())) << "the template is no button of its own";
    bar->SetBuildingData(kTankFactory);
    EXPECT_TRUE(bar->InteractBuilding());
    // The order matters, since the vector is compared slot by slot with what the bar shows.
    const std::vector<F> five = {F::Common_CancelUpgrade, F::Common_Acc, F::Common_ReqHelp, F::ZCGC_Set,
                                 F::ZCGC_Create};
    ASSERT_EQ(ShownFuns(), five) << "the upgrading factory's functions in ascending order";
    EXPECT_EQ(ButtonObjects(), 5u);
    for (UIMainFunButtonItem* item : bar->FunItems()) {
        // The object is renamed after its function. Every ui.Click in these tests that presses a
        // bar button depends on this name.
        EXPECT_EQ(item->GameObject().name(), UIMainFunButtonItem::FunName(item->FunType()));
        const auto* helper = item->imgIcon->GetComponent<ImageRefHelper>();
        ASSERT_NE(helper, nullptr);
        // The icon's file name is built from the function's number, so renumbering an
        // EBuildingFunType value also changes the icon it asks for.
        EXPECT_EQ(helper->ResName(), "icon_" + std::to_string(static_cast<int32_t>(item->FunType())) + ".png");
        EXPECT_EQ(item->txtFun->text(), UIMainFunButtonItem::GetFunKey(item->FunType()));
    }
    EXPECT_NE(ui.Find("Common_CancelUpgrade"), nullptr);
    EXPECT_EQ(bar->txtTitle->text(), Building(kTankFactory)->GetTitleContent());

    bar->SetBuildingData(kRepairing);
    const std::vector<F> repair = ShownFuns();
    // The repair list has to be really shorter, or the checks below would say nothing about
    // hiding.
    ASSERT_LT(repair.size(), five.size());
    EXPECT_EQ(repair.back(), F::Common_RepairsAll);
    EXPECT_EQ(bar->FunItems().size(), 5u) << "hidden, never destroyed";
    EXPECT_EQ(ButtonObjects(), 5u);

    bar->SetBuildingData(kTankFactory);
    EXPECT_EQ(ShownFuns(), five);
    EXPECT_EQ(ButtonObjects(), 5u) << "no clone for the longer list again";

    // No building has this id. The bar must keep the factory's five buttons and not be emptied.
    bar->SetBuildingData(999999);
    EXPECT_EQ(ShownFuns(), five) << "an unknown building leaves the bar";
    // The bunker's list also fits in the five existing buttons, so a different kind of building
    // makes no new object either.
    bar->SetBuildingData(kBunker);
    EXPECT_NE(ItemOf(F::JQBL_View), nullptr) << "the bunker's own button";
    EXPECT_EQ(bar->FunItems().size(), 5u);
}

// Writes "old" into several texts and selects the same building again. A text that still reads
// "old" was not redrawn, and one that changed was.
TEST_F(UIMainFunButtonInfoTest, TheSameBuildingAgainRedrawsOnlyTheChangingButtonsButTheTitleAndTheRefresh) {
    SelfPlayerInfo::Instance()->SetCurVipLv(0);  // the single-collect button, with its stored amount
    bar->SetBuildingData(kMetal);
    UIMainFunButtonItem* collect = ItemOf(F::JSYLC_Collect);
    UIMainFunButtonItem* info = ItemOf(F::Common_Info);
    ASSERT_TRUE(collect && info);
    EXPECT_EQ(collect->txtFun->text(), "Collect 1234");
    collect->txtFun->SetText("old");
    info->txtFun->SetText("old");
    bar->txtTitle->SetText("old");
    // Changes the record directly, without an event, so that only the second SetBuildingData can
    // bring the 77 to the label.
    Building(kMetal)->ServerData()->store = 77;
    bar->SetBuildingData(kMetal);
    EXPECT_EQ(collect->txtFun->text(), "Collect 77") << "the collect button follows its amount";
    EXPECT_EQ(info->txtFun->text(), "old") << "an unchanged function is not redrawn";
    EXPECT_EQ(bar->txtTitle->text(), Building(kMetal)->GetTitleContent());
    EXPECT_TRUE(bar->DescriptionRefreshing());

    bar->txtContent->SetText("old");
    // One frame is enough: the description is rewritten by the bar's tick, not by a new selection.
    h.Frame();
    EXPECT_EQ(bar->txtContent->text(), Building(kMetal)->GetDesContent() + Building(kMetal)->GetMapBuffDescribe())
        << "rewritten on the next tick";

    // The comparison uses the count before the press, so a request sent earlier cannot satisfy the
    // wait.
    const size_t before = net.Sent("game.collectResource");
    ASSERT_TRUE(ui.Click("JSYLC_Collect"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.collectResource") > before; }));
    EXPECT_NE(net.Body("game.collectResource").find(std::to_string(kMetal)), std::string::npos);
}

// Runs the same press twice, first with the player's union_id set to 0 and then with the real one
// restored. The first gives only a tip, the second ends the selection and sends the request.
TEST_F(UIMainFunButtonInfoTest, HelpNeedsAnAllianceAndThenEndsTheSelectionAndAsksForBuildingHelp) {
    bar->SetBuildingData(kTankFactory);
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const int64_t union_id = player.PlayerData->base2->union_id;
    player.PlayerData->base2->union_id = 0;
    ASSERT_TRUE(ui.Click("Common_ReqHelp"));
    ASSERT_EQ(dialogs->Of("tips").size(), 1u);
    EXPECT_EQ(dialogs->Of("tips")[0].texts[0], "no_union_help_tip");
    EXPECT_EQ(net.Sent("game.requestForHelp"), 0u);

    player.PlayerData->base2->union_id = union_id;
    // Restoring the id is not enough: the alliance's own record arrives with a server reply, so
    // the test waits until it is there before pressing again.
    AllianceMgr::Instance()->UpdateAllianceData();
    ASSERT_TRUE(net.Pump([] { return AllianceMgr::Instance()->GetAllianceInfo() != nullptr; }));
    // Created just before the press, so the one event it counts belongs to this press.
    EventTap<CEvent::ResetSelectBuild> tap;
    ASSERT_TRUE(ui.Click("Common_ReqHelp"));
    EXPECT_EQ(tap.Of<CEvent::ResetSelectBuild>().size(), 1u);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.requestForHelp") == 1; }));
    const std::string body = net.Body("game.requestForHelp");
    EXPECT_NE(body.find("\"help_type\":3"), std::string::npos) << body;
    EXPECT_NE(body.find("\"entity_id\":101"), std::string::npos) << body;
    EXPECT_EQ(Building(kTankFactory)->LastFunType(), F::Common_ReqHelp);
}

// The refusal concerns the upgrade only. The information button of the same building still opens
// its dialog.
TEST_F(UIMainFunButtonInfoTest, AnUpgradeDuringResearchIsRefusedAndOpensNothing) {
    // Checks the scenario itself: without running research, the refusal below would not be tested.
    ASSERT_TRUE(Building(kCamp)->IsResearching());
    bar->SetBuildingData(kCamp);
    ASSERT_TRUE(ui.Click("Common_Upgrade"));
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].texts[0], "base_upper_not_allow_when_training");
    EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));
    EXPECT_TRUE(Opened().empty());
    ASSERT_TRUE(ui.Click("Common_Info"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIBuildInfoDialog"});
    const auto opened = dialogs->Of("open");
    ASSERT_TRUE(opened[0].context.has_value());
    // any_cast by value throws unless the stored type matches exactly, so this also fixes the type
    // of the context: a shared_ptr to a non-const BuildingData. The comparison then demands the
    // same object, not an equal copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<BuildingData>>(opened[0].context->customContex), Building(kCamp));
    EXPECT_TRUE(opened[0].needwait);
}

// The press replaces the wall's buttons with three others while the wall stays selected; no
// further SetBuildingData is needed.
TEST_F(UIMainFunButtonInfoTest, TheWallsSelectButtonShowsTheSecondMenu) {
    bar->SetBuildingData(kWall);
    ASSERT_NE(ItemOf(F::WQ_All), nullptr);
    ASSERT_TRUE(ui.Click("WQ_All"));
    EXPECT_EQ(ShownFuns(), (std::vector<F>{F::WQ_QuickUpgrade, F::WQ_AllUpgrade, F::WQ_Rotate}));
}

TEST_F(UIMainFunButtonInfoTest, FinishingSendsTheCardsItHasAndNothingWithoutCardsOrCredits) {
    bar->SetBuildingData(kTankFactory);
    // The silent call comes first. If it sent anything, the count below would rise above 1.
    bar->DoBuildOrUpgradeAcc(0, 0, false);
    bar->DoBuildOrUpgradeAcc(2, 0, false);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.completedUpgradeBuilding") >= 1; }));
    // The wait ends at the first request, so one more frame gives a second one the chance to
    // appear before the exact count is checked.
    h.Frame();
    ASSERT_EQ(net.Sent("game.completedUpgradeBuilding"), 1u) << "(0, 0, false) sends nothing";
    const std::string body = net.Body("game.completedUpgradeBuilding");
    // The first argument, 2, becomes the count of item 81. The second argument is 0 and adds no
    // entry of its own.
    EXPECT_NE(body.find("\"costItems\":{\"81\":2}"), std::string::npos) << "the hour cards' stack only: " << body;
}

// The factory has about 3600 seconds left. With 60 seconds of free time no message appears, with
// 7200 it does, and in both cases a request goes out.
TEST_F(UIMainFunButtonInfoTest, AFreeFinishWithTooLittleFreeTimeShowsNoMessageButStillSends) {
    vip->freeTime = 60;
    bar->SetBuildingData(kTankFactory);
    bar->OnFreeAccelerate();
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.completedUpgradeBuilding") == 1; }));
    EXPECT_TRUE(dialogs->Of("message").empty());
    // The second press waits for the first reply: a request still out would hold the next one back.
    ASSERT_TRUE(
        net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.completedUpgradeBuilding"); }));

    vip->freeTime = 7200;
    bar->OnFreeAccelerate();
    ASSERT_EQ(dialogs->Of("message").size(), 1u) << "free time covering the job";
    EXPECT_EQ(dialogs->Of("message")[0].texts[0], "finish_now_vip");
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.completedUpgradeBuilding") == 2; }));
}

// The repairing building leads to the price pop-up, while the upgrading one, with cards in the
// bag, leads to the card pop-up.
TEST_F(UIMainFunButtonInfoTest, TheSpeedUpPricesARepairAndOffersTheOwnedCardsForAnUpgrade) {
    bar->SetBuildingData(kRepairing);
    ASSERT_TRUE(ui.Click("Common_Acc"));
    // The dialog may not exist for the first frames, so Get is checked for null before IsShow is
    // asked.
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UIPopupCost>() && mgr->Get<UIPopupCost>()->IsShow(); }, 20));
    EXPECT_EQ(mgr->Get<UIPopupCost>()->txtTitle->text(), "ui_worker_stacktitle_repairing");
    EXPECT_EQ(mgr->Get<UIPopupUseAccelerate>(), nullptr);

    bar->SetBuildingData(kTankFactory);
    // The cards come from the scenario's bag. Without any, the wait below would test another path.
    ASSERT_TRUE(BagMgr::Instance()->HasAcceleratorCard());
    bar->OnAccelerate();
    EXPECT_TRUE(h.RunUntil(
        [this] { return mgr->Get<UIPopupUseAccelerate>() && mgr->Get<UIPopupUseAccelerate>()->IsShow(); }, 20))
        << "the owned cards are offered first";
}

TEST_F(UIMainFunButtonInfoTest, TheTutorialsButtonIsInertAndAnEmptyDescriptionIsHidden) {
    // This path needs no building: the function, title and description are given directly, and
    // exactly one button is shown.
    bar->ShowGuideContent(F::Common_Upgrade, "Guide title", "");
    EXPECT_EQ(ShownFuns(), std::vector<F>{F::Common_Upgrade});
    EXPECT_EQ(bar->txtTitle->text(), "Guide title");
    EXPECT_FALSE(Shown(bar->txtContent.get()));
    ASSERT_TRUE(ui.Click(bar->FunItems().front()->GameObject().name()));
    // The list holds calls of every recorded kind, so neither a dialog, a tip nor a message came
    // from the press.
    EXPECT_TRUE(dialogs->calls.empty()) << "the button does nothing";
}

TEST_F(UIMainFunButtonInfoTest, UnitButtonsDoNothingInBuildingModeAndUnitModeStopsTheDescription) {
    bar->SetBuildingData(kTankFactory);
    ASSERT_TRUE(bar->DescriptionRefreshing());
    // The building's bar shows no unit function: no press reaches the attack.
    EXPECT_EQ(eng::UiPresser::Find("Unit_Attack"), nullptr);
    EXPECT_TRUE(dialogs->calls.empty());

    // The units reuse the same bar: three buttons take the place of the factory's five.
    bar->SetUnitData(std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{11, 12}));
    EXPECT_FALSE(bar->InteractBuilding());
    EXPECT_EQ(ShownFuns(), (std::vector<F>{F::Unit_Standby, F::Unit_Defense, F::Unit_Attack}));
    EXPECT_EQ(bar->txtTitle->text(), "");
    EXPECT_FALSE(Shown(bar->txtContent.get()));
    EXPECT_FALSE(bar->DescriptionRefreshing()) << "the building's text stays off the units' bar";
    // A further frame shows that no leftover tick turns the description on again.
    h.Frame();
    EXPECT_FALSE(Shown(bar->txtContent.get()));
    // Unit mode changes what is shown, not the stored building, so Data still returns the same
    // object.
    EXPECT_EQ(bar->Data(), Building(kTankFactory)) << "the building is kept";

    // The unit mode shows no building function: no press reaches the information.
    EXPECT_EQ(eng::UiPresser::Find("Common_Info"), nullptr);
    EXPECT_TRUE(dialogs->calls.empty()) << "building functions do nothing in unit mode";
}

// A building at level 0 offers to cancel the construction, one already built offers to cancel the
// upgrade. Each press records a confirmation with its own question.
TEST_F(UIMainFunButtonInfoTest, CancellingAsksFirstAndHidingTheBarStopsTheDescription) {
    bar->SetBuildingData(kNew);
    ASSERT_TRUE(ui.Click("Common_CancleBuild"));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    EXPECT_EQ(dialogs->Of("open1")[0].texts,
              (std::vector<std::string>{"confirm_title", "confirm_for_sure_to_cancel_build", "btn_cancel_build"}));
    bar->SetBuildingData(kTankFactory);
    ASSERT_TRUE(ui.Click("Common_CancelUpgrade"));
    // The fake keeps earlier calls, so the second confirmation is at index 1.
    ASSERT_EQ(dialogs->Of("open1").size(), 2u);
    EXPECT_EQ(dialogs->Of("open1")[1].texts[1], "confirm_for_sure_to_cancel_upgrade");
    ASSERT_TRUE(bar->DescriptionRefreshing());
    // Nothing tells the bar to stop; switching off its object must be enough to end the refresh.
    bar->GameObject().SetActive(false);
    EXPECT_FALSE(bar->DescriptionRefreshing());
}

}  // namespace
}  // namespace wendle::test
