// A replay's phase logic: the observation then the fight a step later, the recorded inputs at
// their frames, the end at the recorded frame total, and the speed control.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattlePlaybackLogicHandler.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/core/GLogicSysGroup.h"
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

    void Create(std::shared_ptr<PlaybackInput> input, bool headless = false) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::Playback);
        info->playbackInput = std::move(input);
        info->ignoreProcessIsPlayback = headless;
        h.Create(info);
        h.KeepBothSidesStanding();
        h.Launch();
    }

    /// A replay of `frameTotal` recorded frames and no inputs.
    void CreateOfFrames(int frameTotal, bool headless = false) {
        auto input = std::make_shared<PlaybackInput>();
        input->frameTotal = frameTotal;
        Create(std::move(input), headless);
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

    GLogicSysGroup& Logic() { return *h.World().GetExistingSystem<GLogicSysGroup>(); }
    [[nodiscard]] static const BattlePlaybackLogicHandler& Handler() {
        return static_cast<const BattlePlaybackLogicHandler&>(*BattleWorld::Instance()->LogicHandler());
    }

    // One frame of one logic step's length.
    void Frame() { h.Engine().Frame(static_cast<double>(0.0333f)); }
    // Frames until `done`, at most `frames`; whether it came.
    bool FramesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            Frame();
        }
        return done();
    }

    // The battle goes; later frames step the logic group by game time again.
    void DestroyAndExpectPacedSteps() {
        BattleWorld::Destroy();
        for (int i = 0; i < 100; ++i) {
            Frame();
        }
        EXPECT_TRUE(Logic().Paced());
        h.Engine().Frame(0.01);
        EXPECT_EQ(Logic().StepsLastUpdate(), 0);
        Frame();
        EXPECT_EQ(Logic().StepsLastUpdate(), 1);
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
    CreateOfFrames(100);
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

TEST_F(BattlePlaybackLogicHandlerTest, AReplayWithoutPresentationRunsItsWholeFightWithinOneFrame) {
    auto input = std::make_shared<PlaybackInput>();
    input->frameTotal = 300;
    MoveToInput move;
    move.frameCount = 250;
    move.data.isAttacker = true;
    input->moveToInputs.push_back(move);
    Create(input, true);
    ASSERT_TRUE(FramesUntil([] { return Phase() == BattlePhase::Fighting; }, 400));
    // From the first fighting step on, frame by frame: the fight's frames go by at most one a
    // frame until the frame of the headless run, which ends the replay.
    int longFrames = 0;
    for (int i = 0; i < 4 && Phase() == BattlePhase::Fighting; ++i) {
        const int before = BattleWorld::Instance()->FrameCount();
        Frame();
        longFrames += BattleWorld::Instance()->FrameCount() > before + 1 ? 1 : 0;
    }
    EXPECT_EQ(Phase(), BattlePhase::Over);
    EXPECT_EQ(longFrames, 1);
    EXPECT_GE(BattleWorld::Instance()->FrameCount(), 300);
    EXPECT_LE(BattleWorld::Instance()->FrameCount(), 302);
    EXPECT_GT(Handler().HeadlessSteps(), 290);
    EXPECT_LE(Handler().HeadlessSteps(), 300 + BattlePlaybackLogicHandler::kHeadlessStepMargin);
    bool moved = false;
    for (const BattleCommandSystem::AppliedInput& applied : BattleCommandSystem::Instance()->Applied()) {
        moved = moved || (applied.frame == 250 && applied.kind == "MoveToInput");
    }
    EXPECT_TRUE(moved) << "the recorded inputs were fed inside the one frame";

    // The logic group follows game time again: one step for a frame of one step, none for less.
    EXPECT_TRUE(Logic().Paced());
    EXPECT_EQ(Logic().TimeStep(), 0.0333f);
    Frame();
    EXPECT_EQ(Logic().StepsLastUpdate(), 1);
    h.Engine().Frame(0.01);
    EXPECT_EQ(Logic().StepsLastUpdate(), 0);
}

TEST_F(BattlePlaybackLogicHandlerTest, TheHeadlessRunDoesNothingOnceItsBattleIsGoneWhileItWaitsForTheFight) {
    CreateOfFrames(100, true);
    Frame();
    Frame();
    ASSERT_EQ(Phase(), BattlePhase::Observe);
    DestroyAndExpectPacedSteps();
}

TEST_F(BattlePlaybackLogicHandlerTest, TheHeadlessRunGivesThePacingBackWhenItsBattleGoesAfterItTookIt) {
    CreateOfFrames(100, true);
    ASSERT_TRUE(FramesUntil([&] { return !Logic().Paced(); }, 400));
    DestroyAndExpectPacedSteps();
}

TEST_F(BattlePlaybackLogicHandlerTest, AHeadlessRunThatCannotEndStopsAtItsStepBudget) {
    CreateOfFrames(30, true);
    ASSERT_TRUE(FramesUntil([&] { return !Logic().Paced(); }, 400));
    // Without a session nobody announces the end: the phase stays Fighting.
    BattleSessionPort::Install(nullptr);
    eng::test::LogCapture log;
    Frame();
    EXPECT_EQ(Handler().HeadlessSteps(), 30 + BattlePlaybackLogicHandler::kHeadlessStepMargin);
    EXPECT_TRUE(log.Contains("did not end within")) << "a logged error";
    EXPECT_EQ(Phase(), BattlePhase::Fighting);
    EXPECT_TRUE(Logic().Paced());
    Frame();
    EXPECT_EQ(Logic().StepsLastUpdate(), 1);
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
