// The badge store's checks that ask elsewhere: the defence log (through the battle manager's port, throttled), the
// login battle pass and the military rank (through the VIP manager's port); and the game flow's badge port reaching
// them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BattleMgrPort.h"
#include "app/ports/RedDotPort.h"
#include "engine/app/LocalSettings.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeVipMgr.h"
#include "util/time/OperateCD.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

/// Records the battle-log requests and keeps their callbacks for the test to answer.
class Battles final : public BattleMgrPort {
public:
    // One request as it was made. The callback is kept so that a test can answer it when it likes,
    // and more than once with different replies.
    struct Asked {
        int32_t group, type;
        CSTcpMsg::Callback callback;
    };
    std::vector<Asked> asked;
    // Nothing is answered here: a request stays open until the test calls the stored callback, so
    // the count of requests and the handling of replies can be checked apart.
    void RequseGetBattleLogHandler(int32_t group, int32_t type, CSTcpMsg::Callback callback) override {
        asked.push_back({group, type, std::move(callback)});
    }
};

class RedDotMgrChecksTest : public ::testing::Test {
protected:
    // The throttle entry goes first, so that a request made by an earlier test cannot swallow the
    // first one here. The player record is shared with the self player, so variables a test puts
    // into `player` are what the store reads.
    RedDotMgrChecksTest() {
        BattleMgrPort::Install(battles);
        OperateCD::RemoveOperate("__Battle__Log__Handler");
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        mgr = RedDotMgr::Instance();
    }
    // Runs before the members are destroyed, so the ports are put back to their defaults and the
    // throttle entry is cleared while the harness still stands.
    ~RedDotMgrChecksTest() override {
        BattleMgrPort::Install(nullptr);
        RedDotPort::Install(nullptr);
        OperateCD::RemoveOperate("__Battle__Log__Handler");
    }
    /// A reply with code `code` holding logs created at `times`.
    static std::shared_ptr<CSTcpMsg> Logs(int32_t code, const std::vector<int64_t>& times) {
        auto rsp = std::make_shared<MsgRspGetBattleLogHandler>();
        rsp->code = code;
        rsp->data = std::make_shared<MsgRspGetBattleLogHandler_Data>();
        for (int64_t t : times) {
            auto log = std::make_shared<CJsonBattleLog>();
            log->created_at = t;
            rsp->data->battle_logs.push_back(log);
        }
        // Every reply ends in a null log, so each count taken from it also shows that null entries
        // are skipped.
        rsp->data->battle_logs.push_back(nullptr);
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        return msg;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<Battles> battles = std::make_shared<Battles>();
    std::shared_ptr<CJsonPlayer> player;
    RedDotMgr* mgr = nullptr;
};

TEST_F(RedDotMgrChecksTest, TheDefenceLogAsksOnceInTwoSecondsAndCountsLogsAfterTheClick) {
    Utility::SetServerTime(1000);
    // The click is stamped with the server time of 1000; the logs below are measured against that
    // moment.
    mgr->ClickRedDot(RedDotMgr::kDefenseLogFunc);
    mgr->CheckDefenseLog();
    mgr->CheckDefenseLog();
    ASSERT_EQ(battles->asked.size(), 1u) << "the second check within 2 s sends nothing";
    EXPECT_EQ(battles->asked[0].group, 1);
    EXPECT_EQ(battles->asked[0].type, 0);

    // Only logs created strictly after the click count: 999 and 1000 do not, 1001 and 5000 do,
    // which gives 2. A log later than the present server time counts as well.
    battles->asked[0].callback(Logs(0, {999, 1000, 1001, 5000}));
    EXPECT_EQ(mgr->GetCountFromType(RedDotMgr::kDefenseLogFunc, "base"), 2);
    // A failed or missing reply changes nothing.
    battles->asked[0].callback(Logs(5, {2000, 3000, 4000}));
    battles->asked[0].callback(nullptr);
    // The failed reply carried three logs newer than the click, so a count of 3 here would mean
    // that its data was read in spite of its code.
    EXPECT_EQ(mgr->GetCountFromType(RedDotMgr::kDefenseLogFunc, "base"), 2);
}

TEST_F(RedDotMgrChecksTest, TheLoginPassCountsTodaysRewardAndOneWaitingStage) {
    struct Case {
        const char* what;
        bool takenToday;
        std::vector<int32_t> stages;
        int32_t count;
    };
    // The reward not yet taken today adds 1, and stages with the value 1 add 1 together however
    // many there are; the values 0 and 2 add nothing. So "both" is 1 + 1 = 2.
    const Case cases[] = {
        {"nothing taken, no stage", false, {}, 1},
        {"taken, no stage waiting", true, {0, 2}, 0},
        {"taken, two stages waiting count once", true, {1, 1}, 1},
        {"both", false, {2, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelfPlayerInfo& self = *SelfPlayerInfo::Instance();
        // Without this the mark that the second and third cases set for today would still hold in
        // the fourth, which needs the reward untaken.
        eng::LocalSettings::Get().DeleteAll();
        if (c.takenToday) {
            self.SetTodayDone(EDayOnceTimesType::LoginBP);
        }
        auto var = std::make_shared<CJsonVar>();
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        for (size_t i = 0; i < c.stages.size(); ++i) {
            var->values->InsertOrAssign(static_cast<int32_t>(i), c.stages[i]);
        }
        // Replaces the variable of the case before, so the stages do not pile up.
        player->time_vars.InsertOrAssign("pass_progress", var);
        RedDotMgr::InstallPort();
        RedDotPort::Current()->UpdateLoginBPRed();
        EXPECT_EQ(mgr->GetCountFromType(RedDotMgr::kLoginBPFunc, ""), c.count);
    }
}

TEST_F(RedDotMgrChecksTest, TheBadgePortReachesTheDefenceLog) {
    // Nothing has been installed in this test yet, so the call lands in the default port and must
    // be harmless.
    RedDotPort::Current()->CheckDefenseLog();
    EXPECT_TRUE(battles->asked.empty()) << "the default port asks nothing";
    RedDotMgr::InstallPort();
    RedDotPort::Current()->CheckDefenseLog();
    EXPECT_EQ(battles->asked.size(), 1u);
}

/// Answers the pass questions from its fields and records the level asked.
class Passes final : public PassGatePort {
public:
    // The asked values start at -1, which neither the type nor the level expected below can be
    // mistaken for.
    int32_t ready = 0, askedType = -1, askedLevel = -1;
    bool operationReady = false;
    int32_t HaveCanGetAward(int32_t type, int32_t maxLevel) override {
        askedType = type;
        askedLevel = maxLevel;
        return ready;
    }
    // Ten times the group, so the level passed on reveals which group was looked up.
    int32_t MaxLevel(int32_t group) override { return group * 10; }
    bool OperationPassHaveCanGetAward() override { return operationReady; }
};

TEST_F(RedDotMgrChecksTest, ThePassChecksReadTheCachedCopysVariablesAndWriteNothing) {
    auto passes = std::make_shared<Passes>();
    PassGatePort::Install(passes);
    // Both answers are set to "ready" before any variable exists, so the zeros below can only come
    // from the missing variables.
    passes->ready = 3;
    passes->operationReady = true;
    // The checks read this cached copy and not the fixture's `player`, which is why it gets a
    // record of its own.
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    cache.PlayerData = std::make_shared<CJsonPlayer>();
    EXPECT_EQ(mgr->CheckBPCampaignRedDot(), 0) << "no pass_1";
    EXPECT_EQ(mgr->CheckOperationPassRedDot(), 0) << "no pass_2";

    auto pass1 = std::make_shared<CJsonVar>();
    pass1->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    // The value under key 1 is the group: 4 here, for which the port gives 4 * 10 = 40 as the top
    // level.
    pass1->values->InsertOrAssign(1, 4);
    cache.PlayerData->time_vars.InsertOrAssign("pass_1", pass1);
    // This variable has no values at all; its presence is enough for the port to be asked.
    cache.PlayerData->time_vars.InsertOrAssign("pass_2", std::make_shared<CJsonVar>());
    EXPECT_EQ(mgr->CheckBPCampaignRedDot(), 3);
    EXPECT_EQ(passes->askedType, 1);
    EXPECT_EQ(passes->askedLevel, 40) << "the top level of the variable's group";
    EXPECT_EQ(mgr->CheckOperationPassRedDot(), 1);
    passes->operationReady = false;
    EXPECT_EQ(mgr->CheckOperationPassRedDot(), 0);
    // The cached copy belongs to a singleton, so the record is taken out again before the next
    // test.
    cache.PlayerData.reset();
    PassGatePort::Install(nullptr);
}

TEST_F(RedDotMgrChecksTest, TheMilitaryRankBadgeCountsTheDailyClaimsTheVipPortAnswers) {
    struct Case {
        bool dailyExp;
        int32_t dailyAward;
        int32_t count;
    };
    // An open experience claim adds 1 and an award of exactly 0 adds 1; the awards -1 and 1 add
    // nothing. Each check rewrites the count, so the last case falls from 2 to 1.
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
    for (const Case& c :
         {Case{false, -1, 0}, Case{true, -1, 1}, Case{false, 0, 1}, Case{true, 0, 2}, Case{true, 1, 1}}) {
        vip->dailyExp = c.dailyExp;
        vip->dailyAward = c.dailyAward;
        mgr->CheckVIPDot();
        EXPECT_EQ(mgr->GetCountFromType(10048, "base"), c.count) << c.dailyExp << " " << c.dailyAward;
    }
    // The last case left a count of 1, so reading 0 afterwards shows that the check overwrites the
    // old badge even when there is nothing to claim.
    VipMgrPort::Install(nullptr);
    mgr->CheckVIPDot();
    EXPECT_EQ(mgr->GetCountFromType(10048, "base"), 0) << "the default port is a player without VIP data";
}

}  // namespace
}  // namespace wendle::test
