// Keeps the width of a trail proportional to its object's world scale.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class TrailRenderer;
class Transform;
}  // namespace eng

namespace wendle {

/// Sets the trail's width multiplier to `DefaultWidth` times the larger of the absolute x and y
/// world scales of `Trans`, each late frame in which `Trans` has changed (clearing its changed
/// flag, which every reader of that transform shares).
class TrailScaler : public eng::Component {
public:
    /// The trail renderer it drives comes with it.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    eng::Ref<eng::TrailRenderer> Tr;  ///< the trail renderer
    eng::Ref<eng::Transform> Trans;   ///< the transform that gives the scale
    float DefaultWidth = 1;           ///< the width multiplier at scale 1

    float _currentScale = 1;  ///< the scale last computed

    /// Recomputes the scale from `Trans`'s world scale; true when it changed.
    bool RefreshCurrentScale();
    /// Set-up while authoring: the own trail renderer and transform, and `DefaultWidth` from the
    /// trail's width at the current scale.
    void Reset();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace wendle
