// The base phase logic: the countdowns by step, the once-only fight time-out and the repeated
// observation time-out by mode, the pause correction and the restart after a change of enemy.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/world/BattleLogicHandler.h"
#include "battle/world/OfflineBattleSession.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Slightly less than a thirtieth of a second, so a countdown needs one step more than its seconds
// times 30: 300 / 0.0333 is about 9009.01, hence step 9010, and 30 / 0.0333 is about 900.9, hence
// step 901.
constexpr float kStep = 0.0333f;

class BattleLogicHandlerTest : public ::testing::Test {
protected:
    // Replaces the session and the logic, so a test can call it once per mode and count calls from
    // an empty list each time.
    void Start(EBattleGroupType mode, int fightTime, int observeTime) {
        session = std::make_shared<OfflineBattleSession>(mode, battle::PlayerInfo{}, battle::PlayerInfo{}, 1000000);
        BattleSessionPort::Install(session);
        logic = std::make_unique<BattleLogicHandler>(mode);
        BattleCreateInfo info;
        info.mode = mode;
        info.fightTime = fightTime;
        info.observeTime = observeTime;
        logic->SetCreateInfo(info);
    }
    // The destructor's body runs before the members are destroyed, so the port lets go of the
    // session first and the next test does not find it installed.
    ~BattleLogicHandlerTest() override { BattleSessionPort::Install(nullptr); }

    // Phases reach the logic only as events here, so the logic must exist, through Start, before
    // the first announcement.
    void Announce(BattlePhase phase) {
        CEvent::BattleEvt::OnPhaseChangeEvent e;
        e.phase = phase;
        CEventManager::FireEvent(EventSender(), e);
    }
    // Counts whole lines, arguments included: "ReqBeFinish true" would not count as "ReqBeFinish
    // false".
    [[nodiscard]] long Calls(const std::string& line) const {
        return std::count(session->Calls().begin(), session->Calls().end(), line);
    }

    // Declared first and so destroyed last, after the logic and the session that run on it.
    eng::test::EngineHarness h;
    std::shared_ptr<OfflineBattleSession> session;
    std::unique_ptr<BattleLogicHandler> logic;
};

TEST_F(BattleLogicHandlerTest, TheFightTimeOutFiresOnceAtItsStep) {
    eng::test::LogCapture log;
    Start(EBattleGroupType::BattleGroupBandit, 300, 30);
    Announce(BattlePhase::Fighting);
    int firedAt = 0;
    // Runs 90 steps past the expected time-out, so a second request would raise the count checked
    // below.
    for (int step = 1; step <= 9100; ++step) {
        logic->Tick(kStep, step);
        if (firedAt == 0 && logic->TimeOutTriggered()) {
            firedAt = step;
        }
    }
    EXPECT_EQ(firedAt, 9010);
    EXPECT_EQ(Calls("ReqBeFinish false"), 1);
    EXPECT_TRUE(log.Contains("xxxx 战斗结束：时间到了"));
    for (const auto& [type, text] : log.Messages()) {
        if (text == "xxxx 战斗结束：时间到了") {
            EXPECT_EQ(type, eng::LogType::Log) << "a time-out is a normal end: information, no error";
        }
    }
    EXPECT_FLOAT_EQ(logic->FightCD(), logic->StepFightCD()) << "no pause: both countdowns agree";
}

TEST_F(BattleLogicHandlerTest, TheExerciseModesSimulateOverBeforeTheFinish) {
    const struct {
        EBattleGroupType mode;
        bool overFirst;  // else the session answers the finish with Over
    } cases[] = {
        {EBattleGroupType::Exercise, true}, {EBattleGroupType::AlliancePK, true}, {EBattleGroupType::Playback, false}};
    for (const auto& c : cases) {
        Start(c.mode, 1, 30);
        Announce(BattlePhase::Fighting);
        // A fight of 1 s ends at step 31, as 30 steps make only 0.999 s; the other nine steps
        // would show a repeated finish.
        for (int step = 1; step <= 40; ++step) {
            logic->Tick(kStep, step);
        }
        EXPECT_EQ(Calls("ReqBeFinish false"), 1) << static_cast<int>(c.mode);
        const auto& calls = session->Calls();
        const auto over = std::find(calls.begin(), calls.end(), "SimulatePhaseChange Over");
        const auto finish = std::find(calls.begin(), calls.end(), "ReqBeFinish false");
        ASSERT_NE(over, calls.end());
        // Both iterators point into one list of calls, so comparing them compares the order in
        // which the calls were made.
        EXPECT_EQ(over < finish, c.overFirst) << static_cast<int>(c.mode);
    }
}

TEST_F(BattleLogicHandlerTest, TheObservationTimeOutAsksForTheFightInOfflineModesOnly) {
    const struct {
        EBattleGroupType mode;
        bool asks;
    } cases[] = {{EBattleGroupType::Exercise, true}, {EBattleGroupType::BattleGroupBandit, false}};
    for (const auto& c : cases) {
        Start(c.mode, 300, 30);
        Announce(BattlePhase::Observe);
        int askedAt = 0;
        // Stops at the first request, because the observation time-out repeats; a mode that never
        // asks runs all 905 steps and leaves askedAt at 0.
        for (int step = 1; step <= 905 && askedAt == 0; ++step) {
            logic->Tick(kStep, 0);
            if (Calls("SimulatePhaseChange Fighting") > 0) {
                askedAt = step;
            }
        }
        EXPECT_EQ(askedAt, c.asks ? 901 : 0) << static_cast<int>(c.mode);
    }
}

TEST_F(BattleLogicHandlerTest, APauseCountsAgainstTheTimeButNotAgainstTheDrawsCountdown) {
    Start(EBattleGroupType::BattleGroupBandit, 300, 30);
    Announce(BattlePhase::Observe);
    logic->Tick(26.0f, 0);  // 4 s of observation left
    logic->OnApplicationPause(true, 100.0f);
    logic->OnApplicationPause(false, 110.0f);
    // The pause of 10 s is taken from the 4 s left, and the countdown goes below zero instead of
    // stopping there.
    EXPECT_FLOAT_EQ(logic->ObserveCD(), -6.0f);
    // The 6 s by which the pause overran the observation are charged to the fight: 300 - 6 = 294.
    // The step countdown, which counts ticks alone, stays at 300.
    EXPECT_FLOAT_EQ(logic->FightCD(), 294.0f);
    EXPECT_FLOAT_EQ(logic->StepFightCD(), 300.0f);

    Announce(BattlePhase::Fighting);
    logic->OnApplicationPause(true, 200.0f);
    logic->OnApplicationPause(false, 204.0f);
    // In the fight the pause of 4 s comes straight off the clock: 294 - 4 = 290.
    EXPECT_FLOAT_EQ(logic->FightCD(), 290.0f);
    EXPECT_FLOAT_EQ(logic->StepFightCD(), 300.0f);
}

TEST_F(BattleLogicHandlerTest, AChangeOfEnemyRestartsTheObservationOnly) {
    Start(EBattleGroupType::BattleGroupBandit, 300, 30);
    Announce(BattlePhase::Observe);
    logic->Tick(10.0f, 0);
    CEventManager::FireEvent(EventSender(), CEvent::BattleEvt::OnEnemyPlayerChange{});
    // Back to the full 30 s from the 20 s left after the tick.
    EXPECT_FLOAT_EQ(logic->ObserveCD(), 30.0f);
    Announce(BattlePhase::Fighting);
    logic->Tick(10.0f, 1);
    CEventManager::FireEvent(EventSender(), CEvent::BattleEvt::OnEnemyPlayerChange{});
    // The same event in the fight changes nothing: 300 - 10 = 290 stays, so a late change of enemy
    // cannot lengthen a battle.
    EXPECT_FLOAT_EQ(logic->FightCD(), 290.0f);
    EXPECT_EQ(logic->Phase(), BattlePhase::Fighting);
}

}  // namespace
}  // namespace wendle::test
