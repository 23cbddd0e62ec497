// An object that walks the navigation mesh; here only placed on it.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/NavMesh.h"
#include "engine/scene/Component.h"

namespace eng {

/// A walker of the navigation mesh. Headless it does not path-find; it keeps its object on the
/// mesh when told where to be.
class NavMeshAgent final : public Component {
public:
    /// How far from the asked position a walkable point is looked for by `Warp`.
    static constexpr float kWarpTolerance = 1.0f;

    int32_t areaMask = NavMesh::AllAreas;  ///< areas it may stand on

    /// Moves the object to the walkable point nearest to `position` (within `kWarpTolerance`);
    /// false, and the object left where it is, when there is none.
    bool Warp(Vector3 position);
    /// True when the object stands on the mesh (within a small tolerance).
    [[nodiscard]] bool IsOnNavMesh() const;
};

}  // namespace eng
