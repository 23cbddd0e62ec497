// A box that ray casts can hit, on its object's layer.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

/// An axis-aligned box around its object (the object's rotation is not applied). Ray casts see
/// it while it is enabled and its object active, filtered by the object's layer.
class BoxCollider final : public Component {
public:
    Vector3 center;         ///< centre relative to the object's position, in its scaled units
    Vector3 size{1, 1, 1};  ///< extent on each axis, in the object's scaled units

    /// The box in world space: its lowest and highest corners.
    void WorldBounds(Vector3& min, Vector3& max) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
