// The pass status evaluator and the campaign pass view: bought tiers, the claim bits of 31 levels a
// word, the claimable-level count behind the pass port, and the view's levels and readers.
#include <array>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "activities/UIBaseBattlePassData.h"
#include "activities/UIBaseBattlePassMgr.h"
#include "PassFixtures.h"
#include "player/PlayerPorts.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using Status = UIBaseBattlePassData::AwardStatus;
using Tier = UIBaseBattlePassMgr::BattlePassBuyType;
// Unsigned is a level not reached yet, Signed one that can be claimed, Rewarded one already
// claimed, and Locked a tier that is not bought. Expected triples list the tiers in the order
// Normal, Advance1, Advance2.
constexpr Status U = Status::Unsigned;
constexpr Status S = Status::Signed;
constexpr Status R = Status::Rewarded;
constexpr Status L = Status::Locked;

class UIBaseBattlePassMgrTest : public ::testing::Test {
protected:
    // The count test reads the port's default answer before installing the manager, so a port left
    // over from an earlier test would change its result.
    void TearDown() override { PassGatePort::Install(nullptr); }

    eng::test::EngineHarness h;
    UIBaseBattlePassMgr* mgr = UIBaseBattlePassMgr::Instance();
};

TEST_F(UIBaseBattlePassMgrTest, EachTierReadsItsBitOfValueAndAnUnknownTierLogsAndIsNotBought) {
    ASSERT_TRUE(SetDebugSwitch(true));
    // Bits 0 and 2 are set, so the first and third tiers are bought and the second is not.
    const auto var = PassVar(0b101, {});
    EXPECT_TRUE(mgr->IsTypeBuy(Tier::NormalType, var.get()));
    EXPECT_FALSE(mgr->IsTypeBuy(Tier::Advance1Type, var.get()));
    EXPECT_TRUE(mgr->IsTypeBuy(Tier::Advance2Type, var.get()));
    EXPECT_FALSE(mgr->IsTypeBuy(Tier::NormalType, nullptr)) << "no variable";
    // Capturing starts after the null case, so the message can only come from the unknown tier
    // below.
    eng::test::LogCapture log;
    EXPECT_FALSE(mgr->IsTypeBuy(static_cast<Tier>(4), var.get()));
    EXPECT_TRUE(log.Contains("no such pass tier 4"));
}

// values {0: 5, 100: levels 1, 2 and 5 claimed}, tiers 1 and 2 bought.
TEST_F(UIBaseBattlePassMgrTest, TheStatusOfEachTierFollowsItsClaimBitsTheLevelAndWhetherItIsBought) {
    // Value 3 sets bits 0 and 1, which leaves the third tier locked at every level. Key 0 holds
    // the level reached, 5, so level 6 is the first Unsigned one. There is no key 200, so the
    // second tier has nothing claimed and stays Signed through level 5.
    const auto var = PassVar(3, {{0, 5}, {2, 1200}, {100, Bits({1, 2, 5})}});
    const struct {
        int32_t level;
        std::array<Status, 3> want;
    } cases[] = {
        {1, {R, S, L}}, {2, {R, S, L}}, {3, {S, S, L}}, {4, {S, S, L}}, {5, {R, S, L}}, {6, {U, U, L}}, {10, {U, U, L}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mgr->GetListAwardStatus(var.get(), c.level), c.want) << "level " << c.level;
    }
    // Without a key 100 nothing is claimed, and level 3 is within the 5 reached. The unbought
    // tiers still read Locked, since being bought is decided ahead of the level.
    const auto freeOnly = PassVar(1, {{0, 5}});
    EXPECT_EQ(mgr->GetListAwardStatus(freeOnly.get(), 3), (std::array<Status, 3>{S, L, L})) << "value 1";
    const auto none = PassVar(0, {{0, 5}});
    EXPECT_EQ(mgr->GetListAwardStatus(none.get(), 3), (std::array<Status, 3>{L, L, L}))
        << "bit 0 clear locks the free tier too";
}

TEST_F(UIBaseBattlePassMgrTest, EachWordOfClaimBitsCovers31Levels) {
    // The word is key t*100 + level / 31 and the bit is level % 31. For level 40 of tier 2, 40 /
    // 31 is 1 and the remainder is 9, which gives key 201, bit 9.
    const struct {
        const char* what;
        int32_t key;
        int32_t bit;
        Tier tier;
        int32_t level;
    } cases[] = {
        {"level 30 is the last bit of the first word", 100, 30, Tier::NormalType, 30},
        {"level 31 is bit 0 of key t*100+1", 101, 0, Tier::NormalType, 31},
        {"level 31 of tier 3", 301, 0, Tier::Advance2Type, 31},
        {"level 40 of tier 2 is bit 9 of key 201", 201, 9, Tier::Advance1Type, 40},
        {"level 62 is bit 0 of key t*100+2", 102, 0, Tier::NormalType, 62},
    };
    for (const auto& c : cases) {
        // Value 7 buys all three tiers and level 100 lies above every level tried, so an unclaimed
        // neighbour can only read Signed.
        const auto var = PassVar(7, {{0, 100}, {c.key, Bits({c.bit})}});
        EXPECT_EQ(mgr->GetAwardStatus(c.tier, var.get(), c.level), R) << c.what;
        // Neighbours may lie in another word: after level 30 comes level 31 in key 101, which is
        // absent here and must read as unclaimed.
        EXPECT_EQ(mgr->GetAwardStatus(c.tier, var.get(), c.level + 1), S) << c.what << ": the next level";
        EXPECT_EQ(mgr->GetAwardStatus(c.tier, var.get(), c.level - 1), S) << c.what << ": the level before";
    }
}

TEST_F(UIBaseBattlePassMgrTest, ANegativeLevelIsNeverReachedNorClaimed) {
    // Every claim bit set and the level far up: a negative level names no bit and reads as not
    // attained rather than claimable.
    const auto var = PassVar(7, {{0, 50}, {100, -1}, {99, -1}, {200, -1}});
    // Truncating division would send -1 to key 100 with remainder -1, -31 to key 99 with remainder
    // 0, and -32 to key 99 with remainder -1. Those words are full of set bits, so a lookup that
    // skipped the sign check could report a claim.
    for (int32_t level : {-1, -31, -32}) {
        EXPECT_EQ(mgr->GetListAwardStatus(var.get(), level), (std::array<Status, 3>{U, U, U})) << level;
    }
    EXPECT_EQ(mgr->GetAwardStatus(Tier::NormalType, PassVar(0, {}).get(), -1), L) << "an unbought tier stays locked";
}

// Level 4, tier 1 bought, levels 1 and 2 of tier 1 claimed: levels 3 and 4 are claimable.
TEST_F(UIBaseBattlePassMgrTest, TheClaimableCountIsTheLevelsWithASignedTierAndThePortAnswersIt) {
    HoldPass(1, PassVar(1, {{0, 4}, {100, Bits({1, 2})}}));
    const struct {
        int32_t pass;
        int32_t maxLevel;
        int32_t want;
    } cases[] = {{1, 10, 2}, {1, 3, 1}, {1, 2, 0}, {1, 0, 0}, {1, -5, 0}, {7, 10, 0}};
    // Levels 3 and 4 are claimable, so a limit of 10 gives 2, a limit of 3 gives 1 and a limit of
    // 2 gives 0. A zero or negative limit covers no level, and pass 7 is not held.
    for (const auto& c : cases) {
        EXPECT_EQ(mgr->HaveCanGetAward(c.pass, c.maxLevel), c.want) << c.pass << " up to " << c.maxLevel;
    }
    EXPECT_EQ(PassGatePort::Current()->HaveCanGetAward(1, 10), 0) << "the port's default";
    UIBaseBattlePassMgr::InstallPort();
    EXPECT_EQ(PassGatePort::Current()->HaveCanGetAward(1, 10), 2);
    // Levels are counted, not tiers: levels 1 and 2 now count through tiers 2 and 3, while levels
    // 3 and 4 count once each although all three of their tiers are claimable.
    HoldPass(1, PassVar(7, {{0, 4}, {100, Bits({1, 2})}}));
    EXPECT_EQ(PassGatePort::Current()->HaveCanGetAward(1, 10), 4) << "tiers 2 and 3 bought";
}

TEST_F(UIBaseBattlePassMgrTest, TheViewBuildsOneEntryPerLevelAndReadsItsVariable) {
    // Key 0 is read back as the level, key 1 as the group and key 2 as the score; the last
    // argument is the expiry time.
    HoldPass(1, PassVar(1, {{0, 4}, {1, 3001}, {2, 420}, {100, Bits({1, 2})}}, 1767700000));
    UIBaseBattlePassData data(1);
    EXPECT_FALSE(data.IsValidData()) << "false while a variable is held";
    EXPECT_EQ(data.Level(), 4);
    EXPECT_EQ(data.Group(), 3001);
    EXPECT_EQ(data.Score(), 420);
    EXPECT_EQ(data.Expire_time(), 1767700000);
    EXPECT_TRUE(data.StateList.empty()) << "no levels before the dialog gives the count";

    // Setting the count builds the entries and works out their statuses from the variable held at
    // that moment.
    data.SetSumRewardLv(10);
    ASSERT_EQ(data.StateList.size(), 10u);
    EXPECT_TRUE(data.HaveCanGetAward());
    const struct {
        int32_t level;
        std::array<Status, 3> want;
    } cases[] = {{1, {R, L, L}}, {2, {R, L, L}}, {3, {S, L, L}}, {4, {S, L, L}}, {5, {U, L, L}}, {10, {U, L, L}}};
    for (const auto& c : cases) {
        const UIBaseBattlePassData::StateData* state = data.GetStateDatasByRewardLv(c.level);
        ASSERT_NE(state, nullptr) << c.level;
        EXPECT_EQ(state->status, c.want) << "level " << c.level;
    }
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // Reward levels start at 1, so with ten entries both 0 and 11 fall just outside the list.
    EXPECT_EQ(data.GetStateDatasByRewardLv(0), nullptr);
    EXPECT_EQ(data.GetStateDatasByRewardLv(11), nullptr);
    EXPECT_TRUE(log.Contains("no reward level 11"));

    // A newer variable is taken on refresh; the statuses wait for the next count.
    HoldPass(1, PassVar(1, {{0, 4}, {100, Bits({1, 2, 3, 4})}}));
    data.RefreshData();
    EXPECT_EQ(data.GetStateDatasByRewardLv(3)->status[0], S);
    // The count is the same as before, yet the call must still recompute; returning early on an
    // unchanged count would leave the old statuses in place.
    data.SetSumRewardLv(10);
    EXPECT_EQ(data.GetStateDatasByRewardLv(3)->status[0], R);
    // Levels 1 to 4 are claimed, 5 to 10 are not reached, and the other two tiers are locked, so
    // no status is Signed.
    EXPECT_FALSE(data.HaveCanGetAward()) << "all reached levels claimed";

    data.SetSumRewardLv(0);
    EXPECT_TRUE(data.StateList.empty());
    EXPECT_FALSE(data.HaveCanGetAward());
    for (int32_t level : {0, 1, 10}) {
        EXPECT_EQ(data.GetStateDatasByRewardLv(level), nullptr) << level;
    }
}

TEST_F(UIBaseBattlePassMgrTest, AViewOfAPassThePlayerLacksIsValidAsTheDialogReadsItAndLogsTheId) {
    ASSERT_TRUE(SetDebugSwitch(true));
    // The capture must exist before the view, because the missing pass is logged during
    // construction.
    eng::test::LogCapture log;
    UIBaseBattlePassData data(9);
    EXPECT_TRUE(log.Contains("no pass variable for pass 9"));
    EXPECT_TRUE(data.IsValidData()) << "true without a variable, as the dialog reads it";
    EXPECT_EQ(data.Level(), 0);
    EXPECT_EQ(data.Expire_time(), 0);
    data.SetSumRewardLv(3);
    // The number of entries follows the count given, even with no variable; each tier then reads
    // as not bought, hence Locked throughout.
    ASSERT_EQ(data.StateList.size(), 3u);
    EXPECT_EQ(data.StateList[0].status, (std::array<Status, 3>{L, L, L}));
    EXPECT_FALSE(data.HaveCanGetAward());
}

}  // namespace
}  // namespace wendle::test
