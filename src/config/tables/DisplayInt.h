// The integer of a display text of a config row, where a text that is none reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wendle {

/// The decimal integer of `text` (a number the table keeps as display text): `absent` for an
/// empty text; 0 for a text that is no 32-bit decimal integer, with one logged error naming the
/// table, the row and the member (never the text).
[[nodiscard]] int32_t DisplayInt(std::string_view text, std::string_view table, int64_t row, std::string_view member,
                                 int32_t absent = 0);

}  // namespace wendle
