// FixedRange: a pair of fixed-point bounds (raw values, value × 1,000,000) that callers read directly.
#pragma once

#include <cstdint>

namespace wendle {

/// A range of raw fixed-point values; nothing checks that Min ≤ Max.
struct FixedRange {
    int64_t Min = 0;  ///< lower bound, raw
    int64_t Max = 0;  ///< upper bound, raw

    constexpr FixedRange() = default;
    constexpr FixedRange(int64_t min, int64_t max) : Min(min), Max(max) {}
    /// Both bounds `v`.
    constexpr explicit FixedRange(int64_t v) : Min(v), Max(v) {}
};

}  // namespace wendle
