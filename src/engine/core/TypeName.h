// Compile-time names of C++ types: the qualified name and the simple name without namespaces.
#pragma once

#include <string_view>

namespace eng {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    // "... [with T = ns::Name; std::string_view = ...]" under GCC, "... [T = ns::Name]" under clang.
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ");
    if (start == std::string_view::npos) {
        return f;
    }
    start += 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}
}  // namespace detail

/// Fully qualified name of T, e.g. "wendle::Scheduler".
template <class T>
constexpr std::string_view QualifiedTypeName() {
    return detail::RawTypeName<T>();
}

/// Simple name of a qualified type name: the part after the last "::" outside template arguments.
constexpr std::string_view SimpleTypeName(std::string_view qualified) {
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            cut = i + 2;
            ++i;
        }
    }
    return qualified.substr(cut);
}

/// Simple class name of T without namespaces, e.g. "Scheduler".
template <class T>
constexpr std::string_view SimpleTypeName() {
    return SimpleTypeName(QualifiedTypeName<T>());
}

}  // namespace eng
