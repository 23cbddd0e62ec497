// Countdown components: first and repeated firings, once timers, the dropped overshoot, scaled
// steps, re-arming and stopping, surviving scene loads, and the real-time readings.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Life.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"
#include "util/time/GameTimer.h"

namespace wendle {
namespace {

// The handlers made here write into the fixture's two lists, one entry in each per firing, so a
// test can check when a timer fired and who sent it.
class GameTimerTest : public ::testing::Test {
protected:
    // Records the game time of every firing.
    GameTimer::Handler Recorder() {
        // The handler holds the fixture by pointer, and the time it records is game time, which
        // follows the time scale.
        return [this](GameTimer& t) {
            fired_.push_back(h_.GetEngine().GetClock().Time());
            senders_.push_back(&t);
        };
    }
    eng::test::EngineHarness h_;
    std::vector<double> fired_;
    std::vector<GameTimer*> senders_;
};

TEST_F(GameTimerTest, ARepeatingTimerFiresFirstAfterItsDelayThenEveryRepeat) {
    // The first delay of 2 and the repeat of 10 differ on purpose, to show that the delay is used
    // just once: 2, then 2 + 10, then 12 + 10.
    GameTimer* t = GameTimer::StartTimer(2, 10, false, true, "rep", Recorder(), "repeater");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GameObject().name(), "repeater");
    EXPECT_EQ(t->identification(), "rep");
    EXPECT_FLOAT_EQ(t->timeLeft(), 2);
    h_.RunFrames(45, 0.5);  // 22.5 s
    EXPECT_EQ(fired_, (std::vector<double>{2, 12, 22}));
    EXPECT_EQ(senders_.front(), t) << "the timer is the sender";
    EXPECT_TRUE(t->IsAlive());
}

TEST_F(GameTimerTest, AOnceTimerFiresOnceAndItsObjectGoesThatFrame) {
    GameTimer* t = GameTimer::StartTimer(1, true, true, Recorder());
    // The raw pointer cannot be used once the object is destroyed. The Ref can still be asked
    // whether it lives, so it has to be taken before the frames run.
    eng::Ref<eng::SceneObject> object(&t->GameObject());
    EXPECT_EQ(object->name(), "timer");
    h_.Frame(0.5);
    EXPECT_TRUE(fired_.empty());
    h_.Frame(0.5);
    EXPECT_EQ(fired_.size(), 1u);
    EXPECT_FALSE(object.IsAlive()) << "destroyed at the end of the firing frame";
    h_.RunFrames(10, 0.5);
    EXPECT_EQ(fired_.size(), 1u);
}

TEST_F(GameTimerTest, TheOvershootOfAFrameIsDroppedAndStepsAreScaled) {
    struct Case {
        const char* what;
        double dt, scale;
        int frames;
        std::vector<double> firings;  // game times
    };
    // With steps of 0.3 a delay of 1 is reached in the fourth frame, at 1.2. The count then starts
    // again from a full 1, so the next firing is at 2.4; carrying the 0.2 over would bring it to
    // 2.1. In the second row each frame adds 0.25 * 2 = 0.5 s of game time.
    const std::vector<Case> cases = {
        {"overshoot of 0.2 dropped each time", 0.3, 1, 12, {1.2, 2.4, 3.6}},
        {"game time at twice the speed", 0.25, 2, 8, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        fired_.clear();
        h_.GetEngine().GetClock().SetTimeScale(c.scale);
        GameTimer* t = GameTimer::StartTimer(1, false, true, Recorder());
        // The clock keeps running from one case to the next, so firings are measured from this
        // point.
        const double start = h_.GetEngine().GetClock().Time();
        h_.RunFrames(c.frames, c.dt);
        ASSERT_EQ(fired_.size(), c.firings.size()) << c.what;
        for (size_t i = 0; i < fired_.size(); ++i) {
            EXPECT_NEAR(fired_[i] - start, c.firings[i], 1e-6) << c.what << " #" << i;
        }
        t->Stop();
        // A frame of zero length lets the stopped timer go without moving game time before the
        // next case begins.
        h_.Frame(0);
    }
}

TEST_F(GameTimerTest, StopAndRestTimerWorkFromInsideTheHandler) {
    int stopped = 0;
    GameTimer* stopper = GameTimer::StartTimer(1, false, true, [&](GameTimer& t) {
        ++stopped;
        t.Stop();
    });
    eng::Ref<eng::SceneObject> stopperObject(&stopper->GameObject());
    int rearmed = 0;
    GameTimer* once = GameTimer::StartTimer(1, true, true, [&](GameTimer& t) {
        // Re-arming happens in the first firing alone. Doing it each time would also give a firing
        // every 3 s and hide whether the timer repeats by itself.
        if (++rearmed == 1) {
            // The timer's own handler is passed back in while it is running, so the captured
            // counter goes on. Firings follow at 1, 4, 7 and 10 s, four within the 10 s run.
            t.RestTimer(3, false, true, t.OnTimer);  // a once timer made a repeating one
        }
    });
    h_.RunFrames(20, 0.5);  // 10 s
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(stopperObject.IsAlive());
    EXPECT_EQ(rearmed, 4) << "at 1 s, then every 3 s";
    EXPECT_TRUE(once->IsAlive());
    EXPECT_FALSE(once->once());
    once->Stop();
    // Stop takes effect at once: the timer is disabled and its handler emptied before another
    // frame runs.
    EXPECT_FALSE(once->enabled());
    EXPECT_FALSE(once->OnTimer);
    h_.RunFrames(10, 0.5);
    EXPECT_EQ(rearmed, 4);
}

TEST_F(GameTimerTest, OnlyTimersThatAskSurviveASceneLoad) {
    // The two timers differ in the third argument: false keeps a timer across a scene load, true
    // lets it go with the scene.
    GameTimer* kept = GameTimer::StartTimer(100, false, false, "kept", Recorder());
    GameTimer* dropped = GameTimer::StartTimer(100, false, true, "dropped", Recorder());
    eng::Ref<GameTimer> keptRef(kept), droppedRef(dropped);
    h_.Frame();
    eng::Scene::Current()->LoadScene();
    EXPECT_TRUE(keptRef.IsAlive());
    EXPECT_FALSE(droppedRef.IsAlive());
}

TEST_F(GameTimerTest, RealTimeReadingsIgnoreScaleAndKeepMilliseconds) {
    // A scale of 0 freezes game time, so the 4 * 0.25 = 1 s read below can come from real time
    // alone.
    h_.GetEngine().GetClock().SetTimeScale(0);
    h_.RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(GameTimer::time(), 1);
    EXPECT_EQ(GameTimer::mtime(), 1000);
    const float then = GameTimer::time();
    const int64_t thenMs = GameTimer::mtime();
    h_.time().Advance(0.4);
    // 400 ms have passed since the reading. The millisecond limit is exclusive: 401 still holds
    // and 400 does not.
    EXPECT_TRUE(GameTimer::Within(then, 0.5f));
    EXPECT_TRUE(GameTimer::WithinMtime(thenMs, 401));
    EXPECT_FALSE(GameTimer::WithinMtime(thenMs, 400));
    h_.time().Advance(40.0 * 86400);  // past the 32-bit range of milliseconds
    // The sum is 3,456,001,400, more than a signed 32-bit integer holds, hence the 64-bit factor
    // in the product.
    EXPECT_EQ(GameTimer::mtime(), 1400 + int64_t{40} * 86'400'000);
    EXPECT_FALSE(GameTimer::Within(then, 0.5f));
}

// This test uses no fixture, so there is no engine and no scene to hold the timer's object.
// Starting then returns null and does not fail loudly, so a caller who may run that early has to
// check the result.
TEST(GameTimerWithoutEngineTest, NoSceneNoTimer) {
    EXPECT_EQ(GameTimer::StartTimer(1, true, true, [](GameTimer&) {}), nullptr);
}

}  // namespace
}  // namespace wendle
