// A replay's phase logic: the observation then the fight a step later, the recorded inputs at
// their frames, the end at the recorded frame total, and the speed control.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattlePlaybackLogicHandler.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleWorld.h"
#include "engine/core/Engine.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

class BattlePlaybackLogicHandlerTest : public ::testing::Test {
protected:
    BattlePlaybackLogicHandlerTest() {
        // The stand-in session must not start the fight itself: the replay's handler does.
        h.observeSteps = 1 << 20;
    }

    void Create(std::shared_ptr<PlaybackInput> input) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::Playback);
        info->playbackInput = std::move(input);
        h.Create(info);
        h.KeepBothSidesStanding();
        h.Launch();
    }

    [[nodiscard]] static BattlePhase Phase() {
        const BattleWorld* world = BattleWorld::Instance();
        return world ? world->WorldPhase() : BattlePhase::Exit;
    }

    // Steps until the world is fighting; the number of steps it took.
    int StepToFighting() {
        int steps = 0;
        while (Phase() != BattlePhase::Fighting && steps < 400) {
            h.Step();
            ++steps;
        }
        return steps;
    }

    static void SetSpeed(int value) {
        CEvent::BattleEvt::CommonOperationEvent e;
        e.type = CEvent::BattleEvt::CommonOperationEvent::eType::SetSpeed;
        e.intValue = value;
        CEventManager::FireEvent(EventSender(), e);
    }

    BattleHarness h;
};

TEST_F(BattlePlaybackLogicHandlerTest, TheFightStartsOneStepAfterThreeSecondsOfObservation) {
    auto input = std::make_shared<PlaybackInput>();
    input->frameTotal = 100;
    Create(input);
    const int steps = StepToFighting();
    ASSERT_EQ(Phase(), BattlePhase::Fighting);
    // 3 s in 0.0333 s steps runs out at the 91st observing step; the fight comes one step later.
    // The first step of the world only announces the observation.
    EXPECT_GE(steps, 91);
    EXPECT_LE(steps, 94);
}

TEST_F(BattlePlaybackLogicHandlerTest, RecordedInputsArePushedAtTheirFramesOnly) {
    auto input = std::make_shared<PlaybackInput>();
    input->frameTotal = 50;
    MoveToInput move;
    move.frameCount = 3;
    move.data.isAttacker = true;
    move.data.uniqueId = 9;
    input->moveToInputs.push_back(move);
    AttackToInput attack;
    attack.frameCount = 3;
    input->attackToInputs.push_back(attack);
    MoveToInput later = move;
    later.frameCount = 5;
    input->moveToInputs.push_back(later);
    SwitchAutoInput off;
    off.frameCount = 3;
    off.data.isAuto = false;
    input->switchAutoInputs.push_back(off);
    Create(input);
    StepToFighting();
    const BattleWorld* world = BattleWorld::Instance();
    while (world->FrameCount() < 4) {
        h.Step();
    }
    std::vector<std::string> atThree;
    bool laterSeen = false;
    for (const BattleCommandSystem::AppliedInput& applied : BattleCommandSystem::Instance()->Applied()) {
        if (applied.frame == 3) {
            atThree.push_back(applied.kind);
        }
        laterSeen = laterSeen || applied.frame == 5;
    }
    EXPECT_EQ(atThree, (std::vector<std::string>{"MoveToInput", "AttackToInput", "SwitchAutoInput"}));
    EXPECT_FALSE(laterSeen);
    h.Step(2);
    int atFive = 0;
    for (const BattleCommandSystem::AppliedInput& applied : BattleCommandSystem::Instance()->Applied()) {
        atFive += applied.frame == 5 ? 1 : 0;
    }
    EXPECT_EQ(atFive, 1);
}

TEST_F(BattlePlaybackLogicHandlerTest, ARecordWithoutFramesEndsOnTheFirstFightingStep) {
    auto input = std::make_shared<PlaybackInput>();
    input->frameTotal = 0;
    MoveToInput move;
    move.frameCount = 0;
    input->moveToInputs.push_back(move);
    Create(input);
    StepToFighting();
    h.Step();
    EXPECT_EQ(Phase(), BattlePhase::Over);
    for (const BattleCommandSystem::AppliedInput& applied : BattleCommandSystem::Instance()->Applied()) {
        EXPECT_NE(applied.kind, "MoveToInput");
    }
}

TEST_F(BattlePlaybackLogicHandlerTest, TheSpeedControlKnowsOneTwoAndFour) {
    Create(std::make_shared<PlaybackInput>());
    eng::Clock& clock = h.Engine().GetEngine().GetClock();
    const struct {
        int value;
        double scale;
    } cases[] = {{2, 1.5}, {3, 1.5}, {4, 3}, {0, 3}, {1, 1}};
    for (const auto& c : cases) {
        SetSpeed(c.value);
        EXPECT_DOUBLE_EQ(clock.TimeScale(), c.scale) << "speed " << c.value;
    }
}

}  // namespace
}  // namespace wendle::test
