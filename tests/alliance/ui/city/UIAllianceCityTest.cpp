// The city tab of the alliance dialog against the local server: open while the stock pays one hour of the centre's
// running cost, closed one point below it (with the cost tip and the donations behind the button), the centre's
// picture capped at level 5, and the way into the city.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityUiFixture.h"
#include "alliance/ui/city/UIAllianceCity.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "engine/ui/Image.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::GoAllianceCityEvent, CEvent::ResetSelectBuild>;

class UIAllianceCityTest : public CityUiTest {
protected:
    /// The alliance dialog on the own alliance's city tab, its record in; null when it does not get there.
    UIAllianceCity* OpenCityTab() {
        UIAllianceOpenParam param;
        param.allianceID = kCity;
        param.allianceName = "Ab Wolves";
        param.outSelectTabIndex = static_cast<int32_t>(UIAllianceInfo::InfoTabType::City);
        dialog = OpenShown<UIAlliance>("UIAlliance", std::any(param));
        if (!dialog) {
            return nullptr;
        }
        auto* panel = dynamic_cast<UIAllianceCity*>(
            dialog->InfoPanel()->TabDatas().at(UIAllianceInfo::InfoTabType::City).panelClass.get());
        if (!panel || !Wait([&] { return Shown(panel) && Record() != nullptr; })) {
            return nullptr;
        }
        return panel;
    }
    std::shared_ptr<CJsonAllianceInfo> Record() const {
        const auto& p = dialog ? dialog->InfoPanel()->Param() : nullptr;
        return p ? p->baseData : nullptr;
    }
    /// Shows the tab again by pressing it.
    void Reshow() {
        PressTab(presser, dialog->InfoPanel()->_tabBtns.get(), static_cast<int32_t>(UIAllianceInfo::InfoTabType::City));
    }
    static std::string SpriteOf(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }

    UIAlliance* dialog = nullptr;
};

TEST_F(UIAllianceCityTest, AStockOfOneHourOpensTheCityAndOnePointLessSendsToTheDonations) {
    UIAllianceCity* tab = OpenCityTab();
    ASSERT_NE(tab, nullptr);
    // The scenario's stock is 100, the level-3 centre's cost 100 an hour.
    EXPECT_TRUE(tab->IsOpenCity());
    EXPECT_EQ(tab->GetCostNum(), 100);
    EXPECT_EQ(TextOf(tab->_txtBtn.get()), "T:union_city_entry");
    EXPECT_FALSE(Shown(tab->_txtTip.get()));
    EXPECT_EQ(TextOf(tab->_txtAllRes.get()), "100");
    EXPECT_EQ(TextOf(tab->_txtCost.get()), "100/h");
    EXPECT_EQ(TextOf(tab->_txtName.get()), "Ab Wolves");
    EXPECT_EQ(SpriteOf(tab->_imgIcon.get()), "u_f7");
    EXPECT_EQ(SpriteOf(tab->_imgBuilding.get()), "basecenter_lv3");

    Record()->clan->contribution = 99;
    Reshow();
    EXPECT_FALSE(tab->IsOpenCity());
    EXPECT_EQ(TextOf(tab->_txtBtn.get()), "T:union_contribute");
    EXPECT_TRUE(Shown(tab->_txtTip.get()));
    EXPECT_NE(TextOf(tab->_txtTip.get()).find("union_city_close_tip"), std::string::npos);

    Tap tap;
    Press(tab->_btnAction.get());
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceContribute") != nullptr; }));
    EXPECT_EQ(dialogs->Names().back(), "UIAllianceContribute");
    EXPECT_FALSE(dialogs->opened.back().payload.has_value());
    EXPECT_FALSE(dialogs->opened.back().needwait);
    EXPECT_EQ(tap.Count<CEvent::GoAllianceCityEvent>(), 0u);
}

TEST_F(UIAllianceCityTest, TheCentresPictureStopsAtLevelFiveAndTheOpenButtonEntersTheCity) {
    UIAllianceCity* tab = OpenCityTab();
    ASSERT_NE(tab, nullptr);
    Record()->GetBuildingData(static_cast<int16_t>(151))->level = 7;
    Record()->clan->contribution = 150;
    Reshow();
    EXPECT_EQ(SpriteOf(tab->_imgBuilding.get()), "basecenter_lv5");
    EXPECT_EQ(tab->GetCostNum(), 150) << "the row of level \"7\"";
    EXPECT_TRUE(tab->IsOpenCity());

    Tap tap;
    const std::shared_ptr<CJsonAllianceInfo> record = Record();  // entering the city closes the dialog
    Press(tab->_btnAction.get());
    ASSERT_EQ(tap.Count<CEvent::GoAllianceCityEvent>(), 1u);
    const auto go = tap.Of<CEvent::GoAllianceCityEvent>().back();
    EXPECT_EQ(go.type, CEvent::GoAllianceCityEvent::eType::In);
    EXPECT_EQ(go.cityInfo, record);
    EXPECT_EQ(tap.Count<CEvent::ResetSelectBuild>(), 1u);
}

TEST_F(UIAllianceCityTest, AnAllianceWithoutACentreKeepsWhatThePanelShowed) {
    UIAllianceCity* tab = OpenCityTab();
    ASSERT_NE(tab, nullptr);
    Record()->building.Remove(kCentre);
    Record()->clan->contribution = 0;
    Reshow();
    EXPECT_TRUE(tab->IsOpenCity());
    EXPECT_EQ(TextOf(tab->_txtAllRes.get()), "100");
}

}  // namespace
}  // namespace wendle::test
