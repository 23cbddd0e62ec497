// The draws against the local server: the draw request, the quotas and their refresh, the drop
// previews, the hero of choice, the recruitment red dot, and the device's day counters.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryData.h"
#include "activities/LotteryMgr.h"
#include "activities/QuotaRuleData.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/items/JCDrop.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/LocalSettings.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropData.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Server time in Unix seconds. The interval case and the day counters below are worked out from
// it, so moving it shifts both.
constexpr int64_t kNow = 1767600000;

// Draw 1 free by a 3-use daily quota; 2 paid in credits without a quota; 3 with a broken rule;
// 4 counting down an interval; 405 the free sale; 401 and 403 new-normal draws; group 10003.
constexpr const char* kLottery = R"({"lottery": {
  "1": {"id": 1, "group": 1, "quotaRule": [1, 3, 0, 0]},
  "2": {"id": 2, "group": 1, "cost": {"type": 61, "number": 50}, "discountQuotaRule": [1, 2, 0, 60]},
  "3": {"id": 3, "group": 1, "quotaRule": [0, 3, 0]},
  "4": {"id": 4, "group": 2, "quotaRule": [0, 1, 1, 600]},
  "405": {"id": 405, "group": 4, "discountQuotaRule": [1, 1, 0, 0], "dropId": 900},
  "401": {"id": 401, "group": 4, "dropId": 901, "guaranteeDrop": 900},
  "3101": {"id": 3101, "group": 10003, "extraData": {"heroid": "7002", "drawcount": "1"}},
  "3102": {"id": 3102, "group": 10003, "extraData": {"heroid": "7001", "drawcount": "10"}},
  "3103": {"id": 3103, "group": 10003, "extraData": {"heroid": "7002", "drawcount": "10"}},
  "x": {"id": 9, "group": 1}
}})";

// Prop 51 is in both 900 and 901, and 52 and 53 are in one each. The preview test can thus tell
// that both drops are read and that a prop found twice is listed once. Drop 902 is reached through
// prop 60.
constexpr const char* kDrop = R"({"drop": {
  "900": {"id": 900, "number": [1, 1], "pool": [[{"type": 1, "id": 51}, {"type": 1, "id": 60}], [{"type": 1, "id": 52}]]},
  "901": {"id": 901, "number": [1], "pool": [[{"type": 1, "id": 53}, {"type": 1, "id": 51}]]},
  "902": {"id": 902, "number": [1], "pool": [[{"type": 1, "id": 54}]]}
}})";

// Prop 60 has the highest quality, 5, so it would head the sorted preview if it were listed itself
// instead of being opened into drop 902.
constexpr const char* kProp = R"({"prop": {
  "51": {"id": 51, "type": 1, "quality": 2},
  "52": {"id": 52, "type": 1, "quality": 4},
  "53": {"id": 53, "type": 1, "quality": 2},
  "54": {"id": 54, "type": 1, "quality": 3},
  "60": {"id": 60, "type": 86, "quality": 5, "dropId": 902}
}})";

// Logs in to the local server for real, then sets player variables directly, so quota cases need
// no server round trip.
class LotteryMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Add<JCLottery>("lottery.json", kLottery);
        LotteryMgr::InstallPort();
        ASSERT_TRUE(net.Start("activity-entries.json"));
        ASSERT_TRUE(net.LogIn());
        // Set after the login, so the cases start from kNow whatever the login did to the clock.
        Utility::SetServerTime(kNow);
        mgr = LotteryMgr::Instance();
    }
    // The port is reached through a static Current(), so it would outlast the test if it were not
    // cleared here.
    void TearDown() override { LotteryMgrPort::Install(nullptr); }

    // Registers rows the way a shipped table arrives: encoded as an asset under the config folder,
    // so the decoding is exercised too.
    template <class T>
    static void Add(const char* file, const char* rows) {
        JCManager::Instance()->AddConfig<T>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }
    // Stores a player variable as if the server had sent it: value is the number of uses, lastTime
    // the last use in Unix seconds. A later call for the same key must win, since tests change a
    // count midway.
    static void SetVar(const std::string& key, int32_t value, int64_t lastTime) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        v->last_time = lastTime;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, v);
    }

    // Must stay above net, which is built from it. Members are destroyed in reverse order, so net
    // also goes first.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    LotteryMgr* mgr = nullptr;
};

TEST_F(LotteryMgrTest, ADrawOfIdZeroSendsNothingAndAnyOtherCarriesItsTimes) {
    int replies = 0;
    mgr->ReqLottery(
        0, [&replies](const std::shared_ptr<CSTcpMsg>&) { ++replies; }, 1);
    mgr->ReqLottery(
        401, [&replies](const std::shared_ptr<CSTcpMsg>&) { ++replies; }, 5);
    const TcpNetwork& wire = GameConnector::Instance()->Network();
    // Waits for the reply as well as the request, since the callback runs only once the reply is
    // in. A count of 1 also shows that the draw of id 0 was not sent.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.lottery") == 1 && !wire.IsWaittingMsg("game.lottery"); }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":401,"times":5})");
    // Both callbacks raise the same counter, so an answer to the refused draw would make this 2.
    EXPECT_EQ(replies, 1);
}

TEST_F(LotteryMgrTest, TheRowsQuotasAndRefreshTimesReadTheirVariables) {
    EXPECT_EQ(mgr->GetConfigFromType(9), nullptr) << "a key that is not a number is left out";
    EXPECT_EQ(mgr->GetFreeCount(), 3) << "no use yet";
    // The key ends in the draw's id. Draw 1 allows 3 uses, so 2 used leave 1, and the first row of
    // the table below relies on this value as well.
    SetVar("lot_quota_1", 2, 0);
    EXPECT_EQ(mgr->GetFreeCount(), 1);
    EXPECT_EQ(LotteryMgrPort::Current()->GetFreeCount(), 1);
    // Both numbers come from draw 2's discount rule [1, 2, 0, 60]: the count is its second entry,
    // the wait its fourth. Draw 405's discount use is not added, or this would be 3.
    EXPECT_EQ(mgr->GetSaleCount(), 2);
    EXPECT_EQ(mgr->GetSaleCD(), 60);

    struct Case {
        int32_t id;
        int32_t canTimes;
        int64_t refresh;
    };
    // Draw 4 allows one use per 600 s. Used once 100 s ago, it has no use left and 600 - 100 = 500
    // s to wait.
    SetVar("lot_quota_4", 1, kNow - 100);
    const Case cases[] = {
        {1, 1, 0},                                    // a daily rule never counts down
        {2, std::numeric_limits<int32_t>::max(), 0},  // credits, no quota
        {3, 0, 0},                                    // a rule of 3 entries
        {4, 0, 500},                                  // an interval: 600 s after its last use
        {77, 0, 0},                                   // no row
    };
    for (const Case& c : cases) {
        // LotteryData takes a shared row, so the table's row is copied. Id 77 has none and passes
        // null, which must answer 0 to both questions.
        const LotteryData data(mgr->GetConfigFromType(c.id)
                                   ? std::make_shared<const JCLotteryData>(*mgr->GetConfigFromType(c.id))
                                   : nullptr);
        EXPECT_EQ(data.CanLotteryTimes(), c.canTimes) << c.id;
        EXPECT_EQ(data.RemainRefreshTime(), c.refresh) << c.id;
    }
    // A rule needs four entries; three give no rule at all. The variable key is made from the
    // scene's prefix and the id.
    EXPECT_EQ(QuotaRuleData::Create({1, 2, 3}, QuotaRuleData::EQuotaScene::Shop, 5, 0), nullptr);
    EXPECT_EQ(QuotaRuleData::Create({1, 2, 3, 4}, QuotaRuleData::EQuotaScene::Shop, 5, 0)->VarKey(), "spc_5");
}

TEST_F(LotteryMgrTest, UsesLeftAreTheCountMinusTheUsesWithinZeroAndTheIntRangeWhateverTheServerCounts) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t count;  // the rule's allowed uses
        int32_t used;   // the server's count of uses
        int32_t left;
    };
    // The subtraction must not be done in 32 bits. -5 - kMax is -2147483652, which would wrap to a
    // large positive count instead of 0, and 5 - kMin is 2147483653, which is held at kMax. A
    // negative use count adds uses: 5 - (-3) = 8.
    for (const Case& c : {Case{5, 2, 3}, Case{5, 7, 0}, Case{5, kMax, 0}, Case{-5, kMax, 0}, Case{5, -3, 8},
                          Case{5, kMin, kMax}, Case{kMax, -1, kMax}, Case{kMin, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + " - " + std::to_string(c.used));
        const auto rule = QuotaRuleData::Create({1, c.count, 0, 0}, QuotaRuleData::EQuotaScene::Shop, 91, 0);
        ASSERT_NE(rule, nullptr);
        // Stored after the rule is made, so RemainTimes has to read the variable at the call and
        // not keep a count from Create.
        SetVar(rule->VarKey(), c.used, 0);
        EXPECT_EQ(rule->RemainTimes(), c.left);
    }
}

TEST_F(LotteryMgrTest, TheHeroOfChoiceIsTheGroupsFirstHeroAndIsKept) {
    // 0 stands for no choice made yet, which makes the getter fall back to the group's first row,
    // 3101 with hero 7002.
    eng::LocalSettings::Get().SetInt("choice_hero_id", 0);
    EXPECT_EQ(mgr->GetChoiceHeroID(), 7002);
    // The getter has a side effect: it stores the fallback it picked.
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("choice_hero_id"), 7002);
    // Group 10003 has three rows but two heroes; 7002 is listed once, at its first place.
    EXPECT_EQ(mgr->GetChoiceHeroIDs(), (std::vector<int32_t>{7002, 7001}));
    ASSERT_NE(mgr->GetChoiceConfigFromID(10), nullptr);
    // Row 3102 also has a drawcount of 10 and stands earlier, so the row is picked by the chosen
    // hero and the count together.
    EXPECT_EQ(mgr->GetChoiceConfigFromID(10)->id, 3103);
    mgr->SetChoiceHeroID(7001);
    EXPECT_EQ(mgr->GetChoiceHeroID(), 7001);
    EXPECT_EQ(mgr->GetChoiceConfigFromID(10)->id, 3102);
    EXPECT_EQ(mgr->GetDrawConfigFromCount(10, 10003)->id, 3102);
}

TEST_F(LotteryMgrTest, APropThatOpensADropIsReplacedByItsItemsAndThePreviewIsSortedOnce) {
    // Both tables must be registered before the first preview call, because the preview is built
    // then and kept.
    Add<JCProp>("prop.json", kProp);
    Add<JCDrop>("drop.json", kDrop);
    LotteryMgr::HeroList heroes;
    LotteryMgr::PropList props;
    mgr->GetNewNormalDropData(heroes, props);
    std::vector<int32_t> ids;
    for (const auto& p : props) {
        ids.push_back(p->PropID());
    }
    // Quality descending, then id descending; prop 60 gave way to what drop 902 holds.
    EXPECT_EQ(ids, (std::vector<int32_t>{52, 54, 53, 51}));
    EXPECT_TRUE(heroes.empty());

    // Built once: a second call appends the same preview.
    mgr->GetNewNormalDropData(heroes, props);
    // The lists are appended to and never cleared, so 4 + 4 = 8. A caller who reuses a list has to
    // empty it first.
    EXPECT_EQ(props.size(), 8u);
}

TEST_F(LotteryMgrTest, TheNewNormalRedDotCountsTheFreeSaleAndTheAwardProp) {
    Add<JCShop>("shop.json", R"({"shop": {"7": {"id": 7, "group": 201, "cost": {"type": 1, "id": 5, "number": 10}}}})");
    // Reaches the shop row's price of 10 exactly, so the award counts from equality on; 9 below is
    // one short.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->hero_lottery_times = 10;
    LotteryMgrPort::Current()->UpdateRedData();
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10091, "uiPropItem"), 1);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10091, ""), 2 + 1) << "the key plus the award prop's key";

    // The sale used and too few draws: nothing.
    SetVar("lotdis_quota_405", 1, 0);
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->hero_lottery_times = 9;
    // The dots already stand from the first update, so this one has to take them down, not just
    // add none.
    mgr->UpdateRedData();
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10091, "uiPropItem"), 0);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10092, ""), 0);
}

TEST_F(LotteryMgrTest, TheDayCountersCountTodayOnlyAndNotTheSameDayOfAnotherYear) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    EXPECT_EQ(mgr->GetTodayCountFromType(2), 0);
    mgr->AddTodayCountFromType(2);
    mgr->AddTodayCountFromType(2);
    EXPECT_EQ(mgr->GetTodayCountFromType(2), 2);

    // The same day of the year, a year earlier: not today.
    const DateTime today = Utility::UtcToDateTime(kNow, true);
    // The stored day is year * 1000 + day of the year: 5 January 2026 is 2026005, and the same day
    // a year earlier 2025005. Without the year the two would match and the old count would live
    // on.
    settings.SetInt("daily_lottery_day_2", (today.Year() - 1) * 1000 + today.DayOfYear());
    EXPECT_EQ(mgr->GetTodayCountFromType(2), 0);
    // Reading on another day also writes the count back to 0.
    EXPECT_EQ(settings.GetInt("daily_lottery_count_2"), 0);

    // A day stored in the old form (the day number alone) resets once, then counts.
    mgr->AddTodayCountFromType(3);
    settings.SetInt("daily_lottery_day_3", today.DayOfYear());
    EXPECT_EQ(mgr->GetTodayCountFromType(3), 0);
    // This stores today's day in the new form, which the bound check below needs: without it the
    // count set by hand would be dropped as another day's.
    mgr->AddTodayCountFromType(3);
    EXPECT_EQ(mgr->GetTodayCountFromType(3), 1);

    // At the 32-bit bound the count stays there instead of wrapping.
    settings.SetInt("daily_lottery_count_3", std::numeric_limits<int32_t>::max());
    mgr->AddTodayCountFromType(3);
    EXPECT_EQ(mgr->GetTodayCountFromType(3), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace wendle::test
