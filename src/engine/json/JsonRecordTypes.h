// Compile-time type descriptors for generated field tables: `kTypeDesc<T>` for every member type a schema can name.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/ArenaList.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonValue.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/RecordArena.h"

namespace eng::json {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Elem = T;
};
template <class T>
struct IsArenaList : std::false_type {};
template <class T>
struct IsArenaList<ArenaList<T>> : std::true_type {
    using Elem = T;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using Elem = T;
};
template <class T>
struct IsSharedContainer : std::false_type {};
template <class T>
struct IsSharedContainer<std::shared_ptr<std::vector<T>>> : std::true_type {
    using Elem = std::vector<T>;
};
template <>
struct IsSharedContainer<std::shared_ptr<std::string>> : std::true_type {
    using Elem = std::string;  // a text that can be null, kept apart from the empty text
};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class K, class V>
struct IsSharedContainer<std::shared_ptr<OrderedMap<K, V>>> : std::true_type {
    using Elem = OrderedMap<K, V>;
};

/// A generated record class (it carries its field table).
template <class T>
concept HasSchema = std::is_class_v<T> && requires {
    T::Schema();
};

template <class T>
constexpr Kind IntegerKind() {
    if constexpr (std::is_same_v<T, bool>) {
        return Kind::Bool;
    } else if constexpr (std::is_signed_v<T>) {
        return sizeof(T) == 1 ? Kind::Int8 : sizeof(T) == 2 ? Kind::Int16 : sizeof(T) == 4 ? Kind::Int32 : Kind::Int64;
    } else {
        return sizeof(T) == 1   ? Kind::UInt8
               : sizeof(T) == 2 ? Kind::UInt16
               : sizeof(T) == 4 ? Kind::UInt32
                                : Kind::UInt64;
    }
}

template <class T>
constexpr TypeDesc MakeDesc();

/// The `assign` of a list of numbers (null for other lists): one exact allocation and a copy, where
/// sizing first would write every element twice.
template <class T, class E>
constexpr void (*AssignNumbers())(void*, const void*, size_t, RecordArena*) {
    if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) {
        return [](void* p, const void* bytes, size_t n, RecordArena* arena) {
            const E* first = static_cast<const E*>(bytes);
            T& list = *static_cast<T*>(p);
            if constexpr (IsArenaList<T>::value) {
                list.Reseat(arena);
            } else {
                (void)arena;
            }
            list.assign(first, first + n);
        };
    } else {
        return nullptr;
    }
}

/// Bytes a shared object's share count takes beside it (two counts and the deleter's slot).
inline constexpr size_t kShareCount = 16;

}  // namespace detail

/// The descriptor of T: a scalar, std::string, an enum (read as its underlying integer),
/// std::vector<T>, std::shared_ptr<Record>, a Record held by value, OrderedMap<Key, T>, a
/// std::shared_ptr to a vector, map or text (a list, map or text that can be null), or a
/// JsonValue (any JSON value).
template <class T>
inline constexpr TypeDesc kTypeDesc = detail::MakeDesc<T>();

namespace detail {

template <class T>
constexpr TypeDesc MakeDesc() {
    if constexpr (std::is_enum_v<T>) {
        return TypeDesc{.kind = IntegerKind<std::underlying_type_t<T>>()};
    } else if constexpr (std::is_integral_v<T>) {
        return TypeDesc{.kind = IntegerKind<T>()};
    } else if constexpr (std::is_same_v<T, float>) {
        return TypeDesc{.kind = Kind::Float};
    } else if constexpr (std::is_same_v<T, double>) {
        return TypeDesc{.kind = Kind::Double};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return TypeDesc{.kind = Kind::String};
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        return TypeDesc{.kind = Kind::Any};
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        return TypeDesc{
            .kind = Kind::BoolList,
            .clear = [](void* p) { static_cast<std::vector<bool>*>(p)->clear(); },
            .size = [](const void* p) -> size_t { return static_cast<const std::vector<bool>*>(p)->size(); },
            .reserve = [](void* p, size_t n) { static_cast<std::vector<bool>*>(p)->reserve(n); },
            .pushBool = [](void* p, bool v) { static_cast<std::vector<bool>*>(p)->push_back(v); },
            .getBool = [](const void* p, size_t i) -> bool { return (*static_cast<const std::vector<bool>*>(p))[i]; },
        };
    } else if constexpr (IsVector<T>::value || IsArenaList<T>::value) {
        using E = typename T::value_type;
        return TypeDesc{
            .kind = Kind::List,
            .elem = &kTypeDesc<E>,
            .clear = [](void* p) { static_cast<T*>(p)->clear(); },
            .size = [](const void* p) -> size_t { return static_cast<const T*>(p)->size(); },
            // One more default element at the end (in the storage the last resize chose), for a
            // list whose length the reader learns only as it walks it; returns it.
            .append = [](void* p, RecordArena*) -> void* { return &static_cast<T*>(p)->emplace_back(); },
            .at = [](const void* p, size_t i) -> const void* { return &(*static_cast<const T*>(p))[i]; },
            // The reader sizes a list once from the array's length and fills the elements in place;
            // an arena list takes its storage from the read's arena when there is one.
            .resize = [](void* p, size_t n, RecordArena* arena) -> void* {
                auto& v = *static_cast<T*>(p);
                if constexpr (IsArenaList<T>::value) {
                    v.Reseat(arena);
                } else {
                    (void)arena;
                    v.clear();
                }
                v.resize(n);
                return v.data();
            },
            .stride = static_cast<uint32_t>(sizeof(E)),
            .assign = AssignNumbers<T, E>(),
        };
    } else if constexpr (IsSharedContainer<T>::value) {
        // A list, map or text that can be null, and that holders may share by reference.
        using C = typename IsSharedContainer<T>::Elem;
        return TypeDesc{
            .kind = Kind::Nullable,
            .elem = &kTypeDesc<C>,
            .clear = [](void* p) { static_cast<T*>(p)->reset(); },
            .append = [](void* p, RecordArena*) -> void* {
                auto& sp = *static_cast<T*>(p);
                sp = std::make_shared<C>();
                return sp.get();
            },
            .at = [](const void* p, size_t) -> const void* { return static_cast<const T*>(p)->get(); },
            .bytes = static_cast<uint32_t>(sizeof(C) + kShareCount),
        };
    } else if constexpr (IsShared<T>::value) {
        using R = typename IsShared<T>::Elem;
        return TypeDesc{
            .kind = Kind::Record,
            .record = &R::Schema,
            .clear = [](void* p) { static_cast<T*>(p)->reset(); },
            .append = [](void* p, RecordArena* arena) -> void* {
                auto& sp = *static_cast<T*>(p);
                sp = arena ? std::allocate_shared<R>(ArenaAllocator<R>(*arena)) : std::make_shared<R>();
                return sp.get();
            },
            .at = [](const void* p, size_t) -> const void* { return static_cast<const T*>(p)->get(); },
            .bytes = static_cast<uint32_t>(sizeof(R) + kShareCount),
        };
    } else if constexpr (IsOrderedMap<T>::value) {
        using K = typename IsOrderedMap<T>::Key;
        using V = typename IsOrderedMap<T>::Value;
        return TypeDesc{
            .kind = Kind::Map,
            .elem = &kTypeDesc<V>,
            .key = &kTypeDesc<K>,
            .clear = [](void* p) { static_cast<T*>(p)->clear(); },
            .size = [](const void* p) -> size_t { return static_cast<const T*>(p)->size(); },
            .at = [](const void* p, size_t i) -> const void* { return &static_cast<const T*>(p)->At(i).second; },
            .keyAt = [](const void* p, size_t i) -> const void* { return &static_cast<const T*>(p)->At(i).first; },
            .slot = [](void* p, const void* k, bool& added) -> void* {
                // Integer and enum keys arrive as their underlying integer's bytes, text keys as
                // a std::string_view (no std::string is built for a key already present).
                T& map = *static_cast<T*>(p);
                const size_t before = map.size();
                V* value;
                if constexpr (std::is_trivially_copyable_v<K>) {
                    K key;
                    std::memcpy(&key, k, sizeof key);
                    value = &map.FindOrAdd(key);
                } else if constexpr (std::is_same_v<K, std::string>) {
                    value = &map.FindOrAdd(*static_cast<const std::string_view*>(k));
                } else {
                    value = &map[*static_cast<const K*>(k)];
                }
                added = map.size() != before;
                return value;
            },
            .reserve = [](void* p, size_t n) { static_cast<T*>(p)->reserve(n); },
            .bytes = static_cast<uint32_t>(sizeof(typename T::value_type) + 2 * sizeof(uint32_t)),
        };
    } else if constexpr (HasSchema<T>) {
        // A value record: always there, so a fresh one is its constructor values again.
        return TypeDesc{
            .kind = Kind::Record,
            .record = &T::Schema,
            .clear = [](void* p) { *static_cast<T*>(p) = T(); },
            .append = [](void* p, RecordArena*) -> void* {
                *static_cast<T*>(p) = T();
                return p;
            },
            .at = [](const void* p, size_t) -> const void* { return p; },
            .inlined = true,
        };
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be mapped to JSON");
    }
}

}  // namespace detail

}  // namespace eng::json
