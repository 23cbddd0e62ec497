// Shared set-up of the campaign's side dialogs: the campaign screens' fixture on the local server's
// "campaign-side.json" (the war store's bought counts, the currency item 18000, the campaign pass variable and its
// requests), with the local time zone pinned to UTC+8 so the weekly reset falls on a known instant.
#pragma once

#include <gtest/gtest.h>

#include "battle/campaign/ui/CampaignUiFixture.h"
#include "player/items/PropMgr.h"
#include "support/EngineHarness.h"

namespace wendle::test {

class CampaignSideTest : public CampaignUiTest {
protected:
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
