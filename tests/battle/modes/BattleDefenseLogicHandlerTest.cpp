// The base-defence waves: the split of each unit's total over the AI rows, the dispatch while
// observing and fighting until the server confirms, the kill count and the delayed finish, and
// the own-unit map input.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattleDefenseLogicHandler.h"
#include "battle/modes/BattleDefenseMapEventHandler.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "config/tables/JCStageLevel.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/messages/BattleMessages.gen.h"
#include "support/BattleHarness.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Slightly less than a thirtieth of a second: 30 steps make 0.999 s, so a limit in whole seconds
// is passed one step later than expected.
constexpr float kStep = 0.0333f;

// A session that records every wave request and never confirms one.
class SilentWaves final : public OfflineBattleSession {
public:
    using OfflineBattleSession::OfflineBattleSession;
    // Each call adds one entry that lists its wave numbers in request order, while the units are
    // summed over all calls. Returning true without a success event leaves the waves open, so they
    // are requested again.
    bool ReqPlaceUnits(const std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>>& waves) override {
        std::vector<int> sent;
        for (const auto& w : waves) {
            sent.push_back(w->wave);
            units += static_cast<int>(w->units.size());
        }
        requests.push_back(sent);
        return true;
    }
    std::vector<std::vector<int>> requests;
    int units = 0;
};

// Builds a defence row from pairs of unit id and number, and triples of angle, rate and delay. The
// handler combines each unit with the AI rows, the rate being a percentage of that unit's number.
JCPVEDefenseData Row(std::vector<std::pair<int, int64_t>> npc, std::vector<std::array<int, 3>> ai) {
    JCPVEDefenseData row;
    for (const auto& [id, number] : npc) {
        JCItemData item;
        item.id = id;
        item.number = number;
        row.npc.push_back(item);
    }
    for (const auto& [angle, rate, delay] : ai) {
        JCDefenseAI r;
        r.angle = angle;
        r.rate = rate;
        r.delay = delay;
        row.ai.push_back(r);
    }
    return row;
}

void Announce(BattlePhase phase) {
    CEvent::BattleEvt::OnPhaseChangeEvent e;
    e.phase = phase;
    CEventManager::FireEvent(EventSender(), e);
}

// Reports one dead enemy. The handler ignores an instance id of 0, so callers that want a kill
// counted pass another one.
void Kill(int64_t instanceId) {
    CEvent::BattleEvt::OnEnemyUnitDeadEvent e;
    e.instanceId = instanceId;
    CEventManager::FireEvent(EventSender(), e);
}

TEST(BattleDefenseLogicHandlerTest, EachUnitsTotalIsSplitOverTheRowsAndTheLastRowTakesTheRest) {
    eng::test::EngineHarness engine;
    const struct {
        const char* name;
        int64_t number;
        std::vector<int> rates;
        std::vector<int> counts;
    } cases[] = {
        {"30/30 of 10: 2.9999998 truncates, the last row takes the rest", 10, {30, 30}, {2, 8}},
        {"50/80/10 of 10: the second only the rest, the third nothing", 10, {50, 80, 10}, {5, 5}},
        {"25 of 100 is exactly 25", 100, {25, 10}, {25, 75}},
        {"60 of 10 truncates 5.9999995", 10, {60, 0, 40}, {5, 5}},
        {"no AI rows: no waves", 10, {}, {}},
    };
    // With 50/80/10 of 10 the first row takes 5. The second would take 8 but gets the 5 that are
    // left, and the third makes no record. With 60/0/40 the first takes 5, the zero rate makes no
    // record, and the last takes the remaining 5 instead of 4.
    for (const auto& c : cases) {
        BattleDefenseLogicHandler logic(EBattleGroupType::BattleGroupPolishDefense);
        std::vector<std::array<int, 3>> ai;
        for (const int rate : c.rates) {
            // Angle and delay play no part in the split, so the same values serve for all the
            // rows.
            ai.push_back({90, rate, 0});
        }
        const JCPVEDefenseData row = Row({{301, c.number}}, ai);
        logic.InitWave(&row);
        std::vector<int> counts;
        int total = 0;
        // Collects the count of each record made. Rows that receive no units are absent rather
        // than present with 0.
        for (const ArmyWave& w : logic.WaveList()) {
            counts.push_back(w.count);
            total += w.count;
        }
        // Comparing the whole list checks the number of records and their order as well as the
        // counts.
        EXPECT_EQ(counts, c.counts) << c.name;
        EXPECT_EQ(logic.Total(), total) << c.name;
    }
}

TEST(BattleDefenseLogicHandlerTest, WavesNumberThemselvesAndCountEarlierUnitsOfTheirType) {
    eng::test::EngineHarness engine;
    BattleDefenseLogicHandler logic(EBattleGroupType::BattleGroupPolishDefense);
    // The records go AI row by AI row, with the units inside each: 301 and 6001 at angle 0, then
    // 301 and 6001 at angle 180. Each of the four takes half of its unit's number.
    const JCPVEDefenseData row = Row({{301, 4}, {6001, 2}}, {{0, 50, 0}, {180, 50, 7}});
    logic.InitWave(&row);
    ASSERT_EQ(logic.WaveList().size(), 4u);
    const ArmyWave& last = logic.WaveList()[3];
    EXPECT_EQ(last.unitType, 6001);
    EXPECT_EQ(last.count, 1);
    EXPECT_EQ(last.startIndex, 1) << "the second hero of that type";
    EXPECT_EQ(last.waveIndex, 3);
    EXPECT_EQ(last.angle, 180);
    EXPECT_FLOAT_EQ(last.delay, 7.0f);
    // The third record is unit 301 in the second row. Two of that type were given out in the first
    // row, so it starts at index 2.
    EXPECT_EQ(logic.WaveList()[2].startIndex, 2);
    EXPECT_EQ(logic.Total(), 6);
}

TEST(BattleDefenseLogicHandlerTest, ObservingSendsOnlyDueWavesEvery3sAndFightingEveryStepUntilConfirmed) {
    eng::test::EngineHarness engine;
    auto session = std::make_shared<SilentWaves>(EBattleGroupType::BattleGroupPolishDefense, battle::PlayerInfo{},
                                                 battle::PlayerInfo{}, 3);
    // Waves are requested through this port, so the recording session must be installed before the
    // first tick. No battle world is needed here.
    BattleSessionPort::Install(session);
    BattleDefenseLogicHandler logic(EBattleGroupType::BattleGroupPolishDefense);
    logic.SetFightCD(600);
    Announce(BattlePhase::Observe);
    // Of 10 units the first two rows take 2 each and the last takes the remaining 6, with a delay
    // of 5 s.
    const JCPVEDefenseData row = Row({{301, 10}}, {{0, 30, 0}, {90, 30, 0}, {180, 40, 5}});
    logic.InitWave(&row);
    ASSERT_EQ(logic.WaveList().size(), 3u);

    int steps = 0;
    // Ticks until the first request, with 200 steps as the limit in case none comes.
    while (session->requests.empty() && steps < 200) {
        logic.Tick(kStep, 0);
        ++steps;
    }
    // 90 steps make 2.997 s; the 91st passes 3 s.
    EXPECT_EQ(steps, 91);
    ASSERT_EQ(session->requests.size(), 1u);
    EXPECT_EQ(session->requests[0], (std::vector<int>{1, 0})) << "delay-0 waves only, the last record first";
    // The delayed wave would have added 6 more units, so 4 also shows that it was held back.
    EXPECT_EQ(session->units, 4) << "2 and 2 of the first two rows";
    for (int i = 0; i < 91; ++i) {
        logic.Tick(kStep, 0);
    }
    EXPECT_EQ(session->requests.size(), 2u) << "again after another 3 s: nothing was confirmed";

    Announce(BattlePhase::Fighting);
    CEvent::BattleEvt::OnDefenseWaveSuccess confirmed;
    // Wave 0 is confirmed by hand, as the session never does it. The handler takes its record off
    // the list when the event arrives.
    confirmed.waveIndex = 0;
    CEventManager::FireEvent(EventSender(), confirmed);
    // A single step is enough for the next request: the pause of 3 s applies to observing and not
    // to fighting.
    logic.Tick(kStep, 0);
    ASSERT_EQ(session->requests.size(), 3u);
    EXPECT_EQ(session->requests[2], (std::vector<int>{1})) << "a confirmed wave is not asked again";
    // The delay of the last wave runs on the fight time, so the loop watches that clock. 200 steps
    // are 6.66 s, enough to pass 5 s.
    for (int i = 0; i < 200 && logic.FightTime() < 5.0f; ++i) {
        logic.Tick(kStep, 0);
    }
    EXPECT_EQ(session->requests.back(), (std::vector<int>{2, 1})) << "the 5 s wave is due";
    // The port outlives the test, so the session is taken out again.
    BattleSessionPort::Install(nullptr);
}

TEST(BattleDefenseLogicHandlerTest, TheLastKillFinishesOneFrameLaterAndOnlyOnce) {
    BattleHarness h;
    h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupPolishDefense));
    auto* logic = dynamic_cast<BattleDefenseLogicHandler*>(BattleWorld::Instance()->LogicHandler());
    ASSERT_NE(logic, nullptr);
    // The delay of 99 s keeps the wave from being sent during the few frames of this test, so just
    // the reported kills move the count.
    const JCPVEDefenseData row = Row({{301, 2}}, {{0, 100, 99}});
    logic->InitWave(&row);
    ASSERT_EQ(logic->Total(), 2);
    const auto finishes = [&] {
        int n = 0;
        for (const std::string& line : h.Session()->Calls()) {
            // Matches lines that begin with the request's name, whatever argument follows it.
            n += line.rfind("ReqBeFinish", 0) == 0 ? 1 : 0;
        }
        return n;
    };
    Kill(0);
    EXPECT_EQ(logic->Dead(), 0) << "an id 0 is not counted";
    Kill(11);
    Kill(12);
    // The second counted kill reaches the total, but the finish is put off until the engine runs a
    // frame.
    EXPECT_EQ(finishes(), 0) << "not in the same frame";
    ASSERT_TRUE(h.Engine().RunUntil([&] { return finishes() >= 1; }, 10, kStep));
    // A kill after the finish still raises the count to 3, above the total of 2. Had the finish
    // been triggered by any count at or above the total, a second request would follow.
    Kill(13);
    EXPECT_EQ(logic->Dead(), 3);
    // Several frames pass first, so that a second delayed finish would have had time to show up.
    h.Engine().RunFrames(5, kStep);
    EXPECT_EQ(finishes(), 1) << "kills beyond the total finish nothing again";
}

TEST(BattleDefenseLogicHandlerTest, AFinishPendingWhenTheBattleEndsCannotEndTheNextOne) {
    BattleHarness h;
    h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupPolishDefense));
    auto* logic = dynamic_cast<BattleDefenseLogicHandler*>(BattleWorld::Instance()->LogicHandler());
    const JCPVEDefenseData row = Row({{301, 1}}, {{0, 100, 99}});
    logic->InitWave(&row);
    // The total is 1, so this kill already schedules the finish for a later frame.
    Kill(5);
    BattleWorld::Destroy();  // before the frame in which the finish would run
    // A fresh session has its own call list, so any finish request found there must have come
    // after the first battle ended.
    auto next = std::make_shared<OfflineBattleSession>(EBattleGroupType::BattleGroupPolishDefense, battle::PlayerInfo{},
                                                       battle::PlayerInfo{}, 3);
    BattleSessionPort::Install(next);
    BattleWorld::Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupPolishDefense));
    // These frames would run the pending finish if the end of the first battle had not cancelled
    // it.
    h.Engine().RunFrames(5, kStep);
    for (const std::string& line : next->Calls()) {
        EXPECT_NE(line.rfind("ReqBeFinish", 0), 0u) << line;
    }
    BattleSessionPort::Install(nullptr);
}

TEST(BattleDefenseLogicHandlerTest, TheStandInConfirmsEachWaveAtOnceAndQueuesItsPlacements) {
    BattleHarness h;
    h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupPolishDefense));
    auto* logic = dynamic_cast<BattleDefenseLogicHandler*>(BattleWorld::Instance()->LogicHandler());
    const JCPVEDefenseData row = Row({{301, 2}}, {{0, 100, 0}});
    logic->InitWave(&row);
    // Listening starts before the dispatch, so a placement sent too early would be caught by the
    // check for 0 events.
    EventTap<CEvent::BattleInputCmdEvt::OnPlaceUnitEvent> placed;
    // Called directly, so neither a phase change nor the 3 s pause is needed. The confirmation
    // arrives during this call, and the record is gone when it returns.
    logic->DispatchArmyWave();
    EXPECT_TRUE(logic->WaveList().empty()) << "confirmed at once";
    // The line holds the wave number and then the number of units in it.
    EXPECT_EQ(h.Session()->Placements(), (std::vector<std::string>{"wave 0 2"}));
    EXPECT_EQ(placed.Size(), 0u) << "placed at the next step";
    // The step delivers the queued inputs as one placement event per unit, two for this wave.
    h.Step();
    ASSERT_EQ(placed.Size(), 2u);
    EXPECT_EQ(placed.Of<CEvent::BattleInputCmdEvt::OnPlaceUnitEvent>()[0].unitType, 301);
}

}  // namespace
}  // namespace wendle::test
