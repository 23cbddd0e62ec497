// The PvE chapter manager against the in-process local server: chapters and their levels from
// the login's variables and a later push, the look-ups, the PvE entries' red dots and the enemy
// player lists.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BattlePlayerListMgrPort.h"
#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/pve/ChapterData.h"
#include "battle/pve/ChapterLevelsData.h"
#include "config/tables/JCStageLevel.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "PveTables.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"

namespace wendle::test {
namespace {

using pve::FuncRow;
// The list tests count the sends of this command to tell a request that went out from one that did
// not.
constexpr const char* kListCmd = "game.getBattlePlayerList";

// 10005 on group 1, 10068 on group 2 (all passed), 10066 on the normal ladder 302.
const std::vector<FuncRow> kFunctions = {{10005, "1", ""}, {10068, "2", ""}, {10066, "302", "slgHuntingFree"}};

// Every test starts logged in, with the stage tables and function rows set and the manager fed
// from the login. The server's answers are scripted in pve.json and are used up turn by turn, so
// the tests that send requests depend on how many they send and in what order.
class BattlePlayerListMgrServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tables and function rows come before the login, because the manager builds its chapters
        // and dots from them once the login's variables arrive.
        pve::AddAllTables();
        pve::SetFunctions(kFunctions);
        ASSERT_TRUE(net.Start("pve.json"));
        // The manager is plugged in before the login so that it receives the login reply.
        net.Plug<BattlePlayerListMgr>();
        ASSERT_TRUE(net.LogIn());
        // Dropped turns time out sooner than the game's 5 s, so the tests wait less.
        GameConnector::Instance()->Settings().requestTimeOut = 1;
        mgr = BattlePlayerListMgr::Instance();
    }

    // Writes straight into the player's info without a server push, so a test that wants the dots
    // to follow calls UpdateRedDot itself.
    static void SetVar(const std::string& key, int value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, var);
    }

    // The chapter entries whose day dot was set, in order.
    template <class Tap>
    static std::vector<int32_t> DayDots(const Tap& tap) {
        std::vector<int32_t> ids;
        for (const auto& e : tap.template Of<CEvent::RedDotRefresh>()) {
            // The normal entry uses the same "base" key, so it is left out here; NormalDot reads
            // its count instead.
            if (e.redDotKey == "base" && e.funcID != BattlePlayerListMgr::kNormalPve) {
                ids.push_back(e.funcID);
            }
        }
        return ids;
    }

    static int32_t NormalDot() {
        return RedDotMgr::Instance()->GetCountFromType(BattlePlayerListMgr::kNormalPve, "base");
    }

    // The player ids of a type's list; {-1} without one.
    std::vector<int64_t> Ids(int type) const {
        // The {-1} keeps a missing list apart from an empty one, and a null member shows as 0.
        const auto list = mgr->GetMembers(type);
        if (!list) {
            return {-1};
        }
        std::vector<int64_t> ids;
        for (const auto& m : *list) {
            ids.push_back(m ? m->playerId : 0);
        }
        return ids;
    }

    // The harness is declared before the login helper that takes it, so it is built first and
    // destroyed last.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    BattlePlayerListMgr* mgr = nullptr;
};

TEST_F(BattlePlayerListMgrServerTest, ChaptersFollowTheLevelVariables) {
    EXPECT_EQ(mgr->GetAllChapter(1), (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(mgr->GetAllChapter(2), (std::vector<int32_t>{2001, 2002}));
    EXPECT_TRUE(mgr->GetAllChapter(9).empty());
    EXPECT_TRUE(mgr->GetGroutChapter(9).empty());
    EXPECT_EQ(mgr->GetGroutChapter(1).size(), 2u);

    const auto first = mgr->GetChapter(1, 1001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StageGroup, 301);
    EXPECT_EQ(first->LevelsCount(), 10);
    // The variable holds the level to play next: at 4, levels 1 to 3 are done, so Process is 3 and
    // the first open level is 4, found at index 3 of Levels().
    EXPECT_EQ(first->Process, 3) << "levels 1 to 3 are below the current level 4";
    EXPECT_EQ(first->GetUnCompleteLevels(), 4);
    EXPECT_EQ(first->chapterIndex(), 1);
    ASSERT_NE(first->Levels()[3]->StageCfg(), nullptr);
    EXPECT_EQ(first->Levels()[3]->StageCfg()->name, "stage_301_4");
    EXPECT_EQ(mgr->GetChapter(1, 9999), nullptr);
    EXPECT_EQ(mgr->GetChapter(9, 1001), nullptr);

    EXPECT_EQ(mgr->GetUnCompleteChapter(1), 1001);
    EXPECT_EQ(mgr->GetUnCompleteChapter(2), 2002) << "all complete: the last chapter";
    EXPECT_TRUE(mgr->GetChapter(2, 2001)->IsComplete());
    EXPECT_EQ(mgr->GetUnCompleteChapter(3), 3001) << "a chapter without levels is complete";
    // An unknown type gives 0, whereas a type with every chapter complete still names its last
    // one.
    EXPECT_EQ(mgr->GetUnCompleteChapter(9), 0);

    EXPECT_EQ(mgr->GetCurLevels(301), 4);
    EXPECT_EQ(mgr->GetCurLevels(999), 1) << "1 without the variable";
    SetVar("pve_lev_998_0", 0);
    EXPECT_EQ(mgr->GetCurLevels(998), 1) << "1 for a variable of 0";

    const std::vector<int32_t> totals = {mgr->GetMaxLevelsCount(1), mgr->GetMaxLevelsCount(2),
                                         mgr->GetMaxLevelsCount(3), mgr->GetMaxLevelsCount(9)};
    // Type 1 adds up to 12: ten levels in chapter 1001 and two in 1002. A type without levels and
    // an unknown type both give 0.
    EXPECT_EQ(totals, (std::vector<int32_t>{12, 4, 0, 0}));
    mgr->InitByLogin(nullptr);  // a second login in the same process
    // Chapters that piled up on a repeated login would turn the 12 into 24. The null reply is
    // accepted, and Process below still reads 3 from the variables already held.
    EXPECT_EQ(totals, (std::vector<int32_t>{mgr->GetMaxLevelsCount(1), mgr->GetMaxLevelsCount(2),
                                            mgr->GetMaxLevelsCount(3), mgr->GetMaxLevelsCount(9)}));
    EXPECT_EQ(mgr->GetChapter(1, 1001)->Process, 3);
}

TEST_F(BattlePlayerListMgrServerTest, AVariablePushMovesTheChaptersAndTheNormalDot) {
    ASSERT_EQ(NormalDot(), 1) << "two of three attempts used";
    // The chapter is fetched before the push and read again after it, so this also checks that
    // chapters are updated in place and not replaced by new objects.
    const auto first = mgr->GetChapter(1, 1001);
    bool swept = false;
    BattlePlayerMgr::Instance()->ReqSweepPve(301, [&swept](const std::shared_ptr<CSTcpMsg>&) { swept = true; });
    // Waits for both the callback and the new variable, since the reply and the push are separate
    // messages and either one alone would let the checks run too early.
    ASSERT_TRUE(net.Pump([&] { return swept && mgr->GetCurLevels(301) == 13; }));
    // Level 13 lies past the ladder's 12 rows, so chapter 1001 counts all of its ten levels and
    // 1002 is complete as well.
    EXPECT_EQ(first->Process, 10);
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(mgr->GetChapter(1, 1002)->IsComplete());
    EXPECT_EQ(mgr->GetUnCompleteChapter(1), 1002);
    EXPECT_EQ(NormalDot(), 0) << "all three attempts used";
}

TEST_F(BattlePlayerListMgrServerTest, StageRowLookUps) {
    EXPECT_EQ(mgr->GetPVEConfig(301).size(), 12u);
    EXPECT_TRUE(mgr->GetPVEConfig(999).empty());
    // Without a group the look-up gives an empty list, like an unknown group.
    EXPECT_TRUE(mgr->GetPVEConfig().empty());
    struct Case {
        int group;
        int level;
        int found;  // 0: none
    };
    // The ladder has levels 1 to 12. Anything outside finds no row, so 13 is not clamped to 12,
    // nor 0 and -2 to 1.
    for (const Case c : {Case{301, 1, 1}, Case{301, 12, 12}, Case{301, 13, 0}, Case{301, 99, 0}, Case{301, 0, 0},
                         Case{301, -2, 0}, Case{999, 1, 0}}) {
        const PVEStageData* row = mgr->GetPVEConfig(c.group, c.level);
        if (c.found == 0) {
            EXPECT_EQ(row, nullptr) << c.group << " level " << c.level;
        } else {
            ASSERT_NE(row, nullptr) << c.group << " level " << c.level;
            EXPECT_EQ(row->level, c.found);
        }
    }
}

// The entries are walked in order, 10005 then 10068. A locked entry, or one whose group names no
// chapters, is skipped and the walk goes on, while a passed group ends it: with 10005 on the
// passed group 2, the open 10068 gets no dot either.
TEST_F(BattlePlayerListMgrServerTest, TheChapterEntriesGetDayDotsUntilAPassedGroup) {
    using Tap = EventTap<CEvent::RedDotRefresh>;
    struct Case {
        const char* what;
        std::vector<FuncRow> functions;
        std::vector<int32_t> dots;
    };
    const Case cases[] = {
        {"the first open, the second passed", kFunctions, {10005}},
        {"the first passed stops the second", {{10005, "2", ""}, {10068, "1", ""}}, {}},
        {"the first locked", {{10005, "1", "", true}, {10068, "1", ""}}, {10068}},
        {"both open", {{10005, "1", ""}, {10068, "1", ""}}, {10005, 10068}},
        {"a group without chapters", {{10005, "9", ""}, {10068, "1", ""}}, {10068}},
        {"no group named", {{10005, "x", ""}, {10068, "1", ""}}, {10068}},
        {"neither exists", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pve::SetFunctions(c.functions);
        // A new tap for each case, made after the functions are set, so only the refreshes of this
        // case are counted.
        Tap tap;
        mgr->UpdateRedDot();
        EXPECT_EQ(DayDots(tap), c.dots);
    }
}

// The dot is a flag and not the number of attempts: it is 1 with two of three used and also 1 with
// none used, and drops to 0 at three. The function's param names the attempts field, and a param
// that is empty, unknown or has too few elements gives 0.
TEST_F(BattlePlayerListMgrServerTest, TheNormalDotCountsTheAttemptsLeft) {
    struct Case {
        const char* what;
        FuncRow function;
        int used;
        int level;  // the ladder's variable; 0: none
        int dot;
    };
    // Ladder 302 has two stages here, so a variable of 2 is still open and 3 means passed, which
    // hides the dot even with all attempts left.
    const Case cases[] = {
        {"two of three used", {10066, "302", "slgHuntingFree"}, 2, 0, 1},
        {"three of three used", {10066, "302", "slgHuntingFree"}, 3, 0, 0},
        {"without a param", {10066, "302", ""}, 0, 0, 0},
        {"a field of one element", {10066, "302", "herotalentunlocklv"}, 0, 0, 0},
        {"an unknown field", {10066, "302", "no_such_field"}, 0, 0, 0},
        {"the ladder passed", {10066, "302", "slgHuntingFree"}, 0, 3, 0},
        {"at its last stage", {10066, "302", "slgHuntingFree"}, 0, 2, 1},
        {"the entry locked", {10066, "302", "slgHuntingFree", true}, 0, 0, 0},
        {"a ladder without rows", {10066, "999", "slgHuntingFree"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pve::SetFunctions({c.function});
        SetVar("arena_times_" + c.function.openparam, c.used);
        if (c.level == 0) {
            // Removing the variable stops a level set by an earlier case from leaking in; the
            // locked case, for one, follows a case that set 2.
            SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar("pve_lev_302_0");
        } else {
            SetVar("pve_lev_302_0", c.level);
        }
        // Starts from a count of 7 that no case expects, so a result of 0 shows that the update
        // wrote it.
        RedDotMgr::Instance()->UpdateRedDotInfo(BattlePlayerListMgr::kNormalPve, "base", 7);
        mgr->UpdateRedDot();
        EXPECT_EQ(NormalDot(), c.dot);
    }
}

TEST_F(BattlePlayerListMgrServerTest, TheUnlockedChapterEntry) {
    BattlePlayerListMgr::InstallPort();
    struct Case {
        const char* what;
        std::vector<FuncRow> functions;
        int32_t entry;
    };
    // The first unlocked entry wins, and 10005 is also the answer when neither is unlocked or
    // exists. Whether the group is passed plays no part: 10068 is returned on the passed group 2.
    const Case cases[] = {
        {"both unlocked", kFunctions, 10005},
        {"only the second", {{10005, "1", "", true}, {10068, "2", ""}}, 10068},
        {"neither unlocked", {{10005, "1", "", true}, {10068, "2", "", true}}, 10005},
        {"neither exists", {}, 10005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pve::SetFunctions(c.functions);
        EXPECT_EQ(mgr->GetUnlockPvE(), c.entry);
        // The port has to give the same answer as the manager, since it is the way other code
        // reaches it.
        EXPECT_EQ(BattlePlayerListMgrPort::Current()->GetUnlockPvE(), c.entry);
    }
    // Takes the port out again so that it does not carry over into later tests.
    BattlePlayerListMgrPort::Install(nullptr);
}

TEST_F(BattlePlayerListMgrServerTest, EnemyListsAreReplacedPerTypeAndDroppedOnRefusal) {
    using Tap = EventTap<CMessageEvent::MsgEventBattlePlayList>;
    struct Turn {
        const char* what;  // the server's turn
        int asked;
        size_t events;  // the manager's own and the connection's broadcast
        std::vector<int64_t> t20002, t20006, t1, t20003;
        const char* logged;  // the manager's error line; null: none
    };
    // The rows are one running story: each starts from the lists the previous one left, so they
    // cannot be reordered or run alone. Two events mean that the manager announced the turn as
    // well as the connection; the refusal with code 7 and the time-out bring only the broadcast.
    const Turn turns[] = {
        {"code 0 for 20002", 20002, 2, {71, 72}, {-1}, {-1}, {-1}, nullptr},
        {"code 0 for 20006", 20006, 2, {71, 72}, {73}, {-1}, {-1}, nullptr},
        {"code 0 for 1", 1, 2, {71, 72}, {73}, {74}, {-1}, nullptr},
        {"code 0 without members", 20003, 2, {71, 72}, {73}, {74}, {-1}, nullptr},
        {"1006 for 20002, asked for 20006", 20006, 2, {-1}, {-1}, {74}, {-1}, nullptr},
        {"code 7", 20007, 1, {-1}, {-1}, {74}, {-1}, "failed with code 7"},
        {"a time-out of 20006", 20006, 1, {-1}, {-1}, {74}, {-1}, "battle type 20006 timed out"},
    };
    size_t sent = 0;
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.what);
        Tap tap;
        eng::test::LogCapture log;
        mgr->RequseGetBattlePlayerList(t.asked);
        // The connection's broadcast comes last.
        ASSERT_TRUE(net.Pump([&] { return tap.Count<CMessageEvent::MsgEventBattlePlayList>() >= t.events; }));
        // The pump stops once the expected number is reached; the exact comparison then catches
        // one event too many.
        EXPECT_EQ(tap.Count<CMessageEvent::MsgEventBattlePlayList>(), t.events);
        EXPECT_EQ(net.Sent(kListCmd), ++sent);
        EXPECT_EQ(Ids(20002), t.t20002);
        EXPECT_EQ(Ids(20006), t.t20006);
        EXPECT_EQ(Ids(1), t.t1) << "no reply touches type 1 but its own";
        EXPECT_EQ(Ids(20003), t.t20003);
        if (t.logged) {
            EXPECT_TRUE(log.Contains(t.logged));
        } else {
            EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
        }
    }
}

TEST_F(BattlePlayerListMgrServerTest, ARepeatedRequestDropsTheListAndIsSent) {
    mgr->RequseGetBattlePlayerList(20002);
    ASSERT_TRUE(net.Pump([&] { return mgr->GetMembers(20002) != nullptr; }));
    mgr->RequseGetBattlePlayerList(20002);
    // Checked before any pumping, so the missing list comes from the request itself and not from a
    // reply.
    EXPECT_EQ(mgr->GetMembers(20002), nullptr) << "no list while the request is out";
    mgr->RequseGetBattlePlayerList(20006);  // sent beside the waiting one
    // The server answers by its script and not by what was asked: the second turn is the reply for
    // 20006 and the third the reply for type 1. The manager files each under the type in the
    // reply, so a list for type 1 marks the end although it was never requested.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kListCmd) == 3u && mgr->GetMembers(1) != nullptr; }));
    EXPECT_EQ(Ids(20006), std::vector<int64_t>{73});
    mgr->Uninitialize();
    EXPECT_EQ(mgr->GetMembers(1), nullptr) << "the lists go with the manager's clean-up";
}

}  // namespace
}  // namespace wendle::test
