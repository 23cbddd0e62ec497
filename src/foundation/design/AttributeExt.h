// Look-up of the markers on a class (own and inherited) or on a described member.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace wendle {

/// A field or other member together with the markers put on it (C++ keeps no member
/// metadata, so classes that need member markers describe those members with this).
struct MemberMarkers {
    std::string name;                                        ///< the member's name
    std::vector<std::shared_ptr<eng::ClassMarker>> markers;  ///< markers on the member, in order
};

/// Marker look-ups. A class without a registry entry carries no markers.
struct AttributeExt {
    AttributeExt() = delete;

    /// The first marker of class T on the class, including those of its bases when `inherit`.
    template <class T>
    [[nodiscard]] static T* GetFirstAttr(const eng::TypeInfo* type, bool inherit = true) {
        return type ? eng::TypeRegistry::FirstMarker<T>(*type, inherit) : nullptr;
    }
    /// The same for a C++ class, found in the global registry.
    template <class T>
    [[nodiscard]] static T* GetFirstAttr(std::type_index type, bool inherit = true) {
        return GetFirstAttr<T>(eng::TypeRegistry::Global().Find(type), inherit);
    }
    /// The first marker of class T on a described member.
    template <class T>
    [[nodiscard]] static T* GetFirstAttr(const MemberMarkers& member, bool inherit = true) {
        (void)inherit;  // members carry their own markers only
        for (const auto& m : member.markers) {
            if (auto* typed = dynamic_cast<T*>(m.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    /// Whether there is at least one marker of class T (see GetFirstAttr).
    template <class T, class Where>
    [[nodiscard]] static bool HasAttr(const Where& where, bool inherit = true) {
        return GetFirstAttr<T>(where, inherit) != nullptr;
    }
};

}  // namespace wendle
