// Components that move, turn, hide or hand back their objects: the path mover, the wanderer, the
// random turn, the timed hand-back and hiding, and the hand-back queue.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RandomSource.h"
#include "engine/math/FloatMath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "ui/common/render/AutoDestroyManager.h"
#include "ui/common/render/AutoDestroyObject.h"
#include "ui/common/render/AutoHide.h"
#include "ui/common/render/ObjectPathMover.h"
#include "ui/common/render/RandomMove.h"
#include "ui/common/render/RandomRotation.h"
#include "ui/common/resources/GameObjectPoolMgr.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

using eng::Vector3;

// Moves scene time forward in fixed steps and checks where objects are, how they are turned,
// whether they are active and in which order they end. Each test creates its objects, starts a
// component and then runs harness frames, so expected values can be worked out as speed or delay
// against the step. Counts of the scene's routines and timed calls show whether a component left
// something running or scheduled. The timed hand-back tests add a loadable unit and a pool,
// because objects from a pool are parked there while others are destroyed.
constexpr double kStep = 0.125;  // frames of 1/8 s: every sum of them is exact

// Compares each axis on its own and strictly, so a difference equal to eps already counts as
// apart.
bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

std::string Str(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

/// Logs the end of its object.
class EndProbe : public eng::Component {
public:
    // Static because the probes end with their objects while the list has to outlive them. Names
    // are appended as objects end, so the list records the order as well.
    static inline std::vector<std::string> ended;

protected:
    void OnDestroy() override { ended.push_back(GameObject().name()); }
};

class ObjectMotionTest : public test::UiCommonTest {
protected:
    // The list is shared by all tests in the process, so each one starts by dropping what earlier
    // ones logged.
    ObjectMotionTest() { EndProbe::ended.clear(); }
    // Tests compare this count with one taken earlier instead of with a fixed number, so routines
    // of other objects do not matter.
    size_t Routines() { return h.GetEngine().Get<eng::Scene>().Routines().Count(); }
    size_t TimedCalls() { return h.GetEngine().Get<eng::Scene>().Timed().Count(); }
    eng::test::EngineHarness h;
};

// ---- path mover ----

TEST_F(ObjectMotionTest, ThePathMoverStepsAlongThePathAtItsSpeed) {
    struct Case {
        const char* what;
        std::vector<Vector3> path;
        float speed;
        std::vector<Vector3> positions;  // after the start, then after each frame
        int framesToEnd;                 // frames until the routine has ended (0: ends at once)
    };
    // At speed 5 a frame covers 5 * 0.125 = 0.625. Sixteen entries run from 0 to 9.375, and the
    // end point 10 follows as the seventeenth, reached at frame 16.
    std::vector<Vector3> straight;
    for (int k = 0; k < 16; ++k) {
        straight.push_back({0.625f * static_cast<float>(k), 0, 0});
    }
    straight.push_back({10, 0, 0});
    // In the corner case the second frame would reach 1.25, but the corner lies at 0.95, so the
    // remaining 0.3 is spent on the next segment. The whole path is 5.95 long, and 5.95 / 0.625 is
    // about 9.5, so it ends in the tenth frame. A single point or a run of equal points has no
    // length and ends at once.
    const Case cases[] = {
        {"two points 10 apart at speed 5", {{0, 0, 0}, {10, 0, 0}}, 5, straight, 16},
        {"one point", {{3, 4, 5}}, 5, {{3, 4, 5}}, 0},
        {"equal points", {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, 5, {{2, 2, 2}}, 0},
        {"a corner with 0.3 left over",
         {{0, 0, 0}, {0.95f, 0, 0}, {0.95f, 5, 0}},
         5,
         {{0, 0, 0}, {0.625f, 0, 0}, {0.95f, 0.3f, 0}, {0.95f, 0.925f, 0}},
         10},
    };
    for (const Case& c : cases) {
        eng::SceneObject* go = eng::SceneObject::Create(c.what);
        // Counted before the start, so the check at the end of the pass shows that the mover's
        // routine is gone, including for paths that end at once.
        const size_t before = Routines();
        ObjectPathMover::StartMove(go, std::make_shared<std::vector<Vector3>>(c.path), c.speed);
        ASSERT_NE(go->GetComponent<ObjectPathMover>(), nullptr) << c.what << ": the mover is added";
        for (size_t f = 0; f < c.positions.size(); ++f) {
            // Entry 0 is checked without running a frame: StartMove itself has to put the object
            // on the first point.
            if (f > 0) {
                h.Frame(kStep);
            }
            EXPECT_TRUE(Near(go->transform().position(), c.positions[f]))
                << c.what << ", frame " << f << ": " << Str(go->transform().position());
        }
        // The loop ran one frame fewer than there are positions, hence the + 1. For the corner
        // case that leaves 10 - 4 + 1 = 7 frames, and for the others 0.
        h.RunFrames(c.framesToEnd - static_cast<int>(c.positions.size()) + 1, kStep);
        EXPECT_TRUE(Near(go->transform().position(), c.path.back())) << c.what;
        EXPECT_EQ(Routines(), before) << c.what << ": the routine has ended";
        eng::DestroyImmediate(go);
    }
}

TEST_F(ObjectMotionTest, ThePathMoverTurnsUpOntoEachStepAndKeepsItsTurnOnAZeroStep) {
    eng::SceneObject* go = eng::SceneObject::Create("mover");
    const eng::Quaternion authored = eng::Quaternion::Euler({0, 0, 30});
    // A turn that no step of the path would produce, so it is visible whether the placing on the
    // first point left it alone.
    go->transform().SetRotation(authored);
    auto path = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    // At speed 8 a frame covers 1 unit. After the first frame the object is at (1, 0, 0) heading
    // along x; after four more it has gone 5 units, one past the corner at 4, and heads along z.
    ObjectPathMover::StartMove(go, path, 8);
    EXPECT_LT(eng::Quaternion::Angle(go->transform().rotation(), authored), 1e-3f) << "the first step has no length";
    h.Frame(kStep);
    EXPECT_TRUE(Near(go->transform().up(), {1, 0, 0})) << Str(go->transform().up());
    h.RunFrames(4, kStep);
    EXPECT_TRUE(Near(go->transform().up(), {0, 0, 1})) << "round the corner: " << Str(go->transform().up());
}

TEST_F(ObjectMotionTest, ThePathMoverReadsTheSharedPathAsItGoesAndASecondStartEndsTheFirst) {
    eng::SceneObject* go = eng::SceneObject::Create("mover");
    auto path = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    ObjectPathMover::StartMove(go, path, 4);
    h.Frame(kStep);
    // Added while the move is still halfway to the old end at (1, 0, 0), so the routine finds the
    // new point when it gets there. The append may reallocate the vector, so the mover must not
    // keep iterators or element references between frames.
    path->push_back({1, 2, 0});  // the caller goes on changing its path
    // Five frames of 0.5 make 2.5 units in all: 1 along x, then 1.5 along the added segment.
    h.RunFrames(4, kStep);
    EXPECT_TRUE(Near(go->transform().position(), {1, 1.5f, 0})) << Str(go->transform().position());
    // Drops the caller's pointer before the last 0.5 units are done; the move can finish only
    // because the routine shares ownership of the path.
    path.reset();  // the routine keeps what it reads alive
    h.Frame(kStep);
    EXPECT_TRUE(Near(go->transform().position(), {1, 2, 0}));

    auto first = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 0}, {0, 0, 10}});
    ObjectPathMover::StartMove(go, first, 4);
    h.RunFrames(3, kStep);
    // Taken while the first move is under way. An equal count after the second start means that
    // one routine ended and one began; a leftover would raise it by one.
    const size_t running = Routines();
    ObjectPathMover::StartMove(go, std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{5, 0, 0}, {6, 0, 0}}),
                               4);
    EXPECT_EQ(Routines(), running) << "the first move ended, the second runs";
    EXPECT_TRUE(Near(go->transform().position(), {5, 0, 0}));
    h.RunFrames(2, kStep);
    EXPECT_TRUE(Near(go->transform().position(), {6, 0, 0})) << "only the second path is followed";
    // A second StartMove that added another mover instead of reusing the one there would raise
    // this count.
    EXPECT_EQ(go->ComponentCount(), 2u) << "one mover per object";
}

// ---- random turns and wandering ----

TEST_F(ObjectMotionTest, RandomRotationGivesWholeDegreesBelow360OnEveryEnabling) {
    // A fixed seed makes the sequence of turns, and with it the count checked at the end, the same
    // on every run.
    eng::RandomSource::Current().InitState(2024);
    eng::SceneObject* go = eng::SceneObject::Create("turner");
    go->AddComponent<RandomRotation>();
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i) {
        const eng::Quaternion q = go->transform().LocalRotation();
        const Vector3 e = q.EulerAngles();
        // An angle read back as 359.99 rounds to 360, which the modulo brings to 0, the same turn.
        // The comparison goes through quaternions, so the wrap does not matter there either.
        const int whole = static_cast<int>(std::lround(e.z)) % 360;
        EXPECT_LT(eng::Quaternion::Angle(q, eng::Quaternion::Euler({0, 0, static_cast<float>(whole)})), 1e-2f)
            << "a whole number of degrees about z: " << e.z;
        seen.push_back(whole);
        // The first reading is the turn given when the component was added; each off and on pair
        // then gives the next one.
        go->SetActive(false);
        go->SetActive(true);
    }
    // A turn drawn from 360 values seldom repeats the first, so far more than 150 of the 200
    // readings should differ from it. A component that turned only once would give 0.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [&](int d) { return d != seen.front(); }), 150)
        << "a new turn each time";
}

// Parallel lists with one entry per frame: the same index in each describes the same moment.
struct WanderRun {
    std::vector<Vector3> positions;
    std::vector<eng::Quaternion> rotations;
    std::vector<Vector3> scales;
    std::vector<float> angles;
};

WanderRun Wander(eng::test::EngineHarness& h, uint32_t seed, bool flip, int frames) {
    // Seeding comes before the component is added, so its very first random draw already belongs
    // to the repeatable sequence.
    eng::RandomSource::Current().InitState(seed);
    eng::SceneObject* parent = eng::SceneObject::Create("parent");
    eng::SceneObject* go = eng::SceneObject::Create("wanderer", parent);
    // Different sizes in x and y show that flipping changes the sign of x alone and keeps both
    // magnitudes.
    go->transform().SetLocalScale({2, 3, 1});
    auto* move = go->AddComponent<RandomMove>();
    move->FlipMode = flip;
    WanderRun run;
    for (int i = 0; i < frames; ++i) {
        h.Frame(kStep);
        run.positions.push_back(go->transform().LocalPosition());
        run.rotations.push_back(go->transform().LocalRotation());
        run.scales.push_back(go->transform().localScale());
        run.angles.push_back(move->_angle);
    }
    eng::DestroyImmediate(parent);
    return run;
}

TEST_F(ObjectMotionTest, RandomMoveTurnsAlongItsHeadingOrFlipsAndRepeatsWithItsSeed) {
    for (bool flip : {false, true}) {
        const WanderRun run = Wander(h, 7, flip, 200);
        for (size_t i = 0; i < run.positions.size(); ++i) {
            const float a = run.angles[i];
            ASSERT_GE(a, 0.0f);
            // The heading stays within one turn in radians, with both ends allowed.
            ASSERT_LE(a, 6.2831855f);
            const Vector3 heading{eng::Cos(a), eng::Sin(a), 0};
            EXPECT_EQ(run.positions[i].z, 0.0f);
            if (flip) {
                EXPECT_EQ(run.rotations[i], eng::Quaternion{}) << "flipping leaves the rotation alone";
                // A heading with x of exactly 0 counts as facing left, so the scale is -2 there as
                // well.
                EXPECT_EQ(run.scales[i].x, heading.x > 0 ? 2.0f : -2.0f) << "frame " << i;
                EXPECT_EQ(run.scales[i].y, 3.0f);
            } else {
                // The local x axis has to point along the heading while z stays where it is, which
                // together leave only a turn about z.
                EXPECT_TRUE(Near(run.rotations[i] * Vector3{1, 0, 0}, heading, 1e-3f)) << "frame " << i;
                EXPECT_TRUE(Near(run.rotations[i] * Vector3{0, 0, 1}, {0, 0, 1}, 1e-3f));
                EXPECT_EQ(run.scales[i], Vector3(2, 3, 1));
            }
        }
        // Each run seeds again and builds its own objects, so exact equality is fair: nothing is
        // carried over from the run before.
        const WanderRun again = Wander(h, 7, flip, 200);
        EXPECT_EQ(again.positions, run.positions) << "the same seed repeats exactly";
        EXPECT_EQ(again.angles, run.angles);
        EXPECT_NE(Wander(h, 8, flip, 200).positions, run.positions);
    }
}

// ---- timed hand-back and hiding ----

// A pooled unit's template.
const char* const kUnit = R"({"name":"Unit","children":[{"name":"Body"}]})";

// Provides one loadable unit and a pool manager, so objects spawned by key come out of a pool and
// go back to it when their time is up.
class TimedHandBackTest : public ObjectMotionTest {
protected:
    TimedHandBackTest() {
        // The package lists the file with its extension, while the tests ask for the key
        // "fx/spark" without it.
        AddPackage({{ResourceManager::PackagePath("fx/spark.layout"), kUnit}});
        eng::SceneObject::Create("Pools")->AddComponent<GameObjectPoolMgr>();
        parent = eng::SceneObject::Create("parent");
    }
    /// True while `go` is out of its pool (active under the parent it was given).
    bool Out(eng::SceneObject* go) { return go->ActiveSelf() && go->parent() == parent; }
    eng::SceneObject* parent = nullptr;
};

TEST_F(TimedHandBackTest, SpawnHandsTheObjectBackAfterItsTimeAndEveryTakingGetsAFullDelay) {
    eng::SceneObject* go =
        AutoDestroyObject::Spawn("fx/spark", 0.5f, &parent->transform(), {1, 2, 3}, {2, 2, 2}, eng::Quaternion{});
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(Near(go->transform().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(go->transform().localScale(), {2, 2, 2}));
    ASSERT_NE(go->GetComponent<AutoDestroyObject>(), nullptr);
    EXPECT_EQ(go->GetComponent<AutoDestroyObject>()->DestroyTime, 0.5f);
    // A delay of 0.5 s is four frames of 0.125 s: after three the object is still out, and the
    // fourth returns it.
    h.RunFrames(3, kStep);
    EXPECT_TRUE(Out(go));
    h.Frame(kStep);
    EXPECT_FALSE(Out(go)) << "handed back at 0.5 s";
    EXPECT_TRUE(go->IsAlive()) << "parked in its pool, not destroyed";

    h.RunFrames(3, kStep);  // parked a while
    // Taken directly from the pool without Spawn, yet the timer runs again with the 0.5 s kept in
    // DestroyTime. Time spent parked must not count towards it.
    EXPECT_EQ(GameObjectPoolMgr::Alloc("fx/spark", &parent->transform()), go) << "the same object goes out again";
    h.RunFrames(3, kStep);
    EXPECT_TRUE(Out(go)) << "a full delay from the new taking";
    h.Frame(kStep);
    EXPECT_FALSE(Out(go));

    // Scale and rotation are left out here, so the defaults have to overwrite the scale of 2 that
    // the first spawn left on this same object.
    eng::SceneObject* plain = AutoDestroyObject::Spawn("fx/spark", 0.25f, &parent->transform(), {0, 0, 0});
    ASSERT_EQ(plain, go);
    EXPECT_TRUE(Near(go->transform().localScale(), {1, 1, 1}));
    EXPECT_EQ(go->transform().LocalRotation(), eng::Quaternion{});
    h.Frame(kStep);
    // One of the two frames of the 0.25 s delay has passed. If the old timer stayed alive, the
    // object would go back in the next frame instead of the fourth.
    AutoDestroyObject::AutoDestroy(go, 0.5f);  // restarts the timer with the new time
    h.RunFrames(3, kStep);
    EXPECT_TRUE(Out(go));
    h.Frame(kStep);
    EXPECT_FALSE(Out(go));
    EXPECT_EQ(go->GetComponent<AutoDestroyObject>()->DestroyTime, 0.5f);
}

TEST_F(TimedHandBackTest, UnloadableKeysAndDeactivatedObjects) {
    // The failed spawn must leave this number as it was, since there is no object a timed call
    // could return.
    const size_t pending = TimedCalls();
    EXPECT_EQ(AutoDestroyObject::Spawn("fx/missing", 0.5f, &parent->transform(), {0, 0, 0}), nullptr);
    EXPECT_EQ(TimedCalls(), pending) << "nothing scheduled";
    EXPECT_EQ(AutoDestroyObject::AutoDestroy(nullptr, 1), nullptr);

    // Deactivated by other code, it is still handed back when its call comes.
    eng::SceneObject* go = AutoDestroyObject::Spawn("fx/spark", 0.25f, &parent->transform(), {0, 0, 0});
    ASSERT_NE(go, nullptr);
    go->SetActive(false);
    h.RunFrames(2, kStep);
    // Looks at the parent instead of using Out(), which is already false because the object was
    // deactivated above.
    EXPECT_NE(go->parent(), parent) << "back in its pool";
    EXPECT_EQ(GameObjectPoolMgr::Alloc("fx/spark", &parent->transform()), go);

    // An object no pool made is destroyed.
    eng::SceneObject* loose = eng::SceneObject::Create("loose");
    // A Ref turns false when its object is destroyed, so the end can be tested without touching a
    // dead pointer.
    eng::Ref<eng::SceneObject> held = loose;
    AutoDestroyObject::AutoDestroy(loose, 0.125f);
    h.Frame(kStep);
    EXPECT_FALSE(held);
}

TEST_F(ObjectMotionTest, AutoHideHidesAFullDelayAfterEachEnabling) {
    struct Case {
        const char* what;
        int disableAfter;  // frames after creation (-1: never)
        int enableAfter;   // frames after creation
        int hiddenAfter;   // frames after creation
    };
    // The delay is four frames. Disabled after 2 and enabled after 6, the object hides at 6 + 4 =
    // 10; had the remaining two frames been kept, it would be 8. Off and on again after frame 1
    // gives 1 + 4 = 5.
    const Case cases[] = {
        {"left alone", -1, -1, 4},
        {"disabled before its delay, enabled later", 2, 6, 10},
        {"disabled and enabled in the same pause", 1, 1, 5},
    };
    for (const Case& c : cases) {
        eng::SceneObject* go = eng::SceneObject::Create(c.what);
        auto* hide = go->AddComponent<AutoHide>();
        hide->HideDelay = 0.5f;
        hide->SetEnabled(false);  // the delay counts from the enabling with the authored value
        hide->SetEnabled(true);
        for (int f = 1; f <= 12; ++f) {
            h.Frame(kStep);
            // Switching happens after the frame has run, and disabling comes before enabling, so
            // the case with both in the same pause ends enabled with a new delay.
            if (f == c.disableAfter) {
                hide->SetEnabled(false);
            }
            if (f == c.enableAfter) {
                hide->SetEnabled(true);
            }
            EXPECT_EQ(go->ActiveSelf(), f < c.hiddenAfter) << c.what << ", frame " << f;
        }
        // After hiding, no call may remain scheduled, or the object could be hidden again later
        // without having been enabled anew.
        EXPECT_FALSE(hide->IsInvoking()) << c.what;
        eng::DestroyImmediate(go);
    }
}

// ---- the hand-back queue ----

TEST_F(ObjectMotionTest, TheHandBackQueueReturnsObjectsInTimeOrderThenAddOrder) {
    // Has to exist before the first access, because the manager places its own object under it.
    eng::SceneObject* boot = eng::SceneObject::Create("Boot");
    AutoDestroyManager* mgr = AutoDestroyManager::Instance();
    ASSERT_NE(mgr, nullptr) << "made on first access";
    EXPECT_EQ(mgr->GameObject().parent(), boot);
    h.Frame(kStep);  // the manager starts

    struct Add {
        const char* name;
        float delay;
    };
    // Frames end at 0.125, 0.25 and 0.375 s, so delays 0 and 0.1 fall due in the first, 0.2 in the
    // second and 0.3 in the third. Equal delays keep the order of adding: a before d, c before e.
    const Add adds[] = {{"c", 0.3f}, {"a", 0.1f}, {"b", 0.2f}, {"d", 0.1f}, {"now", 0}, {"gone", 0.1f}, {"e", 0.3f}};
    eng::SceneObject* gone = nullptr;
    for (const Add& a : adds) {
        eng::SceneObject* o = eng::SceneObject::Create(a.name);
        // These objects come from no pool, so handing them back destroys them and the probe
        // records when.
        o->AddComponent<EndProbe>();
        mgr->Add(o, a.delay);
        if (std::string(a.name) == "gone") {
            gone = o;
        }
    }
    mgr->Add(nullptr, 0);
    // Seven objects were added; the null one was not queued.
    EXPECT_EQ(mgr->Count(), 7);
    eng::DestroyImmediate(gone);  // destroyed meanwhile: skipped
    // Destroying the object above logged its name, which would otherwise stand at the front of the
    // expected order. Its queue entry remains until its time comes and is then dropped without a
    // return.
    EndProbe::ended.clear();
    h.Frame(kStep);
    EXPECT_EQ(EndProbe::ended, (std::vector<std::string>{"now", "a", "d"}))
        << "delay 0 comes back at the next late frame";
    h.Frame(kStep);
    EXPECT_EQ(EndProbe::ended, (std::vector<std::string>{"now", "a", "d", "b"}));
    h.Frame(kStep);
    EXPECT_EQ(EndProbe::ended, (std::vector<std::string>{"now", "a", "d", "b", "c", "e"}));
    EXPECT_EQ(mgr->Count(), 0);
}

TEST_F(ObjectMotionTest, TheHandBackQueueStaysSortedPastItsFirstSlots) {
    eng::SceneObject::Create("Boot");
    AutoDestroyManager* mgr = AutoDestroyManager::Instance();
    h.Frame(kStep);
    // 150 objects added in a scrambled time order, so the ring grows and wraps.
    std::vector<std::string> expected;
    for (int i = 0; i < 150; ++i) {
        // 37 and 150 have no common factor, so each slot from 0 to 149 comes up exactly once: i =
        // 1 gives 37, i = 4 gives 148, i = 5 gives 35.
        const int slot = (i * 37) % 150;
        eng::SceneObject* o = eng::SceneObject::Create("o" + std::to_string(slot));
        o->AddComponent<EndProbe>();
        // No frame runs between the adds, so the delays alone decide the order. They go from 0.5 s
        // for slot 0 to 1.99 s for slot 149.
        mgr->Add(o, 0.5f + 0.01f * static_cast<float>(slot));
    }
    for (int slot = 0; slot < 150; ++slot) {
        expected.push_back("o" + std::to_string(slot));
    }
    // Twenty frames make 2.5 s, past the last delay. About a dozen objects fall due in one frame,
    // and they have to leave in time order within it too.
    h.RunFrames(20, kStep);
    EXPECT_EQ(EndProbe::ended, expected);
}

}  // namespace
}  // namespace wendle
