// The text of one container element, for the debug texts of the array containers.
#pragma once

#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeName.h"

namespace wendle::detail {

/// How an element with no text of its own is named: each container keeps the style of its own name.
enum class ElementTypeName { Simple, Qualified };

/// Text of one container element: "True"/"False", numbers in decimal (a character type by its
/// code), text as it is, a null pointer or smart pointer as an empty text and any other one by its
/// pointee, an object by its `ToString()` or its `operator<<`, anything else by its type name.
/// Text comes before pointers so that a `const char*` prints as the text it points to.
template <ElementTypeName Names, class T>
std::string ElementText(const T& item) {
    if constexpr (std::is_same_v<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::ostringstream s;
        s << +item;
        return s.str();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (item == nullptr) {
                return {};
            }
        }
        return std::string(std::string_view(item));
    } else if constexpr (requires { item == nullptr; *item; }) {
        return item == nullptr ? std::string() : ElementText<Names>(*item);
    } else if constexpr (requires { { item.ToString() } -> std::convertible_to<std::string>; }) {
        return item.ToString();
    } else if constexpr (requires(std::ostream& o) { o << item; }) {
        std::ostringstream s;
        s << item;
        return s.str();
    } else if constexpr (Names == ElementTypeName::Qualified) {
        return std::string(eng::QualifiedTypeName<T>());
    } else {
        return std::string(eng::SimpleTypeName<T>());
    }
}

}  // namespace wendle::detail
