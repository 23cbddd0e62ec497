// Shared set-up of the campaign screen tests: the screen fixture with the campaign classes registered, the campaign
// tables of campaign 7, texts that show their arguments, and the local server's "campaign-ui.json" logged in.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/RedDotPort.h"
#include "base/BagMgr.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/CampaignDialogs.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "guide/FunctionUi.h"
#include "net/GameConnector.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ScreenTest.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {

/// Campaign 7 of activity 70: three named stages with descriptions, focus points and score targets; its entry
/// function 11001 under the campaign function 11000.
inline constexpr const char* kCampaignBase = R"({"campaign_base": {"7": {"id": 7, "step": 3,
    "durationTime": [3600, 3600, 3600], "points": [100, 200, 400],
    "games": [[1, 2, 5], [1, 50, 51], [1, 53]], "games_group": [[11, 12, 13], [11, 14, 15], [11, 16]],
    "shop_group": [1, 2, 3], "rank_award_group_total": 9, "rank_award_group": [1, 2, 3],
    "point_award_group": [3, 4, 5],
    "extraData": {"name": "campaign_7", "map": "map_7", "stepname": "stage_7_1,stage_7_2,stage_7_3",
                  "stepdes": "stage_7_desc1,stage_7_desc2,stage_7_desc3", "focus": "10:20,35:5,50:40",
                  "mapResDir": "Maps/7"}}}})";
inline constexpr const char* kCampaignActivity =
    R"({"campaign_activity": {"70": {"id": 70, "startTime": "2026-01-05 00:00:00", "campaign_id": 7}}})";
inline constexpr const char* kCampaignFunctions = R"({"function": {
    "11000": {"id": 11000, "extraData": {"funcID": "11000"}},
    "11001": {"id": 11001, "extraData": {"funcID": "11001", "baseFuncID": "11000", "uiOpenParam": "7",
                                         "uiName": "UICampaign", "activeType": "5", "activeID": "7",
                                         "activeLevel": "0"}}}})";
/// Energy: cap 100, 10 a purchase, two purchases for 50 and 100 credits, 3600 s shown while below the cap.
inline constexpr const char* kEnergySettings = R"({"normal": {"campaignstrengthmax": 100, "campaignstrengthbuy": 10,
    "campaignstrengthtime": 3600,
    "campaignstrengthcost": [{"type": 61, "id": 0, "number": 50}, {"type": 61, "id": 0, "number": 100}]}})";

/// Records the dialogs that campaign functions open, with their payloads; a dialog named in `missing` has no class.
class OpenedByFunction final : public FunctionUi {
public:
    bool OpenUI(const std::string& name, const std::string&, std::shared_ptr<UIContex> context, bool) override {
        opened.emplace_back(name, std::move(context));
        return true;
    }
    bool HasDialogClass(const std::string& name) override {
        return !missing.contains(name) && FunctionUi::HasDialogClass(name);
    }
    /// The names of the dialogs opened, in order.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& [name, context] : opened) {
            out.push_back(name);
        }
        return out;
    }
    std::set<std::string> missing;
    std::vector<std::pair<std::string, std::shared_ptr<UIContex>>> opened;
};

/// The campaign screens' fixture: player 10001 of "campaign-ui.json" logged in with 120 credits, campaign 7 current
/// at energy 10 of 100 with no purchase, in its first stage. Every dialog asked for by name is recorded.
class CampaignUiTest : public ScreenTest {
protected:
    static constexpr int32_t kCampaign = 7;
    static constexpr int32_t kFunc = 11001;

    CampaignUiTest() {
        RegisterCampaignDialogs();
        BagMgr::Install();
        AddTable<JCCampaignBase>(kCampaignBase);
        AddTable<JCCampaignActivity>(kCampaignActivity);
        AddTable<JCFunction>(kCampaignFunctions);
        AddTable<JCNormal>(kEnergySettings);
        // Keys that take arguments read as the key with its arguments in brackets, so a test sees both.
        for (const auto& [key, args] : std::vector<std::pair<std::string, int>>{
                 {"campaign_text_174", 2}, {"campaign_text_176", 1}, {"campaign_text_275", 1}}) {
            std::string text = key + "(";
            for (int i = 0; i < args; ++i) {
                text += (i ? ",{" : "{") + std::to_string(i) + "}";
            }
            texts.texts[key] = text + ")";
        }
        CampaignMgr::InstallPort();
    }

    void SetUp() override {
        ASSERT_TRUE(net.Start("campaign-ui.json"));
        net.Plug<CampaignMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(net.Pump([] {
            const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
            return campaign && campaign->IsActive();
        }));
    }

    [[nodiscard]] static std::shared_ptr<CampaignData> Campaign() {
        return CampaignMgr::Instance()->GetCurCampaignData();
    }
    /// Pumps until no request of `command` waits for its answer.
    bool Idle(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// The tip shown now ("" when none).
    [[nodiscard]] static std::string Tip() {
        return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow() ? UIPopupTips::Instance()->_txtTips->text()
                                                                            : std::string();
    }
    /// Pumps until the tip reads `text`.
    bool TipShows(const std::string& text) {
        return net.Pump([&] { return Tip() == text; });
    }
    /// The names of the dialogs opened by name, in order.
    [[nodiscard]] std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const FakeDialogs::Call& c : dialogs->calls) {
            if (c.kind == "open") {
                out.push_back(c.texts.empty() ? std::string() : c.texts.front());
            }
        }
        return out;
    }
    /// One component of registered type `type` in a layout of its own; null (with a failure) when none was made.
    template <class T>
    T* BuildOne(const std::string& type) {
        eng::SceneObject* root = Build("Root" + type, {{type, eng::WidgetKind::Registered, type}});
        eng::SceneObject* node = root ? root->FindChild(type) : nullptr;
        T* c = node ? node->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << type;
        return c;
    }

    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    LocalServerLogin net{h};
};

}  // namespace wendle::test
