// WorldManifold: a manifold's normal and contact points in world coordinates.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/math/XForm2d.h"
#include "physics/rigid/collision/Manifold.h"

namespace wendle::FixPhy {

/// The world normal (from shape A to shape B) and the world points, each midway between the
/// two surfaces.
struct WorldManifold {
    Vector2d Normal;                                             ///< unit normal from A to B
    std::array<Vector2d, Settings::MaxManifoldPoints> Points{};  ///< contact points

    /// Evaluates a local manifold at the two transforms.
    void Initialize(const Manifold& manifold, const XForm2d& xfA, int64_t radiusA, const XForm2d& xfB, int64_t radiusB);
};

}  // namespace wendle::FixPhy
