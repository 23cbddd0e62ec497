// The timing rule the blinkers share: a ratio running 0..2 once per two intervals.
#pragma once

#include <algorithm>
#include <cmath>

namespace wendle {

/// The blink ratio after a frame of `dt` seconds: `ratio` + `dt` / `interval`, wrapped into
/// 0..2, so one blink lasts 2 × `interval`. An interval of 0 or less gives 0 (the normal look)
/// rather than a division by zero.
[[nodiscard]] inline float AdvanceBlinkRatio(float ratio, float dt, float interval) {
    if (!(interval > 0)) {
        return 0;
    }
    const float r = ratio + dt / interval;
    return std::clamp(r - 2 * std::floor(r / 2), 0.0f, 2.0f);
}

/// How far the ratio stands from the middle of a blink: 1 at 0 and 2, 0 at 1.
[[nodiscard]] inline float BlinkDistance(float ratio) { return std::min(std::fabs(1 - ratio), 1.0f); }

}  // namespace wendle
