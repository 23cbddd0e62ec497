// Comparing names with ASCII letter case ignored, as the record mapper matches member names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng::json {

/// True when the two names are equal with ASCII letters folded to lower case; other bytes
/// (UTF-8 ones included) must be equal as they are.
[[nodiscard]] constexpr bool EqualsFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<uint8_t>(a[i]);
        auto y = static_cast<uint8_t>(b[i]);
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<uint8_t>(x + 32);
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<uint8_t>(y + 32);
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

}  // namespace eng::json
