// The local frame synchroniser: frames paid with scaled real time, the banked remainder, its actions and its
// refusal to run before it is initialised and started.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legacy/EmptyGameContext.h"
#include "legacy/LocalFrameSynchr.h"

namespace wendle::legacy::test {
namespace {

// Drives a LocalFrameSynchr through tables of Advance calls and compares the frames run, the
// unspent real time in LeftTime and the scaled bank in FrameOffsetTime. Initialize brings the 45
// ms frame length and Start the speed of 1; lacking either, Advance runs no frame. The bank
// carries over from call to call, so the calls of a case share one synchroniser and their order
// matters. A frame costs 0.045 s divided by the scale in real time, and the rest is multiplied by
// the scale when it is banked.
constexpr int32_t kAll = 2147483647;  // as many frames as the time pays for
constexpr float kEps = 1e-6f;

TEST(BaseFrameSynchrTest, RealTimePaysForWholeFramesAndTheRestIsBankedUpToOneFrame) {
    // LeftTime is the real time this call did not spend, while the offset is scaled and adds up:
    // two calls of 0.02 s leave 0.02 and then 0.04. At scale 0.5 a frame costs 0.045 / 0.5 = 0.09
    // s, so 0.1 s leaves 0.01 s, banked as 0.005.
    struct Call {
        float t;
        int32_t maxStep;
        int32_t frames;    // frames it runs
        float leftTime;    // LeftTime after it
        float offsetTime;  // FrameOffsetTime after it
    };
    struct Case {
        const char* what;
        float scale;  // FrameScale set after Start
        std::vector<Call> calls;
    } cases[] = {
        {"0.1 s runs two frames and banks 0.01 s", 1, {{0.1f, kAll, 2, 0.01f, 0.01f}}},
        {"the banked time pays for part of the next first frame",
         1,
         {{0.1f, kAll, 2, 0.01f, 0.01f}, {0.04f, kAll, 1, 0.005f, 0.005f}}},
        {"at half speed 0.1 s runs one frame using 0.09 s", 0.5f, {{0.1f, kAll, 1, 0.01f, 0.005f}}},
        {"no step allowed: the scaled time is banked", 1, {{0.03f, 0, 0, 0.03f, 0.03f}}},
        {"no step allowed: the bank is capped at one frame", 1, {{0.2f, 0, 0, 0.2f, 0.045f}}},
        {"no step allowed at double speed", 2, {{0.01f, 0, 0, 0.01f, 0.02f}}},
        {"a step limit stops early", 1, {{0.2f, 2, 2, 0.11f, 0.045f}}},
        {"too little time runs nothing", 1, {{0.02f, kAll, 0, 0.02f, 0.02f}, {0.02f, kAll, 0, 0.02f, 0.04f}}},
        {"at double speed twice the frames", 2, {{0.1f, kAll, 4, 0.01f, 0.02f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyGameContext context;
        LocalFrameSynchr s;
        s.Initialize(&context);
        s.Start();
        // Start leaves the scale at 1, so a case's own scale has to be set after it.
        s.SetFrameScale(c.scale);
        int32_t total = 0;
        for (const Call& call : c.calls) {
            EXPECT_EQ(s.Advance(call.t, call.maxStep), call.frames);
            total += call.frames;
            EXPECT_NEAR(s.LeftTime, call.leftTime, kEps);
            EXPECT_NEAR(s.FrameOffsetTime(), call.offsetTime, kEps);
        }
        EXPECT_EQ(s.CurrentFrame(), total);
        EXPECT_EQ(s.CurrentTimeMs(), 45 * total);
    }
}

TEST(BaseFrameSynchrTest, AnUnstartedOrZeroScaleSynchroniserRunsNoFrameAndBanksNothing) {
    struct Case {
        const char* what;
        bool initialise;
        bool start;
        float scale;  // set after Start when starting
    } cases[] = {
        {"neither initialised nor started", false, false, 0},
        {"initialised, not started", true, false, 0},
        {"started, not initialised: frames of no length", false, true, 1},
        {"started at speed 0", true, true, 0},
        {"started at a negative speed", true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyGameContext context;
        LocalFrameSynchr s;
        int actions = 0;
        s.SetFrameAction([&](float) { ++actions; });
        if (c.initialise) {
            s.Initialize(&context);
        }
        if (c.start) {
            s.Start();
            s.SetFrameScale(c.scale);
        }
        // One second would pay for 22 frames of 45 ms, so a zero here comes from the scale or the
        // frame length and not from too little time.
        EXPECT_EQ(s.Advance(1.0f, kAll), 0);
        EXPECT_EQ(s.FrameOffsetTime(), 0);
        EXPECT_EQ(s.CurrentFrame(), 0);
        EXPECT_EQ(actions, 0);
    }
}

TEST(BaseFrameSynchrTest, ActionsRunAroundEachFrameAndThePreFrameActionMayChangeTheRates) {
    EmptyGameContext context;
    LocalFrameSynchr s;
    std::vector<std::string> calls;
    s.SetStartAction([&] { calls.push_back("start"); });
    // The counter moves on between the two actions: the first frame's pre-frame action still reads
    // 0, its frame action already reads 1.
    s.SetPreFrameAction([&] { calls.push_back("pre " + std::to_string(s.CurrentFrame())); });
    s.SetFrameAction(
        [&](float t) { calls.push_back("frame " + std::to_string(s.CurrentFrame()) + " " + std::to_string(t)); });
    s.Initialize(&context);
    EXPECT_EQ(s.Context(), &context);
    EXPECT_EQ(s.MsPerFrame(), 45);
    EXPECT_NEAR(s.SecondPerFrame(), 0.045f, kEps);
    EXPECT_EQ(s.FrameLeft(), 1);
    EXPECT_TRUE(s.CanStart());
    EXPECT_TRUE(s.CanStep());
    EXPECT_FALSE(s.IsSpeedUpMode());
    s.Start();
    EXPECT_TRUE(s.IsStarted());
    EXPECT_EQ(s.FrameScale(), 1);
    EXPECT_EQ(s.Advance(0.1f, kAll), 2);
    // In both frames the action is handed the 0.1 s given to Advance, not the 0.045 s a frame
    // lasts.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "pre 0", "frame 1 " + std::to_string(0.1f), "pre 1",
                                               "frame 2 " + std::to_string(0.1f)}));

    // The time the frame costs is reckoned after the action: at speed 0.5 it costs twice as much.
    s.Start();
    s.SetPreFrameAction([&] { s.SetFrameScale(0.5f); });
    EXPECT_EQ(s.Advance(0.1f, kAll), 1);
    // This also shows that Start drops the 0.01 s banked by the Advance before it: spent on this
    // frame, it would have left more than 0.01 s.
    EXPECT_NEAR(s.LeftTime, 0.01f, kEps);
    // An action that stops the clock leaves the frame unrun.
    s.Start();
    s.SetPreFrameAction([&] { s.SetFrameScale(0); });
    EXPECT_EQ(s.Advance(0.1f, kAll), 0);
    // 2 + 1 + 0 frames: Start clears the bank but keeps the frame count.
    EXPECT_EQ(s.CurrentFrame(), 3);

    s.Stop();
    EXPECT_FALSE(s.IsStarted());
    s.SetPreFrameAction(nullptr);
    s.SetFrameScale(1);
    EXPECT_EQ(s.Advance(0.1f, kAll), 2) << "the frame steps do not ask whether it is started";
    s.Uninitialize();
    EXPECT_EQ(s.Context(), nullptr);
    s.Initialize(&context);
    // The count stood at 5 before the synchroniser was uninitialised and initialised again.
    EXPECT_EQ(s.CurrentFrame(), 0);
}

TEST(BaseFrameSynchrTest, TheLogicTimeIsMultipliedInThirtyTwoBits) {
    LocalFrameSynchr s;
    s.SetMsPerFrame(45);
    s.SetCurrentFrame(100'000'000);  // 4.5e9 ms does not fit
    // 4,500,000,000 - 4,294,967,296 = 205,032,704 is what stays in 32 bits; the product has to be
    // cut there before it is widened for the result.
    EXPECT_EQ(s.CurrentTimeMs(), static_cast<int64_t>(static_cast<int32_t>(4'500'000'000u)));
}

}  // namespace
}  // namespace wendle::legacy::test
