// Shared set-up of the campaign play dialogs' tests: the campaign screens' fixture on the local server's
// "campaign-plays.json" (the player in the third stage, whose plays include the repairs, the defence fight and the
// dispatch tasks), the play functions that open the dialogs by name, and the look-ups of what was sent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/framework/CUIManager.h"

namespace wendle::test {

/// The play functions: 2 the repairs, 51 the defence fight, 3 the dispatch tasks, each opening its dialog.
inline constexpr const char* kPlayFunctions = R"({"campaign_function": {
    "1": {"extraData": {"functype": "2", "funcID": "2", "name": "cf_2", "uiName": "UICampaignFix"}},
    "2": {"extraData": {"functype": "2", "funcID": "51", "name": "cf_51", "uiName": "UICampaignDefendFight"}},
    "3": {"extraData": {"functype": "2", "funcID": "3", "name": "cf_3", "uiName": "UICampaignTask"}}}})";

class CampaignPlaysTest : public CampaignUiTest {
protected:
    static constexpr int32_t kStage = 2;  ///< the server's index of the player's stage
    static constexpr int32_t kRepairGroup = 12;
    static constexpr int32_t kDefendGroup = 15;

    CampaignPlaysTest() {
        AddTable<JCCampaignFunction>(kPlayFunctions);
        // Format keys read as the key with its arguments, so a test sees both.
        for (const auto& [key, args] : std::vector<std::pair<std::string, int>>{{"campaign_text_34", 1},
                                                                                {"campaign_text_35", 1},
                                                                                {"campaign_text_41", 1},
                                                                                {"campaign_text_49", 1},
                                                                                {"campaign_text_50", 1},
                                                                                {"campaign_text_181", 2}}) {
            std::string text = key + "(";
            for (int i = 0; i < args; ++i) {
                text += (i ? ",{" : "{") + std::to_string(i) + "}";
            }
            texts.texts[key] = text + ")";
        }
    }

    void SetUp() override {
        ASSERT_TRUE(net.Start("campaign-plays.json"));
        net.Plug<CampaignMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(net.Pump([] {
            const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
            return campaign && campaign->IsActive() && campaign->CurSvrStage() == kStage && campaign->CurStageData();
        }));
        ASSERT_TRUE(Idle("game.getCampaignStageData"));
        // The third stage's plays: mustering, repairs, defence fight, dispatch tasks.
        SetPlays({1, 2, 51, 3}, {11, kRepairGroup, kDefendGroup, 17});
    }

    /// The plays of the player's stage and their groups.
    static void SetPlays(std::vector<int32_t> plays, std::vector<int32_t> groups) {
        JCCampaignBaseData* base = JCManager::Instance()->GetConfig<JCCampaignBase>()->campaign_base.Find(kCampaign);
        ASSERT_NE(base, nullptr);
        ASSERT_GT(base->games.size(), static_cast<size_t>(kStage));
        base->games[kStage] = std::move(plays);
        base->games_group[kStage] = std::move(groups);
    }

    /// Opens the dialog of play `funcID` as the campaign map does, and steps until it shows.
    template <class T>
    T* Jump(int32_t funcID, const std::vector<std::any>& args = {}) {
        CampaignFuncMgr::Instance()->Jump(funcID, args);
        h.RunUntil([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); }, 10);
        T* dlg = mgr->Get<T>();
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }

    /// Member `member` of each body of `command` sent, as JSON.
    [[nodiscard]] std::vector<std::string> Sent(const char* command, const char* member) const {
        std::vector<std::string> out;
        for (const auto& body : net.server->RequestBodies(command)) {
            out.push_back(eng::json::JsonTree::Write(body.Root()[member]));
        }
        return out;
    }

    /// The messages shown, oldest first, as "text|style".
    [[nodiscard]] std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const FakeDialogs::Call& c : dialogs->Of("message")) {
            out.push_back((c.texts.empty() ? std::string() : c.texts.front()) + "|" + std::to_string(c.style));
        }
        return out;
    }
};

}  // namespace wendle::test
