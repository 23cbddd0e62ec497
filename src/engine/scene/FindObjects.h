// The scene-wide search for the components of a type on active objects.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace eng {

/// Every live `T` (or derived) on an object of `scene` active in the hierarchy, disabled
/// components included, root by root and depth first, parents before children; templates are
/// not searched.
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType(const Scene& scene) {
    std::vector<T*> out;
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        const SceneObject* root = scene.GetRoot(i);
        if (root && root->IsAlive()) {
            root->GetComponentsInChildren<T>(out, false);
        }
    }
    return out;
}

/// The same in the current engine's scene (none without an engine).
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType() {
    const Scene* scene = Scene::Current();
    return scene ? FindObjectsOfType<T>(*scene) : std::vector<T*>{};
}

}  // namespace eng
