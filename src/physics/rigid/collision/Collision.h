// Collision: the narrow phase of the rigid-body world (manifolds, GJK distance, time of impact).
#pragma once

#include <array>
#include <cstdint>

#include "foundation/math/XForm2d.h"
#include "physics/rigid/collision/AABB.h"
#include "physics/rigid/collision/Manifold.h"
#include "physics/rigid/Sweep.h"

namespace wendle::FixPhy {

class CircleShape;
class EdgeShape;
class PolygonShape;
class Shape;

/// What the GJK search keeps between calls: the simplex it ended on.
struct SimplexCache {
    int64_t Metric = 0;               ///< size of the simplex (length or area)
    int32_t Count = 0;                ///< vertices in the simplex (0: none kept)
    std::array<int32_t, 3> IndexA{};  ///< vertices of shape A
    std::array<int32_t, 3> IndexB{};  ///< vertices of shape B
};

/// The placement of the two shapes of a distance query.
struct DistanceInput {
    XForm2d TransformA;     ///< where shape A is
    XForm2d TransformB;     ///< where shape B is
    bool UseRadii = false;  ///< measure between the skins instead of the cores
};

/// The closest points of a distance query and their distance.
struct DistanceOutput {
    Vector2d PointA;         ///< closest point on A (world)
    Vector2d PointB;         ///< closest point on B (world)
    int64_t Distance = 0;    ///< their distance; 0 when the shapes overlap
    int32_t Iterations = 0;  ///< GJK steps taken
};

/// Two swept shapes whose earliest contact is wanted.
struct TOIInput {
    Sweep SweepA;              ///< motion of A's body
    Sweep SweepB;              ///< motion of B's body
    int64_t SweepRadiusA = 0;  ///< largest distance of A's core from its body's centre of mass
    int64_t SweepRadiusB = 0;  ///< the same for B
    int64_t Tolerance = 0;     ///< how close to the target distance counts as contact
};

/// The narrow-phase routines. Manifolds come back in local form (see Manifold).
struct Collision {
    Collision() = delete;

    static void CollideCircles(Manifold& manifold, const CircleShape& circle1, const XForm2d& xf1,
                               const CircleShape& circle2, const XForm2d& xf2);
    static void CollidePolygonAndCircle(Manifold& manifold, const PolygonShape& polygon, const XForm2d& xf1,
                                        const CircleShape& circle, const XForm2d& xf2);
    /// An edge against a circle: the edge is a two-sided face with rounded ends.
    static void CollideEdgeAndCircle(Manifold& manifold, const EdgeShape& edge, const XForm2d& xf1,
                                     const CircleShape& circle, const XForm2d& xf2);
    /// A polygon against an edge, the edge taken as a two-vertex polygon.
    static void CollidePolyAndEdge(Manifold& manifold, const PolygonShape& polygon, const XForm2d& xf1,
                                   const EdgeShape& edge, const XForm2d& xf2);
    /// Separating axes over both polygons' edges, then the incident edge clipped to the
    /// reference face: up to two points.
    static void CollidePolygons(Manifold& manifold, const PolygonShape& polyA, const XForm2d& xfA,
                                const PolygonShape& polyB, const XForm2d& xfB);
    /// Closed boxes overlap.
    [[nodiscard]] static bool TestOverlap(const AABB& a, const AABB& b) { return AABB::TestOverlap(a, b); }
    /// For each point of each manifold whether it was added, kept or removed.
    static void GetPointStates(std::array<PointState, Settings::MaxManifoldPoints>& state1,
                               std::array<PointState, Settings::MaxManifoldPoints>& state2, const Manifold& manifold1,
                               const Manifold& manifold2);
    /// The closest points of two convex shapes by GJK, warm-started from and written to cache.
    static void Distance(DistanceOutput& output, SimplexCache& cache, const DistanceInput& input, const Shape& shapeA,
                         const Shape& shapeB);
    /// The earliest fraction of the sweeps (0 to One) at which the shapes come within their
    /// skins, by conservative advancement; One when they do not meet.
    [[nodiscard]] static int64_t TimeOfImpact(const TOIInput& input, const Shape& shapeA, const Shape& shapeB);
};

}  // namespace wendle::FixPhy
