// A flat physics body: the velocity its object moves with and how strongly the gravity pulls it.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

/// Moves its object in the x-y plane at each fixed step of the engine: the velocity first gains
/// the flat gravity (`Physics2D::Gravity`) times `gravityScale` times the step, then the object's
/// world position moves by the velocity times the step (its z is kept). Bodies do not push one
/// another; their colliders only report trigger contacts (see `Physics2D`). The flat colliders on
/// its object and on the objects below it belong to it.
class Rigidbody2D final : public Component {
public:
    float gravityScale = 1;  ///< multiplies the flat gravity; 0: the body floats, negative: it falls the other way
    Vector2 velocity;        ///< world units per second

    /// The body a collider on `object` belongs to: the active and enabled one on the object or on
    /// its nearest ancestor that has one; null when none.
    [[nodiscard]] static Rigidbody2D* AttachedTo(const SceneObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
