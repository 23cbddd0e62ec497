// Maps keyed by std::string that are looked up by std::string_view without building a string.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

/// The hash of a text, whether a std::string, a std::string_view or a C string: with
/// std::equal_to<> it lets an unordered container keyed by std::string find a view.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

/// An unordered map from std::string whose look-ups take any text.
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

}  // namespace eng
