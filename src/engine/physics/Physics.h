// Ray casts against the enabled box colliders of the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/math/Vector3.h"

namespace eng {

class BoxCollider;

/// Where a ray met a collider.
struct RaycastHit {
    Vector3 point;                    ///< the point on the collider's surface
    float distance = 0;               ///< from the ray's origin
    BoxCollider* collider = nullptr;  ///< what was hit
};

/// The colliders of one engine and the queries over them.
class Physics final : public Service {
public:
    /// Layer mask of every layer.
    static constexpr int32_t AllLayers = -1;

    explicit Physics(Engine& engine);

    /// The nearest collider on a layer of `layerMask` that the ray from `origin` along
    /// `direction` meets within `maxDistance`. A collider that holds the origin is not hit (the
    /// ray starts inside it). False (and `hit` untouched) without a hit, a zero direction, a
    /// distance that is not positive, or without an engine.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                        int32_t layerMask = AllLayers);

    void Add(BoxCollider* c);
    void Remove(BoxCollider* c);

private:
    std::vector<BoxCollider*> colliders_;  // enabled colliders, oldest first
};

}  // namespace eng
