// The one dispatch over the mapper's value kinds: reading, writing and field views hand it a visitor.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/json/JsonRecord.h"

namespace eng::json {

/// The kind of a scalar stored as T: bool, one of the eight integers, float or double.
template <class T>
struct ScalarKind {
    using Type = T;  ///< the stored type
};
struct StringKind {};    ///< Kind::String
struct ListKind {};      ///< Kind::List
struct BoolListKind {};  ///< Kind::BoolList
struct MapKind {};       ///< Kind::Map
struct RecordKind {};    ///< Kind::Record
struct NullableKind {};  ///< Kind::Nullable
struct AnyKind {};       ///< Kind::Any

/// True for the tag of an integer kind (bool is no integer here).
template <class K>
inline constexpr bool kIsIntegerKind = false;
template <class T>
inline constexpr bool kIsIntegerKind<ScalarKind<T>> = std::is_integral_v<T> && !std::is_same_v<T, bool>;

/// True for the tag of a scalar kind (bool, integers, float, double).
template <class K>
inline constexpr bool kIsScalarKind = false;
template <class T>
inline constexpr bool kIsScalarKind<ScalarKind<T>> = true;

/// Calls `visitor` with the tag of `kind` (a ScalarKind<T> or one of the tags above) and returns
/// what it returns; every overload of the visitor returns the same type. A visitor is usually
/// one generic lambda that sorts the tags with `if constexpr`, so each use of the kinds is one
/// function and the compiler sees every case at once (and inlines the one it needs).
template <class Visitor>
[[gnu::always_inline]] inline decltype(auto) VisitKind(Kind kind, Visitor&& visitor) {
    switch (kind) {
        case Kind::Bool:
            return visitor(ScalarKind<bool>{});
        case Kind::Int8:
            return visitor(ScalarKind<int8_t>{});
        case Kind::UInt8:
            return visitor(ScalarKind<uint8_t>{});
        case Kind::Int16:
            return visitor(ScalarKind<int16_t>{});
        case Kind::UInt16:
            return visitor(ScalarKind<uint16_t>{});
        case Kind::Int32:
            return visitor(ScalarKind<int32_t>{});
        case Kind::UInt32:
            return visitor(ScalarKind<uint32_t>{});
        case Kind::Int64:
            return visitor(ScalarKind<int64_t>{});
        case Kind::UInt64:
            return visitor(ScalarKind<uint64_t>{});
        case Kind::Float:
            return visitor(ScalarKind<float>{});
        case Kind::Double:
            return visitor(ScalarKind<double>{});
        case Kind::String:
            return visitor(StringKind{});
        case Kind::List:
            return visitor(ListKind{});
        case Kind::BoolList:
            return visitor(BoolListKind{});
        case Kind::Map:
            return visitor(MapKind{});
        case Kind::Record:
            return visitor(RecordKind{});
        case Kind::Nullable:
            return visitor(NullableKind{});
        case Kind::Any:
            break;
    }
    // Kinds come from the compile-time descriptors only, so this is Kind::Any.
    return visitor(AnyKind{});
}

}  // namespace eng::json
