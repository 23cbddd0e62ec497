// The progress arithmetic the overlay bars share.
#pragma once

#include <algorithm>
#include <cstdint>

namespace wendle::detail {

/// (max - cur) / max as a float division. A maximum of 0 gives 0: the tutorial and the map may
/// start a bar with any maximum, and a division by 0 would put NaN into the fill.
[[nodiscard]] inline float Progress(int32_t maxValue, int32_t curValue) {
    if (maxValue == 0) {
        return 0;
    }
    return static_cast<float>(maxValue - curValue) / static_cast<float>(maxValue);
}

/// A fill amount: clamped to [0, 1], because a holder whose time grew past the bar's maximum
/// (an upgrade restarted, a longer queue) would otherwise give a negative progress.
[[nodiscard]] inline float Fill(float percent) { return std::clamp(percent, 0.0f, 1.0f); }

}  // namespace wendle::detail
