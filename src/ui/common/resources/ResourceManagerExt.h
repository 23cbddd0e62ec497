// Load-and-clone operations for scene-object templates, over the resource manager.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle {

/// Loads a template with `ResourceManager::Load` and returns a copy of it; null when the key
/// holds no template or the copy fails. Main thread only.
class ResourceManagerExt {
public:
    ResourceManagerExt() = delete;

    /// A copy of the template at its own pose, at the scene root.
    static eng::SceneObject* LoadAndInstantiate(std::string_view resKey);
    /// A copy at world position `pos` with no rotation, then given local scale `scale`.
    static eng::SceneObject* LoadAndInstantiate(std::string_view resKey, eng::Vector3 pos, eng::Vector3 scale);
    /// A copy at world position `pos` and world rotation `rot`, then given local scale `scale`.
    static eng::SceneObject* LoadAndInstantiate(std::string_view resKey, eng::Vector3 pos, eng::Vector3 scale,
                                                eng::Quaternion rot);
    /// A copy placed at `pos` and `rot`, then put under `parent` keeping its local values (so
    /// that `pos` and `rot` end up relative to the parent), then given local scale `scale`.
    static eng::SceneObject* LoadAndInstantiate(std::string_view resKey, eng::Transform* parent, eng::Vector3 pos,
                                                eng::Vector3 scale, eng::Quaternion rot);
    /// A copy put under `parent` keeping the template's local values.
    static eng::SceneObject* LoadAndInstantiate(std::string_view resKey, eng::Transform* parent);

    /// A copy of the T the key loads: for a component type, the template's component T (the
    /// copy's counterpart is returned; null when the template's root has none); for
    /// `eng::SceneObject`, the copy itself.
    template <class T>
    static T* LoadAndInstantiate(std::string_view resKey) {
        eng::SceneObject* tmpl = ResourceManager::Load(resKey);
        if (!tmpl) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, eng::SceneObject>) {
            return eng::Instantiate(*tmpl);
        } else {
            static_assert(std::is_base_of_v<eng::Component, T>, "a template holds scene objects and components");
            const T* original = tmpl->GetComponent<T>();
            return original ? eng::Instantiate(*original) : nullptr;
        }
    }
};

}  // namespace wendle
