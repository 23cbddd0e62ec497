// The task scheduler on the engine's game time: due times, loop counts, newest-first order,
// changes made from inside tasks, catch-up, failures, routines and comparable actions.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "foundation/schedule/Scheduler.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

// Records the game time of each run of its Tick.
struct Ticker {
    std::vector<double> runs;
    // Shared by several Tickers when a test checks the order of runs. Null means that only the
    // times in `runs` are kept.
    std::vector<std::string>* order = nullptr;
    std::string name;
    // Called after the run has been recorded, so a Ticker whose `inside` changes or destroys the
    // scheduler still shows that it ran.
    std::function<void()> inside;
    void Tick() {
        runs.push_back(eng::Time::time());
        if (order) {
            order->push_back(name);
        }
        if (inside) {
            inside();
        }
    }
    // Every call builds a new Action from the same object and method. Such actions compare equal,
    // which is why `RemoveTask(f.act())` finds a task added with an earlier `f.act()`. The action
    // points at this Ticker, so an endless task has to be removed before its Ticker goes out of
    // scope.
    Action act() { return Action(this, &Ticker::Tick); }
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A first frame of length 0 leaves the clock at 0, so the tests can write due times as
        // plain sums of their delays.
        h.Frame(0);  // frame 1 at time 0
        s = Scheduler::Instance();
        ASSERT_NE(s, nullptr);
    }
    // Steps frames of `dt` until the game time reaches `t` (within float rounding).
    void RunTo(double t, double dt) { h.RunFor(t - h.GetEngine().GetClock().Time(), dt); }
    eng::test::EngineHarness h;
    Scheduler* s = nullptr;
};

TEST_F(SchedulerTest, IsAnAutoCreatedObjectUnderBoot) {
    eng::SceneObject* obj = eng::SceneObject::Find("Scheduler");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetComponent<Scheduler>(), s);
    EXPECT_EQ(Scheduler::Instance(), s);
}

TEST_F(SchedulerTest, CountedLoopRunsAtTheFirstPassesAtOrAfterEachDueTime) {
    RunTo(10.0, 0.25);
    Ticker f;
    // Three runs, 1.0 apart, after a delay of 0.5. Added at 10.0, the task is due at 10.5, 11.5
    // and 12.5.
    s->AddLoopTask(f.act(), 3, 1.0f, 0.5f);
    EXPECT_EQ(s->TaskCount(), 1);
    // Steps of 0.25 land exactly on 10.5 and 11.5, and the walk stops at 12.25, just before the
    // third due time. The long frame that follows then jumps over 12.5, and the recorded time is
    // that of the pass, not the due time.
    RunTo(12.25, 0.25);
    EXPECT_EQ(f.runs, (std::vector<double>{10.5, 11.5}));
    h.Frame(0.3);  // 12.55: the first pass at or after 12.5
    ASSERT_EQ(f.runs.size(), 3u);
    EXPECT_NEAR(f.runs[2], 12.55, 1e-9);
    EXPECT_EQ(s->TaskCount(), 0) << "gone from the list at the end of its last pass";
    RunTo(15, 0.25);
    EXPECT_EQ(f.runs.size(), 3u);
}

TEST_F(SchedulerTest, EndlessLoopsRunUntilRemoved) {
    // Both 0 and -1 as the count mean that the loop has no end.
    for (int count : {0, -1}) {
        Ticker f;
        s->AddLoopTask(f.act(), count, 2.0f, 0);
        const double start = h.GetEngine().GetClock().Time();
        RunTo(start + 6.0, 0.5);
        // The first pass after the add is at start + 0.5 and serves the run due at start. Later
        // due times still count from start, so the last frame at start + 6 includes a run.
        // Counting from the actual run would give 0.5, 2.5 and 4.5, only three runs.
        EXPECT_EQ(f.runs.size(), 4u) << "count " << count;  // start, +2, +4, +6
        // The Ticker ends with this turn of the loop, so its endless task must be gone before
        // then.
        s->RemoveTask(f.act());
        EXPECT_FALSE(s->HasTask(f.act()));
        RunTo(start + 10.0, 0.5);
        EXPECT_EQ(f.runs.size(), 4u);
    }
    Ticker every;
    s->AddLoopTask(every.act(), -1, 0, 0);
    // With interval 0 the task is due again as soon as it has run. The count of five for five
    // frames shows that a pass still calls it only once.
    h.RunFrames(5);
    EXPECT_EQ(every.runs.size(), 5u) << "interval 0 runs once in every pass";
    s->RemoveTask(every.act());
}

TEST_F(SchedulerTest, LongFrameIsCaughtUpOneRunPerFrame) {
    Ticker f;
    s->AddLoopTask(f.act(), 0, 1.0f, 1.0f);  // due at 1, 2, 3, ...
    h.Frame(3.5);                            // time 3.5: three intervals late
    EXPECT_EQ(f.runs.size(), 1u);
    // At 3.5 the run due at 1 is served. The frames at 3.51 and 3.52 serve those due at 2 and 3,
    // and the one at 3.53 finds nothing because the next due time is 4. The due time moves by one
    // interval per run, whatever the clock says.
    h.Frame(0.01);
    h.Frame(0.01);
    EXPECT_EQ(f.runs.size(), 3u) << "one catch-up run per frame";
    h.Frame(0.01);
    EXPECT_EQ(f.runs.size(), 3u) << "no run dropped, none doubled: next is due at 4";
    s->RemoveTask(f.act());
}

TEST_F(SchedulerTest, TasksDueTogetherRunNewestFirst) {
    std::vector<std::string> order;
    // The three have the same delay and are added at the same game time, so only the order of
    // adding can decide the order of runs.
    Ticker a{{}, &order, "a", {}}, b{{}, &order, "b", {}}, c{{}, &order, "c", {}};
    s->AddSingleTask(a.act());
    s->AddSingleTask(b.act());
    s->AddSingleTask(c.act());
    h.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(SchedulerTest, TaskAddedFromInsideATaskRunsNextPass) {
    Ticker inner, outer;
    // The inner task has delay 0 and is therefore due at once, yet it must not join the pass in
    // progress. Otherwise a task that adds itself again could keep one pass going forever.
    outer.inside = [&] { s->AddSingleTask(inner.act(), 0); };
    s->AddSingleTask(outer.act());
    h.Frame();
    EXPECT_EQ(outer.runs.size(), 1u);
    EXPECT_TRUE(inner.runs.empty());
    h.Frame();
    EXPECT_EQ(inner.runs.size(), 1u);
}

TEST_F(SchedulerTest, RemovingAnOlderDueTaskFromInsideANewerOneSkipsIt) {
    Ticker g, f;
    s->AddSingleTask(g.act());  // older: walked after f
    // Inside a pass RemoveTask only marks the task, so the list being walked stays intact. The
    // walk reaches g after f, sees the mark and passes over it.
    f.inside = [&] { s->RemoveTask(g.act()); };
    s->AddSingleTask(f.act());
    h.Frame();
    EXPECT_EQ(f.runs.size(), 1u);
    EXPECT_TRUE(g.runs.empty());
    EXPECT_EQ(s->TaskCount(), 0) << "unlinked at the end of the pass";
}

TEST_F(SchedulerTest, SameActionTwiceMakesTwoTasksAndRemoveCancelsTheNewer) {
    Ticker f;
    s->AddSingleTask(f.act(), 1.0f);
    h.Frame(0.5);
    s->AddSingleTask(f.act(), 1.0f);  // due at 1.5
    EXPECT_EQ(s->TaskCount(), 2);
    // Both tasks match the action. The search meets the newer one first, so the task due at 1.5
    // goes and the one due at 1.0 stays.
    s->RemoveTask(f.act());
    EXPECT_EQ(s->TaskCount(), 1);
    // Runs past both due times, so the single recorded time tells which task survived: 1.0 for the
    // older, 1.5 for the newer.
    RunTo(2.0, 0.25);
    ASSERT_EQ(f.runs.size(), 1u);
    EXPECT_NEAR(f.runs[0], 1.0, 1e-9) << "the older task survived";
}

// Fills the stack below the caller with `pattern`: bytes that nobody writes (the one byte of
// a closure without captures) then differ between two actions made after two calls.
[[gnu::noinline]] void DirtyStack(unsigned char pattern) {
    // `volatile` keeps the compiler from dropping writes to an array that is never read.
    volatile unsigned char junk[4096];
    for (auto& b : junk) {
        b = pattern;
    }
}

// A global, because a lambda without captures cannot reach a local counter.
int g_lambdaRuns = 0;

TEST_F(SchedulerTest, RemoveTaskFindsATaskByAnActionMadeAgainFromTheSameLambda) {
    Ticker t;
    const auto captureless = [] { ++g_lambdaRuns; };
    struct Case {
        const char* name;
        std::function<Action()> make;  // a new action each call
    };
    // Each `make` holds one lambda expression, so its repeated calls give closures of the same
    // type. Two lambdas written alike in two places would have different types.
    const Case cases[] = {
        {"captureless lambda", [&] { return Action(captureless); }},
        {"lambda capturing an object", [&] { return Action([p = &t] { p->Tick(); }); }},
    };
    for (const Case& c : cases) {
        g_lambdaRuns = 0;
        t.runs.clear();
        // The stack gets one pattern before the first action is made and another before the
        // second. If the comparison read bytes that the closure never set, the two actions would
        // differ and the task would not be found.
        DirtyStack(0x11);
        s->AddLoopTask(c.make(), 0, 0, 0);
        h.Frame();
        // Each case moves only one of the two counters, so their sum serves both: 1 after the
        // first frame, and still 1 after the frame that follows the removal.
        EXPECT_EQ(g_lambdaRuns + static_cast<int>(t.runs.size()), 1) << c.name;
        DirtyStack(0xEE);
        const Action again = c.make();
        EXPECT_TRUE(s->HasTask(again)) << c.name;
        s->RemoveTask(again);
        EXPECT_EQ(s->TaskCount(), 0) << c.name << ": the task is gone, not left running forever";
        h.Frame();
        EXPECT_EQ(g_lambdaRuns + static_cast<int>(t.runs.size()), 1) << c.name;
    }
}

TEST_F(SchedulerTest, ALambdaWithoutComparableCapturesIsRemovedByItsOwnAction) {
    Ticker t;
    const float step = 0.5f;
    // The closure holds a reference and a float. Two actions made from it do not compare equal, so
    // whoever adds such a task must keep the Action to be able to remove it.
    auto make = [&] { return Action([&t, step] { t.runs.push_back(step); }); };
    const Action added = make();
    s->AddLoopTask(added, 0, 0, 0);
    // This fresh action matches no task, and removing something that is not found changes nothing.
    s->RemoveTask(make());
    EXPECT_EQ(s->TaskCount(), 1) << "another action of that lambda is another task's action";
    s->RemoveTask(added);
    EXPECT_EQ(s->TaskCount(), 0);
}

TEST_F(SchedulerTest, LastRunCannotRemoveItselfButFindsAnOlderTwin) {
    Ticker f;
    int removals = 0;
    f.inside = [&] {
        // Only the first run asks for a removal. The action equals both tasks, but the running one
        // is on its last run and already counts as removed, so the search goes on to the older
        // twin due in 5 seconds.
        if (removals++ == 0) {
            s->RemoveTask(f.act());
        }
    };
    s->AddSingleTask(f.act(), 5.0f);  // older twin, not yet due
    s->AddSingleTask(f.act(), 0);     // runs now, already Removed during its run
    h.Frame();
    EXPECT_EQ(f.runs.size(), 1u);
    EXPECT_EQ(s->TaskCount(), 0) << "the twin was cancelled instead";
}

TEST_F(SchedulerTest, ThrowingTaskEndsThePassButDoesNotJamLaterOnes) {
    eng::test::LogCapture logs;
    Ticker older, removed;
    struct Thrower {
        int runs = 0;
        void Tick() {
            ++runs;
            throw std::runtime_error("task failed");
        }
    } thrower;
    s->AddSingleTask(older.act());
    // Due at 100, so it cannot run during this test. It is there to be marked by `remover` and to
    // show that a marked task stays linked when the pass ends early.
    s->AddLoopTask(removed.act(), 1, 0, 100.0f);
    s->AddSingleTask(Action(&thrower, &Thrower::Tick));
    Ticker remover;
    remover.inside = [&] { s->RemoveTask(removed.act()); };
    s->AddSingleTask(remover.act());  // newest: runs first, marks `removed`
    // The walk goes remover, thrower, and stops there, before `removed` and `older`. The engine
    // catches the exception and logs it, so the frame itself goes on. All four tasks stay listed:
    // two ended, one marked, one not yet run.
    h.Frame();
    EXPECT_TRUE(logs.Contains("task failed"));
    EXPECT_EQ(thrower.runs, 1);
    EXPECT_TRUE(older.runs.empty()) << "the pass ended at the failing task";
    EXPECT_EQ(s->TaskCount(), 4) << "ended tasks wait for the next pass's sweep";
    // The second pass runs `older`, and its sweep then unlinks all four. The thrower is not called
    // again because its only run was used up before the call.
    h.Frame();
    EXPECT_EQ(older.runs.size(), 1u);
    EXPECT_EQ(thrower.runs, 1) << "the failing task counted as run";
    EXPECT_EQ(s->TaskCount(), 0);
}

TEST_F(SchedulerTest, ThrowingTaskReachesADirectCallerAndClearsTheLock) {
    Ticker after;
    struct Thrower {
        void Tick() { throw std::runtime_error("x"); }
    } thrower;
    s->AddSingleTask(Action(&thrower, &Thrower::Tick));
    // No frame is needed: with delay 0 the task is due at the present game time. Called directly,
    // RunPass lets the exception through to its caller.
    EXPECT_THROW(s->RunPass(), std::runtime_error);
    s->AddSingleTask(after.act());
    // Checks that the failed pass is no longer held to be in progress. If it were, this removal
    // would only mark the task and the count below would be 2.
    s->RemoveTask(after.act());
    EXPECT_FALSE(s->HasTask(after.act())) << "removal outside a pass unlinks at once";
    EXPECT_EQ(s->TaskCount(), 1) << "only the ended failing task waits for the sweep";
    s->RunPass();
    EXPECT_EQ(s->TaskCount(), 0);
}

TEST_F(SchedulerTest, CallbacksRunEveryFrame) {
    int updates = 0, lates = 0;
    s->UpdateCallback = [&] { ++updates; };
    s->LateUpdateCallback = [&] { ++lates; };
    h.RunFrames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(lates, 3);
    // The callbacks refer to locals of this test, while the scheduler lives on until the fixture
    // is torn down, so they are cleared first.
    s->UpdateCallback = nullptr;
    s->LateUpdateCallback = nullptr;
}

TEST_F(SchedulerTest, StartCoroutineReplacesTheRoutineInTheHandle) {
    int r1 = 0, r2 = 0;
    // The routine keeps a reference to the counter it is given, so that int must live as long as
    // the routine. The loop has no end, and only a stop from outside finishes it.
    auto counter = [](int& n) -> eng::Routine {
        for (;;) {
            ++n;
            co_await eng::NextFrame{};
        }
    };
    eng::RoutineHandle handle;
    s->StartCoroutine(counter(r1), handle);
    h.Frame();
    // StartCoroutine runs the routine at once up to its first wait, and the frame resumes it: 1 +
    // 1 = 2. In the same way r2 reaches 1 + 2 = 3 after two frames.
    EXPECT_EQ(r1, 2);
    eng::RoutineHandle first = handle;
    s->StartCoroutine(counter(r2), handle);
    EXPECT_NE(handle, first);
    h.RunFrames(2);
    EXPECT_EQ(r1, 2) << "the first routine was stopped";
    EXPECT_EQ(r2, 3);
    // The handle is passed by reference and emptied by the stop, which is why stopping it a second
    // time does nothing.
    s->StopCoroutine(handle);
    EXPECT_FALSE(handle);
    h.Frame();
    EXPECT_EQ(r2, 3);
    s->StopCoroutine(handle);  // empty handle: nothing
}

TEST_F(SchedulerTest, ATaskMayDestroyTheSchedulerWhileItRuns) {
    // The pass ends at once; the scheduler is uninitialised at once and freed by the engine at
    // the end of the frame; a new one is made by the next use.
    struct Case {
        const char* name;
        bool direct;  // the pass is run by a direct call instead of the frame
    };
    for (const Case c : {Case{"in the frame", false}, Case{"by a direct call", true}}) {
        std::vector<std::string> order;
        Ticker older{{}, &order, "older", {}}, destroyer{{}, &order, "destroyer", {}};
        // Fetched anew in each turn, because the turn before destroyed its scheduler and left a
        // new one.
        Scheduler* doomed = Scheduler::Instance();
        int updates = 0;
        doomed->UpdateCallback = [&] { ++updates; };
        // Reads as null from the moment the scheduler is destroyed, although its memory stays
        // until the end of the frame. A raw pointer could not show that difference.
        eng::Ref<Scheduler> ref = doomed;
        doomed->AddSingleTask(older.act());
        destroyer.inside = [&] {
            Scheduler::DestroyInstance();
            EXPECT_FALSE(Scheduler::HasInstance()) << c.name;
            EXPECT_FALSE(ref) << c.name << ": destroyed at once";
        };
        doomed->AddSingleTask(destroyer.act());  // newest: runs first
        if (c.direct) {
            doomed->RunPass();
        } else {
            h.Frame();
        }
        EXPECT_EQ(order, std::vector<std::string>{"destroyer"}) << c.name << ": the pass ended there";
        // The update callback belongs to the same scheduler, so it must not be called once the
        // pass has destroyed it.
        EXPECT_EQ(updates, 0) << c.name << ": nothing else of the destroyed scheduler ran";
        h.Frame();  // frees it
        Scheduler* fresh = Scheduler::Instance();
        ASSERT_NE(fresh, nullptr) << c.name;
        // The same Ticker is used again. Its name appears once in `order`, which shows that its
        // task on the destroyed scheduler never ran.
        fresh->AddSingleTask(older.act());
        h.Frame();
        EXPECT_EQ(order, (std::vector<std::string>{"destroyer", "older"})) << c.name;
        // The fixture's pointer would otherwise still name the freed scheduler.
        s = fresh;
    }
}

TEST(ActionTest, EqualityFollowsTargetAndFunction) {
    struct Obj {
        int n = 0;
        void A() { ++n; }
        void B() { ++n; }
    } x, y;
    static int freeCalls = 0;
    // The unary plus turns the lambda into a plain function pointer, so this covers actions made
    // from a free function and not from a closure.
    auto freeFn = +[] { ++freeCalls; };
    EXPECT_TRUE(Action(&x, &Obj::A) == Action(&x, &Obj::A));
    EXPECT_FALSE(Action(&x, &Obj::A) == Action(&y, &Obj::A));
    EXPECT_FALSE(Action(&x, &Obj::A) == Action(&x, &Obj::B));
    EXPECT_TRUE(Action(freeFn) == Action(freeFn));
    // One lambda expression serves all calls, so the closures share a type and differ only in the
    // captured pointer.
    auto make = [](Obj* o) { return Action([o] { o->A(); }); };
    EXPECT_TRUE(make(&x) == make(&x)) << "one lambda with equal captures";
    EXPECT_FALSE(make(&x) == make(&y));
    make (&x)();
    Action{&x, &Obj::B}();
    Action{freeFn}();
    Action{}();  // empty: nothing
    // One call through the lambda to A and one through the method B make 2. The empty action adds
    // nothing and does not fail.
    EXPECT_EQ(x.n, 2);
    EXPECT_EQ(freeCalls, 1);
}

}  // namespace
}  // namespace wendle
