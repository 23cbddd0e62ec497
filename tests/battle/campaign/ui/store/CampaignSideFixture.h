// Shared set-up of the campaign's side dialogs: the campaign screens' fixture on the local server's
// "campaign-side.json" (the war store's bought counts, the currency item 18000, the campaign pass variable and its
// requests), with the local time zone pinned to UTC+8 so the weekly reset falls on a known instant.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "battle/campaign/ui/CampaignUiFixture.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "player/items/PropMgr.h"
#include "support/EngineHarness.h"

namespace wendle::test {

/// Campaign 7 as in the screens' fixture, with its stages' long descriptions and its popular-science video; campaign 8
/// of activity 80 has no function of its own.
inline constexpr const char* kSideCampaignBase = R"({"campaign_base": {"7": {"id": 7, "step": 3,
    "durationTime": [3600, 3600, 3600], "points": [100, 200, 400],
    "games": [[1, 2, 5], [1, 50, 51], [1, 53]], "games_group": [[11, 12, 13], [11, 14, 15], [11, 16]],
    "shop_group": [1, 2, 3], "rank_award_group_total": 9, "rank_award_group": [1, 2, 3],
    "point_award_group": [3, 4, 5],
    "extraData": {"name": "campaign_7", "map": "map_7", "stepname": "stage_7_1,stage_7_2,stage_7_3",
                  "stepdes": "stage_7_desc1,stage_7_desc2,stage_7_desc3",
                  "steplongdes": "stage_7_long1,stage_7_long2,stage_7_long3", "focus": "10:20,35:5,50:40",
                  "mapResDir": "Maps/7", "sciencevideo": "$VIDEO"}},
    "8": {"id": 8, "step": 1, "durationTime": [3600], "points": [100], "games": [[1]], "games_group": [[11]],
          "extraData": {"name": "campaign_8"}}}})";
/// The popular-science function's row names the dialog's title.
inline constexpr const char* kSideFunctions = R"({"campaign_function": {
    "1": {"extraData": {"functype": "2", "funcID": "1003", "name": "func_1003",
                        "uiName": "UICampaignPopularScience"}}}})";
/// Six chapters of campaign 7 in table order, one of campaign 8.
inline constexpr const char* kSideChapters = R"({"campaign_chapter": {
    "71": {"id": 71, "group": 7, "extraData": {"name": "chapter_71", "des": "chapter_71_des", "icon": "c71"}},
    "72": {"id": 72, "group": 7, "extraData": {"name": "chapter_72", "des": "chapter_72_des", "icon": "c72"}},
    "73": {"id": 73, "group": 7, "extraData": {"name": "chapter_73", "des": "chapter_73_des", "icon": "c73"}},
    "74": {"id": 74, "group": 7, "extraData": {"name": "chapter_74", "des": "chapter_74_des", "icon": "c74"}},
    "75": {"id": 75, "group": 7, "extraData": {"name": "chapter_75", "des": "chapter_75_des", "icon": "c75"}},
    "76": {"id": 76, "group": 7, "extraData": {"name": "chapter_76", "des": "chapter_76_des", "icon": "c76"}},
    "81": {"id": 81, "group": 8, "extraData": {"name": "chapter_81", "des": "chapter_81_des", "icon": "c81"}}}})";

class CampaignSideTest : public CampaignUiTest {
protected:
    static constexpr const char* kVideo = "https://cdn.example/science_7.mp4";

    CampaignSideTest() { UseVideo(kVideo); }

    /// Enters the side dialogs' tables again with `video` as campaign 7's popular-science address (before the login).
    void UseVideo(const std::string& video) {
        // The first table of a kind stays: the screens' tables are entered again around this campaign.
        JCManager::Instance()->ClearAllConfig();
        std::string base = kSideCampaignBase;
        base.replace(base.find("$VIDEO"), 6, video);
        AddTable<JCCampaignBase>(base);
        AddTable<JCCampaignActivity>(kCampaignActivity);
        AddTable<JCFunction>(kCampaignFunctions);
        AddTable<JCNormal>(kEnergySettings);
        AddTable<JCCampaignFunction>(kSideFunctions);
        AddTable<JCCampaignChapter>(kSideChapters);
    }

    /// 2026-01-05 00:00:00 in UTC+8, a Monday.
    static constexpr int64_t kMondayMidnight = 1767542400;

    void SetUp() override {
        ASSERT_TRUE(net.Start("campaign-side.json"));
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

    eng::test::ScopedTimeZone tz_{"Asia/Shanghai"};
};

}  // namespace wendle::test
