// The VIP and military-rank manager: levels from experience, free time, the daily claim's date rule, the expired rank
// and the replies.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

class MonthCard final : public MonthlyCardPort {
public:
    int32_t GetFreeTime() override { return 600; }
};

// Holds small shop and rank tables and a player record that the tests edit in place. The manager
// computes its answers from these live objects, so a changed field shows in the next call without
// another login.
class VipMgrTest : public ::testing::Test {
protected:
    VipMgrTest() {
        store = std::make_shared<JCStore>();
        for (auto [st, instant] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 300}, {2, 900}}) {
            JCVip row;
            row.st = st;
            row.instant = instant;
            store->VIP.push_back(row);
        }
        ranks = std::make_shared<JCVipConfig>();
        // Inserted as 3, 1, 2 so that a manager relying on table order would fail: the level
        // search and GetAllVipJX() need the ranks ascending.
        for (auto [id, exp] : std::vector<std::pair<int32_t, int32_t>>{{3, 300}, {1, 0}, {2, 100}}) {
            JCVipJX row;
            row.id = id;
            row.experience = exp;
            // The head count is ten times the id and the hero slots equal it, so rank 2 must give
            // 20 and 2.
            row.militaryrankmaxpeople = id * 10;
            row.militaryrankheroset = id;
            row.militaryrankextrabuild = 1;
            ranks->militaryrank.InsertOrAssign(id, row);
        }
        player = std::make_shared<CJsonPlayer>();
        player->base2 = std::make_shared<CJsonBase>();
        player->base2->vip2 = std::make_shared<CJsonVip>();
        player->military = std::make_shared<CJsonMilitaryRank>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        mgr = VipMgr::Instance();
        mgr->SetTableSource([this] { return VipMgr::Tables{store, ranks}; });
        Utility::SetServerTime(kNow);
    }

    // The clock stands at 08:00 UTC, so one hour earlier is still the same day and twelve hours
    // earlier is 20:00 on the day before.
    static constexpr int64_t kNow = 1767600000;  // a morning, UTC
    eng::test::EngineHarness h;
    std::shared_ptr<JCStore> store;
    std::shared_ptr<JCVipConfig> ranks;
    std::shared_ptr<CJsonPlayer> player;
    VipMgr* mgr = nullptr;
};

TEST_F(VipMgrTest, RankLevelIsTheHighestThresholdReached) {
    // Both sides of each threshold are tried: 99 stays at level 1 and 100 reaches 2, 299 stays at
    // 2 and 300 reaches 3. Experience beyond the last row keeps the top level, and a negative
    // amount falls back to level 1.
    for (auto [exp, lv] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}, {-5, 1}}) {
        EXPECT_EQ(mgr->JXExp2Lv(exp), lv) << exp;
    }
    EXPECT_EQ(mgr->JXMaxLv(), 3);
    EXPECT_EQ(mgr->GetAllVipJX().front().id, 1);
}

TEST_F(VipMgrTest, FreeTimeAddsTheMonthCardToTheVipLevel) {
    player->base2->vip2->level = 2;
    EXPECT_EQ(mgr->GetFreeTime(), 900);
    MonthlyCardPort::Install(std::make_shared<MonthCard>());
    // Level 0 has a row with 0 instant time, so the 600 comes from the card alone.
    player->base2->vip2->level = 0;
    EXPECT_EQ(mgr->GetFreeTime(), 600) << "level 0 has only the card's time";
    // The player model asks for free time through the manager's port and answers 0 until one is
    // installed.
    EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().GetVipFreeTime(), 0) << "the port is not installed";
    VipMgr::InstallPort();
    EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().GetVipFreeTime(), 600);
}

TEST_F(VipMgrTest, TheDailyRewardFollowsTheLocalDateOfTheLastClaim) {
    // The claim rule compares local dates, so the zone has to be fixed. Eight hours west of UTC,
    // for example, 07:00 UTC would already belong to the previous day and the earlier claim would
    // no longer count as today's.
    eng::test::ScopedTimeZone tz("UTC");
    struct Case {
        int64_t vipTime;
        int32_t claimedAt;
        bool claimable;
    };
    const auto yesterdayEvening = static_cast<int32_t>(kNow - 12 * 3600);
    const auto earlierToday = static_cast<int32_t>(kNow - 3600);
    // The VIP time is the stamp at which it ends: one the server clock has reached is an ended VIP. Each ended one
    // follows a claimable one, so its red dot is seen to drop.
    for (const Case& c : {Case{kNow + 100, yesterdayEvening, true}, Case{kNow + 100, earlierToday, false},
                          Case{kNow + 100, 0, true}, Case{0, yesterdayEvening, false}, Case{kNow + 1, 0, true},
                          Case{kNow - 100, 0, false}, Case{kNow + 1, yesterdayEvening, true},
                          Case{kNow - 100, yesterdayEvening, false}, Case{kNow + 1, 0, true}, Case{kNow, 0, false}}) {
        player->base2->vip2->time = {{1, c.vipTime}};
        player->base2->vip2->day = c.claimedAt;
        EXPECT_EQ(mgr->CheckVIPReward(), c.claimable) << c.vipTime << " " << c.claimedAt;
        // CheckVIPReward() works on demand, but the red dot holds a stored count that is refreshed
        // by this event.
        CEventManager::FireEvent(EventSender(), CEvent::VipInfoChange());
        EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(VipMgr::kOldVipDot, ""), c.claimable ? 1 : 0);
    }
}

TEST_F(VipMgrTest, AnExpiredRankGivesNothingButKeepsItsLevel) {
    // 150 lies between the thresholds 100 and 300, which makes this rank 2.
    player->military->experience = 150;
    player->military->free_rename_times = 2;
    player->military->expire_time = kNow + 60;
    EXPECT_EQ(mgr->GetJXPeopleCnt(), 20);
    EXPECT_EQ(mgr->GetJXHeroSolts(), 2);
    EXPECT_TRUE(mgr->CanFreeModifyName());
    // An expiry equal to the server time already counts as expired. The level still reads 2, since
    // it comes from experience alone, but the benefits drop to zero.
    player->military->expire_time = kNow;
    EXPECT_EQ(mgr->JXLv(), 2);
    EXPECT_EQ(mgr->GetJXPeopleCnt(), 0);
    EXPECT_EQ(mgr->GetJXHeroSolts(), 0);
    EXPECT_FALSE(mgr->CanFreeModifyName());
    // Starting from -1 shows that the call writes both outputs even when the rank is expired.
    int32_t workers = -1;
    int32_t remain = -1;
    mgr->GetJXWorkerData(workers, remain);
    EXPECT_EQ(workers, 0);
    EXPECT_EQ(remain, 0);
    EXPECT_EQ(mgr->CanGetDailyAward(), -1);
    // The rank's badge: today's experience not claimed (1) plus the daily award left (variable 0). The badge store
    // reads them through the manager's port, which the program installs.
    VipMgr::InstallPort();
    auto award = std::make_shared<CJsonVar>();
    award->value = 0;
    player->time_vars.InsertOrAssign("military_daily_rewards", award);
    player->military->daily_experience = 0;
    CEventManager::FireEvent(EventSender(), CEvent::VipInfoChange());
    // The rank is still expired at this point, so the badge count does not depend on the expiry.
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10048, "base"), 2);
    player->military->daily_experience = 30;
    // The record in the player's variables is this same shared object, so the change is visible
    // without inserting it again.
    award->value = 1;
    CEventManager::FireEvent(EventSender(), CEvent::VipInfoChange());
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10048, "base"), 0);
    EXPECT_TRUE(mgr->CanBuyGift(3));
    // A gift without an entry can be bought, as gift 3 showed above. An entry alone does not
    // block: gift 2 with state 1 is refused, gift 1 with state 2 is still allowed.
    player->military->gift_state = {{2, 1}, {1, 2}};
    EXPECT_FALSE(mgr->CanBuyGift(2));
    EXPECT_TRUE(mgr->CanBuyGift(1));
}

TEST_F(VipMgrTest, TheDailyExperienceReplyShowsTheDayAndCount) {
    EchoTexts texts{"", "", {{"newvip_desc17", "newvip_desc17 {0} {1}"}}};
    // Popups left from before would upset the count of one below.
    UIPopupMessage::Clear(true);
    player->military->day_num = 4;
    EventTap<CEvent::VipInfoChange> changed;
    auto rsp = std::make_shared<MsgRspReceiveDailyExperience>();
    rsp->data = std::make_shared<MsgRspReceiveDailyExperience_Data>();
    rsp->data->count = 80;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    // The message shares this reply object, so setting the code here changes what the manager
    // receives. A code other than 0 must raise no event and no popup; the single popup found after
    // the second call covers both calls.
    rsp->code = 3;
    mgr->OnDailyExpReply(msg);
    EXPECT_EQ(changed.Size(), 0u);
    rsp->code = 0;
    mgr->OnDailyExpReply(msg);
    ASSERT_EQ(PopupMessages().size(), 1u);
    // The stored day number is 4 and the text shows 5, so the reply announces the day after the
    // stored one, followed by the count of 80.
    EXPECT_EQ(PopupMessages()[0].first, "newvip_desc17 5 80");
    EXPECT_EQ(PopupMessages()[0].second, EMessageTipsStyle::AWARD);
    EXPECT_EQ(changed.Size(), 1u);
}

}  // namespace
}  // namespace wendle::test
