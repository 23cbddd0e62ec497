// The obsolete battle world component (sic): what it finds, its nesting pause, its load, its late-frame step
// and its taps.
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/Camera.h"
#include "engine/input/FingerTap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "legacy/BaseFrameSynchr.h"
#include "legacy/EmptyGameContext.h"
#include "legacy/GameContext.h"
#include "legacy/GameStuff.h"
#include "legacy/XXXBattleXXXWorld.h"
#include "support/EngineHarness.h"
#include "support/ScriptedFingerTap.h"

namespace wendle::legacy::test {
namespace {

// The component sets itself up inside AddComponent: the tests read what it found without running a
// frame. The land, the taps and the camera therefore have to exist before this is called.
XXXBattleXXXWorld* MakeWorld() { return eng::SceneObject::Create("World")->AddComponent<XXXBattleXXXWorld>(); }

eng::Camera* MakeCamera() {
    eng::SceneObject* obj = eng::SceneObject::Create("Main Camera");
    obj->SetTag("MainCamera");
    // Away from the origin, so that a screen point turns into a world point that differs from a
    // zero vector.
    obj->transform().SetLocalPosition({3, 4, -10});
    auto* camera = obj->AddComponent<eng::Camera>();
    camera->orthographic = true;
    return camera;
}

// Loads the world and starts its context's synchroniser, as a driver would.
BaseFrameSynchr* LoadAndStart(XXXBattleXXXWorld& world) {
    // Load completes in its first step, so the context and its synchroniser can be fetched on the
    // next line without running a frame.
    world.StartRoutine(world.Load());
    auto* synchr = dynamic_cast<BaseFrameSynchr*>(GameStuff::GameContext()->FrameSynchr());
    synchr->Initialize(GameStuff::GameContext());
    synchr->Start();
    return synchr;
}

class XXXBattleXXXWorldTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
};

TEST_F(XXXBattleXXXWorldTest, InitializeFindsTheLandTheTapsAndSortsTheMainCameraUpwards) {
    // The land is looked for as land_root under an object named SceneObject; the inner Create
    // makes that parent first.
    eng::SceneObject* land = eng::SceneObject::Create("land_root", eng::SceneObject::Create("SceneObject"));
    auto* tap = eng::SceneObject::Create("Taps")->AddComponent<eng::FingerTap>();
    eng::Camera* camera = MakeCamera();
    XXXBattleXXXWorld* world = MakeWorld();
    EXPECT_EQ(XXXBattleXXXWorld::Instance(), world);
    EXPECT_EQ(world->LandRootObj(), land);
    EXPECT_EQ(world->LandRoot(), &land->transform());
    EXPECT_EQ(world->FingerTapObj(), tap);
    EXPECT_EQ(tap->ListenerCount(), 1u);
    EXPECT_EQ(camera->transparencySortMode, eng::TransparencySortMode::CustomAxis);
    EXPECT_EQ(camera->transparencySortAxis, (eng::Vector3{0, 1, 0}));

    // Destroying the world has to clear the instance and give back its tap subscription, because
    // the tap source lives on and would otherwise call into a destroyed component.
    eng::DestroyImmediate(&world->GameObject());
    EXPECT_FALSE(XXXBattleXXXWorld::HasInstance());
    EXPECT_EQ(tap->ListenerCount(), 0u) << "a world that goes stops listening";
}

TEST_F(XXXBattleXXXWorldTest, WithoutATapSourceOrALandInitializeCompletesUnsubscribed) {
    XXXBattleXXXWorld* world = MakeWorld();
    EXPECT_EQ(world->FingerTapObj(), nullptr);
    EXPECT_EQ(world->LandRootObj(), nullptr);
    EXPECT_EQ(world->LandRoot(), nullptr);
    EXPECT_FALSE(world->Loaded());
    h.Frame();
    EXPECT_FALSE(world->Loaded());
}

TEST_F(XXXBattleXXXWorldTest, ASecondWorldIsDestroyedAtOnce) {
    XXXBattleXXXWorld* first = MakeWorld();
    eng::SceneObject* other = eng::SceneObject::Create("Other");
    // The newcomer is gone by the time AddComponent returns, so its result must not be used; the
    // component is looked up again instead.
    other->AddComponent<XXXBattleXXXWorld>();
    EXPECT_EQ(XXXBattleXXXWorld::Instance(), first);
    EXPECT_EQ(other->GetComponent<XXXBattleXXXWorld>(), nullptr);
}

TEST(XXXBattleXXXWorldPauseTest, PausesNest) {
    // The calls act as a counter: true adds one, false takes one off, and the world is paused
    // while the count is above zero. It isn't held at zero, so false then true ends at 0, not
    // paused.
    struct Case {
        const char* what;
        std::vector<bool> sets;
        bool paused;
    } cases[] = {
        {"never set", {}, false},
        {"set once", {true}, true},
        {"true, true, false stays paused", {true, true, false}, true},
        {"true, true, false, false", {true, true, false, false}, false},
        {"a false first takes back the true after it", {false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A harness for each case gives each a new world, with no pause count carried over.
        eng::test::EngineHarness h;
        XXXBattleXXXWorld* world = MakeWorld();
        for (bool set : c.sets) {
            world->SetPaused(set);
        }
        EXPECT_EQ(world->Paused(), c.paused);
    }
}

TEST_F(XXXBattleXXXWorldTest, BeforeTheLoadALateFrameOnlyRefreshesTheTiming) {
    MakeWorld();
    h.RunFrames(3, 0.1);
    EXPECT_FLOAT_EQ(GameStuff::Statics().FrameStartTime, 0.3f);
    EXPECT_FLOAT_EQ(GameStuff::Statics().FramePreferTime, 0.5f / 60);
    EXPECT_EQ(GameStuff::GameContext(), nullptr);

    // A context made by someone else is not advanced either.
    GameContext* context = GameContext::Create(GameMode::PVE);
    context->Initialize();
    auto* synchr = dynamic_cast<BaseFrameSynchr*>(context->FrameSynchr());
    synchr->Initialize(context);
    synchr->Start();
    // With both flags set and the synchroniser started, what holds the frames back is that the
    // world has not loaded this context itself. The frame timing still moves on, from 0.3 to 0.6.
    context->Started = context->Finished = true;
    h.RunFrames(3, 0.1);
    EXPECT_EQ(synchr->CurrentFrame(), 0);
    EXPECT_FLOAT_EQ(GameStuff::Statics().FrameStartTime, 0.6f);
}

TEST_F(XXXBattleXXXWorldTest, TheLoadMakesAnInitialisedPveContextOnTheLand) {
    eng::SceneObject* land = eng::SceneObject::Create("land_root", eng::SceneObject::Create("SceneObject"));
    XXXBattleXXXWorld* world = MakeWorld();
    world->StartRoutine(world->Load());
    EXPECT_TRUE(world->Loaded()) << "it completes in its first step";
    EXPECT_EQ(GameStuff::LandRoot(), &land->transform());
    GameContext* context = GameStuff::GameContext();
    ASSERT_NE(dynamic_cast<EmptyGameContext*>(context), nullptr);
    ASSERT_NE(context->FrameSynchr(), nullptr);
    EXPECT_FALSE(context->FrameSynchr()->IsStarted()) << "the driver starts it, not the load";
}

TEST(XXXBattleXXXWorldStepTest, TheContextAdvancesOnlyWhileStartedAndFinishedAndNotPaused) {
    // Finished doesn't stop the context here: the world advances it only with Started and Finished
    // both set, and a pause overrides both.
    struct Case {
        const char* what;
        bool started, finished, paused;
        bool advances;
    } cases[] = {
        {"neither", false, false, false, false},       {"started alone", true, false, false, false},
        {"finished alone", false, true, false, false}, {"both", true, true, false, true},
        {"both, paused", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::EngineHarness h;
        XXXBattleXXXWorld* world = MakeWorld();
        BaseFrameSynchr* synchr = LoadAndStart(*world);
        GameContext* context = GameStuff::GameContext();
        // The flags are set after the load because the load is what makes the context.
        context->Started = c.started;
        context->Finished = c.finished;
        world->SetPaused(c.paused);
        h.RunFrames(8, 0.05);  // 0.4 s of steady 0.05 s frames: one logic frame each
        EXPECT_EQ(synchr->CurrentFrame(), c.advances ? 8 : 0);
    }
}

TEST_F(XXXBattleXXXWorldTest, ALoadedWorldAdvancesByTheSmoothedFrameTime) {
    XXXBattleXXXWorld* world = MakeWorld();
    BaseFrameSynchr* synchr = LoadAndStart(*world);
    GameStuff::GameContext()->Started = GameStuff::GameContext()->Finished = true;
    h.RunFrames(7, 0.01);
    h.Frame(0.33);  // one long frame: the smoothed step is (7 x 0.01 + 0.33) / 8 = 0.05 s
    // In all 0.07 + 0.05 = 0.12 s pass, which covers two logic frames of 0.05 s. The third is due
    // at 0.15 s, and the 0.03 s until then is the offset read below. The raw 0.33 s would have
    // given 0.4 s and eight frames.
    EXPECT_EQ(synchr->CurrentFrame(), 2) << "0.07 s of short frames and 0.05 s for the long one";
    EXPECT_NEAR(synchr->FrameOffsetTime(), 0.03f, 1e-5f);
}

TEST_F(XXXBattleXXXWorldTest, ATapAtAScreenPointReachesOnTouchWithItsWorldPoint) {
    auto* tap = eng::SceneObject::Create("Taps")->AddComponent<eng::test::ScriptedFingerTap>();
    eng::Camera* camera = MakeCamera();
    XXXBattleXXXWorld* world = MakeWorld();
    // Worked out before the tap, while the camera still exists; the second half of the test
    // compares against it again.
    const eng::Vector3 expected = camera->ScreenToWorldPoint({100, 50, 0});
    tap->Tap({100, 50});
    EXPECT_EQ(world->LastTouchPos(), expected);
    EXPECT_NE(expected, eng::Vector3{}) << "a point that tells";

    // Without a main camera the tap is dropped with a log line.
    eng::DestroyImmediate(&camera->GameObject());
    eng::test::LogCapture log;
    tap->Tap({1, 2});
    // The dropped tap leaves the last position as it was, instead of resetting it.
    EXPECT_EQ(world->LastTouchPos(), expected);
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);
}

}  // namespace
}  // namespace wendle::legacy::test
