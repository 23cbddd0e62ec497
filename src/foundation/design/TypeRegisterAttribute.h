// The registration marker: a class carrying it (or deriving from a class that does) is filed
// by the type registry under the marker's key.
#pragma once

#include <optional>
#include <typeindex>
#include <typeinfo>

#include "engine/core/TypeRegistry.h"

namespace wendle {

/// Files the marked class's concrete subclasses (and the class itself, when it is concrete)
/// under `RegisterKey`. Markers derived from this one with no arguments are their own key, so
/// `struct GameStateAttribute : TypeRegisterAttribute {}` files classes under GameStateAttribute.
class TypeRegisterAttribute : public eng::ClassMarker {
public:
    /// Key: the marker's own (most derived) class; nothing ignored.
    TypeRegisterAttribute() = default;
    /// Key `t`; with `ignoreThisType`, class `t` itself is not filed (keeps an abstract or
    /// generic base out of its own list).
    explicit TypeRegisterAttribute(std::type_index t, bool ignoreThisType = true)
        : key_(t), ignore_(ignoreThisType ? std::optional<std::type_index>(t) : std::nullopt) {}

    /// The key the marked class is filed under.
    [[nodiscard]] std::type_index RegisterKey() const { return key_ ? *key_ : std::type_index(typeid(*this)); }
    /// A class that carries the marker but is not filed, if any.
    [[nodiscard]] const std::optional<std::type_index>& IgnoreType() const { return ignore_; }

    /// The class on which the scan last found this marker (the marker object is shared by a
    /// class and its subclasses, so this is the last filed one).
    const eng::TypeInfo* OwnerType = nullptr;

private:
    std::optional<std::type_index> key_;     // empty: the marker's own class
    std::optional<std::type_index> ignore_;  // empty: none
};

}  // namespace wendle
