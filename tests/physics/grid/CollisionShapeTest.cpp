// Collision shapes: placement from a transform, the free lists, ray casts, the query tests,
// keeping a point inside, boundary points, and copying a shape's base values.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/math/FixedMath.h"
#include "foundation/math/MathPrinters.h"
#include "physics/grid/ShapeAnnulus.h"
#include "physics/grid/ShapeArc.h"
#include "physics/grid/ShapeCircle.h"
#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapePoint.h"
#include "physics/grid/ShapePolygon.h"
#include "physics/grid/ShapeRect.h"
#include "physics/grid/ShapeSector.h"

namespace wendle {
namespace {

// Puts the collision shapes through their public calls and compares the results with numbers
// worked out by hand. A test sets a shape's base values, or lets InitShape read them from a
// definition, and then calls UpdateTransform, which derives the scaled sizes, axes, box and bound
// that the queries work on, so base values have to be in place before it. Numbers are whole
// millionths, with One as 1.0, and expected results include the rounding of that format. Many
// cases sit on a limit or one small step from it, which pins down whether touching counts as
// overlap for that kind.
constexpr int64_t One = FixedMath::One;
// 45 degrees as an angle in radians, 0.785398, written in raw millionths.
constexpr int64_t QuarterPi = 785'398;

Vector2d V(int64_t x, int64_t y) { return {x, y}; }

// IgnoreStart decides whether a start inside the shape counts as a hit, so it stays off unless a
// case is about that.
RayCastInput Ray(Vector2d start, Vector2d dir, int64_t maxDistance, bool ignoreStart = false) {
    RayCastInput in;
    in.StartPos = start;
    in.Direction = dir;
    in.MaxDistance = maxDistance;
    in.IgnoreStart = ignoreStart;
    return in;
}

// BaseHalfSize is set before UpdateTransform because the placement multiplies it by the scale to
// get HalfSize: a base of 0.5 at scale 2 gives 1.0.
std::unique_ptr<ShapeRect> Rect(Vector2d pos, Vector2d baseHalf, int64_t scale = One, int64_t angle = 0) {
    auto r = std::make_unique<ShapeRect>();
    r->BaseHalfSize = baseHalf;
    r->UpdateTransform(pos, scale, angle);
    return r;
}

TEST(ShapeRectTest, PlacementScalesTheHalfSizeAndBoxesTheTurnedRectangle) {
    const auto r = Rect(V(0, 0), Vector2d::Half, 2 * One, 0);
    EXPECT_EQ(r->HalfSize, V(One, One));
    // The bound is the half diagonal, sqrt(1 + 1) = 1.414213, but lengths come out in steps of
    // 1'000 raw units: the rescaled square is 2'000'000, its whole root is 1'414, and that times
    // 1'000 is 1'414'000.
    EXPECT_EQ(r->BoundRaidus(), 1'414'000);
    EXPECT_EQ(r->Aabb, AABB2d(V(-One, -One), V(One, One)));

    const auto moved = Rect(V(3 * One, One), Vector2d::Half, 2 * One, 0);
    EXPECT_EQ(moved->Aabb, AABB2d(V(2 * One, 0), V(4 * One, 2 * One)));

    const auto turned = Rect(V(0, 0), Vector2d::Half, 2 * One, QuarterPi);
    // Turned by 45 degrees, the corners point along the world axes, so the box reaches cos 45 +
    // sin 45 = 1.414213 each way. The tolerance absorbs the error of the fixed-point sine and
    // cosine.
    EXPECT_NEAR(turned->Aabb.Max.x, 1'414'213, 1'000);
    EXPECT_NEAR(turned->Aabb.Max.y, 1'414'213, 1'000);
    EXPECT_EQ(turned->Aabb.Min, -turned->Aabb.Max);
    EXPECT_EQ(turned->HalfSize, V(One, One)) << "the angle does not change the half size";
}

// UpdateTransform compares the new angle with the stored one and rebuilds the axes only on a
// difference. Angle and axes therefore form a pair that recycling must keep together: resetting
// one without the other would let a reused shape run with axes that do not match its angle.
TEST(ShapeRectTest, AxesFollowOnlyAnAngleChangeAndSurviveRecycling) {
    ShapeRect* r = ShapeRect::Alloc();
    r->UpdateTransform(V(0, 0), One, QuarterPi);
    const Vector2d axis = r->AxisX;
    EXPECT_EQ(r->Angle, QuarterPi);
    EXPECT_EQ(axis, Vector2d::CreateRotation(QuarterPi));
    // AxisY is AxisX turned a quarter turn counterclockwise, (x, y) to (-y, x), so it needs no
    // sine or cosine of its own.
    EXPECT_EQ(r->AxisY, V(-axis.y, axis.x));

    r->RecycleSelf();
    ShapeRect* again = ShapeRect::Alloc();
    ASSERT_EQ(again, r) << "the free list hands back the last recycled shape";
    EXPECT_EQ(again->Angle, QuarterPi);
    EXPECT_EQ(again->AxisX, axis);

    // The same angle keeps the stored axes as they are.
    again->AxisX = V(7, 7);
    // The position changes here but the angle does not, so the planted (7, 7) has to survive. A
    // rebuild would overwrite it with the real 45 degree axis.
    again->UpdateTransform(V(One, 0), One, QuarterPi);
    EXPECT_EQ(again->AxisX, V(7, 7));
    // Going from 45 degrees to 0 is a change, so the planted value is replaced by the axis for
    // angle 0.
    again->UpdateTransform(V(One, 0), One, 0);
    EXPECT_EQ(again->AxisX, Vector2d::Right);
    again->RecycleSelf();
}

// The list works as a stack: shapes[5] is recycled last and comes back first. Six entries are more
// than one step of four, so the order also has to survive the list growing.
TEST(ShapeFreeListTest, GrowsByFourAndHandsOutNewestFirst) {
    ShapeCircle* shapes[6];
    for (auto*& s : shapes) {
        // These come from new rather than Alloc, so the test knows the exact pointers whatever the
        // list holds at the start.
        s = new ShapeCircle();
    }
    for (auto* s : shapes) {
        s->RecycleSelf();
    }
    for (int i = 5; i >= 0; --i) {
        EXPECT_EQ(ShapeCircle::Alloc(), shapes[i]) << i;
    }
    // The list is empty at this point only if no circle was left on it before the test began. The
    // other tests in this group of shapes keep their circles on the stack, so they add none.
    ShapeCircle* fresh = ShapeCircle::Alloc();
    EXPECT_EQ(fresh->BaseRadius, FixedMath::Half) << "an empty list makes a new shape";
    for (auto* s : shapes) {
        s->RecycleSelf();
    }
    // All seven circles end up back on the list, which then holds the pointers; the test deletes
    // none of them itself.
    fresh->RecycleSelf();
}

TEST(ShapeCircleTest, RayCasts) {
    ShapeCircle c;
    c.BaseRadius = One;
    c.UpdateTransform(V(0, 0), One, 0);
    struct Case {
        const char* name;
        RayCastInput ray;
        bool hit;
        int64_t distance;
    };
    // From x = -3 the unit circle is entered at x = -1, a distance of 2. The line y = 1 lies
    // exactly one radius from the centre and counts as a miss, and a reach of 1.5 ends before the
    // entry at 2.
    const Case cases[] = {
        {"from outside", Ray(V(-3 * One, 0), Vector2d::Right, 10 * One), true, 2 * One},
        {"from inside reports 0", Ray(V(500'000, 0), Vector2d::Right, 10 * One), true, 0},
        {"tangent misses", Ray(V(-3 * One, One), Vector2d::Right, 10 * One), false, 0},
        {"short of the circle", Ray(V(-3 * One, 0), Vector2d::Right, 1'500'000), false, 0},
        {"pointing away", Ray(V(-3 * One, 0), Vector2d::Left, 10 * One), false, 0},
    };
    for (const Case& k : cases) {
        RayCastOutput out;
        // The planted 99 shows that a miss writes to Distance too: the missing cases expect 0, not
        // the value that was there before.
        out.Distance = 99;
        EXPECT_EQ(c.RayCast(k.ray, out), k.hit) << k.name;
        EXPECT_EQ(out.Distance, k.distance) << k.name;
    }
}

// The ray is cut against the x pair of sides and the y pair in turn. From (-3, 0) going right it
// is between the x sides from distance 2 to 4, and it hits at 2. A ray parallel to a pair has no
// crossing with it, so at y = 2 it misses because it starts outside that pair. IgnoreStart drops a
// hit only when the start is inside; from outside the answer is still 2.
TEST(ShapeRectTest, SlabRayCasts) {
    const auto r = Rect(V(0, 0), V(One, One));
    struct Case {
        const char* name;
        RayCastInput ray;
        bool hit;
        int64_t distance;
    };
    const Case cases[] = {
        {"across x", Ray(V(-3 * One, 0), Vector2d::Right, 10 * One), true, 2 * One},
        {"across y", Ray(V(0, 3 * One), Vector2d::Down, 10 * One), true, 2 * One},
        {"parallel beside", Ray(V(-3 * One, 2 * One), Vector2d::Right, 10 * One), false, 0},
        {"too short", Ray(V(-3 * One, 0), Vector2d::Right, One), false, 0},
        {"from inside", Ray(V(0, 0), Vector2d::Right, 10 * One), true, 0},
        {"from inside, ignored", Ray(V(0, 0), Vector2d::Right, 10 * One, true), false, 0},
        {"diagonal from inside, ignored", Ray(V(0, 0), V(707'106, 707'106), 10 * One, true), false, 0},
        {"from outside, ignore flag", Ray(V(-3 * One, 0), Vector2d::Right, 10 * One, true), true, 2 * One},
    };
    for (const Case& k : cases) {
        RayCastOutput out;
        EXPECT_EQ(r->RayCast(k.ray, out), k.hit) << k.name;
        // Distance is compared for hits alone, so this test says nothing about what a rectangle
        // leaves there on a miss.
        if (k.hit) {
            EXPECT_EQ(out.Distance, k.distance) << k.name;
        }
    }
}

TEST(ShapeRectTest, QueryRectanglesAndPointsOnTheOutlineDoNotOverlap) {
    const auto r = Rect(V(0, 0), V(One, One));
    const Vector2d half(One, One);
    // The centres are 2 apart and the half sizes add up to 1 + 1 = 2. The comparison is strict, so
    // equality is no overlap, while one raw unit less in the next check is.
    EXPECT_FALSE(r->RectTest(V(2 * One, 0), half, Vector2d::Right, Vector2d::Up)) << "sharing an edge";
    EXPECT_TRUE(r->RectTest(V(1'999'999, 0), half, Vector2d::Right, Vector2d::Up));
    // A diamond whose corner reaches past the edge only on the query's own axes.
    const Vector2d ax = Vector2d::CreateRotation(QuarterPi);
    const Vector2d ay(-ax.y, ax.x);
    // The diamond reaches sqrt(2) = 1.414 along x, so its left corner is at 2 - 1.414 = 0.586,
    // well inside the edge at 1.
    EXPECT_TRUE(r->RectTest(V(2 * One, 0), V(One, One), ax, ay));
    // Here x alone separates the two: the centres are 3 apart, more than 1 + 1.414 = 2.414.
    EXPECT_FALSE(r->RectTest(V(3 * One, 3 * One), V(One, One), ax, ay));

    ShapePoint p;
    p.UpdateTransform(V(One, 0), One, 0);
    EXPECT_FALSE(p.RectTest(V(0, 0), half, Vector2d::Right, Vector2d::Up)) << "a point on the edge is outside";
    p.UpdateTransform(V(999'999, 0), One, 0);
    EXPECT_TRUE(p.RectTest(V(0, 0), half, Vector2d::Right, Vector2d::Up));
    // A point has no extent, so both corners of its box are its position.
    EXPECT_EQ(p.Aabb, AABB2d(V(999'999, 0), V(999'999, 0)));
    // A point matches its own position up to the rescaled square: below 0.001 apart.
    EXPECT_TRUE(p.PointTest(V(999'999, 0)));
    // 999 squared is 998'001, which the rescale by a million cuts to 0 and so counts as no
    // distance. 1'000 squared rescales to 1 and is told apart.
    EXPECT_TRUE(p.PointTest(V(999'999 - 999, 0)));
    EXPECT_FALSE(p.PointTest(V(999'999 - 1'000, 0)));

    EXPECT_FALSE(r->PointTest(V(One, 0)));
    EXPECT_TRUE(r->PointTest(V(999'999, 999'999)));
}

// Touching is judged differently by kind: a circle counts a distance equal to the sum of radii as
// overlap, while the annulus and the rectangle do not. Code that swaps one kind for another can
// see a different answer exactly on the border.
TEST(ShapeQueryTest, CircleQueriesTouchingCircleAndAnnulus) {
    ShapeCircle c;
    c.BaseRadius = One;
    c.UpdateTransform(V(0, 0), One, 0);
    EXPECT_TRUE(c.CircleTest(V(2 * One, 0), One)) << "distance = sum of radii overlaps";
    EXPECT_FALSE(c.CircleTest(V(2 * One + 1'000, 0), One));

    ShapeAnnulus a;
    a.BaseRadius = 950'000;
    a.BaseHalfExt = 50'000;
    a.ExtNoScale = false;
    a.UpdateTransform(V(0, 0), One, 0);
    // 0.95 + 0.05 puts the outer radius at exactly 1.0, so the same query circle at distance 2 can
    // be compared with the plain circle above.
    ASSERT_EQ(a.OutterRadius, One);
    EXPECT_FALSE(a.CircleTest(V(2 * One, 0), One)) << "the annulus test is strict";
    EXPECT_TRUE(a.CircleTest(V(1'999'999, 0), One));
    // The inner radius is 0.9 and this query circle reaches only 0.1 from the centre, clear of the
    // band, yet the answer is true because just the outer radius is compared.
    EXPECT_TRUE(a.CircleTest(V(0, 0), 100'000)) << "the hole plays no part";

    // A rectangle's circle query: face, corner and beyond the corner.
    const auto r = Rect(V(0, 0), V(One, One));
    // From (1.5, 0) the face is 0.5 away, so a radius of 0.6 overlaps and 0.5 merely touches.
    // Beyond the corner the straight distance counts: offsets of 0.3 and 0.3 give 0.424, under
    // 0.5, while 0.4 and 0.4 give 0.566, over it.
    EXPECT_TRUE(r->CircleTest(V(1'500'000, 0), 600'000));
    EXPECT_FALSE(r->CircleTest(V(1'500'000, 0), 500'000));
    EXPECT_TRUE(r->CircleTest(V(1'300'000, 1'300'000), 500'000));
    EXPECT_FALSE(r->CircleTest(V(1'400'000, 1'400'000), 500'000));
}

// The radius doubles to 2.0 in both cases. The half width doubles to 0.1 when it scales, giving
// 2.1 and 1.9, and stays 0.05 when ExtNoScale is set, giving 2.05 and 1.95. The angle of 123 has
// no influence on the box.
TEST(ShapeAnnulusTest, TheBandWidthScalesUnlessFixed) {
    struct Case {
        bool fixed;
        int64_t outer, inner;
    };
    for (const Case& k : {Case{false, 2'100'000, 1'900'000}, Case{true, 2'050'000, 1'950'000}}) {
        ShapeAnnulus a;
        a.BaseRadius = One;
        a.BaseHalfExt = 50'000;
        a.ExtNoScale = k.fixed;
        a.UpdateTransform(V(One, 0), 2 * One, 123);
        EXPECT_EQ(a.OutterRadius, k.outer);
        EXPECT_EQ(a.InnerRadius, k.inner);
        EXPECT_EQ(a.BoundRaidus(), k.outer);
        EXPECT_EQ(a.Aabb, AABB2d(V(One - k.outer, -k.outer), V(One + k.outer, k.outer)));
        RayCastOutput out;
        // The ray runs through the centre and crosses the band on both sides, so the false answer
        // is not a matter of aim.
        EXPECT_FALSE(a.RayCast(Ray(V(-5 * One, 0), Vector2d::Right, 10 * One), out))
            << "an annulus never reports a ray";
    }
}

// Rad is the whole opening, so a quarter turn spans 45 degrees to each side of the facing
// direction. The broad answers matter to callers: a rectangle far outside still gets true, and the
// box is that of the full circle, not of the wedge.
TEST(ShapeSectorTest, RectangleQueriesAlwaysOverlapAndRayCastsFindTheEdge) {
    ShapeSector s;
    s.BaseRadius = One;
    s.Rad = FixedMath::PiOver2;
    s.UpdateTransform(V(0, 0), One, 0);
    EXPECT_TRUE(s.RectTest(V(100 * One, 100 * One), V(1, 1), Vector2d::Right, Vector2d::Up));
    EXPECT_FALSE(s.CircleTest(V(0, 0), One));
    EXPECT_EQ(s.Aabb, AABB2d(V(-One, -One), V(One, One)));

    struct Case {
        const char* name;
        RayCastInput ray;
        bool hit;
        int64_t distance;  // within 2,000 raw units: the edge ends come from the sine series
    };
    // At x = 0.5 the ray going up meets the circle first at y = -0.866, which is 60 degrees off
    // the facing direction and outside the opening. The hit must then come from the lower edge, y
    // = -x, at -0.5, which is 1.5 from the start. The ray at y = -0.9 would meet that edge's line
    // at x = 0.9, past the edge's end near 0.707.
    const Case cases[] = {
        {"curved part", Ray(V(3 * One, 0), Vector2d::Left, 10 * One), true, 2 * One},
        {"through the lower edge", Ray(V(500'000, -2 * One), Vector2d::Up, 10 * One), true, 1'500'000},
        {"through the upper edge", Ray(V(500'000, 2 * One), Vector2d::Down, 10 * One), true, 1'500'000},
        {"past the opening on one side", Ray(V(-2 * One, -900'000), Vector2d::Right, 10 * One), false, 0},
        {"behind the apex", Ray(V(-900'000, -2 * One), Vector2d::Up, 10 * One), false, 0},
    };
    for (const Case& k : cases) {
        RayCastOutput out;
        EXPECT_EQ(s.RayCast(k.ray, out), k.hit) << k.name;
        EXPECT_NEAR(out.Distance, k.distance, 2'000) << k.name;
    }

    // Facing straight up, hit a hair beside the vertical: the entry angle comes from a steep
    // arctangent, which must stay a proper angle for the entry to count as on the curved part.
    ShapeSector up;
    up.BaseRadius = One;
    // The opening is 0.1 radians to each side of straight up, narrow enough that a wrong entry
    // angle would fall outside it.
    up.Rad = 200'000;
    up.UpdateTransform(V(0, 0), One, FixedMath::PiOver2);
    RayCastOutput steep;
    EXPECT_TRUE(up.RayCast(Ray(V(1, 3 * One), Vector2d::Down, 10 * One), steep));
    EXPECT_EQ(steep.Distance, 2 * One);

    // A closed sector seen along its facing line: the edge's line holds the ray, so there is no
    // single crossing to report.
    ShapeSector thin;
    thin.BaseRadius = One;
    thin.Rad = 0;
    thin.UpdateTransform(V(0, 0), One, 0);
    // With no opening both edges end at the same point. The ray enters the circle at (-1, 0),
    // opposite the facing direction, so the edges are its last chance of a hit.
    ASSERT_EQ(thin.P1, thin.P2);
    RayCastOutput out;
    EXPECT_FALSE(thin.RayCast(Ray(V(-3 * One, 0), Vector2d::Right, 10 * One), out));
}

// The ray is tested against the middle radius 1.0, not the outer 1.1, although the bound includes
// the half width. If the entry is outside the opening, the exit gets its turn.
TEST(ShapeArcTest, RayCastsUseTheEntryOrAnExitInsideTheOpening) {
    ShapeArc a;
    a.BaseRadius = One;
    a.BaseHalfExt = 100'000;
    a.Rad = FixedMath::PiOver2;
    a.UpdateTransform(V(0, 0), One, 0);
    EXPECT_EQ(a.BoundRaidus(), 1'100'000);
    EXPECT_TRUE(a.RectTest(V(50 * One, 0), V(1, 1), Vector2d::Right, Vector2d::Up));
    struct Case {
        const char* name;
        RayCastInput ray;
        bool hit;
        int64_t distance;
    };
    // At y = 0.1 the circle is left at x = sqrt(0.99), which the step of 1'000 cuts to 0.994, so
    // the distance from x = -3 is 3.994. A reach of exactly that much is refused: the exit must
    // lie strictly before the end of the ray.
    const Case cases[] = {
        {"entry in the opening", Ray(V(3 * One, 0), Vector2d::Left, 10 * One), true, 2 * One},
        {"exit in the opening", Ray(V(-3 * One, 100'000), Vector2d::Right, 10 * One), true, 3'994'000},
        {"exit at the far end", Ray(V(-3 * One, 100'000), Vector2d::Right, 3'994'000), false, 0},
        {"neither in the opening", Ray(V(-3 * One, -3 * One), Vector2d::Up, 10 * One), false, 0},
    };
    for (const Case& k : cases) {
        RayCastOutput out;
        EXPECT_EQ(a.RayCast(k.ray, out), k.hit) << k.name;
        EXPECT_EQ(out.Distance, k.distance) << k.name;
    }
}

TEST(ShapeQueryTest, SectorQueries) {
    // The two directions bound the sector, with the clockwise one first.
    const Vector2d from = Vector2d::CreateRotation(-QuarterPi);
    const Vector2d to = Vector2d::CreateRotation(QuarterPi);
    // The query sector: apex (0, 0), radius 2, facing +x, a quarter turn wide.
    ShapePoint p;
    ShapeCircle c;
    c.BaseRadius = 300'000;
    struct Case {
        const char* name;
        Vector2d at;
        bool point, circle, rect;
    };
    // The circle and the rectangle are 0.3 in half size. At 2.2 both reach back to 1.9, inside the
    // radius of 2. At (1, 1.2) the centre is past the 45 degree edge but only 0.2 / 1.414 = 0.141
    // from it. At (-1, 0) the apex is a full 1.0 away.
    const Case cases[] = {
        {"in the wedge", V(One, 0), true, true, true},        {"beyond the radius", V(2'200'000, 0), false, true, true},
        {"far beyond", V(4 * One, 0), false, false, false},   {"beside an edge", V(One, 1'200'000), false, true, true},
        {"behind the apex", V(-One, 0), false, false, false},
    };
    for (const Case& k : cases) {
        p.UpdateTransform(k.at, One, 0);
        c.UpdateTransform(k.at, One, 0);
        const auto r = Rect(k.at, V(300'000, 300'000));
        EXPECT_EQ(p.SectorTest(V(0, 0), 2 * One, from, to), k.point) << k.name;
        // The static helper and the point's own query must agree on each case.
        EXPECT_EQ(CollisionShape::IsPointInSector(k.at, V(0, 0), 2 * One, from, to), k.point) << k.name;
        EXPECT_EQ(c.SectorTest(V(0, 0), 2 * One, from, to), k.circle) << k.name;
        EXPECT_EQ(r->SectorTest(V(0, 0), 2 * One, from, to), k.rect) << k.name;
    }
    // A rectangle that holds the apex, and one that holds only an edge's end.
    EXPECT_TRUE(Rect(V(-200'000, 0), V(300'000, 300'000))->SectorTest(V(0, 0), 2 * One, from, to));
    // The upper edge ends at 2 * 0.7071 = 1.414 on both axes, inside this rectangle, which spans
    // 1.3 to 1.7.
    EXPECT_TRUE(Rect(V(1'500'000, 1'500'000), V(200'000, 200'000))->SectorTest(V(0, 0), 2 * One, from, to));
}

// The second argument is a margin taken off the half size: 1.0 - 0.2 leaves 0.8. The answer tells
// whether the point had to be moved. A rectangle clamps x and y separately, so (3, 0.5) keeps its
// y, while a circle pulls the point along the line to its centre.
TEST(ShapeKeepPointTest, InsideStaysAndOutsideMovesOntoTheShrunkenBorder) {
    const auto r = Rect(V(0, 0), V(One, One));
    Vector2d p = V(500'000, 500'000);
    EXPECT_FALSE(r->KeepPointInShape(p, 200'000));
    EXPECT_EQ(p, V(500'000, 500'000));
    p = V(3 * One, 500'000);
    EXPECT_TRUE(r->KeepPointInShape(p, 200'000));
    EXPECT_EQ(p, V(800'000, 500'000));
    p = V(-3 * One, -3 * One);
    EXPECT_TRUE(r->KeepPointInShape(p, 200'000));
    EXPECT_EQ(p, V(-800'000, -800'000));

    ShapeCircle c;
    c.BaseRadius = One;
    c.UpdateTransform(V(0, 0), One, 0);
    p = V(500'000, 0);
    EXPECT_FALSE(c.KeepPointInShape(p, 250'000));
    p = V(3 * One, 0);
    EXPECT_TRUE(c.KeepPointInShape(p, 250'000));
    EXPECT_EQ(p, V(750'000, 0));

    ShapePoint pt;
    p = V(5, 5);
    // A true answer is therefore no proof that the point has changed or lies inside.
    EXPECT_TRUE(pt.KeepPointInShape(p, 0)) << "the base answers true without moving";
    EXPECT_EQ(p, V(5, 5));
}

// GetNormalizeDir gives a unit direction beside a rectangle's face, but in a corner region, and
// for a circle, the plain offset from the centre, such as (3, 4) with length 5. Callers that need
// a unit vector must normalise it themselves.
TEST(ShapeBoundaryTest, OutwardDirectionsAndRayPositions) {
    const auto r = Rect(V(0, 0), V(One, One));
    EXPECT_EQ(r->GetNormalizeDir(V(3 * One, 500'000)), Vector2d::Right);
    EXPECT_EQ(r->GetNormalizeDir(V(0, -3 * One)), Vector2d::Down);
    EXPECT_EQ(r->GetNormalizeDir(V(2 * One, 3 * One)), V(2 * One, 3 * One)) << "a corner region gives the offset";

    // The last argument picks the crossing: true for where the ray enters, false for where it
    // leaves.
    EXPECT_EQ(r->GetRayCastPos(V(-3 * One, 0), Vector2d::Right, true), V(-One, 0));
    EXPECT_EQ(r->GetRayCastPos(V(-3 * One, 0), Vector2d::Right, false), V(One, 0));
    EXPECT_EQ(r->GetRayCastPos(V(0, -3 * One), Vector2d::Up, false), V(0, One));
    // The direction (1, 1) is longer than a unit and the result is still the exact corner, so the
    // length does not shift the answer.
    EXPECT_EQ(r->GetRayCastPos(V(-3 * One, -3 * One), V(One, One), true), V(-One, -One));
    EXPECT_EQ(r->GetRayCastPos(V(-3 * One, 5), Vector2d::Zero, true), V(-3 * One, 5)) << "no direction: the start";

    ShapeCircle c;
    c.BaseRadius = One;
    c.UpdateTransform(V(0, 0), One, 0);
    EXPECT_EQ(c.GetNormalizeDir(V(3 * One, 4 * One)), V(3 * One, 4 * One));
    EXPECT_EQ(c.GetRayCastPos(V(-3 * One, 0), Vector2d::Right, true), V(-One, 0));
    EXPECT_EQ(c.GetRayCastPos(V(-3 * One, 0), Vector2d::Right, false), V(One, 0));
    // 999 squared rescales to 0, so the direction counts as zero and the start comes back
    // unchanged.
    EXPECT_EQ(c.GetRayCastPos(V(-3 * One, 0), V(999, 0), true), V(-3 * One, 0))
        << "a direction below one raw unit squared";
}

// A circle hands over its scaled radius as the new base: 0.5 at scale 2 becomes 1.0, and placing
// the copy at scale 2 again would double it once more. The rectangle hands over its unscaled half
// size.
TEST(ShapeCopyTest, DuplicateCopiesTheBaseValues) {
    ShapeCircle c;
    c.BaseRadius = FixedMath::Half;
    c.UpdateTransform(V(0, 0), 2 * One, 0);
    ShapeCircle copy;
    copy.DuplicateShape(c);
    EXPECT_EQ(copy.BaseRadius, One) << "a circle copies the scaled radius";

    const auto r = Rect(V(0, 0), V(500'000, 700'000), 2 * One);
    ShapeRect rc;
    rc.DuplicateShape(*r);
    EXPECT_EQ(rc.BaseHalfSize, V(500'000, 700'000));

    ShapeArc a;
    a.BaseRadius = 2 * One;
    a.BaseHalfExt = 100'000;
    a.ExtNoScale = true;
    a.Rad = FixedMath::Pi;
    // 11 and 22 are not the cosine and sine of any half opening set here, so finding them in the
    // copy shows that they were copied and not worked out again from Rad.
    a.CosHalfRad = 11;
    a.SinHalfRad = 22;
    ShapeArc ac;
    ac.DuplicateShape(a);
    EXPECT_EQ(ac.BaseRadius, 2 * One);
    EXPECT_EQ(ac.BaseHalfExt, 100'000);
    EXPECT_TRUE(ac.ExtNoScale);
    EXPECT_EQ(ac.CosHalfRad, 11);
    EXPECT_EQ(ac.SinHalfRad, 22);

    ShapeSector s;
    s.BaseRadius = 3 * One;
    s.Rad = 1'000;
    ShapeSector sc;
    sc.DuplicateShape(s);
    EXPECT_EQ(sc.BaseRadius, 3 * One);
    EXPECT_EQ(sc.Rad, 1'000);
}

// A square of side 2 with its points counterclockwise from the lower right, so the first edge is
// the right side and the second the top.
ShapeDefine SquareDefine() {
    ShapeDefine sd;
    sd.SetShapeType(ShapeType::Polygon);
    auto* def = dynamic_cast<ShapePolygonDefine*>(sd.Meta.get());
    def->Points = {V(One, -One), V(One, One), V(-One, One), V(-One, -One)};
    return sd;
}

TEST(ShapePolygonTest, BuildsOnTheSharedDefinitionAndTurnsItsPointsAndEdges) {
    ShapeDefine sd = SquareDefine();
    auto* def = dynamic_cast<ShapePolygonDefine*>(sd.Meta.get());
    ShapePolygon p;
    p.InitShape(sd);
    // The polygon refers to the record inside sd instead of copying it, so the radius and edges
    // that InitShape works out become visible through def, and sd has to outlive the polygon.
    ASSERT_EQ(p.Def, def);
    EXPECT_EQ(def->Radius, 1'414'000);
    ASSERT_EQ(def->Edges.size(), 4u);
    EXPECT_EQ(def->Edges[0].Normal, Vector2d::Right);
    // ProjMin and ProjMax are the span of the points along the edge's normal, here from x = -1 to
    // x = 1.
    EXPECT_EQ(def->Edges[0].ProjMin, -One);
    EXPECT_EQ(def->Edges[0].ProjMax, One);
    EXPECT_EQ(def->Edges[1].Normal, Vector2d::Up);
    EXPECT_EQ(p.Points.size(), 4u);
    EXPECT_EQ(p.Edges.size(), 4u);

    p.UpdateTransform(V(10 * One, 0), 2 * One, 0);
    // Points are scaled and turned but stay relative to the position: (1, -1) at scale 2 is (2,
    // -2), even though the polygon stands at x = 10. The box does include the position, and is
    // built from the bound of 2.828, not from the tighter reach of 2.
    EXPECT_EQ(p.Points[0], V(2 * One, -2 * One));
    EXPECT_EQ(p.Edges[0].ProjMax, 2 * One);
    EXPECT_EQ(p.BoundRaidus(), 2'828'000);
    EXPECT_EQ(p.Aabb, AABB2d(V(10 * One - 2'828'000, -2'828'000), V(10 * One + 2'828'000, 2'828'000)));

    p.UpdateTransform(V(0, 0), One, FixedMath::PiOver2);
    EXPECT_NEAR(p.Edges[0].Normal.x, 0, 1'000);
    EXPECT_NEAR(p.Edges[0].Normal.y, One, 1'000) << "the edge normals turn with the polygon";

    ShapePolygon copy;
    copy.DuplicateShape(p);
    EXPECT_EQ(copy.Def, def);
    EXPECT_EQ(copy.Points.size(), 4u) << "a copy gets arrays of the definition's length";
    EXPECT_EQ(copy.Edges.size(), 4u);
    // DuplicateShape sizes the arrays, and this placement fills them from the shared definition.
    copy.UpdateTransform(V(0, 0), One, 0);
    EXPECT_EQ(copy.Points[1], V(One, One));
}

// A radius of -1 means not computed yet. The first ShapeRadius call fills both the radius and the
// edges, so points must be complete by then: the later (-5, 0) would raise the radius to 5 but
// leaves it at 1.414, and the edges stay at three.
TEST(ShapePolygonTest, RadiusIsComputedOnceWhileNegative) {
    ShapePolygonDefine def;
    def.Points = {V(One, -One), V(One, One), V(-One, One)};
    EXPECT_EQ(def.Radius, -1);
    EXPECT_EQ(def.ShapeRadius(), 1'414'000);
    def.Points.push_back(V(-5 * One, 0));
    EXPECT_EQ(def.ShapeRadius(), 1'414'000) << "a second call does not recompute";
    EXPECT_EQ(def.ShapeWidth(), 2'828'000);
    EXPECT_EQ(def.Edges.size(), 3u);

    ShapePolygonDefine empty;
    // Without points the radius becomes 0, which is no longer the negative mark.
    EXPECT_EQ(empty.ShapeRadius(), 0);
    EXPECT_TRUE(empty.Edges.empty());
}

// A definition of another kind leaves Def null. Placement must cope with that and shrinks the box
// to the position.
TEST(ShapePolygonTest, WithoutADefinitionOnlyTheBaseBox) {
    ShapeDefine sd;
    sd.SetShapeType(ShapeType::Circle);
    ShapePolygon p;
    p.InitShape(sd);
    EXPECT_EQ(p.Def, nullptr);
    p.UpdateTransform(V(One, 2 * One), 3 * One, 0);
    EXPECT_EQ(p.BoundRaidus(), 0);
    EXPECT_EQ(p.Aabb, AABB2d(V(One, 2 * One), V(One, 2 * One)));
    EXPECT_TRUE(p.Points.empty());
}

TEST(ShapePolygonTest, EdgesShorterThanPointsAreBoundedByTheirCount) {
    // A definition read from a file may carry fewer edges than points and a radius already set.
    ShapeDefine sd = SquareDefine();
    auto* def = dynamic_cast<ShapePolygonDefine*>(sd.Meta.get());
    // A radius that is not negative keeps InitShape from rebuilding the edges, so the single edge
    // stays. Placement then has to loop over points and edges by their own counts: running to four
    // in both would read past the end of Edges.
    def->Radius = One;
    def->Edges = {PolygonEdgeInfo{Vector2d::Right, -One, One}};
    ShapePolygon p;
    p.InitShape(sd);
    p.UpdateTransform(V(0, 0), 2 * One, 0);
    ASSERT_EQ(p.Edges.size(), 1u);
    EXPECT_EQ(p.Edges[0].ProjMax, 2 * One);
    EXPECT_EQ(p.Points[3], V(-2 * One, -2 * One));
}

// Each SetShapeType call puts another kind's record into Meta, so the pointer has to be fetched
// again after it.
TEST(ShapeInitTest, ShapesReadTheirKindsRecord) {
    ShapeDefine sd;
    sd.SetShapeType(ShapeType::Rect);
    dynamic_cast<ShapeRectDefine*>(sd.Meta.get())->Size = V(3 * One, 2 * One + 1);
    ShapeRect r;
    r.InitShape(sd);
    EXPECT_EQ(r.BaseHalfSize, V(1'500'000, One)) << "halved toward zero";

    sd.SetShapeType(ShapeType::Arc);
    auto* arc = dynamic_cast<ShapeArcDefine*>(sd.Meta.get());
    arc->Rad = FixedMath::PiOver2;
    arc->HalfExt = 1'000;
    ShapeArc a;
    a.InitShape(sd);
    EXPECT_EQ(a.Rad, FixedMath::PiOver2);
    EXPECT_EQ(a.BaseHalfExt, 1'000);
    // The arc stores the cosine and sine of half the opening, here of 45 degrees.
    EXPECT_EQ(a.CosHalfRad, FixedMath::FixCos(FixedMath::PiOver2 / 2));
    EXPECT_EQ(a.SinHalfRad, FixedMath::FixSin(FixedMath::PiOver2 / 2));

    sd.SetShapeType(ShapeType::Annulus);
    ShapeAnnulus an;
    an.InitShape(sd);
    EXPECT_EQ(an.BaseRadius, FixedMath::Half);
    EXPECT_EQ(an.BaseHalfExt, 50'000);

    sd.SetShapeType(ShapeType::Sector);
    ShapeSector s;
    s.InitShape(sd);
    EXPECT_EQ(s.Rad, FixedMath::Pi);
    // The default radius of 0.5 at scale 2 gives 1.0. The default opening of half a turn puts the
    // edge ends straight down (P1) and straight up (P2).
    s.UpdateTransform(V(0, 0), 2 * One, 0);
    EXPECT_EQ(s.Radius, One);
    EXPECT_NEAR(s.P1.y, -One, 1'000);
    EXPECT_NEAR(s.P2.y, One, 1'000);
}

}  // namespace
}  // namespace wendle
