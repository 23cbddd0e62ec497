// The newbie operations' timing: their durations and the seconds left from a start the server keeps.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wendle {

/// Element 2 of row `row` of the global constant `newbieplayertarget` (row 0: the defend target, row 1: the rescue):
/// the operation's duration in seconds; 0 (over at once) without that row or element.
[[nodiscard]] int32_t OperationDuration(size_t row);

/// `duration` + `start` - `now`, with `start` and `now` (server values) held to +-2^62 first, so no value the server
/// sends can overflow the sum.
[[nodiscard]] int64_t OperationRemainSeconds(int64_t start, int32_t duration, int64_t now);

/// The seconds a countdown text shows for `remain`: held to 0 .. the 32-bit maximum the time formats take.
[[nodiscard]] int32_t OperationShownSeconds(int64_t remain);

}  // namespace wendle
