// The client program's frame loop on the wall clock, against a clock of the test's own.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"
#include "engine/net/TrafficLedger.h"
#include "engine/ui/UiPresser.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "support/EngineHarness.h"

namespace {

using wendle::app::FrameClock;
using wendle::app::RunRealTimeFrames;
using namespace std::chrono_literals;

/// A wall clock that moves only when the test says: by each frame's cost and by every sleep.
struct FakeWall {
    FrameClock::TimePoint now{};
    std::chrono::steady_clock::duration frameCost{};  // how long each frame takes
    std::vector<FrameClock::TimePoint> sleeps;

    FrameClock Clock() {
        return {[this] { return now; },
                [this](FrameClock::TimePoint t) {
                    sleeps.push_back(t);
                    now = std::max(now, t);
                }};
    }
};

TEST(RealTimeFramesTest, TheRunIsBoundByTheWallClockWhateverTheFramesCost) {
    struct Case {
        const char* what;
        std::chrono::milliseconds frameCost;
        int frames;                      // frames run in one second
        std::chrono::milliseconds ends;  // wall time at the end
    };
    const Case cases[] = {
        {"quick frames keep 60 a second", 0ms, 60, 1000ms},
        {"slow frames make fewer frames, not a longer run", 150ms, 7, 1050ms},
        {"a frame slower than the whole run is the only one", 3000ms, 1, 3000ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::EngineHarness h;
        FakeWall wall;
        wall.frameCost = c.frameCost;
        auto hook = h.GetEngine().Loop().Add(eng::Phase::Update, [&] { wall.now += wall.frameCost; });
        std::vector<int> after;
        const auto start = wall.now;
        const int ran = RunRealTimeFrames(
            h.GetEngine(), 1.0, [] { return false; }, [&](int n) { after.push_back(n); }, wall.Clock());
        EXPECT_EQ(ran, c.frames);
        EXPECT_EQ(static_cast<int>(after.size()), c.frames);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(wall.now - start), c.ends);
        for (const auto& t : wall.sleeps) {
            EXPECT_LE(t - start, 1000ms) << "never sleeps past the end";
        }
    }
}

TEST(RealTimeFramesTest, StopEndsTheRunBeforeTheNextFrame) {
    eng::test::EngineHarness h;
    FakeWall wall;
    int ran = 0;
    const int frames = RunRealTimeFrames(
        h.GetEngine(), 1.0, [&] { return ran == 5; }, [&](int n) { ran = n; }, wall.Clock());
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(RunRealTimeFrames(
                  h.GetEngine(), 0, [] { return false; }, {}, wall.Clock()),
              0);
}

// On the virtual clock the frames a press steps (typed text here, through the road's own presser) are no loop's, yet
// each lets the in-process server's clock move on to it, and only once the hand-over the frame made has arrived: a
// request's delays then count from the same frame however slow the thread that carries it. The hand-over below is
// such a slow thread: it lets go only once the server's clock has moved on, or after a while.
TEST(RealTimeFramesTest, OnTheVirtualClockEveryFrameLetsWhatItSentArriveBeforeTheServersClockMovesOn) {
    eng::test::EngineHarness h;
    wendle::app::UseVirtualFrames(std::shared_ptr<eng::VirtualTimeSource>(&h.time(), [](eng::VirtualTimeSource*) {}));
    struct Off {
        ~Off() {
            wendle::app::UseVirtualFrames(nullptr);
            eng::TrafficLedger::Enable(true);  // as the harness left it
        }
    } off;
    const wendle::app::FrameSettling settling = wendle::app::SettleEveryFrame(h.GetEngine());

    std::mutex mutex;
    std::condition_variable moved;
    bool ticked = false;
    struct Tick {
        double clock;
        eng::TrafficLedger::State state;
    };
    std::vector<Tick> ticks;
    const uint64_t ticker = eng::TrafficLedger::AddTicker([&] {
        ticks.push_back({h.GetEngine().GetClock().RealtimeSinceStartup(), eng::TrafficLedger::Now()});
        {
            std::lock_guard lock(mutex);
            ticked = true;
        }
        moved.notify_all();
    });
    std::vector<std::thread> carriers;
    const auto carry = [&] {
        {
            std::lock_guard lock(mutex);
            ticked = false;
        }
        carriers.emplace_back([&, hold = eng::TrafficLedger::Task()]() mutable {
            std::unique_lock lock(mutex);
            moved.wait_for(lock, std::chrono::milliseconds(50), [&] { return ticked; });
            hold.Release();
        });
    };
    const eng::Subscription sending = h.GetEngine().Loop().Add(eng::Phase::Update, carry);
    std::vector<eng::TrafficLedger::State> atDrain;  // right after each frame took what was handed over
    const eng::Subscription draining =
        h.GetEngine().Loop().Add(eng::Phase::DrainQueue, [&] { atDrain.push_back(eng::TrafficLedger::Now()); });
    carry();  // a hand-over between frames, as a road's step makes: the first frame takes it

    const double start = h.GetEngine().GetClock().RealtimeSinceStartup();
    eng::UiPresser presser = wendle::app::RoadPresser(h.GetEngine());
    for (int i = 0; i < 3; ++i) {
        presser.Type("x");
    }
    for (std::thread& t : carriers) {
        t.join();
    }
    eng::TrafficLedger::RemoveTicker(ticker);

    ASSERT_EQ(atDrain.size(), 3u);
    EXPECT_NE(atDrain[0], eng::TrafficLedger::State::Busy) << "the frame took its hand-overs before they arrived";
    ASSERT_EQ(ticks.size(), 3u) << "one move of the server's clock per frame";
    for (size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ticks[i].clock - start, static_cast<double>(i + 1) * wendle::app::kFrameStep, 1e-9);
        EXPECT_NE(ticks[i].state, eng::TrafficLedger::State::Busy) << "the clock moved on before the frame's hand-over";
    }
}

}  // namespace
