// The client program's frame loop on the wall clock, against a clock of the test's own.
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "RealTimeFrames.h"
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

}  // namespace
