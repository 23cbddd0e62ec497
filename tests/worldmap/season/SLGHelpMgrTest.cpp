// Season phases from the schedule: strict windows, the unlocked area, the next system-city and
// king-city phases with their fall-back, a closed season, broken schedules and the system-city look-ups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AlliancePort.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using State = SLGHelpMgr::SlgState;

// Minutes from the season start: battle 60-180, declaration and preparation both from 200 (a tie),
// system battle 300-360, king preparation 400-410, the show row under key 4 at 5000; one unlock row.
constexpr const char* kSchedule = R"({"slg_time":{"1":{
  "1":{"id":1,"group":1,"type":2,"open_time":[[60,120]]},
  "2":{"id":2,"group":1,"type":8,"open_time":[[0,2],[1440,3],[2880,5]]},
  "4":{"id":4,"group":1,"type":4,"open_time":[[5000,10]]},
  "5":{"id":5,"group":1,"type":7,"open_time":[[300,60]]},
  "7":{"id":7,"group":1,"type":5,"open_time":[[200,30]]},
  "8":{"id":8,"group":1,"type":9,"open_time":[[200,30]]},
  "9":{"id":9,"group":1,"type":10,"open_time":[[400,10]]}}}})";

constexpr const char* kCities = R"({"slg_sys_city":{
  "11":{"id":11,"type":1,"lv":2,"coords":[3,4]},
  "12":{"id":12,"type":2,"lv":4,"coords":[250,250]},
  "13":{"id":13,"type":1,"lv":1,"coords":[3,4]}}})";

class SLGHelpMgrTest : public WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        Load(kSchedule);
    }
    /// Replaces the schedule; the manager is made afresh so it fetches it.
    void Load(const std::string& schedule) {
        SLGHelpMgr::DestroyInstance();
        JCManager::Instance()->ClearAllConfig();
        AddTable<JCSlgTime>(schedule);
        AddTable<JCSlgSystemCity>(kCities);
        mgr = SLGHelpMgr::Instance();
    }
    static void At(int64_t secondsFromStart) { Utility::SetServerTime(kSeasonStart + secondsFromStart); }
    std::vector<State> Now() {
        const auto states = mgr->GetCurTimeState();
        return {states.begin(), states.end()};
    }
    SLGHelpMgr* mgr = nullptr;
};

TEST_F(SLGHelpMgrTest, APhaseRunsStrictlyInsideItsWindow) {
    struct Case {
        int64_t at;
        bool running;
    };
    for (const Case& c : {Case{3600, false}, Case{3601, true}, Case{10799, true}, Case{10800, false}}) {
        At(c.at);
        EXPECT_EQ(Now(), c.running ? std::vector<State>{State::battle} : std::vector<State>{}) << c.at;
        EXPECT_EQ(mgr->GetStateEndTime(State::battle), c.running ? kSeasonStart + 10800 : 0) << c.at;
    }
    EXPECT_EQ(mgr->GetStateEndTime(State::truce), 0);
}

TEST_F(SLGHelpMgrTest, SeveralPhasesRunAtOnceButTheUnlockRowIsNeverListed) {
    At(200 * 60 + 1);  // the unlock row's first number lies in the past, and both tied phases run
    EXPECT_EQ(Now(), (std::vector<State>{State::sysDeclare, State::sysPrepare}));
    EXPECT_FALSE(mgr->InSysNoneState());
    EXPECT_TRUE(mgr->InKingNoneState());
}

TEST_F(SLGHelpMgrTest, AnAnswerHeldByACallerStaysWhenTheNextCallAnswersOtherwise) {
    At(3601);
    const auto held = mgr->GetCurTimeState();
    At(0);
    EXPECT_TRUE(mgr->GetCurTimeState().empty());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], State::battle);
}

TEST_F(SLGHelpMgrTest, TheUnlockedAreaIsTheLastPassedStepOfTheLargestRow) {
    struct Case {
        int64_t at;
        int32_t area;
    };
    for (const Case& c :
         {Case{-100, 1}, Case{0, 1}, Case{1, 2}, Case{1440 * 60, 2}, Case{1440 * 60 + 1, 3}, Case{2880 * 60 + 1, 5}}) {
        At(c.at);
        EXPECT_EQ(mgr->GetUnlockArea(), c.area) << c.at;
    }
    Load(R"({"slg_time":{"1":{"2":{"id":2,"group":1,"type":8,"open_time":[[0,2],[1440,3]]},
                              "3":{"id":3,"group":1,"type":8,"open_time":[[10,4]]}}}})");
    At(11 * 60);
    EXPECT_EQ(mgr->GetUnlockArea(), 4);
    At(1441 * 60);
    EXPECT_EQ(mgr->GetUnlockArea(), 4);  // the larger row wins, not the later step
}

TEST_F(SLGHelpMgrTest, TheNextSystemCityPhaseIsTheSoonestAndAFirstRowWinsATie) {
    int64_t seconds = 0;
    At(10);
    EXPECT_EQ(mgr->GetTruceNextState(seconds), State::sysDeclare);  // tied with the preparation row after it
    EXPECT_EQ(seconds, 200 * 60 - 10);
    At(230 * 60);
    EXPECT_EQ(mgr->GetTruceNextState(seconds), State::sysBattle);
    EXPECT_EQ(seconds, 70 * 60);
    At(300 * 60 + 1);  // the system battle runs: no next phase
    EXPECT_EQ(mgr->GetTruceNextState(seconds), State::none);
    EXPECT_EQ(seconds, -1);
    At(400 * 60);  // no system-city window lies ahead: the show row's comes next
    EXPECT_EQ(mgr->GetTruceNextState(seconds), State::show);
    EXPECT_EQ(seconds, 4600 * 60);
    At(6000 * 60);
    EXPECT_EQ(mgr->GetTruceNextState(seconds), State::none);
    EXPECT_EQ(seconds, -1);
}

TEST_F(SLGHelpMgrTest, TheKingCityPhasesHaveTheirOwnNextPhaseAndBossTest) {
    int64_t seconds = 0;
    At(10);
    EXPECT_EQ(mgr->GetKingTruceNextState(seconds), State::kingPrepare);
    EXPECT_EQ(seconds, 400 * 60 - 10);
    EXPECT_FALSE(mgr->IsBossSysNoneState());
    At(400 * 60 + 1);
    EXPECT_TRUE(mgr->IsBossSysNoneState());
    EXPECT_FALSE(mgr->InKingNoneState());
    EXPECT_EQ(mgr->GetKingTruceNextState(seconds), State::none);
    EXPECT_EQ(seconds, -1);
}

TEST_F(SLGHelpMgrTest, AClosedOrMissingSeasonRunsNothing) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "closed");
        activities->open = false;
        if (missing) {
            activities->season.reset();
        }
        At(3601);
        EXPECT_FALSE(mgr->IsSLGOpen());
        EXPECT_TRUE(Now().empty());
        EXPECT_EQ(mgr->GetStateEndTime(State::battle), 0);
        int64_t seconds = 0;
        EXPECT_EQ(mgr->GetTruceNextState(seconds), State::none);
        EXPECT_EQ(seconds, -1);
        seconds = 0;
        EXPECT_EQ(mgr->GetKingTruceNextState(seconds), State::none);
        EXPECT_EQ(seconds, -1);
        At(3000 * 60);
        EXPECT_EQ(mgr->GetUnlockArea(), 1);
    }
}

TEST_F(SLGHelpMgrTest, ABrokenScheduleAnswersNoneInsteadOfFailing) {
    int64_t seconds = 0;
    Load(R"({"slg_time":{"2":{"1":{"id":1,"group":2,"type":2,"open_time":[[60,120]]}}}})");  // no group 1
    At(3601);
    EXPECT_TRUE(Now().empty());
    EXPECT_EQ(mgr->GetTruceNextState(seconds), State::none);
    EXPECT_EQ(seconds, -1);
    EXPECT_EQ(mgr->GetUnlockArea(), 1);
    // No show row while the fall-back needs it, and a cut-short pair that opens no window.
    Load(R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":2,"open_time":[[60]]}}}})");
    EXPECT_TRUE(Now().empty());
    EXPECT_EQ(mgr->GetKingTruceNextState(seconds), State::none);
    EXPECT_EQ(seconds, -1);
}

TEST_F(SLGHelpMgrTest, SystemCitiesAreFoundByIdAndByPosition) {
    SlgMapTileMgr::Instance()->SetTilemap(PaintMap());
    EXPECT_EQ(mgr->GetAllSysCfgs().size(), 3u);
    const auto ordinary = mgr->GetSysCfgs();
    ASSERT_EQ(ordinary.size(), 2u);
    EXPECT_EQ(ordinary[0]->id, 11);
    EXPECT_EQ(ordinary[1]->id, 13);
    ASSERT_NE(mgr->GetSysCfg(12), nullptr);
    EXPECT_EQ(mgr->GetSysCfg(12)->lv, 4);
    EXPECT_EQ(mgr->GetSysCfg(99), nullptr);
    ASSERT_NE(mgr->GetSysCfgByPos(4 * 500 + 3), nullptr);
    EXPECT_EQ(mgr->GetSysCfgByPos(4 * 500 + 3)->id, 11);  // the first row on the cell
    EXPECT_TRUE(mgr->IsSysCityByPos(125'250));
    EXPECT_FALSE(mgr->IsSysCityByPos(0));
}

TEST_F(SLGHelpMgrTest, IconsGoByLevel) {
    struct Case {
        int32_t lv;
        const char* icon;
    };
    for (const Case& c : {Case{0, "slg_cz1.png"}, Case{1, "slg_cz1.png"}, Case{2, "slg_cz2.png"},
                          Case{3, "slg_cz2.png"}, Case{4, "slg_cz3.png"}, Case{5, "slg_cz1.png"}}) {
        EXPECT_EQ(SLGHelpMgr::Icon(c.lv), c.icon) << c.lv;
    }
}

class LeaderIs : public AlliancePort {
public:
    explicit LeaderIs(int64_t id) : id_(id) {}
    int64_t GetR5MemberPlayerId() override { return id_; }

private:
    int64_t id_;
};

TEST_F(SLGHelpMgrTest, OnlyTheAlliancesLeaderManagesItsCities) {
    EXPECT_FALSE(SLGHelpMgr::IsManager());
    AlliancePort::Install(std::make_shared<LeaderIs>(kPlayerId + 1));
    EXPECT_FALSE(SLGHelpMgr::IsManager());
    AlliancePort::Install(std::make_shared<LeaderIs>(kPlayerId));
    EXPECT_TRUE(SLGHelpMgr::IsManager());
    AlliancePort::Install(nullptr);
}

TEST_F(SLGHelpMgrTest, EveryWindowOfARowCountsAndATableFetchedAgainIsReadAfresh) {
    // One row of three windows with a cut-short pair between them, and a battle row; asked twice at each
    // moment, so the second answer comes from what the first laid out.
    Load(R"({"slg_time":{"1":{
      "1":{"id":1,"group":1,"type":5,"open_time":[[10,5],[60],[100,20]]},
      "2":{"id":2,"group":1,"type":2,"open_time":[[110,1]]}}}})");
    struct Case {
        int64_t minute;
        std::vector<State> running;
    };
    const std::vector<Case> cases = {{11, {State::sysDeclare}},  {20, {}}, {61, {}}, {101, {State::sysDeclare}},
                                     {119, {State::sysDeclare}}, {121, {}}};
    for (const Case& c : cases) {
        At(c.minute * 60 - 30);
        EXPECT_EQ(Now(), c.running) << c.minute;
        EXPECT_EQ(Now(), c.running) << c.minute;
    }
    At(110 * 60 + 30);
    EXPECT_EQ(Now(), (std::vector<State>{State::sysDeclare, State::battle}));
    // The same manager lets its tables go and fetches another schedule: its rows, not the old ones, answer.
    mgr->Uninitialize();
    JCManager::Instance()->ClearAllConfig();
    AddTable<JCSlgTime>(R"({"slg_time":{"1":{"3":{"id":3,"group":1,"type":10,"open_time":[[110,1]]}}}})");
    mgr->Initialize();
    EXPECT_EQ(Now(), (std::vector<State>{State::kingPrepare}));
}

TEST_F(SLGHelpMgrTest, TheGameFlowsPortAnswersTheRunningPhasesByNumber) {
    EXPECT_TRUE(SlgGatePort::Current()->GetCurTimeState().empty());  // nothing installed yet
    SLGHelpMgr::InstallPort();
    At(200 * 60 + 1);
    EXPECT_EQ(SlgGatePort::Current()->GetCurTimeState(), (std::vector<int32_t>{5, 9}));
    SlgGatePort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
