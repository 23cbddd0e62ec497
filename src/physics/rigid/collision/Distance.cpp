// Collision::Distance: the closest points of two convex shapes by the GJK method.
#include "physics/rigid/collision/Collision.h"
#include "physics/rigid/collision/Shape.h"
#include "physics/rigid/RigidMath.h"

namespace wendle::FixPhy {

using FM = FixedMath;

namespace {

// Finds the closest points of two convex shapes by growing a simplex of vertex differences towards
// the origin. Distance seeds the simplex from the cache, then in each round reduces it to the
// feature nearest the origin and adds the support vertices in the direction of the origin. It
// stops on overlap, on a vanishing direction, on a repeated vertex pair or at this limit. The
// final weights give a point on each shape, the simplex goes back to the cache for a later call,
// and the radii are applied last.
constexpr int32_t MaxIterations = 20;

// One vertex of the Minkowski difference B - A, with its weight in the closest point.
struct SimplexVertex {
    Vector2d wA;    // support point of A (world)
    Vector2d wB;    // support point of B (world)
    Vector2d w;     // wB - wA
    int64_t a = 0;  // barycentric weight
    int32_t indexA = 0;
    int32_t indexB = 0;
};

// The simplex of up to three vertices and its closest point to the origin.
struct Simplex {
    std::array<SimplexVertex, 3> v{};
    int32_t count = 0;

    void Fill(SimplexVertex& vertex, int32_t indexA, int32_t indexB, const Shape& shapeA, const XForm2d& xfA,
              const Shape& shapeB, const XForm2d& xfB) const {
        vertex.indexA = indexA;
        vertex.indexB = indexB;
        vertex.wA = xfA.FixMul(shapeA.GetVertex(indexA));
        vertex.wB = xfB.FixMul(shapeB.GetVertex(indexB));
        vertex.w = vertex.wB - vertex.wA;
        // The weight means nothing until Solve2 or Solve3 sets it.
        vertex.a = 0;
    }

    void ReadCache(const SimplexCache& cache, const Shape& shapeA, const XForm2d& xfA, const Shape& shapeB,
                   const XForm2d& xfB) {
        count = 0;
        // The cache holds only vertex indices, so the positions are rebuilt from the current
        // transforms.
        if (cache.Count >= 1 && cache.Count <= 3) {
            for (int32_t i = 0; i < cache.Count; ++i) {
                const int32_t ia = cache.IndexA[static_cast<size_t>(i)];
                const int32_t ib = cache.IndexB[static_cast<size_t>(i)];
                // One index out of range, as when the cache was filled for other shapes, discards
                // the whole cached simplex. The fallback below then starts from vertex 0 of each
                // shape.
                if (ia < 0 || ia >= shapeA.VertexCount() || ib < 0 || ib >= shapeB.VertexCount()) {
                    count = 0;
                    break;
                }
                Fill(v[static_cast<size_t>(i)], ia, ib, shapeA, xfA, shapeB, xfB);
                v[static_cast<size_t>(i)].a = FM::One;
                ++count;
            }
        }
        if (count == 0) {
            Fill(v[0], 0, 0, shapeA, xfA, shapeB, xfB);
            v[0].a = FM::One;
            count = 1;
        }
    }

    void WriteCache(SimplexCache& cache) const {
        cache.Metric = GetMetric();
        cache.Count = count;
        for (int32_t i = 0; i < count; ++i) {
            cache.IndexA[static_cast<size_t>(i)] = v[static_cast<size_t>(i)].indexA;
            cache.IndexB[static_cast<size_t>(i)] = v[static_cast<size_t>(i)].indexB;
        }
    }

    [[nodiscard]] int64_t GetMetric() const {
        if (count == 2) {
            return RigidMath::Length(v[0].w - v[1].w);
        }
        if (count == 3) {
            // Twice the triangle's area, with a sign that depends on the winding.
            return (v[1].w - v[0].w).Cross(v[2].w - v[0].w);
        }
        return 0;
    }

    // Towards the origin from the closest feature.
    [[nodiscard]] Vector2d GetSearchDirection() const {
        if (count == 1) {
            return -v[0].w;
        }
        const Vector2d e12 = v[1].w - v[0].w;
        // The sign tells on which side of the edge the origin lies. For the edge from (1, -1) to
        // (1, 1), e12 is (0, 2) and the cross product is 2, so the direction is (-2, 0), towards
        // the origin. Its length is that of the edge, not the distance to the origin.
        const int64_t sgn = e12.Cross(-v[0].w);
        return sgn > 0 ? Vector2d::Cross(FM::One, e12) : e12.Cross(FM::One);
    }

    void GetWitnessPoints(Vector2d& pA, Vector2d& pB) const {
        if (count == 1) {
            pA = v[0].wA;
            pB = v[0].wB;
            return;
        }
        if (count == 2) {
            // The weights found for the differences apply equally to the vertices of each shape,
            // which turns one point of the simplex into a point on A and a point on B.
            pA = v[0].wA.FixMul(v[0].a) + v[1].wA.FixMul(v[1].a);
            pB = v[0].wB.FixMul(v[0].a) + v[1].wB.FixMul(v[1].a);
            return;
        }
        pA = v[0].wA.FixMul(v[0].a) + v[1].wA.FixMul(v[1].a) + v[2].wA.FixMul(v[2].a);
        // A full triangle stands for overlap, where both shapes share the point, so copying it
        // makes the distance exactly zero.
        pB = pA;
    }

    // The closest point of a segment: a vertex region or the inside of the edge.
    void Solve2() {
        const Vector2d w1 = v[0].w;
        const Vector2d w2 = v[1].w;
        const Vector2d e12 = w2 - w1;
        const int64_t d12_2 = -w1.Dot(e12);
        // The origin projects at or before the first vertex, so the second is dropped.
        if (d12_2 <= 0) {
            v[0].a = FM::One;
            count = 1;
            return;
        }
        const int64_t d12_1 = w2.Dot(e12);
        if (d12_1 <= 0) {
            v[1].a = FM::One;
            // The surviving vertex moves to slot 0, because the other methods read the first count
            // slots.
            v[0] = v[1];
            count = 1;
            return;
        }
        // Both terms are positive here, so the divisor cannot be zero. For w1 = (-1, 1) and w2 =
        // (3, 1) they are 12 and 4, the weights are 0.75 and 0.25, and the closest point is (0,
        // 1).
        v[0].a = FM::FixDiv(d12_1, d12_1 + d12_2);
        v[1].a = FM::One - v[0].a;
        count = 2;
    }

    // The closest point of a triangle: one of its vertex, edge or inner regions.
    void Solve3() {
        const Vector2d w1 = v[0].w;
        const Vector2d w2 = v[1].w;
        const Vector2d w3 = v[2].w;
        const Vector2d e12 = w2 - w1;
        const int64_t d12_1 = w2.Dot(e12);
        const int64_t d12_2 = -w1.Dot(e12);
        const Vector2d e13 = w3 - w1;
        const int64_t d13_1 = w3.Dot(e13);
        const int64_t d13_2 = -w1.Dot(e13);
        const Vector2d e23 = w3 - w2;
        const int64_t d23_1 = w3.Dot(e23);
        const int64_t d23_2 = -w2.Dot(e23);
        // Multiplying the sub-areas by the signed area n123 cancels the winding, so a positive
        // d123 value means the inner side of that edge for either vertex order.
        const int64_t n123 = e12.Cross(e13);
        const int64_t d123_1 = FM::FixMul(n123, w2.Cross(w3));
        const int64_t d123_2 = FM::FixMul(n123, w3.Cross(w1));
        const int64_t d123_3 = FM::FixMul(n123, w1.Cross(w2));

        if (d12_2 <= 0 && d13_2 <= 0) {
            v[0].a = FM::One;
            count = 1;
            return;
        }
        // An edge region needs the projection to fall between both ends and the origin to lie on
        // the outer side of that edge.
        if (d12_1 > 0 && d12_2 > 0 && d123_3 <= 0) {
            v[0].a = FM::FixDiv(d12_1, d12_1 + d12_2);
            v[1].a = FM::One - v[0].a;
            count = 2;
            return;
        }
        if (d13_1 > 0 && d13_2 > 0 && d123_2 <= 0) {
            v[0].a = FM::FixDiv(d13_1, d13_1 + d13_2);
            v[2].a = FM::One - v[0].a;
            // Vertex 3 takes the free slot, so that the kept edge fills slots 0 and 1.
            v[1] = v[2];
            count = 2;
            return;
        }
        if (d12_1 <= 0 && d23_2 <= 0) {
            v[1].a = FM::One;
            v[0] = v[1];
            count = 1;
            return;
        }
        if (d13_1 <= 0 && d23_1 <= 0) {
            v[2].a = FM::One;
            v[0] = v[2];
            count = 1;
            return;
        }
        if (d23_1 > 0 && d23_2 > 0 && d123_1 <= 0) {
            v[1].a = FM::FixDiv(d23_1, d23_1 + d23_2);
            v[2].a = FM::One - v[1].a;
            v[0] = v[2];
            count = 2;
            return;
        }
        // No outer region matched. For (-1, -1), (1, -1) and (0, 1) the three terms are 4, 4 and
        // 8, giving weights of 0.25, 0.25 and 0.5, which add up to the origin.
        const int64_t sum = d123_1 + d123_2 + d123_3;
        v[0].a = FM::FixDiv(d123_1, sum);
        v[1].a = FM::FixDiv(d123_2, sum);
        // Taking the rest from One keeps the sum exact despite rounding in the two divisions.
        v[2].a = FM::One - v[0].a - v[1].a;
        count = 3;
    }
};

}  // namespace

void Collision::Distance(DistanceOutput& output, SimplexCache& cache, const DistanceInput& input, const Shape& shapeA,
                         const Shape& shapeB) {
    const XForm2d& xfA = input.TransformA;
    const XForm2d& xfB = input.TransformB;
    Simplex simplex;
    simplex.ReadCache(cache, shapeA, xfA, shapeB, xfB);
    // A cached simplex is re-solved from scratch, so its weights are recomputed below.
    std::array<int32_t, 3> saveA{};
    std::array<int32_t, 3> saveB{};
    int32_t iter = 0;
    while (iter < MaxIterations) {
        // The pairs are saved before solving, because a reduction may drop one of them and the
        // duplicate test must still recognise it.
        const int32_t saveCount = simplex.count;
        for (int32_t i = 0; i < saveCount; ++i) {
            saveA[static_cast<size_t>(i)] = simplex.v[static_cast<size_t>(i)].indexA;
            saveB[static_cast<size_t>(i)] = simplex.v[static_cast<size_t>(i)].indexB;
        }
        if (simplex.count == 2) {
            simplex.Solve2();
        } else if (simplex.count == 3) {
            simplex.Solve3();
        }
        if (simplex.count == 3) {
            break;  // the origin is inside: the shapes overlap
        }
        Vector2d d = simplex.GetSearchDirection();
        if (d.FastMagnitude() < FM::FastSquare(Settings::Epsilon)) {
            break;  // the origin is on the simplex
        }
        RigidMath::Normalize(d);
        // A count of 3 has left the loop by now, so this slot is at most index 2.
        SimplexVertex& vertex = simplex.v[static_cast<size_t>(simplex.count)];
        // The simplex holds B - A, so its farthest point along d comes from B's support along d
        // and A's along -d. FixMulT brings each direction into the shape's own frame.
        simplex.Fill(vertex, shapeA.GetSupport(xfA.R.FixMulT(-d)), shapeB.GetSupport(xfB.R.FixMulT(d)), shapeA, xfA,
                     shapeB, xfB);
        ++iter;
        bool duplicate = false;
        for (int32_t i = 0; i < saveCount; ++i) {
            if (vertex.indexA == saveA[static_cast<size_t>(i)] && vertex.indexB == saveB[static_cast<size_t>(i)]) {
                duplicate = true;
                break;
            }
        }
        if (duplicate) {
            break;  // no progress: the current simplex holds the closest point
        }
        // The count grows only after the duplicate test; until then the new vertex is not part of
        // the simplex.
        ++simplex.count;
    }

    simplex.GetWitnessPoints(output.PointA, output.PointB);
    output.Distance = RigidMath::Length(output.PointB - output.PointA);
    output.Iterations = iter;
    simplex.WriteCache(cache);

    if (input.UseRadii) {
        const int64_t rA = shapeA.GetRadius();
        const int64_t rB = shapeB.GetRadius();
        if (output.Distance > rA + rB && output.Distance > Settings::Epsilon) {
            output.Distance -= rA + rB;
            // The normal must be taken before either point moves. With points 5 apart and radii of
            // 1 and 2, the points move in by 1 and 2 and the distance becomes 2.
            const Vector2d normal = RigidMath::Normalized(output.PointB - output.PointA);
            output.PointA = output.PointA + normal.FixMul(rA);
            output.PointB = output.PointB - normal.FixMul(rB);
        } else {
            // The skins touch or overlap, or the points nearly coincide, so both outputs share the
            // midpoint.
            const Vector2d p = (output.PointA + output.PointB) / 2;
            output.PointA = p;
            output.PointB = p;
            output.Distance = 0;
        }
    }
}

}  // namespace wendle::FixPhy
