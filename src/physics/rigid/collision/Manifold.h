// Manifold: the contact points of two touching shapes in local coordinates, kept between steps.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/math/Vector2d.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

/// Which features of the two shapes made a contact point; equal keys across steps mean the
/// same point, so its impulses carry over.
struct ContactID {
    struct FeaturesData {
        uint8_t ReferenceEdge = 0;   ///< edge of the reference face
        uint8_t IncidentEdge = 0;    ///< edge of the incident face
        uint8_t IncidentVertex = 0;  ///< vertex of the incident edge
        uint8_t Flip = 0;            ///< 1 when shape B holds the reference face
    };
    FeaturesData Features;  ///< the four feature bytes

    /// The four bytes as one value, ReferenceEdge lowest.
    [[nodiscard]] constexpr uint32_t Key() const {
        return uint32_t{Features.ReferenceEdge} | (uint32_t{Features.IncidentEdge} << 8) |
               (uint32_t{Features.IncidentVertex} << 16) | (uint32_t{Features.Flip} << 24);
    }
};

/// One contact point: where it lies (in the body of the incident shape, or of shape B for
/// circles) and the impulses the solver accumulated on it.
struct ManifoldPoint {
    Vector2d LocalPoint;         ///< see Manifold::Type
    int64_t NormalImpulse = 0;   ///< accumulated normal impulse
    int64_t TangentImpulse = 0;  ///< accumulated friction impulse
    ContactID ID;                ///< features that made the point
};

/// How a manifold's local values are read.
enum class ManifoldType : int32_t {
    Circles = 0,  ///< LocalPoint: centre of circle A; the point: centre of circle B
    FaceA = 1,    ///< LocalPlaneNormal, LocalPoint: face of A; the points: in B
    FaceB = 2,    ///< LocalPlaneNormal, LocalPoint: face of B; the points: in A
};

/// Up to two contact points of a pair of shapes.
struct Manifold {
    std::array<ManifoldPoint, Settings::MaxManifoldPoints> Points{};  ///< contact points
    Vector2d LocalPlaneNormal;                                        ///< face normal (face types)
    Vector2d LocalPoint;                                              ///< see Type
    ManifoldType Type = ManifoldType::Circles;                        ///< how to read it
    int32_t PointCount = 0;                                           ///< points in use

    /// A copy (the manifold is a value).
    [[nodiscard]] Manifold Clone() const { return *this; }
};

/// What happened to a point between two manifolds.
enum class PointState : int32_t {
    NullState = 0,     ///< no point
    AddState = 1,      ///< new in the second manifold
    PersistState = 2,  ///< in both
    RemoveState = 3,   ///< gone from the second manifold
};

}  // namespace wendle::FixPhy
