// The alliance building's information dialog against the local server: the information and upgrade views, the
// contribution cost and its colour, the unmet requirement, the busy queue that offers to finish the upgrading
// building, the grouped cost, the dialog's end on an upgrade, and the level table with its value and mark rows.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityUiFixture.h"
#include "alliance/ui/city/UIAllianceBuildInfo.h"
#include "alliance/ui/city/UIAllianceBuildingBuffItem.h"
#include "alliance/ui/city/UIAllianceBuildingDesc.h"
#include "alliance/ui/city/UIAllianceCityMain.h"
#include "app/Global.h"
#include "base/dialogs/UIBuildingAttrItem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupCost.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

// Opens the dialog on one building of the city scenario, reads its widgets by name, then presses
// its buttons and checks the tip, popup or request that follows. OpenInfo keeps the opened dialog
// in `dialog`, through which Widget, TextWidget and Row look things up, so none of them may be
// used before it is set. The scenario starts with the tower and the store both in progress; a test
// that presses for the upgrade itself calls FreeQueue before it opens the dialog. A text key
// without an entry shows as "T:" and the key.
class UIAllianceBuildInfoTest : public CityUiTest {
protected:
    // These three templates carry placeholders so that the tests can see the arguments; without an
    // entry only the key would show.
    void SetUp() override {
        texts.texts["upgrade_tip"] = "T:{0} to {1}";
        texts.texts["base_builderr_thlevelreqd"] = "T:need {0} {1}";
        texts.texts["finish_building_build_or_upgrade"] = "T:finish {0} in {1}";
        CityUiTest::SetUp();
    }
    /// The dialog opened as the function bar opens it after the press of `view`.
    UIAllianceBuildInfo* OpenInfo(int64_t building, F view) {
        // The payload carries the building alone, so the dialog learns from the stored function
        // whether to show the information or the upgrade view. It has to be stored before the
        // dialog opens.
        Building(building)->SetLastFunType(view);
        dialog = OpenShown<UIAllianceBuildInfo>("UIAllianceBuildInfo", std::any(Building(building)));
        return dialog;
    }
    /// Ends the tower's upgrade and the store's construction in the records, which frees the alliance's one
    /// building queue.
    static void FreeQueue() {
        // Only the client's loaded records change; the local server is not told. A start time of 0
        // stands for nothing in progress.
        Building(kTower)->ServerData()->begin_upgrade = 0;
        Building(kStore)->ServerData()->begin_upgrade = 0;
    }
    // The scenario's stock is 100 points, exactly the centre's cost, so 99 is the nearest stock
    // that falls short.
    static void Stock(int32_t points) { AllianceMgr::Instance()->GetAllianceInfo()->clan->contribution = points; }
    eng::SceneObject* Widget(const char* name) const { return dialog->GameObject().GetComponent<UILink>()->Get(name); }
    // Null when the widget is missing or holds no text component; the colour checks rely on it
    // being there.
    eng::Text* TextWidget(const char* name) const {
        eng::SceneObject* o = Widget(name);
        return o ? o->GetComponent<eng::Text>() : nullptr;
    }
    // Rows count from 1, as the widget names do: Row(1) is goProgressBar1.
    UIBuildingAttrItem* Row(int i) const {
        eng::SceneObject* o = Widget(("goProgressBar" + std::to_string(i)).c_str());
        return o ? o->GetComponent<UIBuildingAttrItem>() : nullptr;
    }
    // `name` is a path below the dialog, so a nested button needs its parent, as in
    // goUpgrade/btnUpgrade.
    bool Click(const char* name) { return ui.Click(std::string("UIAllianceBuildInfo/") + name); }

    UIAllianceBuildInfo* dialog = nullptr;
    eng::test::UiDriver ui{h};
};

TEST_F(UIAllianceBuildInfoTest, TheInformationViewShowsNoUpgradeRowsWithoutPreviewAndTheDescriptionBelowTwoBreaks) {
    // Opened from the bar, as a player does.
    auto* screen =
        OpenShown<UIAllianceCityMain>("UIAllianceCityMain", std::any(AllianceMgr::Instance()->GetAllianceInfo()));
    ASSERT_NE(screen, nullptr);
    Select(MapBuilding(kCentre));
    ASSERT_TRUE(ui.Click("UIAllianceCityMain/goBottom/goBtnContainer/Common_Info"));
    ASSERT_TRUE(Until([&] { return UIAllianceBuildInfo::Instance() && UIAllianceBuildInfo::Instance()->IsShow(); }));
    // OpenInfo was not used here, so the member is set by hand for Widget and Row.
    dialog = UIAllianceBuildInfo::Instance();
    EXPECT_EQ(dialog->Building(), Building(kCentre));
    EXPECT_EQ(dialog->GetLayer(), &CUILayer::DIALOGUE_WINDOW);

    EXPECT_FALSE(Shown(Widget("goUpgrade")));
    EXPECT_EQ(TextOf(TextWidget("txtTitle")), Building(kCentre)->GetSelfNameLv());
    EXPECT_EQ(TextOf(TextWidget("txtBuildDesc")), "\n\n" + Building(kCentre)->Des());
    ASSERT_TRUE(Shown(Row(1)));
    ASSERT_NE(Row(1)->Data(), nullptr);
    // The centre is at level 3 and the hp list begins with level 1, so its third entry, 300, is
    // the current value.
    EXPECT_EQ(Row(1)->Data()->CurValue, 300);
    EXPECT_FALSE(Shown(Row(1)->txtNextValue.get())) << "no preview outside the upgrade view";
    EXPECT_FALSE(Shown(Row(2)));
    EXPECT_FALSE(Shown(Row(3)));
    EXPECT_TRUE(Shown(Widget("btnDesc")));
    EXPECT_FALSE(Shown(Widget("btnInstant")));

    ASSERT_TRUE(Click("btnClose"));
    EXPECT_EQ(UIAllianceBuildInfo::Instance(), nullptr);
}

TEST_F(UIAllianceBuildInfoTest, ACostTheStockCoversIsWhiteAndSentAndTheUpgradeEndsTheDialog) {
    // With the queue busy, the button would offer to finish another building and send no upgrade.
    FreeQueue();
    ASSERT_NE(OpenInfo(kCentre, F::Common_Upgrade), nullptr);
    EXPECT_EQ(TextOf(TextWidget("txtTitle")), "T:" + Building(kCentre)->Name() + " to 4");
    EXPECT_TRUE(Shown(Widget("goUpgrade")));
    EXPECT_EQ(TextOf(TextWidget("txtBuildDesc")), "");
    EXPECT_TRUE(Shown(Row(1)->txtNextValue.get())) << "the upgrade view previews the next level";
    // The cost list is indexed by the current level: at level 3 the entry at index 3 gives the
    // 3600 s and 100 points of the step to level 4.
    EXPECT_EQ(TextOf(TextWidget("txtNeedTime")), Utility::ToSampleDayHourMin(3600));
    EXPECT_EQ(TextOf(TextWidget("txtR1Cnt")), "100");
    // Stock and cost are both 100, so an equal stock counts as enough.
    EXPECT_EQ(TextWidget("txtR1Cnt")->color(), (eng::Color{1, 1, 1, 1}));
    EXPECT_FALSE(Shown(TextWidget("txtR2Cnt")));
    EXPECT_EQ(TextOf(TextWidget("txtTips")), "");

    ASSERT_TRUE(Click("goUpgrade/btnUpgrade"));
    ASSERT_TRUE(Wait([&] { return net.Sent("union.UpgradeBuilding") == 1; }));
    EXPECT_NE(net.Body("union.UpgradeBuilding").find(R"("building_id":1)"), std::string::npos);
    ASSERT_TRUE(Wait([] { return UIAllianceBuildInfo::Instance() == nullptr; })) << "the upgrade's reply ends it";
}

TEST_F(UIAllianceBuildInfoTest, OnePointLessIsRedAndTheButtonOnlyTips) {
    FreeQueue();
    Stock(99);
    ASSERT_NE(OpenInfo(kCentre, F::Common_Upgrade), nullptr);
    EXPECT_EQ(TextWidget("txtR1Cnt")->color(), (eng::Color{1, 0, 0, 1}));
    ASSERT_TRUE(Click("goUpgrade/btnUpgrade"));
    EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:not_enough_resource_tip"; })) << UIPopupTips::tips();
    // A request sent by mistake may take some frames to arrive, so the count is read only after
    // twenty more.
    h.RunFrames(20);
    EXPECT_EQ(net.Sent("union.UpgradeBuilding"), 0u);
    EXPECT_NE(UIAllianceBuildInfo::Instance(), nullptr);
}

TEST_F(UIAllianceBuildInfoTest, AnUnmetRequirementShowsRedAndTheButtonRepeatsIt) {
    // The queue is free and the altar's 10 points are within the stock of 100, which leaves the
    // requirement as the one obstacle.
    FreeQueue();
    ASSERT_NE(OpenInfo(kAltar, F::Common_Upgrade), nullptr);
    const std::string need = TextOf(TextWidget("txtTips"));
    // The altar's row asks for building 151 at level 5, while the centre stands at level 3. The 5
    // fills the first placeholder; rfind from position 0 tests only the start, which leaves the
    // rest of the text open.
    EXPECT_EQ(need.rfind("T:need 5 ", 0), 0u) << need;
    EXPECT_EQ(TextWidget("txtTips")->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_FALSE(Shown(Widget("btnDesc"))) << "the altar has no level table";
    ASSERT_TRUE(Click("goUpgrade/btnUpgrade"));
    EXPECT_TRUE(Until([&] { return UIPopupTips::tips() == need; })) << UIPopupTips::tips();
    h.RunFrames(20);
    EXPECT_EQ(net.Sent("union.UpgradeBuilding"), 0u);
}

TEST_F(UIAllianceBuildInfoTest, ABusyQueueOffersToFinishTheUpgradingBuildingNotTheOneShown) {
    // The queue is left busy on purpose. The large balance keeps a shortage of credits from
    // getting in the way of the purchase.
    BagMgr::Instance()->SetCredits(100000);
    ASSERT_NE(OpenInfo(kCentre, F::Common_Upgrade), nullptr);
    ASSERT_TRUE(Click("goUpgrade/btnUpgrade"));
    ASSERT_TRUE(Until([] { return UIPopupCost::Instance() && UIPopupCost::Instance()->IsShow(); }));
    EXPECT_EQ(TextOf(UIPopupCost::Instance()->txtTitle), "T:instant_mine_label");
    // The text gives the time left, half of the tower's 36,000 s, whereas the fee below is priced
    // from all of them.
    EXPECT_EQ(TextOf(UIPopupCost::Instance()->txtDesc),
              "T:finish " + Building(kTower)->Name() + " in " +
                  Utility::ToDayHourMin(Building(kTower)->GetUpgradeRemainTime()));
    std::string fee = TextOf(UIPopupCost::Instance()->txtFee);
    // Reduces the label to its digits, so that separators or other decoration do not matter.
    std::erase_if(fee, [](char c) { return c < '0' || c > '9'; });
    EXPECT_EQ(fee, std::to_string(Global::TimeToCredits(kTowerRowTime))) << "the tower's row, not the centre's";
    ASSERT_TRUE(ui.Click("UIPopupCost/btnBuy"));
    ASSERT_TRUE(Wait([&] { return net.Sent("union.CompletedUpgradeBuilding") == 1; }));
    // Id 2 is the tower, although the dialog was opened for the centre, id 1.
    EXPECT_NE(net.Body("union.CompletedUpgradeBuilding").find(R"("building_id":2)"), std::string::npos);
    EXPECT_EQ(net.Sent("union.UpgradeBuilding"), 0u);
}

TEST_F(UIAllianceBuildInfoTest, AMillionPointsShowWithGroupSeparators) {
    // The satellite is at level 1, so index 1 of its cost list applies. Nothing is pressed, so the
    // queue need not be freed.
    ASSERT_NE(OpenInfo(kSatellite, F::Common_Upgrade), nullptr);
    EXPECT_EQ(TextOf(TextWidget("txtR1Cnt")), "1,000,000");
}

TEST_F(UIAllianceBuildInfoTest, TheLevelTableHasAColumnPerLevelAndMarksOnlyWhereTheBonusIsOn) {
    ASSERT_NE(OpenInfo(kCentre, F::Common_Info), nullptr);
    ASSERT_TRUE(Click("btnDesc"));
    ASSERT_TRUE(
        Until([] { return UIAllianceBuildingDesc::Instance() && UIAllianceBuildingDesc::Instance()->IsShow(); }));
    UIAllianceBuildingDesc* table = UIAllianceBuildingDesc::Instance();
    ASSERT_EQ(table->TitleItems().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(TextOf(table->TitleItems()[i]->GetComponentInChildren<eng::Text>(true)),
                  "LV." + std::to_string(i + 1));
    }
    ASSERT_EQ(table->BuffItems().size(), 8u);
    // Row 0 is the member limit, five per level. A bonus with numbers fills the value strip and
    // hides the strip of marks.
    const UIAllianceBuildingBuffItem* members = table->BuffItems()[0];
    EXPECT_TRUE(Shown(members->_valueContent.get()));
    EXPECT_FALSE(Shown(members->_activeContent.get()));
    ASSERT_EQ(members->ValueItems().size(), 10u);
    EXPECT_EQ(TextOf(members->ValueItems()[3]), "20") << "level 4 takes 20 members";

    // Row 2 is the free worship, a bonus that is either on or off, so here the marks show and the
    // values are hidden.
    const UIAllianceBuildingBuffItem* free = table->BuffItems()[2];
    EXPECT_TRUE(Shown(free->_activeContent.get()));
    EXPECT_FALSE(Shown(free->_valueContent.get()));
    ASSERT_EQ(free->ActiveItems().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(Shown(free->ActiveItems()[i]));
        // Every column keeps its mark object shown and only the component's enabled state differs.
        // With i counted from 0, the marks at i = 1, 2 and 3 are on, which are levels 2 to 4.
        EXPECT_EQ(free->ActiveItems()[i]->enabled(), i + 1 >= 2 && i + 1 <= 4);
    }
    // The key ends in the row's number counted from 1, so the row at index 2 has the suffix 3.
    EXPECT_EQ(TextOf(free->_title.get()), "T:union_city_151_3");

    ASSERT_TRUE(ui.Click("UIAllianceBuildingDesc/btnReturn"));
    EXPECT_EQ(UIAllianceBuildingDesc::Instance(), nullptr);
    EXPECT_NE(UIAllianceBuildInfo::Instance(), nullptr) << "the information dialog stays";
}

}  // namespace
}  // namespace wendle::test
