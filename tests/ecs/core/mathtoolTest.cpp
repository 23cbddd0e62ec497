// The geometry functions: headings, turns, normalised angles, rounding comparisons, containment,
// segment and rectangle cuts, and the small value types around them.
#include <gtest/gtest.h>

#include "ecs/core/Bezier.h"
#include "ecs/core/Circle.h"
#include "ecs/core/Ellipse.h"
#include "ecs/core/MathExtension.h"
#include "ecs/core/mathtool.h"
#include "ecs/core/Rectangle.h"
#include "ecs/core/VectorArray4.h"

namespace wendle::test {
namespace {

using eng::Vector2;

// The heading is measured counter-clockwise from the positive x axis, and the fraction is dropped
// instead of rounded: (-1, 0.001) lies at about 179.94 degrees and must give 179. Two equal points
// have no direction and give 0.
TEST(mathtoolTest, HeadingsAreWholeDegreesFromZeroTo359) {
    struct Case {
        Vector2 from, to;
        int32_t heading;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, 0},    {{0, 0}, {0, 1}, 90},        {{0, 0}, {-1, 0}, 180}, {{0, 0}, {-1, -1}, 225},
        {{0, 0}, {0, -1}, 270}, {{0, 0}, {1, -1}, 315},      {{0, 0}, {1, 1}, 45},   {{2, 2}, {2, 2}, 0},
        {{5, 5}, {5, 4}, 270},  {{0, 0}, {-1, 0.001f}, 179},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mathtool::angle(c.from, c.to), c.heading) << c.to.x << "," << c.to.y;
    }
}

// The raw difference `to - from` is moved by a full turn until it is above -180 and at most 180.
// From 350 to 10 the difference is -340, so the offset is 20; from 0 to 181 it is -179. A half
// turn has two possible signs, and the positive one is kept in both directions. With `abs` set the
// size of the turn is returned without its sign.
TEST(mathtoolTest, TurnOffsetsLieInMinus179To180) {
    struct Case {
        int32_t from, to;
        bool abs;
        int32_t offset;
    };
    const Case cases[] = {
        {350, 10, false, 20}, {10, 350, false, -20}, {0, 180, false, 180}, {180, 0, false, 180},
        {10, 350, true, 20},  {0, 181, false, -179}, {90, 90, false, 0},   {0, -180, false, 180},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mathtool::angleOffset(c.from, c.to, c.abs), c.offset) << c.from << "->" << c.to;
    }
    // The point form turns from the heading towards `rotate`.
    EXPECT_EQ(mathtool::angleOffset(Vector2{0, 0}, Vector2{0, 1}, 100), 10);
    // The heading from the first point to the second is 90, so turning to 80 is -10, and the last
    // argument makes it 10.
    EXPECT_EQ(mathtool::angleOffset(Vector2{0, 0}, Vector2{0, 1}, 80, true), 10);
}

// The angle is cut to whole hundredths before the turns are taken off. 720.257 leaves 0.25, and
// 359.999 becomes 359.99, where rounding would have reached the excluded 360. For 1e12 the
// hundredths stop at 2147483647, which is 21474836.47 degrees; less 59652 full turns that is
// 116.47.
TEST(mathtoolTest, NormalisedAnglesKeepHundredthsInZeroTo360) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{-0.5f, 359.5f}, {720.257f, 0.25f},   {0, 0},          {360, 0},
                          {-720, 0},       {359.999f, 359.99f}, {1e12f, 116.47f}};  // far past the int range: saturated
                                                                                    // (INT32_MAX), never undefined
    for (const auto& c : cases) {
        const float got = mathtool::angleNormalize(c.in);
        EXPECT_NEAR(got, c.out, 1e-4f) << c.in;
        // The tolerance above would accept a result just below zero where 0 is expected, so the
        // range has its own checks.
        EXPECT_GE(got, 0.0f);
        EXPECT_LT(got, 360.0f);
    }
}

// Each coordinate is cut to ten-thousandths and the cut values are compared, so this is a test of
// buckets and not of distance: 1.00001 and 1.00009 both fall in bucket 10000.
TEST(mathtoolTest, PointsAreEqualToFourDecimalsTruncated) {
    EXPECT_TRUE(mathtool::equal(Vector2{1.00001f, 0}, Vector2{1.00009f, 0}));
    EXPECT_FALSE(mathtool::equal(Vector2{1.0001f, 0}, Vector2{1.0002f, 0}));
    EXPECT_FALSE(mathtool::equal(Vector2{0, 2.5f}, Vector2{0, 2.6f}));
    // Truncation toward zero puts -0.00005 and +0.00005 in the same bucket.
    EXPECT_TRUE(mathtool::equal(Vector2{-0.00005f, 0}, Vector2{0.00005f, 0}));
    EXPECT_TRUE(mathtool::equal(eng::Vector3Int{1, 2, 3}, eng::Vector3Int{1, 2, 3}));
    // The integer form compares exactly and includes z.
    EXPECT_FALSE(mathtool::equal(eng::Vector3Int{1, 2, 3}, eng::Vector3Int{1, 2, 4}));
}

TEST(mathtoolTest, DistancesAndSmallFormulas) {
    EXPECT_FLOAT_EQ(mathtool::distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_EQ(mathtool::center({0, 2}, {4, 6}), (Vector2{2, 4}));
    EXPECT_EQ(mathtool::distanceManhattan(uint16_t{1}, uint16_t{9}, uint16_t{4}, uint16_t{2}), 10);
    EXPECT_EQ(mathtool::distanceManhattan(eng::Vector2Int{5, 5}, 3), 0);
    // The determinant is 1 * 4 - 2 * 3 = -2, so swapping the two vectors would flip the sign.
    EXPECT_FLOAT_EQ(mathtool::det({1, 2}, {3, 4}), -2.0f);
    // The sign tells the side as seen when walking from the first point to the second: positive is
    // left, negative is right.
    EXPECT_GT(mathtool::leftOf({0, 0}, {1, 0}, {0.5f, 1}), 0.0f);
    EXPECT_LT(mathtool::leftOf({0, 0}, {1, 0}, {0.5f, -1}), 0.0f);
    // A vector this short counts as having no direction and gives zero, so callers get neither a
    // blown-up rounding error nor a division by zero.
    EXPECT_EQ(mathtool::normalize({0.000001f, 0}), (Vector2{0, 0}));
    EXPECT_EQ(mathtool::normalize({0, -3}), (Vector2{0, -1}));
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so the middle control point (1, 2) pulls the
    // curve to (1, 1) without lying on it.
    EXPECT_EQ(mathtool::bezierCurve(0.5f, {0, 0}, {1, 2}, {2, 0}), (Vector2{1, 1}));
    // The first argument is the lowest byte. The fourth therefore carries the sign bit, which is
    // why 0x80 there gives INT32_MIN.
    EXPECT_EQ(mathtool::bytesToInt(1, 2, 3, 4), 0x04030201);
    EXPECT_EQ(mathtool::bytesToInt(0, 0, 0, 0x80), INT32_MIN);
    EXPECT_EQ(mathtool::InvalidPosition, (Vector2{1000, 1000}));
}

TEST(mathtoolTest, SegmentAndRectangleDistances) {
    // Beyond either end the distance is to that end; beside the segment, to the foot point.
    EXPECT_FLOAT_EQ(mathtool::pointToLineSegmentDistanceSq({5, 3}, {0, 0}, {10, 0}), 9.0f);
    // The foot point would be (-3, 0), before the start, so the distance is taken to (0, 0): 9 +
    // 16 = 25. All results here are squared.
    EXPECT_FLOAT_EQ(mathtool::pointToLineSegmentDistanceSq({-3, 4}, {0, 0}, {10, 0}), 25.0f);
    EXPECT_FLOAT_EQ(mathtool::pointToLineSegmentDistanceSq({13, 4}, {0, 0}, {10, 0}), 25.0f);
    EXPECT_FLOAT_EQ(mathtool::pointToLineSegmentDistanceSq({1, 1}, {0, 0}, {0, 0}), 2.0f);  // a point segment
    const eng::Rect r{0, 0, 4, 2};
    EXPECT_EQ(mathtool::distanceSqToRect({0, 0}, r), 0.0f);  // left-bottom corner inside
    EXPECT_EQ(mathtool::distanceSqToRect({2, 1}, r), 0.0f);
    EXPECT_EQ(mathtool::distanceSqToRect({4, 1}, r), 0.0f);  // right edge outside, on the edge: 0 away
    EXPECT_FLOAT_EQ(mathtool::distanceSqToRect({6, 1}, r), 4.0f);
    // Outside a corner both axes count: 1 + 1 = 2.
    EXPECT_FLOAT_EQ(mathtool::distanceSqToRect({-1, -1}, r), 2.0f);
}

// Without a hit the point comes back as (0, 0), which is also a possible crossing, so callers must
// look at the flag first. In the third case the lines meet at (1.5, 1.5), but the first segment
// ends at (1, 1).
TEST(mathtoolTest, SegmentsCrossOnlyOnBothSegments) {
    struct Case {
        Vector2 a, b, e, f;
        bool hit;
        Vector2 p;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},   // an X
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {0, 0}},  // parallel
        {{0, 0}, {1, 1}, {3, 0}, {0, 3}, false, {0, 0}},  // the lines cross past the first segment
        {{0, 0}, {2, 0}, {2, 0}, {2, 5}, true, {2, 0}},   // meeting at an end point
        {{0, 0}, {4, 0}, {1, -1}, {1, 1}, true, {1, 0}},
    };
    for (const auto& c : cases) {
        const auto [hit, p] = mathtool::lineIntersectLine(c.a, c.b, c.e, c.f);
        EXPECT_EQ(hit, c.hit) << c.e.x << "," << c.e.y;
        EXPECT_NEAR(p.x, c.p.x, 1e-5f);
        EXPECT_NEAR(p.y, c.p.y, 1e-5f);
    }
}

TEST(mathtoolTest, RectangleCutsInEdgeOrderAndCornersHitTwice) {
    const eng::Rect r{0, 0, 2, 2};
    // Straight through: the left edge (c1-c2) first, then the right (c3-c4).
    const VectorArray4 across = mathtool::lineIntersectRect({-1, 1}, {3, 1}, r);
    ASSERT_EQ(across.count, 2);
    EXPECT_EQ(across[0], (Vector2{0, 1}));
    EXPECT_EQ(across[1], (Vector2{2, 1}));
    // Through the corner (2, 2): the top and the right edges meet there, so both report it.
    const VectorArray4 corner = mathtool::lineIntersectRect({1, 3}, {3, 1}, r);
    // Equal cuts are not merged, so a count of 2 does not prove that the segment passes through
    // the inside.
    ASSERT_EQ(corner.count, 2);
    EXPECT_EQ(corner[0], (Vector2{2, 2}));
    EXPECT_EQ(corner[1], (Vector2{2, 2}));
    EXPECT_EQ(mathtool::lineIntersectRect({5, 5}, {6, 6}, r).count, 0);
}

// The sides split the circle of headings unevenly at the diagonals because the headings are whole
// degrees: up to 45 is left, 46 to 135 is down, and from 316 on it is left again. A change to
// rounding in the heading would move points near these limits to another side.
TEST(mathtoolTest, DirectionsByTheHeadingFromThePointToTheCentre) {
    struct Case {
        Vector2 point;
        direction side;
    };
    const Case cases[] = {
        {{0, -1}, direction::down},     // heading 90 from the point to the centre
        {{-1, 0}, direction::left},     // heading 0
        {{1, 0}, direction::right},     // heading 180
        {{0, 1}, direction::top},       // heading 270
        {{-1, -1}, direction::left},    // heading 45: still below 46
        {{-1, 1}, direction::top},      // heading 315: still below 316
        {{-1, 0.9f}, direction::left},  // heading 318
        {{1, -1}, direction::down},     // heading 135: still below 136
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mathtool::GetDirection({0, 0}, c.point), c.side) << c.point.x << "," << c.point.y;
    }
}

TEST(mathtoolTest, ContainmentEdgesDiffer) {
    // The edge of this circle lies 2 from the centre, so the 4 given here is not its radius.
    const Circle circle{{0, 0}, 4};
    EXPECT_FALSE(circle.Contains({2, 0}));  // on the circle: outside
    EXPECT_TRUE(circle.Contains({1.9f, 0}));
    const Ellipse ellipse{{0, 0}, 2, 1};
    EXPECT_TRUE(ellipse.Contains({2, 0}));  // on the ellipse: inside
    EXPECT_TRUE(ellipse.Contains({0, -1}));
    EXPECT_FALSE(ellipse.Contains({2, 0.1f}));
    // The rectangle includes its lower left corner but not its right or top edge, so rectangles
    // laid side by side do not both claim a point on the shared edge.
    const Rectangle rect({0, 0}, {2, 1});
    EXPECT_TRUE(rect.Contains({0, 0}));
    EXPECT_FALSE(rect.Contains({2, 0.5f}));
    EXPECT_FALSE(rect.Contains({1, 1}));
}

TEST(mathtoolTest, VectorArray4SlotsAndCount) {
    VectorArray4 v;
    v.Set(1, {3, 4});
    EXPECT_EQ(v[1], (Vector2{3, 4}));
    // Setting a slot makes the count index + 1, even though slot 0 was never written.
    EXPECT_EQ(v.count, 2);
    v.Set(6, {9, 9});
    EXPECT_EQ(v.count, 7);
    // An index past the fourth slot stores nothing and reads as zero, while the count still
    // follows it to 7. The checks on v1 and v4 show that the value was not clamped into an end
    // slot.
    EXPECT_EQ(v[6], (Vector2{0, 0}));
    EXPECT_EQ(v.v1, (Vector2{0, 0}));
    EXPECT_EQ(v.v4, (Vector2{0, 0}));
    EXPECT_EQ(v[-1], (Vector2{0, 0}));
}

TEST(mathtoolTest, BezierControlPoints) {
    const Vector2 c = Bezier::calcCenter({0, 0}, {4, 3});
    EXPECT_FLOAT_EQ(c.x, 2.0f);
    // The ends are 5 apart (a 3-4-5 triangle), and the control point is raised by 0.85 of that
    // above y = 3, to 7.25.
    EXPECT_FLOAT_EQ(c.y, 3.0f + 5.0f * 0.85f);
    // The first control point goes a third of the way in x and stays at the start's y; the second
    // has the end's x and two thirds of the way in y. The curve so leaves level and arrives
    // upright.
    const auto [c1, c2] = Bezier::calc2Center({0, 0}, {3, 6});
    EXPECT_FLOAT_EQ(c1.x, 1.0f);
    EXPECT_FLOAT_EQ(c1.y, 0.0f);
    EXPECT_FLOAT_EQ(c2.x, 3.0f);
    EXPECT_FLOAT_EQ(c2.y, 4.0f);
}

TEST(mathtoolTest, MathExtensionConversions) {
    EXPECT_EQ(MathExtension::ToSafetyAngle(-1), 359);
    EXPECT_EQ(MathExtension::ToSafetyAngle(720), 0);
    EXPECT_EQ(MathExtension::ToSafetyAngle(365), 5);
    EXPECT_EQ(MathExtension::ToFloat2({1, 2, 3}), (Vector2{1, 2}));
    EXPECT_EQ(MathExtension::ToFloat3(eng::Color{0.1f, 0.2f, 0.3f, 0.5f}), (eng::Vector3{0.1f, 0.2f, 0.3f}));
    // The same name converts both ways: from a colour it drops alpha, and from a vector it makes
    // an opaque colour.
    const eng::Color c = MathExtension::ToFloat3(eng::Vector3{0.1f, 0.2f, 0.3f});
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(c.g, 0.2f);
    // Zero has no byte to find, not even a zero one. 256 is 0x100, so it holds a 1 and, below it,
    // a 0.
    EXPECT_FALSE(MathExtension::HasByte(0, 0));
    EXPECT_TRUE(MathExtension::HasByte(256, 1));
    EXPECT_TRUE(MathExtension::HasByte(256, 0));
    EXPECT_FALSE(MathExtension::HasByte(256, 2));
    EXPECT_TRUE(MathExtension::HasByte(-1, 0xFF));
}

}  // namespace
}  // namespace wendle::test
