// Keeps the width of a line proportional to its object's scale across the line.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class LineRenderer;
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

/// Sets the line's width multiplier to `DefaultWidth` times the scale of `Trans` across the
/// line, each late frame in which `Trans` has changed (clearing its changed flag, which every
/// reader of that transform shares).
class LineScaler : public eng::Component {
public:
    /// The line renderer it drives comes with it.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    eng::Ref<eng::LineRenderer> Lr;  ///< the line renderer
    eng::Ref<eng::Transform> Trans;  ///< the transform that gives the scale
    float DefaultWidth = 1;          ///< the width multiplier at scale 1

    float _currentScale = 1;  ///< the scale last computed

    /// Recomputes the scale: the length of `Trans`'s mapping of the unit vector across the line
    /// (from its first point to its last one, turned a quarter about z). True when it changed;
    /// false with fewer than 2 points.
    bool RefreshCurrentScale();
    /// Set-up while authoring: the own line renderer and transform, and `DefaultWidth` from the
    /// line's width at the current scale.
    void Reset();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace wendle
