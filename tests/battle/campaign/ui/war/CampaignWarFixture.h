// Shared set-up of the campaign's periphery plays: the campaign screens' fixture on the local server's
// "campaign-war.json", campaign 7 with the war-bomb (4) and wheel (52) plays in its first two stages, the campaign
// functions that open the play and ranking dialogs, the player's draw items, and a jump that waits for its dialog.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "player/items/PropMgr.h"

namespace wendle::test {

/// Campaign 7 as in the screens' fixture, its stages with the war-bomb play 4 (group 11, the first of the stage's
/// groups) and the wheel 52 (groups 21 and 22; none in the last stage).
inline constexpr const char* kWarCampaignBase = R"({"campaign_base": {"7": {"id": 7, "step": 3,
    "durationTime": [3600, 3600, 3600], "points": [100, 200, 400],
    "games": [[4, 1, 2, 5, 52], [4, 1, 50, 51, 52], [4, 1, 53]],
    "games_group": [[11, 12, 13, 14, 21], [11, 12, 15, 16, 22], [11, 12, 17]],
    "shop_group": [1, 2, 3], "rank_award_group_total": 9, "rank_award_group": [1, 2, 3],
    "point_award_group": [3, 4, 5],
    "extraData": {"name": "campaign_7", "map": "map_7", "stepname": "stage_7_1,stage_7_2,stage_7_3",
                  "stepdes": "stage_7_desc1,stage_7_desc2,stage_7_desc3", "focus": "10:20,35:5,50:40",
                  "mapResDir": "Maps/7"}}}})";
/// Activity 70 runs campaign 7, as in the screens' fixture; activity 7 names campaign 7 for its top-rank page.
inline constexpr const char* kWarActivity = R"({"campaign_activity": {
    "70": {"id": 70, "startTime": "2026-01-05 00:00:00", "campaign_id": 7},
    "7": {"id": 7, "startTime": "2026-02-01 10:30:00", "campaign_id": 7}}})";
/// The campaign functions of the plays and rankings.
inline constexpr const char* kWarFunctions = R"({"campaign_function": {
    "1": {"extraData": {"functype": "2", "funcID": "4", "uiName": "UIWarBomb"}},
    "2": {"extraData": {"functype": "2", "funcID": "52", "uiName": "UIWarDefenseWheel"}},
    "3": {"extraData": {"functype": "2", "funcID": "1004", "name": "func_1004", "uiName": "UICampaignTopRank"}},
    "4": {"extraData": {"functype": "2", "funcID": "1005", "name": "func_1005", "uiName": "UICampaignRank"}},
    "5": {"extraData": {"functype": "2", "funcID": "1006", "name": "func_1006",
                        "uiName": "UICampaignRankReward"}}}})";

class CampaignWarTest : public CampaignUiTest {
protected:
    CampaignWarTest() {
        // The first table of a kind stays: the screens' tables are entered again around this campaign's stages.
        JCManager::Instance()->ClearAllConfig();
        AddTable<JCCampaignBase>(kWarCampaignBase);
        AddTable<JCCampaignActivity>(kWarActivity);
        AddTable<JCFunction>(kCampaignFunctions);
        AddTable<JCNormal>(kEnergySettings);
        AddTable<JCCampaignFunction>(kWarFunctions);
    }

    void SetUp() override {
        ASSERT_TRUE(net.Start("campaign-war.json"));
        net.Plug<CampaignMgr>();
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(net.Pump([] {
            const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
            return campaign && campaign->IsActive();
        }));
        // The stage data asked for at the login would overwrite what a test sets.
        ASSERT_TRUE(Idle("game.getCampaignStageData"));
    }

    /// Jumps through campaign function `funcID` with `args` and steps until dialog `T` shows; the dialog, or null.
    template <class T>
    T* Jump(int32_t funcID, const std::vector<std::any>& args) {
        CampaignFuncMgr::Instance()->Jump(funcID, args);
        h.RunUntil([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); }, 10);
        T* ui = mgr->Get<T>();
        return ui && ui->IsShow() ? ui : nullptr;
    }
    /// The current stage's record.
    static CJsonCampaignStageData& Stage() { return *Campaign()->CurStageData(); }
};

}  // namespace wendle::test
