// The number forms of the hero attribute widgets.
#pragma once

#include <cstdint>
#include <string>

namespace wendle::hero_attr_text {

/// A whole attribute: plain decimal digits, no separators.
[[nodiscard]] std::string Whole(int64_t v);
/// A single-precision attribute in general form: at most seven significant digits, no trailing zeros.
[[nodiscard]] std::string General(float v);
/// `next` followed by the green increase "(+{1})".
[[nodiscard]] std::string WithIncrease(const std::string& next, const std::string& increase);

}  // namespace wendle::hero_attr_text
