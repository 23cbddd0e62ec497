// One object hit by a UI ray cast, with what orders it against the other hits.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"

namespace eng {

class SceneObject;
class BaseRaycaster;

/// A hit. Hits sort by the raycaster's priorities, then sorting layer and order (canvas
/// order), then depth (draw order: what is drawn last is hit first), then index.
struct RaycastResult {
    Ref<SceneObject> gameObject;      ///< the object hit
    BaseRaycaster* module = nullptr;  ///< the raycaster that found it
    float distance = 0;               ///< distance along the ray (0 for overlay canvases)
    int index = 0;                    ///< position in the raycaster's own list
    int depth = 0;                    ///< draw order within its canvas
    int sortingLayer = 0;             ///< canvas sorting layer
    int sortingOrder = 0;             ///< canvas sorting order
    Vector2 screenPosition;           ///< where the ray came from

    [[nodiscard]] bool IsValid() const { return module != nullptr && gameObject.IsAlive(); }
};

}  // namespace eng
