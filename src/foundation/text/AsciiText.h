// Trimming and comparing text by its ASCII characters alone, the same under every locale.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/json/FoldedName.h"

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

/// An integer text: optional surrounding ASCII white space and one leading sign; the whole
/// text must be the number and it must fit `T`. Nothing otherwise.
template <class T>
[[nodiscard]] std::optional<T> ParseAsciiInt(std::string_view s) {
    s = TrimAscii(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
            return std::nullopt;
        }
    }
    if (s.empty()) {
        return std::nullopt;
    }
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

/// The pieces of `text` between the occurrences of `separator` (which must not be empty), empty
/// pieces kept: "a,,b" gives "a", "", "b", and "" gives one empty piece.
[[nodiscard]] inline std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

/// True when `a` and `b` are equal with ASCII letters compared without case.
[[nodiscard]] constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    return eng::json::EqualsFolded(a, b);
}

}  // namespace wendle
