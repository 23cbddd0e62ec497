// Stepping the engine at 60 frames per second on the real clock.
#pragma once

#include <chrono>
#include <functional>

#include "engine/core/fwd.h"

namespace wendle::app {

inline constexpr double kFramesPerSecond = 60.0;
inline constexpr double kFrameStep = 1.0 / kFramesPerSecond;  ///< seconds of one frame

/// Frames in `seconds`, rounded to the nearest.
[[nodiscard]] int FramesIn(double seconds);

/// The wall clock the frames keep to; a test gives one of its own.
struct FrameClock {
    using TimePoint = std::chrono::steady_clock::time_point;
    std::function<TimePoint()> now;             ///< the time now
    std::function<void(TimePoint)> sleepUntil;  ///< waits until then
    [[nodiscard]] static FrameClock Steady();   ///< std::chrono::steady_clock and this thread's sleep
};

/// Runs frames of kFrameStep for `seconds` of real time: frame n ends no earlier than
/// n x kFrameStep after the call, so the engine's real-time clock and the wall clock agree,
/// and no frame starts once `seconds` have passed, so slow frames never stretch the run (they
/// make it fewer frames). At most FramesIn(seconds) frames. Stops before a frame once `stop`
/// holds; `afterFrame(n)`, when given, runs after frame n. The frames run.
int RunRealTimeFrames(eng::Engine& engine, double seconds, const std::function<bool()>& stop,
                      const std::function<void(int)>& afterFrame = {}, const FrameClock& clock = FrameClock::Steady());

}  // namespace wendle::app
