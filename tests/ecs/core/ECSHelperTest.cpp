// The game's door to the entity world: before the world, the time scale and its steps, the
// presentation switch, the end-of-step recorder, and the collection of battle handlers.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "ecs/core/BattleHandlerTriggers.h"
#include "ecs/core/BattleLogicGroup.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EndOfFrameSystem.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/GameLogicAfterBattleGroup.h"
#include "ecs/core/GameLogicBeforeBattleGroup.h"
#include "ecs/core/GamePresentationGroup.h"
#include "ecs/core/GLogicSysGroup.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "engine/core/Engine.h"
#include "engine/ecs/WorldService.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Placement;

// Exercises the static entry points to the entity world over whole engine frames, with probe
// systems placed in the game's groups as witnesses. Most tests follow one path: build an
// EngineHarness, make the default world, set the time scale, add probes, run frames, then compare
// update counts or a trace. The harness has to come first and the probes before the frames they
// are meant to count. World, default world and recorder system are reached through static calls,
// so each test, and each case of the time scale table, starts from a harness of its own.
struct Marked {};  // a tag the tests record

TEST(ECSHelperTest, BeforeTheWorldNothingChangesAndTheRecorderLogsOnce) {
    eng::test::EngineHarness h;
    EXPECT_EQ(ECSHelper::World(), nullptr);
    EXPECT_EQ(ECSHelper::EntityManager(), nullptr);
    EXPECT_EQ(EndOfFrameSystem::Instance(), nullptr);

    // The capture starts before the recorder is made, so the single warning counted below covers
    // the creation and the three commands together.
    eng::test::LogCapture log;
    eng::ecs::Recorder r = ECSHelper::CreateEndOfFrameCmdBuffer();
    EXPECT_FALSE(r.Usable());
    // An unusable recorder still returns an entity value, which the next two calls accept; none of
    // the three raises the command count.
    const eng::ecs::Entity e = r.CreateEntity<Marked>();
    r.AddComponent<Marked>(e);
    r.DestroyEntity(e);
    EXPECT_EQ(r.CommandCount(), 0u);
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);

    // Comes after the warning count above, because this call logs a message of its own.
    ECSHelper::SetTimeScale(1, 2);  // only the engine's time scale: warned
    EXPECT_EQ(h.GetEngine().GetClock().TimeScale(), 2.0);
    EXPECT_TRUE(log.Contains("ECSHelper.SetTimeScale: no entity world yet"));
    ECSHelper::SetPresentationGroupEnable(false);  // nothing to switch
    // With no world there are no handlers to find; these two calls only have to return.
    TriggerEnterBattleHandlers(1);
    TriggerExitBattleHandlers();

    // Made once the world exists, a recorder works.
    (void)CreateDefaultEntityWorld();
    // A new recorder is requested here; the unusable one made before the world is not tried again.
    EXPECT_TRUE(ECSHelper::CreateEndOfFrameCmdBuffer().Usable());
}

// Logic scale stretches the step, time scale speeds up the clock that feeds it. Expected steps are
// frames / 30 * timeScale / step: 30 frames at time scale 3 give 3 s, and 3 / 0.0333 is about 90;
// at logic scale 2 one second holds 1 / 0.0666, about 15.
TEST(ECSHelperTest, TheTimeScaleSetsTheSinglePrecisionStepAndTheEnginesScale) {
    struct Case {
        float logicScale;
        float timeScale;
        uint32_t stepBits;  // of the logic step
        int frames;         // of 1/30 s
        int steps;          // logic steps they run (give or take one)
    } cases[] = {
        {1, 1, 0x3D086595u, 30, 30},  // 0.0333f
        {2, 1, 0x3D886595u, 30, 15},  // 0.0666000023
        {1, 3, 0x3D086595u, 30, 90},  // the same step, three times as many per real second
        {1, 1.5f, 0x3D086595u, 60, 90},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh harness and world, or the counter and the scales would carry
        // over from the case before.
        eng::test::EngineHarness h;
        eng::ecs::World& world = CreateDefaultEntityWorld();
        EXPECT_EQ(world.Name(), "Default World");
        // The group sits inside the logic group, so one update of this probe stands for one logic
        // step.
        auto& counter = world.AddSystem<Probe<1>>(Placement::In<GameLogicBeforeBattleGroup>());
        ECSHelper::SetTimeScale(c.logicScale, c.timeScale);
        // Comparing bits rules out a step computed in double or from 1/30. Doubling a float raises
        // only its exponent, which is why the second case differs from the first in a single hex
        // digit.
        EXPECT_EQ(std::bit_cast<uint32_t>(world.GetExistingSystem<GLogicSysGroup>()->TimeStep()), c.stepBits);
        EXPECT_EQ(h.GetEngine().GetClock().TimeScale(), static_cast<double>(c.timeScale));
        h.RunFrames(c.frames, 1.0 / 30.0);
        EXPECT_NEAR(counter.updates, c.steps, 1) << c.logicScale << " x " << c.timeScale;
    }
}

TEST(ECSHelperTest, WithPresentationOffLogicStepsGoOnAndPresentationSystemsDoNotRun) {
    eng::test::EngineHarness h;
    eng::ecs::World& world = CreateDefaultEntityWorld();
    ECSHelper::SetTimeScale(1, 1);
    auto& logic = world.AddSystem<Probe<1>>(Placement::In<GameLogicBeforeBattleGroup>());
    auto& shown = world.AddSystem<Probe<2>>(Placement::In<GamePresentationGroup>());
    auto& drawn = world.AddSystem<Probe<3>>(Placement::In<eng::ecs::PresentationStage>());
    // The switch has to stop two separate places: the game's presentation group, which runs in the
    // simulation stage, and the engine's presentation stage.
    ECSHelper::SetPresentationGroupEnable(false);
    h.RunFrames(10, 1.0 / 30.0);
    // An exact count works here: a 1/30 s frame exceeds the 0.0333 s step by about 0.00003 s, far
    // too little over these 12 frames to add up to an extra step.
    EXPECT_EQ(logic.updates, 10);
    EXPECT_EQ(shown.updates, 0);
    EXPECT_EQ(drawn.updates, 0);
    ECSHelper::SetPresentationGroupEnable(true);
    h.RunFrames(2, 1.0 / 30.0);
    EXPECT_EQ(logic.updates, 12);
    // Two, not twelve: frames that passed while presentation was off are not made up later.
    EXPECT_EQ(shown.updates, 2);
    EXPECT_EQ(drawn.updates, 2);
}

TEST(ECSHelperTest, ACommandRecordedBetweenFramesTakesEffectAfterTheBattleEndGroupOfTheNextStep) {
    eng::test::EngineHarness h;
    eng::ecs::World& world = CreateDefaultEntityWorld();
    ECSHelper::SetTimeScale(1, 1);
    eng::ecs::EntityManager& em = world.Entities();
    const eng::ecs::Entity unit = em.CreateEntity();
    std::vector<std::string> seen;
    // Builds a hook that notes its place and whether the unit carries the tag at that moment, as
    // in "battle end-". The hook outlives this call, so `where` is captured by value while the
    // test's locals are captured by reference.
    auto watch = [&](const char* where) {
        return [&, where](ProbeBase&) {
            seen.push_back(std::string(where) + (em.HasComponent<Marked>(unit) ? "+" : "-"));
        };
    };
    world.AddSystem<Probe<1>>(Placement::In<BattleEndGroup>()).onUpdate = watch("battle end");
    // Before<EndOfFrameSystem> pins this probe ahead of the playback in the same group; without it
    // the "-" expected here would depend on how the two happen to be ordered.
    world.AddSystem<Probe<2>>(Placement::In<GameLogicAfterBattleGroup>().Before<EndOfFrameSystem>()).onUpdate =
        watch("before playback");
    world.AddSystem<Probe<3>>(Placement::In<GamePresentationGroup>()).onUpdate = watch("presentation");

    h.Frame(1.0 / 30.0);
    // Drops the marks of the first frame, so the list below holds exactly the step that follows
    // the recording.
    seen.clear();
    eng::ecs::Recorder r = ECSHelper::CreateEndOfFrameCmdBuffer();
    r.AddComponent<Marked>(unit);
    EXPECT_FALSE(em.HasComponent<Marked>(unit)) << "recorded, not done";
    h.Frame(1.0 / 30.0);
    // The tag is missing right up to the playback and present for presentation in the same frame,
    // so presentation never lags a frame behind the recorded change.
    EXPECT_EQ(seen, (std::vector<std::string>{"battle end-", "before playback-", "presentation+"}));
    // A recorder serves one playback; later commands need a new one from
    // CreateEndOfFrameCmdBuffer.
    EXPECT_FALSE(r.Usable()) << "played and freed";
    ASSERT_NE(EndOfFrameSystem::Instance(), nullptr);
    EXPECT_EQ(EndOfFrameSystem::Instance()->PendingRecorders(), 0u);
}

TEST(ECSHelperTest, EndOfFrameSystemsInstanceLivesWithItsWorld) {
    {
        // The inner block ends the harness, and the world with it, before the last check.
        eng::test::EngineHarness h;
        eng::ecs::World& world = CreateDefaultEntityWorld();
        EXPECT_EQ(EndOfFrameSystem::Instance(), world.GetExistingSystem<EndOfFrameSystem>());
        EXPECT_NE(EndOfFrameSystem::Instance(), nullptr);
    }
    EXPECT_EQ(EndOfFrameSystem::Instance(), nullptr);
}

TEST(ECSHelperTest, WorldSystemIsTheDefaultWorldsSystemAndNoneWithoutOne) {
    // Has to run before the harness is built, as it covers the lookup with no engine at all.
    EXPECT_EQ(WorldSystem<GLogicSysGroup>(), nullptr) << "without an engine";
    eng::test::EngineHarness h;
    EXPECT_EQ(WorldSystem<GLogicSysGroup>(), nullptr) << "without a world";
    eng::ecs::World& world = CreateDefaultEntityWorld();
    ASSERT_NE(world.GetExistingSystem<GLogicSysGroup>(), nullptr);
    EXPECT_EQ(WorldSystem<GLogicSysGroup>(), world.GetExistingSystem<GLogicSysGroup>());

    // Another world is reached once it is the default one.
    eng::ecs::WorldService& service = eng::ecs::WorldService::Current();
    // Creating a world does not make it the default, so the lookup still answers from the first
    // one.
    eng::ecs::World& other = service.CreateWorld("other");
    EXPECT_EQ(WorldSystem<GLogicSysGroup>(), world.GetExistingSystem<GLogicSysGroup>());
    service.SetDefaultWorld(&other);
    EXPECT_EQ(WorldSystem<GLogicSysGroup>(), nullptr) << "the other world has none";
    // The group is found although it was added after the switch: the lookup reflects the world's
    // present systems.
    GLogicSysGroup& own = other.AddSystem<GLogicSysGroup>(Placement::In<eng::ecs::SimulationStage>());
    EXPECT_EQ(WorldSystem<GLogicSysGroup>(), &own);
    // The first world still exists and still has the group, but it does not become the default
    // again by itself.
    service.DestroyWorld(other);
    EXPECT_EQ(WorldSystem<GLogicSysGroup>(), nullptr) << "the default world went";
}

TEST(ECSHelperTest, GetAllSystemSearchesSubGroupsDepthFirstInUpdateOrder) {
    eng::test::EngineHarness h;
    eng::ecs::World& world = CreateDefaultEntityWorld();
    // The handlers write through their trace pointer without a null check, so each one is given
    // this vector before anything is triggered.
    std::vector<std::string> trace;
    // One handler straight in the logic group, between its first and second sub-groups; others inside them.
    world.AddSystem<Handler<1>>(Placement::In<BattleEndGroup>()).trace = &trace;
    world
        .AddSystem<Handler<2>>(
            Placement::In<GLogicSysGroup>().After<GameLogicBeforeBattleGroup>().Before<BattleLogicGroup>())
        .trace = &trace;
    world.AddSystem<Handler<3>>(Placement::In<GameLogicBeforeBattleGroup>()).trace = &trace;
    world.AddSystem<Handler<4>>(Placement::In<GamePresentationGroup>()).trace = &trace;
    world.AddSystem<EnterOnly>(Placement::In<BattleEnterGroup>()).trace = &trace;

    std::vector<IEnterBattleHandler*> found;
    // The search starts at the logic group, so Handler<4> in the presentation group is left out:
    // four of the five systems are found.
    ECSHelper::GetAllSystem(*world.GetExistingSystem<GLogicSysGroup>(), found);
    ASSERT_EQ(found.size(), 4u);
    // The interface is a second base class, so its address can differ from the system's; the cast
    // makes both sides interface pointers.
    EXPECT_EQ(found[0], static_cast<IEnterBattleHandler*>(world.GetExistingSystem<Handler<3>>()));
    EXPECT_EQ(found[1], static_cast<IEnterBattleHandler*>(world.GetExistingSystem<Handler<2>>()))
        << "placed in the group itself, it comes before the handlers of later sub-groups";
    EXPECT_EQ(found[2], static_cast<IEnterBattleHandler*>(world.GetExistingSystem<EnterOnly>()));

    TriggerEnterBattleHandlers(9);
    TriggerExitBattleHandlers();
    // The triggers reach beyond the logic group, with Handler<4> coming last. EnterOnly has no
    // exit line because it does not implement that interface.
    EXPECT_EQ(trace, (std::vector<std::string>{"Handler<3> enter 9", "Handler<2> enter 9", "EnterOnly enter 9",
                                               "Handler<1> enter 9", "Handler<4> enter 9", "Handler<3> exit",
                                               "Handler<2> exit", "Handler<1> exit", "Handler<4> exit"}));
}

}  // namespace
}  // namespace wendle::test
