// Emptiness tests of collections and the integer-to-enum conversion that refuses undefined values.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace wendle::ExtensionMethods {

/// True when the collection (a list, a map, a linked list: anything with a size) holds nothing.
template <class C>
requires requires(const C& c) { c.size(); }
[[nodiscard]] bool IsEmpty(const C& collection) { return collection.size() == 0; }
/// The same through a pointer; a missing collection is a caller's bug (std::invalid_argument).
template <class C>
requires requires(const C& c) { c.size(); }
[[nodiscard]] bool IsEmpty(const C* collection) {
    if (!collection) {
        throw std::invalid_argument("IsEmpty of a missing collection");
    }
    return collection->size() == 0;
}

/// An enum whose defined values can be listed: `DefinedValues(T{})`, found by argument-dependent
/// look-up, gives them (the schema generator writes it next to every enum it declares).
template <class T>
concept ListedEnum = std::is_enum_v<T> && requires {
    { DefinedValues(T{}) } -> std::convertible_to<std::span<const T>>;
};

/// The value of T numbered `value` when T defines it, else T's default (0).
template <ListedEnum T>
[[nodiscard]] T ToEnum(int32_t value) {
    for (T v : std::span<const T>(DefinedValues(T{}))) {
        if (static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(v)) == int64_t{value}) {
            return v;
        }
    }
    return T{};
}

}  // namespace wendle::ExtensionMethods
