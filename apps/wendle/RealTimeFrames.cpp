// Stepping the engine at 60 frames per second on the real clock, or on a virtual one when the program is under test.
#include "RealTimeFrames.h"

#include <algorithm>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"
#include "engine/net/TrafficLedger.h"

namespace wendle::app {

int FramesIn(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }

FrameClock FrameClock::Steady() {
    return {[] { return std::chrono::steady_clock::now(); }, [](TimePoint t) { std::this_thread::sleep_until(t); }};
}

namespace {

// Set once, before the first frame, on the main thread.
std::shared_ptr<eng::VirtualTimeSource>& Virtual() {
    static std::shared_ptr<eng::VirtualTimeSource> time;
    return time;
}

// The virtual clock's reading when a settle last waited out a frame of real time for unaccounted work (main thread).
double& UnaccountedWaitAt() {
    static double at = -1;
    return at;
}

// The longest a frame waits for traffic the ledger knows is on its way: only a gap in its
// accounting lets it run out (it then says so).
constexpr double kSettleSeconds = 10.0;

}  // namespace

void UseVirtualFrames(std::shared_ptr<eng::VirtualTimeSource> time) {
    Virtual() = std::move(time);
    eng::TrafficLedger::Enable(Virtual() != nullptr);
}

bool VirtualFrames() { return Virtual() != nullptr; }

void SettleFrame() {
    if (!VirtualFrames()) {
        return;
    }
    // What the frame sent reaches the server, and is answered, while the server's clock still reads the frame
    // before: a request's delays then count from the same time whichever thread ran first. Only then does that
    // clock move on to this frame's, and the timers that came due run, their pushes waited for in turn.
    (void)eng::TrafficLedger::WaitWhileBusy(kSettleSeconds);
    eng::TrafficLedger::Tick();
    if (eng::TrafficLedger::WaitWhileBusy(kSettleSeconds) == eng::TrafficLedger::State::Unaccounted &&
        Virtual()->RealSeconds() != UnaccountedWaitAt()) {
        // Once per frame: a loop settles again after the frame's own settling, for what it did after the frame.
        UnaccountedWaitAt() = Virtual()->RealSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameStep));
    }
}

FrameSettling SettleEveryFrame(eng::Engine& engine) {
    if (!VirtualFrames()) {
        return {};
    }
    FrameSettling settling;
    // What was sent between two frames (a road's step, a loop's own code) arrives before the frame takes what the
    // network handed over, as if the last frame had sent it; the server's clock moves on only at the frame's end.
    settling.start =
        engine.Loop().Add(eng::Phase::FrameStart, [] { (void)eng::TrafficLedger::WaitWhileBusy(kSettleSeconds); });
    settling.end = engine.Loop().Add(eng::Phase::FrameEnd, [] { SettleFrame(); });
    return settling;
}

FrameClock FrameClock::Program() {
    if (!VirtualFrames()) {
        return Steady();
    }
    auto now = [] {
        return FrameClock::TimePoint(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(Virtual()->RealSeconds())));
    };
    // A sleep settles the traffic, then moves the clock on to its end when a frame did not.
    return {now, [now](TimePoint t) {
                SettleFrame();
                const double ahead = std::chrono::duration<double>(t - now()).count();
                if (ahead > 1e-6) {
                    Virtual()->Advance(ahead);
                }
            }};
}

int RunRealTimeFrames(eng::Engine& engine, double seconds, const std::function<bool()>& stop,
                      const std::function<void(int)>& afterFrame, const FrameClock& clock) {
    const int frames = FramesIn(seconds);
    const FrameClock::TimePoint start = clock.now();
    const FrameClock::TimePoint end =
        start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    int frame = 0;
    while (frame < frames && !stop() && clock.now() < end) {
        ++frame;
        engine.Frame(kFrameStep);
        if (afterFrame) {
            afterFrame(frame);
        }
        const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(frame * kFrameStep));
        clock.sleepUntil(std::min(due, end));
    }
    return frame;
}

}  // namespace wendle::app
