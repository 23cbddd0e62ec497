// Timed calls on components: delays of game time, repeats, cancelling, order, and their end with
// the component.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

namespace {

// Components schedule their own member functions by delay or interval, and the harness advances
// game time in fixed steps to show when each call runs. Calls write their tag and the game time in
// milliseconds to one shared log, which gives order and timing, while a counter on each component
// gives totals. The tests cover due times, repeats, cancelling, ordering, failures, and the end of
// a call together with its component.
std::vector<std::string> g_calls;

class Caller : public eng::Component {
public:
    explicit Caller(std::string tag = "c") : tag_(std::move(tag)) {}
    // Logs and counts: the log is shared by all callers, while the counter belongs to this one and
    // survives a cleared log.
    void Ping() {
        g_calls.push_back(tag_ + ".Ping@" + Now());
        ++pings;
    }
    void Pong() { g_calls.push_back(tag_ + ".Pong@" + Now()); }
    void Throw() { throw std::runtime_error("broken"); }
    /// Schedules itself again from inside its own call.
    void Again() {
        // The pending flag is read from inside the call. It shows 0 because a once call is no
        // longer scheduled by the time it runs, which is what lets it schedule itself anew.
        g_calls.push_back(tag_ + ".Again(pending " + std::to_string(IsInvoking(&Caller::Again)) + ")");
        // Stops after the third run: runs one and two each schedule another, run three does not.
        if (++agains < 3) {
            Invoke(&Caller::Again, 0.125f);
        }
    }
    void DestroySelf() { eng::DestroyImmediate(&GameObject()); }
    int pings = 0;
    int agains = 0;

private:
    // Adding 0.5 before the cast rounds to the nearest millisecond, so 0.125 s becomes 125.5 and
    // then 125.
    static std::string Now() {
        return std::to_string(static_cast<int>(eng::Engine::Current()->GetClock().Time() * 1000 + 0.5));
    }
    std::string tag_;
};

// Unrelated to Caller by inheritance, which makes its member a wrong target for a Caller's timed
// call.
class Other : public eng::Component {
public:
    void Run() { g_calls.push_back("Other.Run"); }
};

class TimedCallsTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Caller* Make(const std::string& tag = "c") { return eng::SceneObject::Create(tag)->AddComponent<Caller>(tag); }
    // One eighth is exact in binary, so repeated steps add up without rounding error and a due
    // time such as 0.25 is met exactly.
    static constexpr double kStep = 0.125;
    eng::test::EngineHarness h;
};

TEST_F(TimedCallsTest, AOnceCallRunsWhenItsDelayHasPassed) {
    struct Case {
        float delay;
        int framesBefore;  // frames that pass without the call
    };
    // With steps of 0.125 a delay of 0.3 is first covered at 0.375, the third frame, and 0.25 at
    // the second, since reaching the due time is enough. Zero and negative delays run in the next
    // frame, not inside Invoke.
    for (const Case& c : {Case{0.3f, 2}, Case{0.25f, 1}, Case{0, 0}, Case{-1, 0}}) {
        g_calls.clear();
        Caller* a = Make();
        a->Invoke(&Caller::Ping, c.delay);
        EXPECT_TRUE(a->IsInvoking(&Caller::Ping));
        EXPECT_TRUE(a->IsInvoking());
        h.RunFrames(c.framesBefore, kStep);
        EXPECT_EQ(a->pings, 0) << "delay " << c.delay;
        h.Frame(kStep);
        EXPECT_EQ(a->pings, 1) << "delay " << c.delay;
        EXPECT_FALSE(a->IsInvoking(&Caller::Ping));
        h.RunFrames(8, kStep);
        EXPECT_EQ(a->pings, 1) << "once means once";
        // Clears the caller away. The clock is not reset between cases, so each delay counts from
        // its own Invoke.
        eng::DestroyImmediate(&a->GameObject());
    }
}

TEST_F(TimedCallsTest, ACancelledCallNeverRunsAndCancellingNamesItsMember) {
    Caller* a = Make();
    a->Invoke(&Caller::Ping, 0.1f);
    a->Invoke(&Caller::Pong, 0.1f);
    // A second call of the same member, so that cancelling by member has both a once call and a
    // repeating one to remove.
    a->InvokeRepeating(&Caller::Ping, 0.1f, 0.1f);
    a->CancelInvoke(&Caller::Ping);
    EXPECT_FALSE(a->IsInvoking(&Caller::Ping)) << "both calls of the member go";
    EXPECT_TRUE(a->IsInvoking(&Caller::Pong));
    Caller* b = Make("b");
    b->Invoke(&Caller::Ping, 0.1f);
    h.RunFrames(4, kStep);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Pong@125", "b.Ping@125"})) << "b's own call is untouched";

    a->InvokeRepeating(&Caller::Ping, 0, 0.1f);
    a->Invoke(&Caller::Pong, 5);
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    h.RunFrames(4, kStep);
    // Still zero over the whole test: the first Pings were cancelled before any frame, and so was
    // this one.
    EXPECT_EQ(a->pings, 0);
}

TEST_F(TimedCallsTest, ARepeatingCallRunsOncePerIntervalAndAtMostOnceAFrame) {
    struct Case {
        float delay, rate;
        double dt;
        int frames;
        int calls;
    };
    const Case cases[] = {
        {0.25f, 0.25f, 0.125, 16, 8},  // t = 0.25, 0.5, ... 2.0
        {0, 0.5f, 0.125, 16, 5},       // t = 0.125, then 0.5, 1.0, 1.5, 2.0 (due times stay on the grid)
        {0, 0.05f, 0.125, 10, 10},     // shorter than a frame: once a frame
        {0, 0, 0.125, 6, 6},           // every frame
        {0.1f, -3, 0.125, 6, 6},       // a negative rate counts as 0
    };
    for (const Case& c : cases) {
        // Each case starts at a later clock time than the one before, so the times given in the
        // table count from the scheduling of its call.
        Caller* a = Make();
        a->InvokeRepeating(&Caller::Ping, c.delay, c.rate);
        h.RunFrames(c.frames, c.dt);
        EXPECT_EQ(a->pings, c.calls) << "delay " << c.delay << " rate " << c.rate;
        EXPECT_TRUE(a->IsInvoking(&Caller::Ping)) << "until cancelled";
        eng::DestroyImmediate(&a->GameObject());
    }
}

TEST_F(TimedCallsTest, ALongFrameGivesOneCallNotABurstAfterwards) {
    Caller* a = Make();
    a->InvokeRepeating(&Caller::Ping, 0.125f, 0.125f);
    // This one frame passes eight due times, 0.125 to 1.0, yet gives a single call. The missed
    // ones are not made up: the next falls at 1.125, which the second of the two short frames
    // below reaches.
    h.Frame(1.0);
    EXPECT_EQ(a->pings, 1);
    h.Frame(0.0625);
    EXPECT_EQ(a->pings, 1) << "the next call is one interval after the late one";
    h.Frame(0.0625);
    EXPECT_EQ(a->pings, 2);
}

TEST_F(TimedCallsTest, CallsRunEarliestFirstThenInTheOrderScheduled) {
    Caller* a = Make("a");
    Caller* b = Make("b");
    b->Invoke(&Caller::Ping, 0.2f);
    a->Invoke(&Caller::Ping, 0.1f);
    a->Invoke(&Caller::Pong, 0.2f);
    b->Invoke(&Caller::Pong, 0.1f);
    h.Frame(0.25);
    // The calls due at 0.1 come first, a.Ping before b.Pong as scheduled, then the two due at 0.2.
    // All carry 250 because the clock shows the frame's time, not the due time.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Ping@250", "b.Pong@250", "b.Ping@250", "a.Pong@250"}));
}

TEST_F(TimedCallsTest, CallsGoOnWhileDisabledOrInactiveAndEndWithTheComponent) {
    Caller* disabled = Make("disabled");
    Caller* inactive = Make("inactive");
    Caller* destroyed = Make("destroyed");
    Caller* objectGone = Make("objectGone");
    for (Caller* c : {disabled, inactive, destroyed, objectGone}) {
        c->InvokeRepeating(&Caller::Ping, 0.1f, 0.1f);
    }
    disabled->SetEnabled(false);
    inactive->GameObject().SetActive(false);
    eng::DestroyImmediate(destroyed);
    eng::Destroy(&objectGone->GameObject());  // still there in the next frame, gone at its end
    EXPECT_EQ(h.GetEngine().Get<eng::Scene>().Timed().Count(), 3u) << "the destroyed component's call ended with it";
    // Frames at 0.125, 0.25 and 0.375 each find one call due. The object marked for destruction
    // takes part in the first frame only, which lowers the count from 3 to 2.
    h.RunFrames(3, kStep);
    EXPECT_EQ(disabled->pings, 3);
    EXPECT_EQ(inactive->pings, 3);
    EXPECT_EQ(h.GetEngine().Get<eng::Scene>().Timed().Count(), 2u);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "objectGone.Ping@125"), 1);
    for (const std::string& call : g_calls) {
        EXPECT_EQ(call.find("destroyed"), std::string::npos) << call;
        EXPECT_TRUE(call.find("objectGone") == std::string::npos || call == "objectGone.Ping@125") << call;
    }
}

TEST_F(TimedCallsTest, ACallMayScheduleItselfAgainOrEndItsOwnComponent) {
    Caller* a = Make();
    a->Invoke(&Caller::Again, 0);
    // Three frames are used by the three runs; the other three show that nothing was left
    // scheduled.
    h.RunFrames(6, kStep);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Again(pending 0)", "c.Again(pending 0)", "c.Again(pending 0)"}));

    Caller* b = Make("b");
    // Scheduled before Ping and due at the same time, so it runs first and the component is gone
    // when Ping's turn comes.
    b->InvokeRepeating(&Caller::DestroySelf, 0, 0);
    b->InvokeRepeating(&Caller::Ping, 0, 0);
    eng::Ref<Caller> held = b;
    h.Frame(kStep);
    EXPECT_FALSE(held) << "destroyed by its own call";
    EXPECT_EQ(h.GetEngine().Get<eng::Scene>().Timed().Count(), 0u) << "and its other call went with it, unrun";
    EXPECT_TRUE(std::none_of(g_calls.begin(), g_calls.end(), [](const std::string& c) { return c.starts_with("b."); }));
}

TEST_F(TimedCallsTest, AFailingCallIsLoggedAndTheOthersRun) {
    eng::test::LogCapture log;
    Caller* a = Make();
    // Placed ahead of Ping with the same due time, so the exception comes first and Ping must run
    // in spite of it.
    a->InvokeRepeating(&Caller::Throw, 0, 0.1f);
    a->Invoke(&Caller::Ping, 0);
    h.RunFrames(2, kStep);
    EXPECT_EQ(a->pings, 1);
    EXPECT_TRUE(log.Contains("broken"));
    EXPECT_TRUE(a->IsInvoking(&Caller::Throw)) << "a repeating call goes on after a failure";
}

TEST_F(TimedCallsTest, AMemberOfAnotherClassAndAComponentOfATemplateAreRefused) {
    eng::test::LogCapture log;
    Caller* a = Make();
    // This compiles, so the refusal has to happen at run time: nothing is scheduled and a message
    // is logged.
    a->Invoke(&Other::Run, 0);
    // The class is spelled out because a null pointer gives the template nothing to deduce it
    // from.
    a->Invoke<Caller>(nullptr, 0);
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_FALSE(a->IsInvoking(&Other::Run));
    h.RunFrames(2, kStep);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(log.Contains("names no member"));

    // Nothing of a template runs, timed calls neither.
    eng::SceneObject* tpl = h.GetEngine().Get<eng::Scene>().CreateTemplate("tpl");
    auto* held = tpl->AddComponent<Caller>();
    held->Invoke(&Caller::Ping, 0);
    // Refused at the moment of scheduling, so the answer is already false before any frame has
    // run.
    EXPECT_FALSE(held->IsInvoking());
}

}  // namespace
