// Routines: each kind of wait on the virtual clock, nesting, stopping, single steps.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

namespace {

using eng::Routine;

class RoutineTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    eng::RoutineRunner& runner = h.GetEngine().Get<eng::RoutineRunner>();
    std::vector<int64_t> frames;  // frame count at each resume
    int64_t Frame() { return h.GetEngine().GetClock().FrameCount(); }
};

TEST_F(RoutineTest, RunsToFirstWaitAtStartThenOncePerFrame) {
    auto body = [this]() -> Routine {
        frames.push_back(Frame());
        co_await eng::NextFrame{};
        frames.push_back(Frame());
        co_await eng::NextFrame{};
        frames.push_back(Frame());
    };
    auto handle = runner.Start(body());
    EXPECT_EQ(frames, (std::vector<int64_t>{0}));
    h.RunFrames(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_FALSE(runner.IsRunning(handle));
}

TEST_F(RoutineTest, SecondsFollowScaledGameTimeRealSecondsDoNot) {
    double gameResume = -1, realResume = -1;
    auto game = [&]() -> Routine {
        co_await eng::WaitSeconds{1.0};
        gameResume = h.GetEngine().GetClock().RealtimeSinceStartup();
    };
    auto real = [&]() -> Routine {
        co_await eng::WaitRealSeconds{1.0};
        realResume = h.GetEngine().GetClock().RealtimeSinceStartup();
    };
    runner.Start(game());
    runner.Start(real());
    h.GetEngine().GetClock().SetTimeScale(0.5);
    h.RunFrames(59, 1.0 / 60);
    EXPECT_LT(realResume, 0);
    h.Frame(1.0 / 60);
    EXPECT_NEAR(realResume, 1.0, 1e-6) << "real seconds resume on the first frame at or after 1 s";
    EXPECT_LT(gameResume, 0) << "half-speed game time has reached only 0.5 s";
    h.RunFrames(60, 1.0 / 60);
    EXPECT_NEAR(gameResume, 2.0, 1e-6);
}

TEST_F(RoutineTest, AFixedStepWaitResumesInTheFirstFrameThatRunsAStep) {
    eng::Clock& clock = h.GetEngine().GetClock();
    EXPECT_DOUBLE_EQ(clock.FixedDeltaTime(), 0.02);
    auto body = [this]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await eng::WaitForFixedUpdate{};
            frames.push_back(Frame());
        }
    };
    runner.Start(body());
    // Frames of 0.01 s run a fixed step every second frame.
    h.RunFrames(6, 0.01);
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 4, 6}));
    EXPECT_EQ(clock.FixedStepCount(), 3);
    // Frames of one step each never miss one by rounding, and a stopped clock runs none.
    h.RunFrames(50, 0.02);
    EXPECT_EQ(clock.FixedStepCount(), 53);
    clock.SetTimeScale(0);
    h.RunFrames(5, 0.02);
    EXPECT_EQ(clock.FixedStepCount(), 53);
    clock.SetFixedDeltaTime(-1);
    EXPECT_DOUBLE_EQ(clock.FixedDeltaTime(), 0.02);
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsAFrame) {
    bool resumed = false;
    auto body = [&]() -> Routine {
        co_await eng::WaitSeconds{0};
        resumed = true;
    };
    runner.Start(body());
    EXPECT_FALSE(resumed);
    h.Frame();
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> order;
    struct Late : eng::Component {
        std::vector<std::string>* order;
        void LateUpdate() override { order->push_back("late"); }
    };
    auto* obj = h.GetEngine().Get<eng::Scene>().CreateObject("o");
    obj->AddComponent<Late>()->order = &order;
    h.Frame();
    order.clear();
    auto body = [&]() -> Routine {
        co_await eng::NextFrame{};
        order.push_back("resumed");
        co_await eng::EndOfFrame{};
        order.push_back("end-of-frame");
    };
    runner.Start(body());
    h.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"resumed", "late", "end-of-frame"}));
}

TEST_F(RoutineTest, UntilChecksEveryFrameAndSkipsWhenAlreadyTrue) {
    bool flag = false;
    int stage = 0;
    auto body = [&]() -> Routine {
        co_await eng::Until{[] { return true; }};
        stage = 1;  // no suspension for a condition that already holds
        co_await eng::Until{[&] { return flag; }};
        stage = 2;
    };
    runner.Start(body());
    EXPECT_EQ(stage, 1);
    h.RunFrames(5);
    EXPECT_EQ(stage, 1);
    flag = true;
    h.Frame();
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    std::vector<std::string> order;
    auto child = [&]() -> Routine {
        order.push_back("child start");
        co_await eng::NextFrame{};
        order.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        order.push_back("parent start");
        co_await child();
        order.push_back("parent after " + std::to_string(Frame()));
    };
    runner.Start(parent());
    EXPECT_EQ(order, (std::vector<std::string>{"parent start", "child start"}));
    h.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"parent start", "child start", "child end", "parent after 1"}));
}

TEST_F(RoutineTest, ChildFailureReachesParentWhichMayCatch) {
    std::string caught;
    auto failing = []() -> Routine {
        co_await eng::NextFrame{};
        throw std::runtime_error("boom");
    };
    auto parent = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    runner.Start(parent());
    h.Frame();
    EXPECT_EQ(caught, "boom");
}

TEST_F(RoutineTest, UncaughtFailureIsLoggedAndEndsOnlyThatRoutine) {
    eng::test::LogCapture log;
    int other = 0;
    auto bad = []() -> Routine {
        co_await eng::NextFrame{};
        throw std::runtime_error("bad routine");
    };
    auto good = [&]() -> Routine {
        for (;;) {
            ++other;
            co_await eng::NextFrame{};
        }
    };
    runner.Start(bad());
    runner.Start(good());
    h.RunFrames(3);
    EXPECT_TRUE(log.Contains("bad routine"));
    EXPECT_EQ(other, 4);
    EXPECT_EQ(runner.Count(), 1u);
}

TEST_F(RoutineTest, StopByHandleStopAllAndSelfStop) {
    int a = 0, b = 0, c = 0;
    int tagOwner = 0;
    auto loop = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await eng::NextFrame{};
        }
    };
    auto ha = runner.Start(loop(a));
    runner.Start(loop(b), &tagOwner);
    eng::RoutineHandle self;
    auto selfStopping = [&]() -> Routine {
        for (;;) {
            if (++c == 2) {
                runner.Stop(self);
            }
            co_await eng::NextFrame{};
        }
    };
    self = runner.Start(selfStopping());
    h.Frame();
    runner.Stop(ha);
    runner.StopAll(&tagOwner);
    h.RunFrames(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, ComponentRoutinesStopWithTheirObject) {
    auto* obj = h.GetEngine().Get<eng::Scene>().CreateObject("o");
    auto* comp = obj->AddComponent<eng::Component>();
    int n = 0;
    auto loop = [&]() -> Routine {
        for (;;) {
            ++n;
            co_await eng::NextFrame{};
        }
    };
    comp->StartRoutine(loop());
    h.Frame();
    obj->SetActive(false);
    h.RunFrames(2);
    EXPECT_EQ(n, 2);
    obj->SetActive(true);
    comp->StartRoutine(loop());
    eng::DestroyImmediate(obj);
    h.RunFrames(2);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(RoutineStepTest, SingleStepReturnsThePendingWait) {
    int stage = 0;
    auto inner = [&]() -> Routine {
        stage = 3;
        co_await eng::EndOfFrame{};
        stage = 4;
    };
    auto outer = [&]() -> Routine {
        stage = 1;
        co_await eng::WaitSeconds{2.5};
        stage = 2;
        co_await inner();
        stage = 5;
    };
    auto r = outer();
    EXPECT_EQ(r.Pending().kind, eng::WaitKind::None);
    EXPECT_TRUE(r.Step());
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(r.Pending().kind, eng::WaitKind::Seconds);
    EXPECT_DOUBLE_EQ(r.Pending().seconds, 2.5);
    EXPECT_TRUE(r.Step());
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(r.Pending().kind, eng::WaitKind::EndOfFrame) << "the awaited routine's wait is reported";
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(stage, 5);
    EXPECT_TRUE(r.Done());
    EXPECT_FALSE(r.Step());
}

template <class First>
Routine FirstThenNextFrame(First first) {
    co_await std::move(first);
    co_await eng::NextFrame{};
}

Routine NextFrameOnce() { co_await eng::NextFrame{}; }

// The runner's check of a next-frame wait it stamped reads kind and stamp together: only that
// pair answers yes, whatever else the wait holds.
TEST(RoutineStepTest, OnlyAStampedNextFrameWaitIsReportedAsOne) {
    const eng::WaitKind kinds[] = {eng::WaitKind::None,        eng::WaitKind::NextFrame,  eng::WaitKind::Seconds,
                                   eng::WaitKind::RealSeconds, eng::WaitKind::EndOfFrame, eng::WaitKind::Until,
                                   eng::WaitKind::Routine,     eng::WaitKind::FixedStep};
    for (const eng::WaitKind kind : kinds) {
        for (const bool stamped : {false, true}) {
            SCOPED_TRACE(static_cast<int>(kind) * 2 + (stamped ? 1 : 0));
            eng::WaitHead w;
            w.kind = kind;
            w.stamped = stamped;
            w.frame = 0x0101;
            EXPECT_EQ(w.StampedNextFrame(), kind == eng::WaitKind::NextFrame && stamped);
        }
    }
}

// A next-frame wait is reported as a plain one (no span, no condition, not stamped) whatever the
// routine waited for before it, and a routine that ends reports no wait.
TEST(RoutineStepTest, ANextFrameWaitAfterAnyOtherIsReportedAsAPlainOne) {
    eng::Wait copied;
    copied.kind = eng::WaitKind::Seconds;
    copied.seconds = 3;
    struct Case {
        const char* name;
        std::function<Routine()> make;
        eng::WaitKind first;
    };
    const std::vector<Case> cases = {
        {"next frame", [] { return FirstThenNextFrame(eng::NextFrame{}); }, eng::WaitKind::NextFrame},
        {"seconds", [] { return FirstThenNextFrame(eng::WaitSeconds{1}); }, eng::WaitKind::Seconds},
        {"real seconds", [] { return FirstThenNextFrame(eng::WaitRealSeconds{1}); }, eng::WaitKind::RealSeconds},
        {"end of frame", [] { return FirstThenNextFrame(eng::EndOfFrame{}); }, eng::WaitKind::EndOfFrame},
        {"fixed step", [] { return FirstThenNextFrame(eng::WaitForFixedUpdate{}); }, eng::WaitKind::FixedStep},
        {"until", [] { return FirstThenNextFrame(eng::Until{[] { return false; }}); }, eng::WaitKind::Until},
        {"copied wait", [&] { return FirstThenNextFrame(copied); }, eng::WaitKind::Seconds},
        {"awaited routine", [] { return FirstThenNextFrame(NextFrameOnce()); }, eng::WaitKind::NextFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Routine r = c.make();
        ASSERT_TRUE(r.Step());
        EXPECT_EQ(r.Pending().kind, c.first);
        ASSERT_TRUE(r.Step());
        const eng::Wait& w = r.Pending();
        EXPECT_EQ(w.kind, eng::WaitKind::NextFrame);
        EXPECT_EQ(w.seconds, 0);
        EXPECT_FALSE(w.until);
        EXPECT_FALSE(w.stamped);
        EXPECT_FALSE(r.Step());
        EXPECT_TRUE(r.Done());
        EXPECT_EQ(r.Pending().kind, eng::WaitKind::None);
    }
}

TEST(RoutineStepTest, StepRethrowsTheRoutinesError) {
    auto broken = []() -> Routine {
        co_await eng::NextFrame{};
        throw std::logic_error("broken");
    };
    auto r = broken();
    EXPECT_TRUE(r.Step());
    EXPECT_THROW(r.Step(), std::logic_error);
    EXPECT_TRUE(r.Done());
}

TEST_F(RoutineTest, AwaitingACopiedWaitResumesAsTheOriginalWould) {
    // A runner that steps a routine by hand waits as that routine's pending wait says.
    bool flag = false;
    struct Case {
        const char* name;
        std::function<Routine()> original;
    };
    std::vector<Case> cases = {
        {"next frame", []() -> Routine { co_await eng::NextFrame{}; }},
        {"seconds", []() -> Routine { co_await eng::WaitSeconds{0.25}; }},
        {"real seconds", []() -> Routine { co_await eng::WaitRealSeconds{0.1}; }},
        {"end of frame", []() -> Routine { co_await eng::EndOfFrame{}; }},
        {"until",
         [&flag]() -> Routine {
             eng::Until wait{[&flag] { return flag; }};
             co_await std::move(wait);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flag = false;
        int64_t originalFrame = -1, copyFrame = -1;
        auto direct = [&]() -> Routine {
            co_await c.original();
            originalFrame = Frame();
        };
        auto copied = [&]() -> Routine {
            Routine sample = c.original();
            sample.Step();
            eng::Wait w = sample.Pending();
            co_await w;
            copyFrame = Frame();
        };
        h.Frame();
        runner.Start(direct());
        runner.Start(copied());
        ASSERT_TRUE(h.RunUntil(
            [&] {
                flag = Frame() >= 5;
                return originalFrame >= 0 && copyFrame >= 0;
            },
            100));
        EXPECT_EQ(copyFrame, originalFrame);
    }
}

TEST_F(RoutineTest, AwaitingAnEmptyWaitWaitsOneFrame) {
    int64_t resumed = -1;
    auto body = [&]() -> Routine {
        co_await eng::Wait{};
        resumed = Frame();
    };
    runner.Start(body());
    EXPECT_EQ(resumed, -1);
    h.Frame();
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, EachWaitAfterANextFrameWaitResumesAsAfterAnyOtherFirstWait) {
    // A routine that waits for the next frame on its own is resumed by a path of the runner's
    // own; whatever it waits for next must resume it when it would after another first wait
    // (zero seconds: also one frame, through the general path).
    enum class Then { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, AwaitedRoutine, Nothing };
    struct Case {
        const char* name;
        Then then;
    };
    const std::vector<Case> cases = {
        {"next frame", Then::NextFrame},    {"seconds", Then::Seconds}, {"real seconds", Then::RealSeconds},
        {"end of frame", Then::EndOfFrame}, {"until", Then::Until},     {"awaited routine", Then::AwaitedRoutine},
        {"nothing", Then::Nothing},
    };
    bool flag = false;
    std::vector<std::string> order;
    auto child = [&]() -> Routine {
        co_await eng::NextFrame{};
        co_await eng::NextFrame{};
    };
    auto body = [&](Then then, bool nextFrameFirst, int64_t& resumed) -> Routine {
        if (nextFrameFirst) {
            co_await eng::NextFrame{};
        } else {
            co_await eng::WaitSeconds{0};
        }
        switch (then) {
            case Then::NextFrame:
                co_await eng::NextFrame{};
                break;
            case Then::Seconds:
                co_await eng::WaitSeconds{0.25};
                break;
            case Then::RealSeconds:
                co_await eng::WaitRealSeconds{0.25};
                break;
            case Then::EndOfFrame:
                co_await eng::EndOfFrame{};
                break;
            case Then::Until: {
                eng::Until wait{[&flag] { return flag; }};
                co_await std::move(wait);
                break;
            }
            case Then::AwaitedRoutine:
                co_await child();
                break;
            case Then::Nothing:
                break;
        }
        resumed = Frame();
        order.push_back(nextFrameFirst ? "next frame first" : "zero seconds first");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flag = false;
        order.clear();
        int64_t afterNextFrame = -1, afterZeroSeconds = -1;
        const int64_t start = Frame();
        runner.Start(body(c.then, true, afterNextFrame));
        runner.Start(body(c.then, false, afterZeroSeconds));
        for (int i = 0; i < 8; ++i) {
            flag = Frame() >= start + 4;
            h.Frame(0.1);
        }
        EXPECT_GT(afterNextFrame, start);
        EXPECT_EQ(afterNextFrame, afterZeroSeconds);
        EXPECT_EQ(order, (std::vector<std::string>{"next frame first", "zero seconds first"})) << "in start order";
        EXPECT_EQ(runner.Count(), 0u);
    }
}

// A routine that starts many others while it runs (so the runner's entries move under it) still
// gets its own step finished: its next wait stamped, or its end recorded. Each case starts the
// spawner after one frame, so its spawning step runs from the frame pass rather than from Start.
TEST_F(RoutineTest, ARoutineStartingManyOthersKeepsItsOwnWaitAndEnd) {
    constexpr int kSpawned = 200;
    struct Case {
        const char* name;
        bool finishes;  // ends right after spawning (else waits 0.5 s)
    };
    for (const Case& c : {Case{"waits after spawning", false}, Case{"ends after spawning", true}}) {
        SCOPED_TRACE(c.name);
        int spawnedSteps = 0;
        std::vector<int64_t> resumes;
        auto child = [&]() -> Routine {
            for (;;) {
                ++spawnedSteps;
                co_await eng::NextFrame{};
            }
        };
        auto spawner = [&]() -> Routine {
            co_await eng::NextFrame{};
            resumes.push_back(Frame());
            for (int i = 0; i < kSpawned; ++i) {
                runner.Start(child(), &spawnedSteps);
            }
            if (c.finishes) {
                co_return;
            }
            co_await eng::WaitSeconds{0.5};
            resumes.push_back(Frame());
        };
        const int64_t start = Frame();
        auto handle = runner.Start(spawner());
        h.Frame(0.1);
        ASSERT_EQ(resumes, (std::vector<int64_t>{start + 1}));
        EXPECT_EQ(spawnedSteps, kSpawned) << "each started routine ran to its first wait at once";
        EXPECT_EQ(runner.IsRunning(handle), !c.finishes);
        h.RunFrames(3, 0.1);
        EXPECT_EQ(spawnedSteps, 4 * kSpawned) << "then once a frame";
        if (!c.finishes) {
            EXPECT_EQ(resumes.size(), 1u) << "0.3 s of the 0.5 s wait have passed";
            h.RunFrames(2, 0.1);
            EXPECT_EQ(resumes, (std::vector<int64_t>{start + 1, start + 6}));
        }
        EXPECT_FALSE(runner.IsRunning(handle));
        runner.StopAll(&spawnedSteps);
        h.Frame(0.1);
        EXPECT_EQ(runner.Count(), 0u);
    }
}

// Routines waiting for the next frame and routines waiting on time or conditions, interleaved,
// resume in start order in every frame, however each was resumed the frame before; one that ends
// or fails between them leaves the order of the others as it was.
TEST_F(RoutineTest, MixedWaitsResumeInStartOrderEveryFrame) {
    eng::test::LogCapture log;
    std::vector<int> order;
    auto nextFrame = [&](int id, int steps) -> Routine {
        for (int i = 0; i < steps; ++i) {
            order.push_back(id);
            co_await eng::NextFrame{};
        }
        order.push_back(id);
    };
    auto seconds = [&](int id) -> Routine {
        for (;;) {
            order.push_back(id);
            co_await eng::WaitSeconds{0};
        }
    };
    auto until = [&](int id) -> Routine {
        bool ready = false;  // false when awaited, true when the runner checks it a frame later
        for (;;) {
            order.push_back(id);
            eng::Until wait{[&ready] { return std::exchange(ready, !ready); }};
            co_await std::move(wait);
        }
    };
    auto failing = [&](int id) -> Routine {
        order.push_back(id);
        co_await eng::NextFrame{};
        order.push_back(id);
        throw std::runtime_error("failed between others");
    };
    runner.Start(nextFrame(0, 100));
    runner.Start(seconds(1));
    runner.Start(nextFrame(2, 1));  // ends in the first frame
    runner.Start(failing(3));       // fails in the first frame
    runner.Start(until(4));
    runner.Start(nextFrame(5, 100));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    order.clear();
    h.Frame(0.1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(log.Contains("failed between others"));
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        order.clear();
        h.Frame(0.1);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 4, 5}));
    }
    EXPECT_EQ(runner.Count(), 4u);
}

// Routines dropped from the middle of the runner leave every other handle, owner and
// end-of-frame wait naming the routine it named; a routine may stop the one after it in the
// pass (which then does not run) and start one (which runs once, at once).
TEST_F(RoutineTest, HandlesOwnersAndWaitsStayWithTheirRoutinesAsOthersAreDropped) {
    std::vector<std::string> order;
    int ownerA = 0, ownerB = 0;
    auto loop = [&](std::string name, bool atEndOfFrame) -> Routine {
        for (;;) {
            order.push_back(name);
            if (atEndOfFrame) {
                co_await eng::EndOfFrame{};
            } else {
                co_await eng::NextFrame{};
            }
        }
    };
    std::vector<eng::RoutineHandle> handles;
    eng::RoutineHandle stopper;
    auto stopsNext = [&]() -> Routine {
        co_await eng::NextFrame{};
        order.push_back("stopper");
        runner.Stop(handles[1]);
        runner.Start(loop("started", false), &ownerB);
        co_await eng::NextFrame{};
    };
    handles.push_back(runner.Start(loop("a", false), &ownerA));
    stopper = runner.Start(stopsNext());
    handles.push_back(runner.Start(loop("b", false), &ownerB));
    handles.push_back(runner.Start(loop("c", true), &ownerA));
    handles.push_back(runner.Start(loop("d", false), &ownerB));
    handles.push_back(runner.Start(loop("e", true), &ownerB));
    order.clear();
    h.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "stopper", "started", "d", "c", "e"}))
        << "the stopped one does not run; the started one runs at once, not again in the pass";
    EXPECT_FALSE(runner.IsRunning(handles[1]));
    EXPECT_EQ(runner.Count(), 6u);

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> frame;  // what runs in the frame after it
        size_t count;
    };
    const std::vector<Step> steps = {
        {"the stopper ends; the one it started runs in start order", [] {}, {"a", "d", "started", "c", "e"}, 5},
        {"stop c (at the end of the frame)", [&] { runner.Stop(handles[2]); }, {"a", "d", "started", "e"}, 4},
        {"stop owner B", [&] { runner.StopAll(&ownerB); }, {"a"}, 1},
        {"stop a", [&] { runner.Stop(handles[0]); }, {}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        order.clear();
        h.Frame();
        EXPECT_EQ(order, step.frame);
        EXPECT_EQ(runner.Count(), step.count);
    }
    EXPECT_FALSE(runner.IsRunning(stopper));
    for (const auto handle : handles) {
        EXPECT_FALSE(runner.IsRunning(handle));
    }
    // No end-of-frame wait is left counted: a new one runs at the end of the frame as before.
    order.clear();
    handles.push_back(runner.Start(loop("f", true)));
    h.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"f", "f"}));
    EXPECT_TRUE(runner.IsRunning(handles.back()));
}

// However the phases of a frame are run, a routine waiting for the next frame runs once a frame:
// not again in a second routines pass of the frame or after a pass run from inside a routine,
// and not in the frame in which it began that wait (at the end of the frame's phases run first,
// or when started just before the pass after others were dropped).
TEST_F(RoutineTest, ARoutineWaitingForTheNextFrameRunsOnceAFrameHoweverThePassesRun) {
    eng::Engine& engine = h.GetEngine();
    std::vector<std::string> order;
    std::optional<eng::Phase> nested;  // the phase the routine named "nesting" runs in its next step
    auto loop = [&](std::string name) -> Routine {
        for (;;) {
            order.push_back(name);
            if (nested && name == "nesting") {
                const eng::Phase phase = *std::exchange(nested, std::nullopt);
                engine.Loop().Run(phase);
            }
            co_await eng::NextFrame{};
        }
    };
    auto late = [&]() -> Routine {
        for (;;) {
            co_await eng::EndOfFrame{};
            order.push_back("late end");
            co_await eng::NextFrame{};
            order.push_back("late next");
        }
    };
    auto begin = [&] { engine.GetClock().BeginFrame(eng::test::EngineHarness::kFrame); };
    struct Case {
        const char* name;
        std::function<void(const void*)> setup;  // starts the case's routines, owned by its argument
        std::function<void()> drive;             // runs one frame, phase by phase
        std::vector<std::string> order;          // what runs in that frame
        std::vector<std::string> next;           // what runs in the frame after it
    };
    const std::vector<Case> cases = {
        {"a second routines pass in the frame",
         [&](const void* owner) {
             runner.Start(loop("a"), owner);
             runner.Start(loop("b"), owner);
             h.Frame();
         },
         [&] {
             h.Frame();
             engine.Loop().Run(eng::Phase::Routines);
         },
         {"a", "b"},
         {"a", "b"}},
        {"a pass run by a routine",
         [&](const void* owner) {
             runner.Start(loop("a"), owner);
             runner.Start(loop("nesting"), owner);
             runner.Start(loop("c"), owner);
             h.Frame();
         },
         [&] {
             nested = eng::Phase::Routines;
             h.Frame();
         },
         {"a", "nesting", "c"},
         {"a", "nesting", "c"}},
        {"an end-of-frame pass run by a routine",
         [&](const void* owner) {
             runner.Start(loop("nesting"), owner);
             runner.Start(late(), owner);
             h.Frame();
             begin();
             engine.Loop().Run(eng::Phase::Routines);
         },
         [&] {
             begin();
             nested = eng::Phase::EndOfFrame;
             engine.Loop().Run(eng::Phase::Routines);
             engine.Loop().Run(eng::Phase::EndOfFrame);
         },
         {"nesting", "late end"},
         {"nesting", "late next", "late end"}},
        {"the end-of-frame pass first",
         [&](const void* owner) {
             runner.Start(loop("a"), owner);
             runner.Start(late(), owner);
             h.Frame();
             begin();
             engine.Loop().Run(eng::Phase::Routines);
         },
         [&] {
             begin();
             engine.Loop().Run(eng::Phase::EndOfFrame);
             engine.Loop().Run(eng::Phase::Routines);
         },
         {"late end", "a"},
         {"a", "late next", "late end"}},
        {"started before the pass after others were dropped",
         [&](const void* owner) {
             const eng::RoutineHandle first = runner.Start(loop("a"), owner);
             runner.Start(loop("b"), owner);
             runner.Start(loop("c"), owner);
             h.Frame();
             runner.Stop(first);
             h.Frame();
         },
         [&] {
             begin();
             runner.Start(loop("d"));
             engine.Loop().Run(eng::Phase::Routines);
             engine.Loop().Run(eng::Phase::EndOfFrame);
         },
         {"d", "b", "c"},
         {"b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup(&c);
        order.clear();
        c.drive();
        EXPECT_EQ(order, c.order);
        // The frame after runs each routine once again, in start order.
        order.clear();
        h.Frame();
        EXPECT_EQ(order, c.next);
        runner.StopAll(&c);
        runner.StopAll(nullptr);
        h.Frame();
        EXPECT_EQ(runner.Count(), 0u);
    }
}

// A routine that stops another and then runs a pass of its own, inside the routines pass: the
// stopped entry is dropped only once the outer pass is over, so that pass still reaches every
// other routine, once, and reads no entry past the end.
TEST_F(RoutineTest, APassRunByARoutineAfterAStopLeavesTheOuterPassWhole) {
    eng::Engine& engine = h.GetEngine();
    std::vector<std::string> order;
    std::optional<eng::RoutineHandle> victim;  // what "nesting" stops in its next step
    std::optional<eng::Phase> nested;          // and the phase it runs then
    auto loop = [&](std::string name) -> Routine {
        for (;;) {
            order.push_back(name);
            if (nested && name == "nesting") {
                runner.Stop(*std::exchange(victim, std::nullopt));
                engine.Loop().Run(*std::exchange(nested, std::nullopt));
            }
            co_await eng::NextFrame{};
        }
    };
    struct Case {
        const char* name;
        std::vector<std::string> started;  // in start order; "x" is the one stopped
        eng::Phase phase;                  // what "nesting" runs
        std::vector<std::string> order;    // what runs in that frame
    };
    const std::vector<Case> cases = {
        {"an earlier one stopped, end of frame run",
         {"a", "x", "nesting", "b", "c"},
         eng::Phase::EndOfFrame,
         {"a", "x", "nesting", "b", "c"}},
        {"a later one stopped, end of frame run",
         {"a", "nesting", "x", "b", "c"},
         eng::Phase::EndOfFrame,
         {"a", "nesting", "b", "c"}},
        {"the last one stopped, end of frame run",
         {"a", "nesting", "b", "x"},
         eng::Phase::EndOfFrame,
         {"a", "nesting", "b"}},
        {"an earlier one stopped, routines run",
         {"a", "x", "nesting", "b", "c"},
         eng::Phase::Routines,
         {"a", "x", "nesting", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> live;
        for (const std::string& name : c.started) {
            const eng::RoutineHandle handle = runner.Start(loop(name), &c);
            if (name == "x") {
                victim = handle;
            } else {
                live.push_back(name);
            }
        }
        h.Frame();
        order.clear();
        nested = c.phase;
        h.Frame();
        EXPECT_EQ(order, c.order);
        EXPECT_FALSE(nested.has_value()) << "the pass ran";
        EXPECT_EQ(runner.Count(), live.size());
        // The frame after runs each live routine once again, in start order.
        order.clear();
        h.Frame();
        EXPECT_EQ(order, live);
        runner.StopAll(&c);
        h.Frame();
        EXPECT_EQ(runner.Count(), 0u);
    }
}

}  // namespace
