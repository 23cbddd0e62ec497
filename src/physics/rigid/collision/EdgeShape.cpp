// EdgeShape: the segment's geometry, box, segment test and chaining.
#include "physics/rigid/collision/EdgeShape.h"

#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;

// Models a line segment as a massless shape with a skin radius and optional links to neighbouring
// edges. The constructor derives the unit direction, length and normal once from the local ends,
// while the queries transform those ends by the body's transform on each call.
EdgeShape::EdgeShape(const Vector2d& v1, const Vector2d& v2)
    : Shape(ShapeType::EdgeShape, Settings::PolygonRadius), _v1(v1), _v2(v2) {
    _direction = v2 - v1;
    // Normalize returns the length and leaves a unit vector behind, so the normal has to be taken
    // after it.
    _length = RigidMath::Normalize(_direction);
    _normal = RigidMath::Perp(_direction);
    _cornerDir1 = _normal;
    _cornerDir2 = -_normal;
}

// Changes this edge only; the neighbour needs its own SetNextEdge call to point back.
void EdgeShape::SetPrevEdge(EdgeShape* edge, const Vector2d& cornerDir, bool convex) {
    _prevEdge = edge;
    _cornerDir1 = cornerDir;
    _cornerConvex1 = convex;
}

void EdgeShape::SetNextEdge(EdgeShape* edge, const Vector2d& cornerDir, bool convex) {
    _nextEdge = edge;
    _cornerDir2 = cornerDir;
    _cornerConvex2 = convex;
}

bool EdgeShape::TestSegment(const XForm2d& xf, int64_t& lambda, Vector2d& normal, const Segment& segment,
                            int64_t maxLambda) const {
    // Where P1 + t r crosses the line of the edge, and whether that lies between its ends.
    const Vector2d r = segment.P2 - segment.P1;
    const Vector2d v1 = xf.FixMul(_v1);
    const Vector2d d = xf.FixMul(_v2) - v1;
    Vector2d n = RigidMath::Perp(d);
    int64_t denom = -r.Dot(n);
    if (denom < 0) {
        // Both sides of an edge stop a ray: face the side the segment comes from.
        n = -n;
        denom = -denom;
    }
    if (denom <= Settings::Epsilon) {
        return false;  // parallel
    }
    const Vector2d b = segment.P1 - v1;
    const int64_t a = b.Dot(n);
    // Comparing a with maxLambda × denom rejects misses before dividing. A negative a puts the
    // whole crossing behind P1.
    if (a < 0 || a > FM::FixMul(maxLambda, denom)) {
        return false;
    }
    const int64_t t = FM::FixDiv(a, denom);
    const int64_t along = (b + r.FixMul(t)).Dot(d);
    // For an edge from (0, 0) to (2, 0) and a segment from (1, 1) to (1, -1), a = 2 and denom = 4
    // give t = 0.5; along is then 2, within 0 to 4, so it hits.
    if (along < 0 || along > d.Dot(d)) {
        return false;
    }
    lambda = t;
    normal = RigidMath::Normalized(n);
    return true;
}

void EdgeShape::ComputeAABB(AABB& aabb, const XForm2d& xf) const {
    const Vector2d v1 = xf.FixMul(_v1);
    const Vector2d v2 = xf.FixMul(_v2);
    const Vector2d r(_radius, _radius);
    aabb.LowerBound = Vector2d::Min(v1, v2) - r;
    aabb.UpperBound = Vector2d::Max(v1, v2) + r;
}

void EdgeShape::ComputeMass(MassData& massData, int64_t) const {
    // An edge has no area, so the density is ignored.
    massData.Mass = 0;
    massData.Center = (_v1 + _v2) / 2;
    massData.I = 0;
}

int64_t EdgeShape::ComputeSubmergedArea(const Vector2d&, int64_t, const XForm2d&, Vector2d& c) const {
    c = Vector2d::Zero;
    return 0;
}

int64_t EdgeShape::ComputeSweepRadius(const Vector2d& pivot) const {
    // The farthest point of a segment from any pivot is one of its ends.
    return FM::Max(RigidMath::Length(_v1 - pivot), RigidMath::Length(_v2 - pivot));
}

}  // namespace wendle::FixPhy
