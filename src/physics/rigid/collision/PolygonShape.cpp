// PolygonShape: construction, point and segment tests, box, mass and submerged area of a polygon.
#include "physics/rigid/collision/PolygonShape.h"

#include <string>

#include "engine/core/Log.h"
#include "physics/rigid/RigidMath.h"

namespace wendle::FixPhy {

using FM = FixedMath;

namespace {

// The mean of the vertices: the reference point of the area sums. It keeps the products small
// and the truncations symmetric, so a symmetric polygon gets its exact centre.
Vector2d VertexMean(const Vector2d* v, int32_t count) {
    // The sum is divided by count, so the callers must pass at least one vertex.
    Vector2d sum;
    for (int32_t i = 0; i < count; ++i) {
        sum = sum + v[i];
    }
    return sum / count;
}

// Area (signed, counter-clockwise positive) and area centroid of a closed vertex loop, by the
// shoelace sums about the vertex mean.
int64_t LoopArea(const Vector2d* v, int32_t count, Vector2d& centroid) {
    // Each cross product is twice the signed area of the triangle (origin, v[i], v[i + 1]). For
    // the square from (0, 0) to (1, 1) the origin is (0.5, 0.5) and the four products are 0.5,
    // which gives a sum of 2 and an area of 1.
    int64_t twiceArea = 0;
    Vector2d sum;
    const Vector2d origin = VertexMean(v, count);
    for (int32_t i = 0; i < count; ++i) {
        const Vector2d e1 = v[i] - origin;
        const Vector2d e2 = v[(i + 1) % count] - origin;
        const int64_t cross = e1.Cross(e2);
        twiceArea += cross;
        sum = sum + (e1 + e2).FixMul(cross);
    }
    // A triangle's centroid lies at (e1 + e2) / 3 from the origin, hence the factor 3. A loop
    // without area would divide by zero and gets the vertex mean instead.
    centroid = twiceArea == 0 ? origin : origin + sum.FixDiv(twiceArea * 3);
    return twiceArea / 2;
}

}  // namespace

bool PolygonShape::Set(const Vector2d* vertices, int32_t count) {
    // Cleared first, so a refusal below leaves an empty shape even when some vertices and normals
    // have already been overwritten.
    _vertexCount = 0;
    if (count < 2 || count > Settings::MaxPolygonVertices) {
        eng::Logger::Write(eng::LogType::Warning, "PolygonShape: " + std::to_string(count) + " vertices refused");
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        // The modulo closes the loop from the last vertex to the first. With two vertices it
        // yields the segment once in each direction, and so two opposite normals, which is what
        // SetAsEdge relies on.
        const Vector2d edge = vertices[(i + 1) % count] - vertices[i];
        Vector2d n = RigidMath::Perp(edge);
        if (RigidMath::Normalize(n) == 0) {
            eng::Logger::Write(eng::LogType::Warning,
                               "PolygonShape: zero-length edge " + std::to_string(i) + " refused");
            return false;
        }
        _vertices[static_cast<size_t>(i)] = vertices[i];
        _normals[static_cast<size_t>(i)] = n;
    }
    _vertexCount = count;
    _centroid = ComputeCentroid(vertices, count);
    return true;
}

// Both half sizes must be positive. A zero makes two corners coincide, which Set refuses, and a
// single negative one turns the corner order clockwise.
void PolygonShape::SetAsBox(int64_t hx, int64_t hy) {
    const Vector2d v[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    Set(v, 4);
}

// The turn and the shift are worked into the vertices themselves, so Set derives the normals from
// the placed corners and later calls need no extra transform.
void PolygonShape::SetAsBox(int64_t hx, int64_t hy, const Vector2d& center, int64_t angle) {
    const XForm2d xf(center, RigidMath::Rotation(angle));
    const Vector2d v[4] = {xf.FixMul({-hx, -hy}), xf.FixMul({hx, -hy}), xf.FixMul({hx, hy}), xf.FixMul({-hx, hy})};
    Set(v, 4);
}

void PolygonShape::SetAsEdge(const Vector2d& v1, const Vector2d& v2) {
    const Vector2d v[2] = {v1, v2};
    Set(v, 2);
}

Vector2d PolygonShape::ComputeCentroid(const Vector2d* vertices, int32_t count) {
    if (count == 2) {
        return (vertices[0] + vertices[1]) / 2;
    }
    Vector2d c;
    LoopArea(vertices, count, c);
    return c;
}

// The point is moved into body coordinates and compared with each edge's outer side. A point
// exactly on an edge gives 0 and counts as inside; the skin is not considered.
bool PolygonShape::TestPoint(const XForm2d& xf, const Vector2d& p) const {
    const Vector2d local = xf.FixMulT(p);
    for (int32_t i = 0; i < _vertexCount; ++i) {
        if (_normals[static_cast<size_t>(i)].Dot(local - _vertices[static_cast<size_t>(i)]) > 0) {
            return false;
        }
    }
    return true;
}

bool PolygonShape::TestSegment(const XForm2d& xf, int64_t& lambda, Vector2d& normal, const Segment& segment,
                               int64_t maxLambda) const {
    // Clip the segment's parameter range against every edge's half plane.
    int64_t lower = 0;
    int64_t upper = maxLambda;
    const Vector2d p1 = xf.FixMulT(segment.P1);
    const Vector2d d = xf.FixMulT(segment.P2) - p1;
    int32_t index = -1;
    for (int32_t i = 0; i < _vertexCount; ++i) {
        // The point at lambda is inside this edge when lambda × denominator <= numerator. A
        // negative denominator means the segment is entering and raises lower; a positive one
        // means it is leaving and cuts upper. For a box of half size 1 and a segment from (-3, 0)
        // to (3, 0), the left edge gives -2 / -6, so lower is 1/3, and the right edge gives 4 / 6,
        // so upper is 2/3. The hit is at 1/3 with the left normal.
        const Vector2d& n = _normals[static_cast<size_t>(i)];
        const int64_t numerator = n.Dot(_vertices[static_cast<size_t>(i)] - p1);
        const int64_t denominator = n.Dot(d);
        // The segment runs parallel to this edge, so it lies wholly outside or the edge sets no
        // limit.
        if (denominator == 0) {
            if (numerator < 0) {
                return false;
            }
        } else if (denominator < 0 && numerator < FM::FixMul(lower, denominator)) {
            lower = FM::FixDiv(numerator, denominator);
            index = i;
        } else if (denominator > 0 && numerator < FM::FixMul(upper, denominator)) {
            upper = FM::FixDiv(numerator, denominator);
        }
        if (upper < lower) {
            return false;
        }
    }
    // No edge raised lower above 0: the segment starts inside or on the boundary, which is
    // reported as no hit. The outputs are left untouched here.
    if (index < 0) {
        return false;
    }
    lambda = lower;
    normal = xf.R.FixMul(_normals[static_cast<size_t>(index)]);
    return true;
}

void PolygonShape::ComputeAABB(AABB& aabb, const XForm2d& xf) const {
    // Starting from a real vertex instead of zero keeps the body origin from stretching the box.
    // The skin is added after the loop, since it is the same in all directions and does not turn
    // with the body.
    Vector2d lower = xf.FixMul(_vertices[0]);
    Vector2d upper = lower;
    for (int32_t i = 1; i < _vertexCount; ++i) {
        const Vector2d v = xf.FixMul(_vertices[static_cast<size_t>(i)]);
        lower = Vector2d::Min(lower, v);
        upper = Vector2d::Max(upper, v);
    }
    const Vector2d r(_radius, _radius);
    aabb.LowerBound = lower - r;
    aabb.UpperBound = upper + r;
}

void PolygonShape::ComputeMass(MassData& massData, int64_t denstity) const {
    // A two-vertex shape has no area, so it gets no mass or inertia, but its midpoint is still
    // handed on as the centre.
    if (_vertexCount < 3) {
        massData = MassData{0, _centroid, 0};
        return;
    }
    // Triangles fanned from the vertex mean: area, first moment and second moment about it.
    const Vector2d origin = VertexMean(_vertices.data(), _vertexCount);
    int64_t area = 0;
    Vector2d moment;
    int64_t inertia = 0;
    for (int32_t i = 0; i < _vertexCount; ++i) {
        const Vector2d e1 = _vertices[static_cast<size_t>(i)] - origin;
        const Vector2d e2 = _vertices[static_cast<size_t>((i + 1) % _vertexCount)] - origin;
        // For a box of half size 1 about the origin, d is 2 for each of the four triangles, so the
        // area sums to 4. Each inertia term is 2 / 12 × (2 + 0 + 2) = 2/3, which sums to 8/3.
        const int64_t d = e1.Cross(e2);  // twice the triangle's area
        area += d / 2;
        moment = moment + (e1 + e2).FixMul(d / 6);
        // ∫ |p|² over the triangle (0, e1, e2) = d / 12 × (e1² + e1·e2 + e2²).
        inertia += FM::FixMul(d / 12, e1.Dot(e1) + e1.Dot(e2) + e2.Dot(e2));
    }
    massData.Mass = FM::FixMul(denstity, area);
    const Vector2d centerFromOrigin = area == 0 ? Vector2d::Zero : moment.FixDiv(area);
    massData.Center = origin + centerFromOrigin;
    // Second moment about the vertex mean, moved to the body origin through the centroid.
    const int64_t iOrigin = FM::FixMul(denstity, inertia);
    // The parallel axis theorem holds from or to the centroid, so the move takes two steps:
    // subtract the distance to the vertex mean, then add the distance to the body origin. The box
    // above with density 1, centred at (3, 0), gets 8/3 + 4 × 9.
    const int64_t iCenter = iOrigin - FM::FixMul(massData.Mass, centerFromOrigin.Dot(centerFromOrigin));
    massData.I = iCenter + FM::FixMul(massData.Mass, massData.Center.Dot(massData.Center));
}

int64_t PolygonShape::ComputeSubmergedArea(const Vector2d& normal, int64_t offset, const XForm2d& xf,
                                           Vector2d& c) const {
    // The surface in body coordinates, then the polygon clipped to the side below it.
    const Vector2d n = xf.R.FixMulT(normal);
    const int64_t localOffset = offset - normal.Dot(xf.Position);
    // An edge adds at most two points, its start and a crossing, so twice the vertex limit is
    // enough room.
    std::array<Vector2d, Settings::MaxPolygonVertices * 2> clipped{};
    int32_t count = 0;
    for (int32_t i = 0; i < _vertexCount; ++i) {
        const Vector2d& a = _vertices[static_cast<size_t>(i)];
        const Vector2d& b = _vertices[static_cast<size_t>((i + 1) % _vertexCount)];
        const int64_t da = n.Dot(a) - localOffset;
        const int64_t db = n.Dot(b) - localOffset;
        if (da <= 0) {
            clipped[static_cast<size_t>(count++)] = a;
        }
        // The strict signs leave out a vertex lying on the surface, which the test above has
        // already kept, so it is not added twice. With da = -1 and db = 3, t is -1 / -4, a quarter
        // of the way from a to b.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            const int64_t t = FM::FixDiv(da, da - db);
            clipped[static_cast<size_t>(count++)] = a + (b - a).FixMul(t);
        }
    }
    c = Vector2d::Zero;
    if (count < 3) {
        return 0;
    }
    Vector2d centroid;
    const int64_t area = LoopArea(clipped.data(), count, centroid);
    if (area <= 0) {
        return 0;
    }
    // The area is the same in both frames, but the centroid goes back to world coordinates. A box
    // of half size 1 at the origin with the surface at y = 0 gives area 2 and c = (0, -0.5).
    c = xf.FixMul(centroid);
    return area;
}

// The point of a convex polygon farthest from any pivot is a vertex, so checking the vertices is
// enough.
int64_t PolygonShape::ComputeSweepRadius(const Vector2d& pivot) const {
    int64_t best = 0;
    for (int32_t i = 0; i < _vertexCount; ++i) {
        best = FM::Max(best, RigidMath::Length(_vertices[static_cast<size_t>(i)] - pivot));
    }
    return best;
}

int32_t PolygonShape::GetSupport(const Vector2d& d) const {
    int32_t best = 0;
    int64_t bestValue = _vertices[0].Dot(d);
    for (int32_t i = 1; i < _vertexCount; ++i) {
        const int64_t value = _vertices[static_cast<size_t>(i)].Dot(d);
        // The strict comparison keeps the lowest index on a tie: for the box from SetAsBox and d =
        // (1, 0), vertices 1 and 2 are equally far and 1 is returned.
        if (value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace wendle::FixPhy
