// A flat box on its object's plane, hit by points of that plane and by the main camera's taps, and its trigger
// contacts.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

class BoxCollider2D;

/// A component that wants the taps on its object's flat colliders implements this.
class IColliderTapHandler {
public:
    virtual ~IColliderTapHandler() = default;
    /// A press that began on the object's collider was released over the same collider.
    virtual void OnColliderTap() = 0;
};

/// A component that wants the trigger contacts of its object's flat colliders implements this
/// (see `Physics2D` for when they come); `other` is the collider of the other object.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    /// The two colliders began to overlap in this fixed step.
    virtual void OnTriggerEnter2D(BoxCollider2D& other) { (void)other; }
    /// The two colliders still overlap in this fixed step.
    virtual void OnTriggerStay2D(BoxCollider2D& other) { (void)other; }
    /// The two colliders overlapped in the step before and no longer do (one moved, or was disabled).
    virtual void OnTriggerExit2D(BoxCollider2D& other) { (void)other; }
};

/// A rectangle in its object's x-y plane: `offset` and `size` in the object's scaled units,
/// turned with the object's rotation about z. Point tests and taps see it while it is enabled and
/// its object active.
class BoxCollider2D final : public Component {
public:
    Vector2 offset;          ///< centre relative to the object's position
    Vector2 size{1, 1};      ///< width and height
    bool isTrigger = false;  ///< reports contacts with other colliders (see `Physics2D`)

    /// Whether the world point's x and y lie in the box (edges included).
    [[nodiscard]] bool OverlapPoint(Vector2 worldPoint) const;
    /// Whether the two boxes share a point of the x-y plane (touching edges included), each
    /// turned with its own object.
    [[nodiscard]] bool Overlaps(const BoxCollider2D& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
