// The one escape that game texts and debug settings carry: a backslash-n pair for a line break.
#pragma once

#include <string>
#include <string_view>

namespace wendle::text {

/// `s` with every backslash-n pair turned into a line feed; other backslashes stay as they are.
[[nodiscard]] inline std::string UnescapeLineBreaks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace wendle::text
