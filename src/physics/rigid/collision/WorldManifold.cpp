// WorldManifold: turning a local manifold into world points and a normal.
#include "physics/rigid/collision/WorldManifold.h"

#include "physics/rigid/RigidMath.h"

namespace wendle::FixPhy {

// Turns a contact stored in local coordinates into a world normal and world points. The manifold's
// type says which shape's frame holds the normal and plane, and the two transforms and radii then
// place each point midway between the surfaces. With no points it returns early, leaving Normal
// and Points as they were.
void WorldManifold::Initialize(const Manifold& manifold, const XForm2d& xfA, int64_t radiusA, const XForm2d& xfB,
                               int64_t radiusB) {
    if (manifold.PointCount == 0) {
        return;
    }
    switch (manifold.Type) {
        case ManifoldType::Circles: {
            const Vector2d pA = xfA.FixMul(manifold.LocalPoint);
            const Vector2d pB = xfB.FixMul(manifold.Points[0].LocalPoint);
            // This fallback stays when the centres coincide and the difference has no direction to
            // normalize.
            Normal = Vector2d::Right;
            Vector2d d = pB - pA;
            if (RigidMath::Normalize(d) != 0) {
                Normal = d;
            }
            const Vector2d cA = pA + Normal.FixMul(radiusA);
            const Vector2d cB = pB - Normal.FixMul(radiusB);
            // With radii of 1 and centres 1.5 apart, the surfaces lie at 1 and 0.5, so the point
            // is at 0.75.
            Points[0] = (cA + cB) / 2;
            break;
        }
        case ManifoldType::FaceA:
        case ManifoldType::FaceB: {
            const bool faceA = manifold.Type == ManifoldType::FaceA;
            const XForm2d& xfRef = faceA ? xfA : xfB;
            const XForm2d& xfInc = faceA ? xfB : xfA;
            const int64_t rRef = faceA ? radiusA : radiusB;
            const int64_t rInc = faceA ? radiusB : radiusA;
            const Vector2d n = xfRef.R.FixMul(manifold.LocalPlaneNormal);
            const Vector2d planePoint = xfRef.FixMul(manifold.LocalPoint);
            for (int32_t i = 0; i < manifold.PointCount; ++i) {
                const Vector2d clip = xfInc.FixMul(manifold.Points[static_cast<size_t>(i)].LocalPoint);
                // Moves the clip point along n onto the reference surface, rRef above the plane.
                const Vector2d cRef = clip + n.FixMul(rRef - (clip - planePoint).Dot(n));
                const Vector2d cInc = clip - n.FixMul(rInc);
                Points[static_cast<size_t>(i)] = (cRef + cInc) / 2;
            }
            // For FaceB, n points out of B, so it is flipped to keep the A-to-B direction.
            Normal = faceA ? n : -n;
            break;
        }
    }
}

}  // namespace wendle::FixPhy
