// Trimming and comparing text by its ASCII characters alone, the same under every locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace wendle {

/// The ASCII white-space characters: space, tab, line feed, vertical tab, form feed, carriage return.
inline constexpr std::string_view kAsciiSpace = " \t\n\v\f\r";

/// `s` without the leading and trailing characters that are in `chars` (ASCII white space
/// unless given).
[[nodiscard]] constexpr std::string_view TrimAscii(std::string_view s, std::string_view chars = kAsciiSpace) {
    const size_t first = s.find_first_not_of(chars);
    if (first == std::string_view::npos) {
        return s.substr(s.size());
    }
    return s.substr(first, s.find_last_not_of(chars) - first + 1);
}

/// True when `a` and `b` are equal with ASCII letters compared without case.
[[nodiscard]] constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

}  // namespace wendle
