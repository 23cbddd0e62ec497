// A flat box on its object's plane, hit by points of that plane and by the main camera's taps.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

/// A component that wants the taps on its object's flat colliders implements this.
class IColliderTapHandler {
public:
    virtual ~IColliderTapHandler() = default;
    /// A press that began on the object's collider was released over the same collider.
    virtual void OnColliderTap() = 0;
};

/// A rectangle in its object's x-y plane: `offset` and `size` in the object's scaled units,
/// turned with the object's rotation about z. Point tests and taps see it while it is enabled and
/// its object active.
class BoxCollider2D final : public Component {
public:
    Vector2 offset;      ///< centre relative to the object's position
    Vector2 size{1, 1};  ///< width and height

    /// Whether the world point's x and y lie in the box (edges included).
    [[nodiscard]] bool OverlapPoint(Vector2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
