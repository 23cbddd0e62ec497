// The text of one container element, for the debug texts of the array containers.
#pragma once

#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeName.h"

namespace wendle::detail {

/// How an element with no text of its own is named: each container keeps the style of its own name.
enum class ElementTypeName { Simple, Qualified };

// The stream-using parts live in the .cpp: every container header includes this one, and
// none of them should pay for the stream headers.

/// The number as a default-formatted output stream writes it.
[[nodiscard]] std::string NumberText(long long value);
[[nodiscard]] std::string NumberText(unsigned long long value);
[[nodiscard]] std::string NumberText(double value);
[[nodiscard]] std::string NumberText(long double value);
/// The address as an output stream writes it.
[[nodiscard]] std::string PointerText(const void* address);
/// What `write` puts on a default-formatted output stream for `item`.
[[nodiscard]] std::string StreamedText(const void* item, void (*write)(std::ostream& out, const void* item));

/// A number or an unscoped enumeration value in decimal, a character type by its code.
template <class T>
[[nodiscard]] std::string NumberElementText(T value) {
    if constexpr (std::is_enum_v<T>) {
        return NumberElementText(+static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, long double>) {
            return NumberText(value);
        } else {
            return NumberText(static_cast<double>(value));
        }
    } else if constexpr (std::is_signed_v<decltype(+value)>) {
        return NumberText(static_cast<long long>(value));
    } else {
        return NumberText(static_cast<unsigned long long>(value));
    }
}

/// Text of one container element: "True"/"False", numbers and unscoped enumeration values in
/// decimal (a character type by its code), text as it is, a null pointer or smart pointer as an
/// empty text and any other one by its pointee (an untyped pointer by its address), an object by
/// its `ToString()` or a free `operator<<`, anything else by its type name. Text comes before
/// pointers so that a `const char*` prints as the text it points to.
template <ElementTypeName Names, class T>
std::string ElementText(const T& item) {
    if constexpr (std::is_same_v<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T> || (std::is_enum_v<T> && std::is_convertible_v<T, long long>)) {
        return NumberElementText(item);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (item == nullptr) {
                return {};
            }
        }
        return std::string(std::string_view(item));
    } else if constexpr (std::is_same_v<T, void*> || std::is_same_v<T, const void*>) {
        return PointerText(item);
    } else if constexpr (requires {
                             item == nullptr;
                             *item;
                         }) {
        return item == nullptr ? std::string() : ElementText<Names>(*item);
    } else if constexpr (requires {
                             { item.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return item.ToString();
    } else if constexpr (requires(std::ostream & o) { operator<<(o, item); }) {
        // Called as a function, so only free operators count: the stream's own members are
        // not declared here, and a test that saw them in some files only would differ by file.
        return StreamedText(&item, [](std::ostream& o, const void* p) { operator<<(o, *static_cast<const T*>(p)); });
    } else if constexpr (Names == ElementTypeName::Qualified) {
        return std::string(eng::QualifiedTypeName<T>());
    } else {
        return std::string(eng::SimpleTypeName<T>());
    }
}

}  // namespace wendle::detail
