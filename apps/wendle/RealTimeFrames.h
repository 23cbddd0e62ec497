// Stepping the engine at 60 frames per second on the real clock.
#pragma once

#include <functional>

#include "engine/core/fwd.h"

namespace wendle::app {

inline constexpr double kFramesPerSecond = 60.0;
inline constexpr double kFrameStep = 1.0 / kFramesPerSecond;  ///< seconds of one frame

/// Frames in `seconds`, rounded to the nearest.
[[nodiscard]] int FramesIn(double seconds);

/// Runs up to `frames` frames of kFrameStep, frame n ending no earlier than n x kFrameStep
/// after the call, so the engine's real-time clock and the wall clock agree. Stops before a
/// frame once `stop` holds; `afterFrame(n)`, when given, runs after frame n.
void RunRealTimeFrames(eng::Engine& engine, int frames, const std::function<bool()>& stop,
                       const std::function<void(int)>& afterFrame = {});

}  // namespace wendle::app
