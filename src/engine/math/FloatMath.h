// The one door for trigonometry and float-to-integer conversion in simulation code, so every
// build of the same source gives the same bits.
#pragma once

#include <cstdint>

namespace eng {

/// Sine of `radians`, computed in double precision and rounded once to float. Out of line, so a
/// compiler cannot fold a call with a constant argument by its own means (gcc and clang fold
/// differently) or fuse it with a neighbouring call; the library's function does every call.
[[nodiscard]] float Sin(float radians);
/// Cosine of `radians`, as Sin.
[[nodiscard]] float Cos(float radians);
/// The angle of (x, y) in radians, -pi..pi, as Sin.
[[nodiscard]] float Atan2(float y, float x);

/// `value` truncated toward zero, saturated to the int32 range; NaN gives 0. A plain cast of an
/// out-of-range float is undefined behaviour.
[[nodiscard]] constexpr int32_t TruncToInt(double value) {
    if (!(value == value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}
/// As the double form; every float converts to double exactly.
[[nodiscard]] constexpr int32_t TruncToInt(float value) { return TruncToInt(static_cast<double>(value)); }

}  // namespace eng
