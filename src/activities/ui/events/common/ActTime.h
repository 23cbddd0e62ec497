// The time window of an event's activity config: its end, with or without the display tail, and the time left.
#pragma once

#include <cstdint>

namespace wendle {

struct JCActivityData;

/// Ends are server seconds; `durationTime` and `delayEndTime` are minutes. Sums are 64-bit, so no config overflows.
class ActTime {
public:
    /// `startTime` + `durationTime` × 60: the end of the active part.
    [[nodiscard]] static int64_t EndTime(const JCActivityData& config);
    /// `startTime` + (`durationTime` + `delayEndTime`) × 60: the end of the display tail.
    [[nodiscard]] static int64_t ShowEndTime(const JCActivityData& config);
    /// The end (`withTail`: of the display tail) minus the server time; negative once passed.
    [[nodiscard]] static int64_t Remaining(const JCActivityData& config, bool withTail);
    /// `Remaining`, 0 once passed and saturated to `int32_t`, for the formatters that take an `int`.
    [[nodiscard]] static int32_t RemainingShown(const JCActivityData& config, bool withTail);
};

}  // namespace wendle
