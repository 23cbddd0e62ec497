// The cross-server PvP pass: tiers from the first level row, the lines and derived values, the
// claimable items in line and tier order, updates only on a change, the activity's pass red dot
// and the pass port's answer.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/OperationYRPassMgr.h"
#include "activities/SSPvPMgr.h"
#include "activities/UIBaseBattlePassMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "PassFixtures.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Status = UIBaseBattlePassData::AwardStatus;
using Statuses = std::array<Status, 3>;
// Builds a small level table and a sell table, puts a pass variable into the player copy and
// checks what the pass manager derives from it. The variable reaches the manager in two ways: it
// is already held when the manager is first asked for, or it is stored later and announced by
// PlayerVarUpdateEnd. Tables and ports have to be in place before the manager is first used. The
// update event's count and the address of the lines tell a rebuild from an update in place and
// from no work.
constexpr Status U = Status::Unsigned;
constexpr Status S = Status::Signed;
constexpr Status R = Status::Rewarded;

// Sell 301 belongs to group 20010 and must be filtered out, which leaves two sells for the
// manager.
constexpr const char* kSells = R"({"battle_pass_sell":{)"
                               R"("401":{"id":401,"type":2,"group":20009,"Lev":1,"givepoint":50},)"
                               R"("402":{"id":402,"type":2,"group":20009,"Lev":2,"givepoint":80},)"
                               R"("301":{"id":301,"type":20010,"group":20010,"Lev":1}}})";

/// Group 20009: levels 1 to 5, the first row with two tiers and the others with three; a row of
/// another group between them.
std::string Table() {
    std::vector<PassRow> rows = PassLevels(20009, 901, 1, 5);
    // The tier count comes from the first row. With two tiers there and three in the others, the
    // third position stays Unsigned on every line.
    rows.front().tiers = 2;
    // The group's rows are split over the keys "1" and "2", so the manager has to gather them from
    // both lists and skip the foreign row 100 between them.
    return PassTableJson({{rows[0], rows[1], {100, 20010, 1, 100, 3}}, {rows[2], rows[3], rows[4]}});
}

/// The PvP activity's function exists, so its red dots are computed.
class PvPFunction final : public FunctionMgrPort {
public:
    std::optional<int32_t> GetBaseFuncID(int32_t funcID) override {
        return funcID == SSPvPMgr::kFuncId ? std::optional<int32_t>(0) : std::nullopt;
    }
};

class OperationYRPassMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Registered<JCCampaignBattlePass>(Table()));
        ASSERT_TRUE(Registered<JCJudianZhanBattlePassSell>(kSells));
        // Without a base function for the PvP activity its PASS dot would not be computed, and the
        // dot checks could not reach 1.
        FunctionMgrPort::Install(std::make_shared<PvPFunction>());
        UIBaseBattlePassMgr::InstallPort();
    }
    void TearDown() override {
        FunctionMgrPort::Install(nullptr);
        PassGatePort::Install(nullptr);
    }
    static std::vector<Statuses> Lines(const OperationYRPassMgr& mgr) {
        std::vector<Statuses> out;
        for (const OperationYRPassDataItemInfo& line : mgr.OperationYRPassDataItemInfoList()) {
            out.push_back(line.statusList);
        }
        return out;
    }
    static int32_t PassDot() { return RedDotMgr::Instance()->GetCountFromType(SSPvPMgr::kFuncId, "PASS"); }

    eng::test::EngineHarness h;
};

// Level 4 with 450 points, tiers 1 and 2 bought, levels 1 and 2 of both claimed.
TEST_F(OperationYRPassMgrTest, TheFirstRowsTiersAreShownAndLevels3And4GiveFourItemsInLineThenTierOrder) {
    // 7 has the bits of three tiers set, 0 holds the level and 2 the points. 100 and 200 hold the
    // claim bits of tiers 1 and 2, here 0b110 for levels 1 and 2. The variable must be held before
    // Instance() makes the manager, as the event count of 1 depends on it.
    HoldPass(OperationYRPassMgr::passType, PassVar(7, {{0, 4}, {2, 450}, {100, Bits({1, 2})}, {200, Bits({1, 2})}}));
    EventTap<CEvent::UpdateUIOperationYRPass> tap;
    OperationYRPassMgr& mgr = *OperationYRPassMgr::Instance();
    EXPECT_EQ(tap.Size(), 1u) << "made with its variable: derived at once";
    EXPECT_EQ(mgr.PassVarName(), "pass_2");
    ASSERT_EQ(mgr.Cfgs.size(), 5u) << "only group 20009";
    EXPECT_EQ(mgr.CfgSells.size(), 2u);
    EXPECT_EQ(mgr.isBuyList(), (std::vector<bool>{true, true})) << "the first row has two tiers";
    EXPECT_EQ(Lines(mgr), (std::vector<Statuses>{{R, R, U}, {R, R, U}, {S, S, U}, {S, S, U}, {U, U, U}}))
        << "tier 3 is bought, yet the third position stays Unsigned";
    EXPECT_EQ(mgr.curLV(), 4);
    EXPECT_EQ(mgr.curAllScore(), 450);
    // Level 4 starts at 400 and level 5 at 500, so 450 points show as 50 out of 100.
    EXPECT_EQ(mgr.curShowScore(), 50);
    EXPECT_EQ(mgr.showMaxScore(), 100);
    ASSERT_NE(mgr.GetDataPassByLv(), nullptr);
    EXPECT_EQ(mgr.GetDataPassByLv()->level, 5);
    EXPECT_EQ(mgr.GetCurSocre(), 400);
    EXPECT_EQ(mgr.GetCurShowSocre(), 50);

    std::vector<int32_t> ids;
    for (const JCItemData& item : mgr.GetJCItemDatas()) {
        ids.push_back(item.id);
    }
    // Ids are level x 10 + tier, so this order is level 3 with both tiers, then level 4. The 9999
    // items that come second in each list must not appear.
    EXPECT_EQ(ids, (std::vector<int32_t>{31, 32, 41, 42})) << "each the first item of its tier";
    int32_t level = 0;
    EXPECT_TRUE(mgr.HaveCanGetAward(level));
    // The lowest claimable level is handed back, not the level reached.
    EXPECT_EQ(level, 3);
    ASSERT_NE(mgr.GetPassSellDataByLev(2), nullptr);
    EXPECT_EQ(mgr.GetPassSellDataByLev(2)->id, 402);
    EXPECT_EQ(mgr.GetPassSellDataByLev(3), nullptr);
}

TEST_F(OperationYRPassMgrTest, OnlyAChangedVariableRederivesAndEveryChangeRecomputesThePassDot) {
    EventTap<CEvent::UpdateUIOperationYRPass> tap;
    OperationYRPassMgr& mgr = *OperationYRPassMgr::Instance();
    EXPECT_EQ(mgr.timeVar, nullptr) << "no variable yet";
    EXPECT_TRUE(mgr.OperationYRPassDataItemInfoList().empty());
    int32_t level = 0;
    EXPECT_FALSE(mgr.HaveCanGetAward(level));
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_FALSE(PassGatePort::Current()->OperationPassHaveCanGetAward());

    // Level 2 with tier 1 alone bought and nothing claimed: two rewards wait, yet the dot below is
    // 1, a flag and not a count.
    auto stored = PassVar(1, {{0, 2}});
    HoldPass(OperationYRPassMgr::passType, stored);
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd());
    EXPECT_EQ(tap.Size(), 1u);
    EXPECT_EQ(mgr.timeVar->values, stored->values) << "the copy shares the map";
    EXPECT_EQ(PassDot(), 1);
    EXPECT_TRUE(PassGatePort::Current()->OperationPassHaveCanGetAward());
    // The address of the first line is kept to show later that the vector was neither rebuilt nor
    // moved.
    const OperationYRPassDataItemInfo* first = mgr.OperationYRPassDataItemInfoList().data();

    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd());
    EXPECT_EQ(tap.Size(), 1u) << "unchanged: no event";
    EXPECT_EQ(mgr.OperationYRPassDataItemInfoList().data(), first) << "the lines are not rebuilt";

    // A new variable is stored instead of editing the old one: the manager shares the old map, so
    // an edit there would change both sides of the comparison.
    HoldPass(OperationYRPassMgr::passType, PassVar(1, {{0, 2}, {100, Bits({1, 2})}}));
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd());
    EXPECT_EQ(tap.Size(), 2u);
    EXPECT_EQ(mgr.OperationYRPassDataItemInfoList().data(), first) << "updated in place";
    // Index 1 is level 2: tier 1 is claimed, tier 2 is reached but not bought, and the third
    // position is beyond the two tiers shown.
    EXPECT_EQ(mgr.OperationYRPassDataItemInfoList()[1].statusList, (Statuses{R, Status::Locked, U}));
    EXPECT_EQ(PassDot(), 0) << "all claimed";
    EXPECT_FALSE(PassGatePort::Current()->OperationPassHaveCanGetAward());
    EXPECT_TRUE(mgr.GetJCItemDatas().empty());
}

}  // namespace
}  // namespace wendle::test
