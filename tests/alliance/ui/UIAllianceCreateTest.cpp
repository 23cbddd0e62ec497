// The start panel's creation page against the local server: the form as made (flag, price, colour, hint), the base
// centre's level, the name and the price checks, the founding request with its reply, and the password that goes out
// only while its toggle is on.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceCreate.h"
#include "alliance/ui/UIAllianceStart.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "events/catalog/CEvent.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

/// The base centre (type 14); the player's stands at level 3 in the scenario.
constexpr const char* kBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]}
}})";
/// Founding costs 500 credits.
constexpr const char* kUnionConfig = R"({"union_config": {
    "CREAT_UNION_CHARGE_METAL": {"type": 61, "id": 0, "number": 500, "quality": 0, "lev": 0}
}})";

class UIAllianceCreateTest : public AllianceUiTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "alliance-create.json"; }

    void SetUp() override {
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(kBuildingRows)));
        JCManager::Instance()->AddConfig<JCAllianceConfig>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCAllianceConfig::kConfigKey) + ".json",
            JCManager::EncodeAsset(kUnionConfig)));
        ASSERT_TRUE(net.Start(Scenario()));
        net.Plug<AllianceMgr>();
        net.Plug<BuildingMgr>();
        ASSERT_TRUE(net.LogIn());
        InstallDialogPort();
        form = OpenForm();
        ASSERT_NE(form, nullptr);
    }

    /// The alliance dialog opened on the start panel with the creation tab chosen; the form, or null.
    UIAllianceCreate* OpenForm() {
        dialog = OpenShown<UIAlliance>("UIAlliance");
        if (!dialog || !dialog->StartPanel()) {
            return nullptr;
        }
        PressTab(presser, dialog->StartPanel()->_tabBtns.get(), 1);
        return dynamic_cast<UIAllianceCreate*>(dialog->StartPanel()->_allianceCreate.get());
    }
    void Fill(const std::string& name, const std::string& desc) {
        form->_inputName->SetText(name);
        form->_inputDesc->SetText(desc);
    }
    static bool TipIs(const std::string& text) { return UIPopupTips::tips() == text; }
    /// The picture an image was asked to show.
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }

    UIAlliance* dialog = nullptr;
    UIAllianceCreate* form = nullptr;
};

TEST_F(UIAllianceCreateTest, TheFormStartsEmptyWithTheNewFlagAndThePriceColouredByWhatThePlayerHolds) {
    EXPECT_TRUE(Shown(form));
    EXPECT_EQ(form->_inputName->text(), "");
    EXPECT_EQ(form->_inputPwd->text(), "");
    EXPECT_FALSE(form->_toggleChoice->isOn());
    EXPECT_FALSE(form->_inputPwd->interactable());
    EXPECT_EQ(Sprite(form->_imgIcon.get()), "u_f1");
    EXPECT_EQ(TextOf(form->_txtRes.get()), "500");
    EXPECT_EQ(form->_txtRes->color(), (eng::Color{1, 1, 1, 1}));
    EXPECT_FALSE(Shown(form->_goResTip.get()));

    // Short of the price: the next choice of the tab shows the hint; the colour stays as the form was made.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetCredits(100);
    PressTab(presser, dialog->StartPanel()->_tabBtns.get(), 0);
    PressTab(presser, dialog->StartPanel()->_tabBtns.get(), 1);
    EXPECT_TRUE(Shown(form->_goResTip.get()));
    EXPECT_EQ(form->_txtRes->color(), (eng::Color{1, 1, 1, 1}));
    // A form made while short shows the price in red.
    dialog->Dispose();
    h.Frame();
    form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->_txtRes->color(), (eng::Color{1, 0, 0, 1}));
}

TEST_F(UIAllianceCreateTest, TheBaseCentreMustStandAboveLevelTwoTheNameMustNotBeEmptyAndThePriceMustBeHeld) {
    BuildingMgr::BuildingPtr centre = BuildingMgr::Instance()->GetBuildingData(UIAllianceCreate::kBaseCenterType);
    ASSERT_NE(centre, nullptr);
    centre->SetLevel(2);
    Fill("Wolves", "");
    Press(form->_btnCreate.get());
    EXPECT_TRUE(Wait([] { return TipIs("T:union_level_not_enough"); }));
    centre->SetLevel(3);
    Fill("", "about us");
    Press(form->_btnCreate.get());
    EXPECT_TRUE(Wait([] { return TipIs("T:union_name_empty_tip"); }));
    // Short of the price: the shortage offer is all that happens.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetCredits(499);
    Fill("Wolves", "");
    Press(form->_btnCreate.get());
    h.Frame();
    EXPECT_EQ(net.Sent("union.Create"), 0u);
    // The clear button empties the name only.
    Fill("Wolves", "about us");
    Press(form->_btnClear.get());
    EXPECT_EQ(form->_inputName->text(), "");
    EXPECT_EQ(form->_inputDesc->text(), "about us");
}

TEST_F(UIAllianceCreateTest, ANameOfSpacesIsSentAndTheReplyMakesTheAllianceTheOwnWithTheIdleHint) {
    EventTap<CEvent::AllianceUpdate> updates;
    Fill("  ", "about us");
    Press(form->_btnCreate.get());
    ASSERT_TRUE(Settled("union.Create"));
    EXPECT_EQ(net.Sent("union.Create"), 1u);
    EXPECT_EQ(net.Body("union.Create"), R"({"description":"about us","password":"","union_name":"  "})");
    ASSERT_TRUE(Wait([] {
        for (const auto& [text, style] : PopupMessages()) {
            if (text == "T:union_create_hint" && style == EMessageTipsStyle::IDLE) {
                return true;
            }
        }
        return false;
    }));
    size_t created = 0;
    for (const auto& e : updates.Of<CEvent::AllianceUpdate>()) {
        created += e.type == CEvent::AllianceUpdate::eType::Create ? 1 : 0;
    }
    EXPECT_EQ(created, 1u);
    // With the player's record of the push, the new alliance is the own one.
    ASSERT_TRUE(Wait([] { return AllianceMgr::Instance()->GetAllianceID() == 950; }));
    EXPECT_EQ(AllianceMgr::Instance()->GetAllianceBaseInfo()->name, "  ");
}

// A created alliance takes the player from the start panel, so each toggle state gets a form of its own.
class UIAllianceCreatePasswordTest : public UIAllianceCreateTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UIAllianceCreatePasswordTest, ThePasswordGoesOutOnlyWhileItsToggleIsOnAndNoLogLineShowsIt) {
    const bool on = GetParam();
    std::vector<std::string> lines;
    const eng::Subscription log =
        eng::Logger::AddListener([&lines](eng::LogType, std::string_view line) { lines.emplace_back(line); });
    Fill("Wolves", "");
    form->_toggleChoice->SetIsOn(true);
    EXPECT_TRUE(form->_inputPwd->interactable());
    form->_inputPwd->SetText("pw7");
    form->_toggleChoice->SetIsOn(on);
    EXPECT_EQ(form->_inputPwd->interactable(), on);
    EXPECT_EQ(form->_inputPwd->text(), "pw7") << "the text stays as typed";
    Press(form->_btnCreate.get());
    ASSERT_TRUE(Settled("union.Create"));
    EXPECT_EQ(net.Body("union.Create", 0), on ? R"({"description":null,"password":"pw7","union_name":"Wolves"})"
                                              : R"({"description":null,"password":"","union_name":"Wolves"})");
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("pw7"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Toggle, UIAllianceCreatePasswordTest, ::testing::Bool());

}  // namespace
}  // namespace wendle::test
