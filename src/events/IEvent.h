// The marker of event payloads and the exact-type identity under which the bus files them.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeName.h"
#include "events/fwd.h"

namespace wendle {

/// Marker base of every payload fired on the event bus. A payload is a small `final` value
/// record: plain fields are copied to every handler, objects it refers to (through shared
/// pointers) are shared by the firer and all handlers.
struct IEvent {};

/// What the bus keeps per payload type. One object exists per type, so its address is the
/// type's identity; the bus gives out `groupIndex` when the type is first subscribed to.
struct EventTypeInfo {
    std::string_view name;            ///< qualified C++ name, for diagnostics only
    mutable int32_t groupIndex = -1;  ///< position in the bus's group table; -1 until subscribed
    /// The existing bus's group of the type, so a firing finds it with one load; null while
    /// there is no bus or the bus has no group of the type.
    mutable void* group = nullptr;
};

/// A type the bus can carry. `final` makes the static type the exact runtime type, so dispatch
/// by the static type is dispatch by exact type.
template <class T>
concept EventPayload = std::derived_from<T, IEvent> && !std::is_same_v<T, IEvent> && std::is_final_v<T> &&
                       std::is_copy_constructible_v<T> && !std::is_const_v<T> && !std::is_volatile_v<T>;

namespace detail {
template <class T>
constinit inline EventTypeInfo eventTypeInfo{eng::QualifiedTypeName<T>()};
}  // namespace detail

/// The identity of payload type T.
template <EventPayload T>
[[nodiscard]] constexpr EventTypeId EventTypeOf() noexcept {
    return &detail::eventTypeInfo<T>;
}

}  // namespace wendle
