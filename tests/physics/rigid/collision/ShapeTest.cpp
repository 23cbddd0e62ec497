// CircleShape and PolygonShape: mass, boxes, point and segment tests, submerged areas.
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/rigid/collision/CircleShape.h"
#include "physics/rigid/collision/PolygonShape.h"

namespace wendle::FixPhy {
namespace {

// Calls circle and polygon shapes directly, with no world and no stepping, and compares the
// results with closed formulas in fixed point, where 1'000'000 stands for one. Results come back
// through output arguments such as the mass data, lambda, the normal and the centroid. The tests
// reuse those variables, so each check has to follow its own call before the next one overwrites
// the value.
constexpr int64_t kOne = FixedMath::One;

TEST(ShapeTest, CircleMassBoxAndPointTest) {
    const CircleShape circle(Vector2d(kOne, 0), kOne / 2);
    MassData md;
    circle.ComputeMass(md, 2 * kOne);
    // The nesting of the products matters: the comparison is exact and each FixMul rounds to the
    // fixed-point scale, so another grouping could differ in the last digit.
    EXPECT_EQ(md.Mass, FixedMath::FixMul(2 * kOne, FixedMath::FixMul(FixedMath::Pi, 250'000)));  // 2 π r²
    EXPECT_EQ(md.Center, Vector2d(kOne, 0));
    // m (r² / 2 + |p|²) about the body origin.
    EXPECT_EQ(md.I, FixedMath::FixMul(md.Mass, 125'000 + kOne));

    const XForm2d xf(Vector2d(0, 3 * kOne), Mat2d(FixedMath::PiOver2));
    AABB box;
    circle.ComputeAABB(box, xf);
    // Taking the expected centre through the same transform keeps sine and cosine rounding out of
    // the exact comparisons below.
    const Vector2d centre = xf.FixMul(circle.GetLocalPosition());
    EXPECT_EQ(box.LowerBound, centre - Vector2d(kOne / 2, kOne / 2));
    EXPECT_EQ(box.UpperBound, centre + Vector2d(kOne / 2, kOne / 2));
    EXPECT_TRUE(circle.TestPoint(xf, centre + Vector2d(0, 400'000)));
    EXPECT_FALSE(circle.TestPoint(xf, centre + Vector2d(0, 600'000)));
    // The pivot is 1 from the circle's centre. The radius of 0.5 is not added, otherwise this
    // would be 1.5.
    EXPECT_EQ(circle.ComputeSweepRadius(Vector2d::Zero), kOne);
}

TEST(ShapeTest, BoxMassIsAboutTheOriginAndCentred) {
    PolygonShape box;
    box.SetAsBox(kOne, kOne / 2);  // 2 × 1
    EXPECT_EQ(box.VertexCount(), 4);
    EXPECT_EQ(box.GetCentroid(), Vector2d::Zero);
    // Faces are numbered counterclockwise from the bottom one, so normal 0 points down and normal
    // 1 right.
    EXPECT_EQ(box.GetNormals()[0], Vector2d(0, -kOne));
    EXPECT_EQ(box.GetNormals()[1], Vector2d(kOne, 0));
    MassData md;
    box.ComputeMass(md, kOne);
    EXPECT_EQ(md.Mass, 2 * kOne);
    EXPECT_EQ(md.Center, Vector2d::Zero);
    // m (w² + h²) / 12 = 2 × 5 / 12.
    EXPECT_NEAR(md.I, 833'333, 10);

    PolygonShape moved;
    moved.SetAsBox(kOne, kOne / 2, Vector2d(3 * kOne, 0), 0);
    moved.ComputeMass(md, kOne);
    EXPECT_EQ(md.Center, Vector2d(3 * kOne, 0));
    // Inertia is taken about the body origin, not the shape's centroid: moving a mass of 2 by 3
    // units adds 2 × 3² = 18.
    EXPECT_NEAR(md.I, 833'333 + 18 * kOne, 10);  // plus m d²
}

TEST(ShapeTest, PolygonRefusesBadVertexLists) {
    PolygonShape polygon;
    // The first two vertices coincide, so the side between them has no length and no normal.
    const Vector2d repeated[3] = {{0, 0}, {0, 0}, {kOne, kOne}};
    EXPECT_FALSE(polygon.Set(repeated, 3));
    EXPECT_EQ(polygon.VertexCount(), 0);
    // The array holds only three vertices, so this relies on the count being refused before any
    // vertex is read.
    EXPECT_FALSE(polygon.Set(repeated, 33));
    EXPECT_FALSE(polygon.Set(repeated, 1));
}

TEST(ShapeTest, PolygonBoxPointAndSegment) {
    PolygonShape box;
    box.SetAsBox(kOne, kOne);
    const XForm2d xf(Vector2d(5 * kOne, 0), Mat2d::Identity());
    AABB aabb;
    box.ComputeAABB(aabb, xf);
    // The half width of 1 around x = 5 starts at 4, and the polygon skin widens the box further.
    EXPECT_EQ(aabb.LowerBound, Vector2d(4 * kOne - Settings::PolygonRadius, -kOne - Settings::PolygonRadius));
    EXPECT_TRUE(box.TestPoint(xf, Vector2d(5 * kOne, 0)));
    EXPECT_FALSE(box.TestPoint(xf, Vector2d(6'100'000, 0)));

    int64_t lambda = 0;
    Vector2d normal;
    // From (0, 0) to (10, 0): enters the face x = 4 at 0.4.
    EXPECT_TRUE(box.TestSegment(xf, lambda, normal, Segment{Vector2d(0, 0), Vector2d(10 * kOne, 0)}, kOne));
    EXPECT_EQ(lambda, 400'000);
    EXPECT_EQ(normal, Vector2d(-kOne, 0));
    // Too short, parallel outside, or starting inside: no hit.
    EXPECT_FALSE(box.TestSegment(xf, lambda, normal, Segment{Vector2d(0, 0), Vector2d(3 * kOne, 0)}, kOne));
    EXPECT_FALSE(
        box.TestSegment(xf, lambda, normal, Segment{Vector2d(0, 2 * kOne), Vector2d(10 * kOne, 2 * kOne)}, kOne));
    EXPECT_FALSE(box.TestSegment(xf, lambda, normal, Segment{Vector2d(5 * kOne, 0), Vector2d(10 * kOne, 0)}, kOne));

    const CircleShape circle(Vector2d::Zero, kOne);
    EXPECT_TRUE(circle.TestSegment(XForm2d::Identity(), lambda, normal,
                                   Segment{Vector2d(-4 * kOne, 0), Vector2d(4 * kOne, 0)}, kOne));
    // The ray meets the circle at x = -1, after 3 of its 8 units: 3 / 8 = 0.375.
    EXPECT_EQ(lambda, 375'000);
    EXPECT_EQ(normal, Vector2d(-kOne, 0));
}

TEST(ShapeTest, SubmergedAreas) {
    // A 2 × 2 box centred at the origin under the surface y = 0 (normal up): half of it.
    PolygonShape box;
    box.SetAsBox(kOne, kOne);
    Vector2d c;
    const int64_t half = box.ComputeSubmergedArea(Vector2d::Up, 0, XForm2d::Identity(), c);
    EXPECT_EQ(half, 2 * kOne);
    // The submerged part spans y = -1 to 0, so its centroid lies halfway, at -0.5.
    EXPECT_EQ(c, Vector2d(0, -kOne / 2));
    // The offset is the surface's height along the normal: at 5 the whole box is under water, at
    // -5 none of it.
    EXPECT_EQ(box.ComputeSubmergedArea(Vector2d::Up, 5 * kOne, XForm2d::Identity(), c), 4 * kOne);
    EXPECT_EQ(box.ComputeSubmergedArea(Vector2d::Up, -5 * kOne, XForm2d::Identity(), c), 0);

    const CircleShape circle(Vector2d::Zero, kOne);
    EXPECT_EQ(circle.ComputeSubmergedArea(Vector2d::Up, 2 * kOne, XForm2d::Identity(), c),
              FixedMath::FixMul(FixedMath::Pi, kOne));
    EXPECT_EQ(circle.ComputeSubmergedArea(Vector2d::Up, -2 * kOne, XForm2d::Identity(), c), 0);
    // Half a disc: π / 2, centroid 4 / (3 π) below the centre.
    const int64_t area = circle.ComputeSubmergedArea(Vector2d::Up, 0, XForm2d::Identity(), c);
    EXPECT_NEAR(area, 1'570'796, 10);
    EXPECT_NEAR(c.y, -424'413, 100);
    EXPECT_EQ(c.x, 0);
}

}  // namespace
}  // namespace wendle::FixPhy
