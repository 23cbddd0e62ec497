// Stepping the engine at 60 frames per second on the real clock.
#include "RealTimeFrames.h"

#include <algorithm>
#include <thread>

#include "engine/core/Engine.h"

namespace wendle::app {

int FramesIn(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }

FrameClock FrameClock::Steady() {
    return {[] { return std::chrono::steady_clock::now(); }, [](TimePoint t) { std::this_thread::sleep_until(t); }};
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
