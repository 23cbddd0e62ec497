// IntRange: a pair of 32-bit bounds that callers read directly.
#pragma once

#include <cstdint>

namespace wendle {

/// A range of 32-bit integers; nothing checks that Min ≤ Max.
struct IntRange {
    int32_t Min = 0;  ///< lower bound
    int32_t Max = 0;  ///< upper bound

    constexpr IntRange() = default;
    constexpr IntRange(int32_t min, int32_t max) : Min(min), Max(max) {}
    /// Both bounds `v`.
    constexpr explicit IntRange(int32_t v) : Min(v), Max(v) {}
};

}  // namespace wendle
