// Reading the integers that config rows keep as display texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wendle {

/// `text` as a decimal integer (surrounding white space allowed). `whenEmpty` for an empty text;
/// 0 for any other text that is no 32-bit integer, with one error naming the table, row and
/// member (never the text) in the engine log.
[[nodiscard]] int32_t TableTextInt(std::string_view text, int32_t whenEmpty, std::string_view table, int64_t row,
                                   std::string_view member);

}  // namespace wendle
