// Collision: contact manifolds of circles and polygons, and point states.
#include "physics/rigid/collision/Collision.h"

#include "physics/rigid/collision/CircleShape.h"
#include "physics/rigid/collision/EdgeShape.h"
#include "physics/rigid/collision/PolygonShape.h"
#include "physics/rigid/RigidMath.h"

namespace wendle::FixPhy {

using FM = FixedMath;

namespace {

// Builds contact manifolds in local coordinates, so faces and points are given relative to the
// shapes that own them. Polygon pairs go through a separating-axis search, after which the chosen
// reference face clips the opposing edge. Circles need only distances to centres, faces and
// corners, and edges become two-vertex polygons that reuse the polygon routines. PointCount is set
// to 0 first and raised only once contact is established, so after an early return the other
// manifold fields carry no meaning. The ids stored with the points let GetPointStates match points
// between two manifolds.
struct ClipVertex {
    Vector2d v;
    ContactID id;
};

// Keeps the part of the segment on the side of the line {p : normal · p = offset} that the
// normal points away from. Returns the number of points left (0 to 2).
int32_t ClipSegmentToLine(std::array<ClipVertex, 2>& vOut, const std::array<ClipVertex, 2>& vIn, const Vector2d& normal,
                          int64_t offset) {
    // The count doubles as the write index and cannot pass 2: two kept endpoints fill both slots,
    // and a strict crossing means only one endpoint was kept. A cut point therefore lands in slot
    // 1, even when it replaces vIn[0].
    int32_t count = 0;
    const int64_t distance0 = normal.Dot(vIn[0].v) - offset;
    const int64_t distance1 = normal.Dot(vIn[1].v) - offset;
    if (distance0 <= 0) {
        vOut[static_cast<size_t>(count++)] = vIn[0];
    }
    if (distance1 <= 0) {
        vOut[static_cast<size_t>(count++)] = vIn[1];
    }
    // Both tests are strict, so an endpoint exactly on the line is not joined by a cut point:
    // distances 0 and 3 leave one point.
    if ((distance0 < 0 && distance1 > 0) || (distance0 > 0 && distance1 < 0)) {
        // Distances -1 and 3 give -1 / -4 = 0.25, a quarter of the way from vIn[0] to vIn[1]. The
        // signs differ here, so the divisor cannot be zero.
        const int64_t interp = FM::FixDiv(distance0, distance0 - distance1);
        ClipVertex& out = vOut[static_cast<size_t>(count++)];
        out.v = vIn[0].v + (vIn[1].v - vIn[0].v).FixMul(interp);
        // The cut point inherits the id of the endpoint it replaces, so clipping does not change
        // the identity of a contact point.
        out.id = distance0 > 0 ? vIn[0].id : vIn[1].id;
    }
    return count;
}

// The separation of poly2 from edge1 of poly1: how far poly2's deepest vertex lies outside it.
int64_t EdgeSeparation(const PolygonShape& poly1, const XForm2d& xf1, int32_t edge1, const PolygonShape& poly2,
                       const XForm2d& xf2) {
    const Vector2d normal1World = xf1.R.FixMul(poly1.GetNormals()[edge1]);
    // Taking the normal into poly2's frame lets the loop use the stored vertices directly; only
    // the deepest one has to be transformed to world space.
    const Vector2d normal1 = xf2.R.FixMulT(normal1World);
    const Vector2d* vertices2 = poly2.GetVertices();
    int32_t index = 0;
    int64_t minDot = vertices2[0].Dot(normal1);
    for (int32_t i = 1; i < poly2.VertexCount(); ++i) {
        const int64_t dot = vertices2[i].Dot(normal1);
        if (dot < minDot) {
            minDot = dot;
            index = i;
        }
    }
    const Vector2d v1 = xf1.FixMul(poly1.GetVertices()[edge1]);
    const Vector2d v2 = xf2.FixMul(vertices2[index]);
    // Negative when poly2 reaches behind the edge: for a face at x = 1 with normal (1, 0), a
    // deepest vertex at x = 3 gives 2 and one at x = 0.5 gives -0.5. The skin radii are not
    // included, so callers compare against their sum.
    return (v2 - v1).Dot(normal1World);
}

// The edge of poly1 with the largest separation from poly2.
int64_t FindMaxSeparation(int32_t& edgeIndex, const PolygonShape& poly1, const XForm2d& xf1, const PolygonShape& poly2,
                          const XForm2d& xf2) {
    edgeIndex = 0;
    int64_t best = EdgeSeparation(poly1, xf1, 0, poly2, xf2);
    for (int32_t i = 1; i < poly1.VertexCount(); ++i) {
        const int64_t s = EdgeSeparation(poly1, xf1, i, poly2, xf2);
        // On a tie the lower edge index stays, which keeps the choice repeatable for equal input.
        if (s > best) {
            best = s;
            edgeIndex = i;
        }
    }
    return best;
}

// The edge of poly2 most against edge1 of poly1, as two clip vertices.
void FindIncidentEdge(std::array<ClipVertex, 2>& c, const PolygonShape& poly1, const XForm2d& xf1, int32_t edge1,
                      const PolygonShape& poly2, const XForm2d& xf2) {
    // Only the rotations apply, since a normal is a direction. The smallest dot product below then
    // marks the normal of poly2 that points most nearly against it.
    const Vector2d normal1 = xf2.R.FixMulT(xf1.R.FixMul(poly1.GetNormals()[edge1]));
    const Vector2d* normals2 = poly2.GetNormals();
    const int32_t count2 = poly2.VertexCount();
    int32_t index = 0;
    int64_t minDot = normals2[0].Dot(normal1);
    for (int32_t i = 1; i < count2; ++i) {
        const int64_t dot = normals2[i].Dot(normal1);
        if (dot < minDot) {
            minDot = dot;
            index = i;
        }
    }
    const int32_t i1 = index;
    // Edge i runs from vertex i to vertex i + 1 and the last one wraps: with 4 vertices, edge 3
    // joins vertices 3 and 0.
    const int32_t i2 = i1 + 1 < count2 ? i1 + 1 : 0;
    c[0].v = xf2.FixMul(poly2.GetVertices()[i1]);
    // The id is built from the reference edge and the incident vertex, not from positions, so it
    // stays the same between steps while the same features touch.
    c[0].id.Features = {static_cast<uint8_t>(edge1), static_cast<uint8_t>(i1), 0, 0};
    c[1].v = xf2.FixMul(poly2.GetVertices()[i2]);
    c[1].id.Features = {static_cast<uint8_t>(edge1), static_cast<uint8_t>(i2), 1, 0};
}

}  // namespace

void Collision::CollideCircles(Manifold& manifold, const CircleShape& circle1, const XForm2d& xf1,
                               const CircleShape& circle2, const XForm2d& xf2) {
    manifold.PointCount = 0;
    const Vector2d d = xf2.FixMul(circle2.GetLocalPosition()) - xf1.FixMul(circle1.GetLocalPosition());
    const int64_t radius = circle1.GetRadius() + circle2.GetRadius();
    // Squared lengths are compared, which avoids a square root. Circles that just touch count as
    // contact: radii 1 and 2 at distance 3 give 9 > 9, which is false.
    if (d.Dot(d) > FM::FixMul(radius, radius)) {
        return;
    }
    manifold.Type = ManifoldType::Circles;
    manifold.LocalPoint = circle1.GetLocalPosition();
    manifold.LocalPlaneNormal = Vector2d::Zero;
    manifold.PointCount = 1;
    manifold.Points[0].LocalPoint = circle2.GetLocalPosition();
    manifold.Points[0].ID = ContactID{};
}

void Collision::CollidePolygonAndCircle(Manifold& manifold, const PolygonShape& polygon, const XForm2d& xf1,
                                        const CircleShape& circle, const XForm2d& xf2) {
    manifold.PointCount = 0;
    // The centre is moved into the polygon's frame, so its vertices and normals can be used as
    // stored.
    const Vector2d c = xf1.FixMulT(xf2.FixMul(circle.GetLocalPosition()));
    const int64_t radius = polygon.GetRadius() + circle.GetRadius();
    const Vector2d* vertices = polygon.GetVertices();
    const Vector2d* normals = polygon.GetNormals();
    const int32_t count = polygon.VertexCount();

    // The face the centre lies farthest outside of.
    int32_t normalIndex = 0;
    // Starts at the far negative end so that the first face replaces it even when the centre lies
    // deep inside.
    int64_t separation = -Settings::FixedMax;
    for (int32_t i = 0; i < count; ++i) {
        const int64_t s = normals[i].Dot(c - vertices[i]);
        // One face farther away than both skins together is a separating axis, so the remaining
        // faces need no test.
        if (s > radius) {
            return;
        }
        if (s > separation) {
            separation = s;
            normalIndex = i;
        }
    }
    const Vector2d v1 = vertices[normalIndex];
    const Vector2d v2 = vertices[normalIndex + 1 < count ? normalIndex + 1 : 0];

    manifold.Type = ManifoldType::FaceA;
    manifold.Points[0].LocalPoint = circle.GetLocalPosition();
    manifold.Points[0].ID = ContactID{};
    if (separation < Settings::Epsilon) {
        // The centre is inside the polygon: push out through the nearest face.
        manifold.LocalPlaneNormal = normals[normalIndex];
        manifold.LocalPoint = (v1 + v2) / 2;
        manifold.PointCount = 1;
        return;
    }
    // Which Voronoi region of the face the centre is in: its first vertex, its second, or the face.
    const int64_t u1 = (c - v1).Dot(v2 - v1);
    const int64_t u2 = (c - v2).Dot(v1 - v2);
    // A centre that projects before v1 or past v2 is nearest to that corner. With v1 = (0, 0), v2
    // = (4, 0) and c = (-1, 2), u1 is -4 and v1 is chosen.
    if (u1 <= 0 || u2 <= 0) {
        const Vector2d& corner = u1 <= 0 ? v1 : v2;
        const Vector2d d = c - corner;
        // Near a corner the face distance understates the gap, so the true distance to the corner
        // must be checked again here.
        if (d.Dot(d) > FM::FixMul(radius, radius)) {
            return;
        }
        manifold.LocalPlaneNormal = RigidMath::Normalized(d);
        manifold.LocalPoint = corner;
    } else {
        const Vector2d faceCenter = (v1 + v2) / 2;
        if ((c - faceCenter).Dot(normals[normalIndex]) > radius) {
            return;
        }
        manifold.LocalPlaneNormal = normals[normalIndex];
        manifold.LocalPoint = faceCenter;
    }
    manifold.PointCount = 1;
}

// Finds the best separating face of each polygon, takes one as reference, clips the other
// polygon's incident edge to its sides and keeps the points close enough to its plane.
void Collision::CollidePolygons(Manifold& manifold, const PolygonShape& polyA, const XForm2d& xfA,
                                const PolygonShape& polyB, const XForm2d& xfB) {
    manifold.PointCount = 0;
    const int64_t totalRadius = polyA.GetRadius() + polyB.GetRadius();
    int32_t edgeA = 0;
    const int64_t separationA = FindMaxSeparation(edgeA, polyA, xfA, polyB, xfB);
    if (separationA > totalRadius) {
        return;
    }
    int32_t edgeB = 0;
    const int64_t separationB = FindMaxSeparation(edgeB, polyB, xfB, polyA, xfA);
    if (separationB > totalRadius) {
        return;
    }

    // A is the reference unless B's face separates clearly more (a small margin keeps the
    // choice from flipping between steps on nearly equal faces).
    const PolygonShape* poly1 = &polyA;
    const PolygonShape* poly2 = &polyB;
    const XForm2d* xf1 = &xfA;
    const XForm2d* xf2 = &xfB;
    int32_t edge1 = edgeA;
    uint8_t flip = 0;
    manifold.Type = ManifoldType::FaceA;
    // B has to win by more than the margin: if LinearSlop were 50 units, a lead of 10 would still
    // leave A as reference and 11 would switch to B.
    if (separationB > separationA + Settings::LinearSlop / 5) {
        poly1 = &polyB;
        poly2 = &polyA;
        xf1 = &xfB;
        xf2 = &xfA;
        edge1 = edgeB;
        flip = 1;
        manifold.Type = ManifoldType::FaceB;
    }

    std::array<ClipVertex, 2> incidentEdge{};
    FindIncidentEdge(incidentEdge, *poly1, *xf1, edge1, *poly2, *xf2);

    const int32_t count1 = poly1->VertexCount();
    const Vector2d local11 = poly1->GetVertices()[edge1];
    const Vector2d local12 = poly1->GetVertices()[edge1 + 1 < count1 ? edge1 + 1 : 0];
    const Vector2d localTangent = RigidMath::Normalized(local12 - local11);
    // The normal is derived twice from the same edge, here in local form for the manifold and
    // below in world form for clipping.
    const Vector2d localNormal = RigidMath::Perp(localTangent);
    const Vector2d tangent = xf1->R.FixMul(localTangent);
    const Vector2d normal = RigidMath::Perp(tangent);
    const Vector2d v11 = xf1->FixMul(local11);
    const Vector2d v12 = xf1->FixMul(local12);

    const int64_t frontOffset = normal.Dot(v11);
    // The side planes are moved outwards by the skins so that points slightly beyond the face ends
    // survive. For a face from x = 0 to 4 along (1, 0) with radius 1, the two clips keep x >= -1
    // and x <= 5.
    const int64_t sideOffset1 = -tangent.Dot(v11) + totalRadius;
    const int64_t sideOffset2 = tangent.Dot(v12) + totalRadius;

    std::array<ClipVertex, 2> clip1{};
    std::array<ClipVertex, 2> clip2{};
    // The second clip reads both slots of its input, so a result with fewer than two points must
    // stop here.
    if (ClipSegmentToLine(clip1, incidentEdge, -tangent, sideOffset1) < 2) {
        return;
    }
    if (ClipSegmentToLine(clip2, clip1, tangent, sideOffset2) < 2) {
        return;
    }

    manifold.LocalPlaneNormal = localNormal;
    manifold.LocalPoint = (local11 + local12) / 2;
    int32_t pointCount = 0;
    for (const ClipVertex& cv : clip2) {
        // Clipping limited the points only along the face; this drops those too far in front of
        // it, so one, two or none may remain. Survivors are packed from slot 0.
        if (normal.Dot(cv.v) - frontOffset <= totalRadius) {
            ManifoldPoint& mp = manifold.Points[static_cast<size_t>(pointCount++)];
            // The point is stored in the frame of the incident polygon, which is B for FaceA and A
            // for FaceB, so readers must consult Type first.
            mp.LocalPoint = xf2->FixMulT(cv.v);
            mp.ID = cv.id;
            // Edge and vertex numbers can coincide when the roles of A and B are exchanged; the
            // flip keeps such points from matching each other.
            mp.ID.Features.Flip = flip;
            mp.NormalImpulse = 0;
            mp.TangentImpulse = 0;
        }
    }
    manifold.PointCount = pointCount;
}

namespace {

// The edge as a two-vertex polygon: both faces, with the polygon skin.
PolygonShape EdgeAsPolygon(const EdgeShape& edge) {
    PolygonShape polygon;
    polygon.SetAsEdge(edge.GetVertex1(), edge.GetVertex2());
    return polygon;
}

}  // namespace

void Collision::CollideEdgeAndCircle(Manifold& manifold, const EdgeShape& edge, const XForm2d& xf1,
                                     const CircleShape& circle, const XForm2d& xf2) {
    CollidePolygonAndCircle(manifold, EdgeAsPolygon(edge), xf1, circle, xf2);
}

void Collision::CollidePolyAndEdge(Manifold& manifold, const PolygonShape& polygon, const XForm2d& xf1,
                                   const EdgeShape& edge, const XForm2d& xf2) {
    // The edge stays the second shape, so a FaceB manifold has its reference face on the edge.
    CollidePolygons(manifold, polygon, xf1, EdgeAsPolygon(edge), xf2);
}

void Collision::GetPointStates(std::array<PointState, Settings::MaxManifoldPoints>& state1,
                               std::array<PointState, Settings::MaxManifoldPoints>& state2, const Manifold& manifold1,
                               const Manifold& manifold2) {
    // Slots beyond a manifold's PointCount are not visited below, so they must be reset here.
    state1.fill(PointState::NullState);
    state2.fill(PointState::NullState);
    const auto holds = [](const Manifold& m, uint32_t key) {
        for (int32_t j = 0; j < m.PointCount; ++j) {
            if (m.Points[static_cast<size_t>(j)].ID.Key() == key) {
                return true;
            }
        }
        return false;
    };
    // With old keys 5 and 7 and new keys 7 and 9, state1 becomes Remove, Persist and state2
    // becomes Persist, Add.
    for (int32_t i = 0; i < manifold1.PointCount; ++i) {
        state1[static_cast<size_t>(i)] = holds(manifold2, manifold1.Points[static_cast<size_t>(i)].ID.Key())
                                             ? PointState::PersistState
                                             : PointState::RemoveState;
    }
    for (int32_t i = 0; i < manifold2.PointCount; ++i) {
        state2[static_cast<size_t>(i)] = holds(manifold1, manifold2.Points[static_cast<size_t>(i)].ID.Key())
                                             ? PointState::PersistState
                                             : PointState::AddState;
    }
}

}  // namespace wendle::FixPhy
