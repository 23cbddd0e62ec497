// Shape-pair tests: the dispatch table with swapped pairs, the pairs that never touch, each
// pair test's offset and contact point on raw values, and the query-circle tests.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/math/FixedMath.h"
#include "foundation/math/MathPrinters.h"
#include "physics/grid/CollisionTester.h"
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

// Places pairs of shapes at known spots and compares what the tester reports with raw values
// worked out by hand. The small builders set a shape's base values and place it at scale 1, and
// Check sends the pair through GetCollisionOffset, which picks the pair test by the two kinds and
// flips the offset for a swapped order. The offset is the move that takes the first shape out of
// the second, or the query circle out of the shape for TestCollision. The table of pair tests is
// shared by the whole process, so a test that changes it has to put it back.
constexpr int64_t One = FixedMath::One;
using Output = CollisionTester::CollisionOutput;

Vector2d V(int64_t x, int64_t y) { return {x, y}; }

std::unique_ptr<ShapeCircle> Circle(Vector2d at, int64_t radius, bool onlyCenter = false) {
    auto c = std::make_unique<ShapeCircle>();
    c->BaseRadius = radius;
    c->OnlyTestCenter = onlyCenter;
    c->UpdateTransform(at, One, 0);
    return c;
}
std::unique_ptr<ShapeRect> Rect(Vector2d at, Vector2d half, int64_t angle = 0) {
    auto r = std::make_unique<ShapeRect>();
    r->BaseHalfSize = half;
    r->UpdateTransform(at, One, angle);
    return r;
}
std::unique_ptr<ShapeAnnulus> Ring(Vector2d at, int64_t radius, int64_t halfExt) {
    auto a = std::make_unique<ShapeAnnulus>();
    a->BaseRadius = radius;
    a->BaseHalfExt = halfExt;
    a->UpdateTransform(at, One, 0);
    return a;
}
std::unique_ptr<ShapePoint> Point(Vector2d at, bool onlyCenter = false) {
    auto p = std::make_unique<ShapePoint>();
    p->OnlyTestCenter = onlyCenter;
    p->UpdateTransform(at, One, 0);
    return p;
}
std::unique_ptr<ShapeSector> Sector(Vector2d at, int64_t radius, int64_t rad) {
    auto s = std::make_unique<ShapeSector>();
    s->BaseRadius = radius;
    s->Rad = rad;
    s->UpdateTransform(at, One, 0);
    return s;
}
// CosHalfRad and SinHalfRad are filled by hand because InitShape, which works them out from a
// definition, is not called here. They belong to half of rad and must change with it.
std::unique_ptr<ShapeArc> Arc(Vector2d at, int64_t radius, int64_t halfExt, int64_t rad) {
    auto a = std::make_unique<ShapeArc>();
    a->BaseRadius = radius;
    a->BaseHalfExt = halfExt;
    a->Rad = rad;
    a->CosHalfRad = FixedMath::FixCos(rad / 2);
    a->SinHalfRad = FixedMath::FixSin(rad / 2);
    a->UpdateTransform(at, One, 0);
    return a;
}

// Keeps the definition next to the polygon, which goes on using the record inside it. sd is
// declared first, so it is built before the polygon and destroyed after it.
struct PolygonFixture {
    ShapeDefine sd;
    ShapePolygon polygon;
    explicit PolygonFixture(Vector2d at) {
        sd.SetShapeType(ShapeType::Polygon);
        dynamic_cast<ShapePolygonDefine*>(sd.Meta.get())->Points = {V(One, -One), V(One, One), V(-One, One),
                                                                    V(-One, -One)};
        polygon.InitShape(sd);
        polygon.UpdateTransform(at, One, 0);
    }
};

// offset and pos are compared only when hit is true, so a missing case leaves them empty.
struct Expect {
    bool hit;
    Vector2d offset;
    Vector2d pos;
};

void Check(const char* name, const CollisionShape& s1, const CollisionShape& s2, const Expect& e) {
    Output out;
    // The planted position makes it visible when a test reports a hit without setting a contact
    // point.
    out.CollisionPos = V(-7, -7);  // what a test leaves alone stays
    EXPECT_EQ(CollisionTester::GetCollisionOffset(s1, s2, out), e.hit) << name;
    if (e.hit) {
        EXPECT_EQ(out.CollisionOffset, e.offset) << name;
        EXPECT_EQ(out.CollisionPos, e.pos) << name;
    }
}

TEST(CollisionTesterTest, CircleCircle) {
    // Lengths come in steps of 1'000 raw units, so the distance 1'999'999 is taken as 1'999'000
    // and an overlap of a single unit gives a push of 1'000. With equal centres there is no
    // direction to use, and the push is the sum of radii along +x: 1.0 + 0.5 = 1.5.
    Check("apart by the sum of radii", *Circle(V(0, 0), One), *Circle(V(2 * One, 0), One), {false, {}, {}});
    Check("overlap by one raw unit", *Circle(V(0, 0), One), *Circle(V(1'999'999, 0), One),
          {true, V(-1'000, 0), V(999'999, 0)});
    Check("same centre", *Circle(V(3 * One, 4 * One), One), *Circle(V(3 * One, 4 * One), 500'000),
          {true, V(1'500'000, 0), V(3 * One, 4 * One)});
    // The flag on the first circle makes this pair miss, although its centre lies 0.5 inside the
    // second.
    Check("first tests its centre only", *Circle(V(0, 0), One, true), *Circle(V(500'000, 0), One), {false, {}, {}});
}

// Swapping the pair flips the offset but keeps the contact point. Face on, the push is what the
// circle reaches past the side: 0.5 - 0.2 = 0.3. At the corner the push runs along x alone: with
// the corner 0.2 below the centre, the circle is sqrt(0.25 - 0.04) = 0.458 wide to one side, the
// corner is 0.3 away, and 0.158 is left. Clearing it along y would take 0.2.
TEST(CollisionTesterTest, SwappedPairsNegateTheOffset) {
    const auto rect = Rect(V(0, 0), V(One, One));
    const auto circle = Circle(V(1'200'000, 300'000), 500'000);
    Check("rectangle-circle", *rect, *circle, {true, V(-300'000, 0), V(700'000, 300'000)});
    Check("circle-rectangle", *circle, *rect, {true, V(300'000, 0), V(700'000, 300'000)});

    const auto point = Point(V(800'000, 100'000));
    // The point is 0.2 from the right side, its nearest, and it is the contact point itself.
    Check("rectangle-point", *rect, *point, {true, V(-200'000, 0), V(800'000, 100'000)});
    Check("point-rectangle", *point, *rect, {true, V(200'000, 0), V(800'000, 100'000)});
    Check("a point on the outline", *rect, *Point(V(One, 0)), {false, {}, {}});
    Check("a point on the outline, swapped", *Point(V(0, -One)), *rect, {false, {}, {}});

    // A corner: the circle centre beyond both pairs of sides.
    Check("rectangle-circle at a corner", *rect, *Circle(V(1'300'000, 1'200'000), 500'000),
          {true, V(-158'000, 0), V(One, One)});
}

// Several of these pairs plainly overlap, such as the two squares half a unit apart, so the false
// answers come from the kinds and not from the placement. The array only borrows its pointers; the
// shapes above it own the objects.
TEST(CollisionTesterTest, PairsWithoutATestNeverTouch) {
    PolygonFixture p1(V(0, 0));
    PolygonFixture p2(V(500'000, 0));
    const auto rect = Rect(V(0, 0), V(One, One));
    const auto s1 = Sector(V(0, 0), One, FixedMath::Pi);
    const auto s2 = Sector(V(100'000, 0), One, FixedMath::Pi);
    const auto ring = Ring(V(0, 0), One, 50'000);
    const auto point = Point(V(0, 0));
    const auto arc = Arc(V(0, 0), One, 100'000, FixedMath::Pi);
    const CollisionShape* pairs[][2] = {
        {rect.get(), &p1.polygon}, {&p1.polygon, rect.get()}, {s1.get(), s2.get()},    {&p1.polygon, &p2.polygon},
        {rect.get(), s1.get()},    {ring.get(), point.get()}, {arc.get(), arc.get()},  {point.get(), point.get()},
        {ring.get(), arc.get()},   {s1.get(), ring.get()},    {&p1.polygon, s1.get()}, {point.get(), arc.get()},
    };
    for (const auto& pair : pairs) {
        Output out;
        EXPECT_FALSE(CollisionTester::GetCollisionOffset(*pair[0], *pair[1], out))
            << static_cast<int>(pair[0]->GetShapeType()) << "-" << static_cast<int>(pair[1]->GetShapeType());
    }
}

TEST(CollisionTesterTest, CircleAndAnnulus) {
    const auto ring = Ring(V(0, 0), One, 50'000);  // outer 1.05, inner 0.95
    Check("inside the hole", *Circle(V(500'000, 0), 200'000), *ring, {false, {}, {}});
    Check("touching the inner rim", *Circle(V(800'000, 0), 200'000), *ring, {true, V(-50'000, 0), V(1'050'000, 0)});
    Check("the same, swapped", *ring, *Circle(V(800'000, 0), 200'000), {true, V(50'000, 0), V(1'050'000, 0)});
    // The contact point divides the line between the centres by the radii: 1.2 * 1.05 / 1.25 =
    // 1.008.
    Check("against the outer rim", *Circle(V(1'200'000, 0), 200'000), *ring, {true, V(50'000, 0), V(1'008'000, 0)});
    Check("beyond", *Circle(V(1'250'000, 0), 200'000), *ring, {false, {}, {}});
    // A radius of 1.0 does not fit the hole of 0.95, and equal centres give no direction, so the
    // push is the full 1.0 + 1.05 along +x.
    Check("too big for the hole, same centre", *Circle(V(0, 0), One), *ring, {true, V(2'050'000, 0), V(0, 0)});
}

TEST(CollisionTesterTest, AnnulusAndAnnulus) {
    const auto big = Ring(V(0, 0), 2 * One, 50'000);  // outer 2.05, inner 1.95
    Check("inside the hole", *Ring(V(500'000, 0), 500'000, 50'000), *big, {false, {}, {}});
    Check("touching the hole's rim", *Ring(V(1'500'000, 0), 500'000, 50'000), *big,
          {true, V(-100'000, 0), V(1'182'693, 0)});
    Check("the big one around the small one", *big, *Ring(V(1'500'000, 0), 500'000, 50'000),
          {true, V(100'000, 0), V(1'182'691, 0)});
    Check("side by side", *Ring(V(0, 0), 500'000, 50'000), *Ring(V(One, 0), 500'000, 50'000),
          {true, V(-100'000, 0), V(500'000, 0)});
}

// Against the hole the rectangle counts as a circle around its corners, of radius 0.424: 1.7 +
// 0.424 - 1.95 = 0.174. Against the outer rim its near side counts: 2.05 - (2.2 - 0.3) = 0.15. The
// contact point uses the 0.424 in both cases, as in 1.7 * 2.05 / 2.474 = 1.40865.
TEST(CollisionTesterTest, RectangleAndAnnulus) {
    const auto ring = Ring(V(0, 0), 2 * One, 50'000);
    Check("inside the hole", *Rect(V(0, 0), V(300'000, 300'000)), *ring, {false, {}, {}});
    Check("against the hole's rim", *Rect(V(1'700'000, 0), V(300'000, 300'000)), *ring,
          {true, V(-174'000, 0), V(1'408'650, 0)});
    Check("across the band", *Rect(V(2'200'000, 0), V(300'000, 300'000)), *ring,
          {true, V(150'000, 0), V(1'822'959, 0)});
    Check("outside", *Rect(V(3 * One, 0), V(300'000, 300'000)), *ring, {false, {}, {}});
}

// The push follows the axis with the least overlap. At 1.5 the squares overlap by 0.5 along x and
// by 2 along y, so x wins.
TEST(CollisionTesterTest, RectangleAndRectangle) {
    const auto a = Rect(V(0, 0), V(One, One));
    Check("overlap along x", *a, *Rect(V(1'500'000, 0), V(One, One)), {true, V(-500'000, 0), V(500'000, One)});
    // The contact point is the other rectangle's corner that reaches into the axis owner,
    // whichever side of it the other lies on.
    Check("overlap along y, below", *a, *Rect(V(0, -1'800'000), V(One, One)), {true, V(0, 200'000), V(One, -800'000)});
    Check("overlap along x, left", *a, *Rect(V(-1'500'000, 0), V(One, One)), {true, V(500'000, 0), V(-500'000, One)});
    // Turned by a quarter turn, b's axes come first in the overlap order only when a's give no
    // smaller overlap; a diamond b overlaps least along its own axis, reaching a's corner.
    Check("a's corner into a diamond", *a, *Rect(V(2'300'000, 2'300'000), V(2 * One, 2 * One), 785'398),
          {true, V(-114'294, -114'311), V(One, One)});
    // Centres 2 apart with half sizes of 1 and 1 leave no overlap, and zero counts as apart. The
    // turned square reaches 1.414 along x, so at 3 it is clear of 1 + 1.414 = 2.414.
    Check("sharing an edge", *a, *Rect(V(2 * One, 0), V(One, One)), {false, {}, {}});
    Check("beside a turned rectangle", *a, *Rect(V(3 * One, 3 * One), V(One, One), 785'398), {false, {}, {}});
}

// The point is the contact, and the push is what is left of the radius: 1.0 - 0.5 = 0.5.
TEST(CollisionTesterTest, CircleAndPoint) {
    const auto circle = Circle(V(0, 0), One);
    Check("inside", *circle, *Point(V(500'000, 0)), {true, V(-500'000, 0), V(500'000, 0)});
    Check("swapped", *Point(V(500'000, 0)), *circle, {true, V(500'000, 0), V(500'000, 0)});
    Check("the point tests its centre only", *circle, *Point(V(500'000, 0), true), {false, {}, {}});
    // With the point on the centre the push is the whole radius along +x and no contact point is
    // written. A caller reading CollisionPos then gets whatever was in the output before.
    Check("coincident: the contact point is left", *circle, *Point(V(0, 0)), {true, V(One, 0), V(-7, -7)});
}

// The circle reaches x = 0.7, which is 0.3 past the edge at 1.0. The contact point lies halfway
// between the two, at 0.85.
TEST(CollisionTesterTest, CircleAndPolygon) {
    PolygonFixture square(V(0, 0));
    Check("beside the right edge", *Circle(V(1'200'000, 0), 500'000), square.polygon,
          {true, V(300'000, 0), V(850'000, 0)});
    Check("swapped", square.polygon, *Circle(V(1'200'000, 0), 500'000), {true, V(-300'000, 0), V(850'000, 0)});
    Check("clear of the edge", *Circle(V(2 * One, 0), 500'000), square.polygon, {false, {}, {}});
}

// A hit comes with a zero offset, so moving the circle by it does not part the two; callers get
// contact and position alone. On the curved part the position is the middle of the two centres.
TEST(CollisionTesterTest, CircleAndSectorNeverPush) {
    const auto sector = Sector(V(0, 0), One, FixedMath::PiOver2);
    Check("on the curved part inside the wedge", *Circle(V(1'100'000, 0), 200'000), *sector,
          {true, V(0, 0), V(550'000, 0)});
    Output out;
    const auto cutting = Circle(V(500'000, -700'000), 300'000);
    ASSERT_TRUE(CollisionTester::GetCollisionOffset(*cutting, *sector, out)) << "cutting the lower edge";
    EXPECT_EQ(out.CollisionOffset, V(0, 0));
    // For an edge it is the mean of both centres and the edge's end. The test repeats the sum
    // because P1 comes from the fixed-point sine and cosine.
    EXPECT_EQ(out.CollisionPos, (cutting->Pos + sector->Pos + sector->P1) / 3);
    Check("behind the apex", *Circle(V(-500'000, 0), 200'000), *sector, {false, {}, {}});
    Check("beyond the radius", *Circle(V(1'300'000, 0), 200'000), *sector, {false, {}, {}});
}

// The push leads outwards even from inside: the clear distance is 1.1 + 0.2 = 1.3, so a circle at
// 0.8 moves 0.5 through the band, and one at 1.25 moves 0.05. The contact point is on the rim
// facing the circle, 0.9 from inside and 1.1 from outside.
TEST(CollisionTesterTest, CircleAndArc) {
    const auto arc = Arc(V(0, 0), One, 100'000, FixedMath::PiOver2);
    Check("on the band", *Circle(V(1'250'000, 0), 200'000), *arc, {true, V(50'000, 0), V(1'100'000, 0)});
    Check("inside the band's radius", *Circle(V(800'000, 0), 200'000), *arc, {true, V(500'000, 0), V(900'000, 0)});
    Check("behind, outside the opening", *Circle(V(-1'250'000, 0), 200'000), *arc, {false, {}, {}});
    Check("beyond the band", *Circle(V(2 * One, 0), 200'000), *arc, {false, {}, {}});
    Check("well inside", *Circle(V(100'000, 0), 200'000), *arc, {false, {}, {}});
}

TEST(CollisionTesterTest, RectangleAndArcNeedACornerNearTheRimInTheOpening) {
    // The centre lies outside the opening and every corner inside the radius; one corner lies
    // inside the opening, 0.019 within the rim.
    const auto rect = Rect(V(1'200'000, 1'300'000), V(250'000, 50'000));
    Output out;
    // The corner (1.45, 1.35) is 1.981 from the centre and about 43 degrees off the facing
    // direction, inside the opening of 45 to each side.
    EXPECT_TRUE(CollisionTester::GetCollisionOffset(*rect, *Arc(V(0, 0), 2 * One, 100'000, FixedMath::PiOver2), out))
        << "within HalfExt of the rim";
    EXPECT_EQ(out.CollisionPos, V(1'450'000, 1'350'000)) << "the corner in the band";
    // Only the direction of the push is checked, not its length.
    EXPECT_LT(out.CollisionOffset.x, 0) << "towards the arc's centre";
    EXPECT_LT(out.CollisionOffset.y, 0);
    // A half width of 0.01 starts the band at 1.99, beyond the corner at 1.981.
    EXPECT_FALSE(CollisionTester::GetCollisionOffset(*rect, *Arc(V(0, 0), 2 * One, 10'000, FixedMath::PiOver2), out))
        << "a narrower band misses the corner";
    // The corner closest to the opening, (0.6, 0.9), stands at about 56 degrees.
    EXPECT_FALSE(CollisionTester::GetCollisionOffset(*Rect(V(300'000, 1'200'000), V(300'000, 300'000)),
                                                     *Arc(V(0, 0), 2 * One, 100'000, FixedMath::PiOver2), out))
        << "no corner in the opening";
}

// TestCollision takes the query circle as a bare centre and radius, so nothing has to be built for
// it.
TEST(CollisionTesterTest, QueryCircles) {
    Output out;
    ASSERT_TRUE(CollisionTester::TestCollision(V(1'500'000, 0), One, *Circle(V(0, 0), One), out));
    EXPECT_EQ(out.CollisionOffset, V(500'000, 0)) << "the query circle moves away";
    // With radius 0 for the shape, the sum of 1.0 falls short of the distance 1.5.
    EXPECT_FALSE(CollisionTester::TestCollision(V(1'500'000, 0), One, *Circle(V(0, 0), One, true), out))
        << "a centre-only shape takes radius 0";
    ASSERT_TRUE(CollisionTester::TestCollision(V(0, 0), One, *Circle(V(0, 0), One), out));
    EXPECT_EQ(out.CollisionOffset, V(2 * One, 0));

    ASSERT_TRUE(CollisionTester::TestCollision(V(1'200'000, 0), 500'000, *Rect(V(0, 0), V(One, One)), out));
    EXPECT_EQ(out.CollisionOffset, V(300'000, 0));
    ASSERT_TRUE(CollisionTester::TestCollision(V(0, -1'200'000), 500'000, *Rect(V(0, 0), V(One, One)), out));
    EXPECT_EQ(out.CollisionOffset, V(0, -300'000));
    // The corner is 0.4 away on each axis, 0.566 in a straight line, more than the radius of 0.5.
    EXPECT_FALSE(CollisionTester::TestCollision(V(1'400'000, 1'400'000), 500'000, *Rect(V(0, 0), V(One, One)), out));

    const auto ring = Ring(V(0, 0), One, 50'000);
    // The output is cleared so that values from the earlier queries cannot pass for this one's.
    out = {};
    ASSERT_TRUE(CollisionTester::TestCollision(V(800'000, 0), 200'000, *ring, out));
    EXPECT_EQ(out.CollisionOffset, V(-50'000, 0));
    EXPECT_EQ(out.CollisionPos, V(1'050'000, 0));
    ASSERT_TRUE(CollisionTester::TestCollision(V(1'200'000, 0), 200'000, *ring, out));
    EXPECT_EQ(out.CollisionOffset, V(50'000, 0));
    EXPECT_EQ(out.CollisionPos, V(1'008'000, 0)) << "between the query and the ring by their radii";

    // Both shapes sit on the query's own centre, so distance cannot be the reason for the miss.
    EXPECT_FALSE(CollisionTester::TestCollision(V(0, 0), One, *Point(V(0, 0)), out)) << "only three kinds answer";
    EXPECT_FALSE(CollisionTester::TestCollision(V(0, 0), One, *Sector(V(0, 0), One, FixedMath::Pi), out));
}

// Stands in for a pair test. The two parts of the offset differ and are not zero, so a flipped
// sign shows in both.
bool AlwaysTouch(const CollisionShape&, const CollisionShape&, Output& out) {
    out.CollisionOffset = V(1, 2);
    return true;
}

TEST(CollisionTesterTest, TheTableCanBeFilledSymmetrically) {
    const auto point = Point(V(0, 0));
    const auto sector = Sector(V(0, 0), One, FixedMath::Pi);
    // One call serves both orders. The answer arrives unchanged with the sector first and negated
    // with the point first.
    CollisionTester::SetTestCollisionDelg(ShapeType::Point, ShapeType::Sector, &AlwaysTouch);
    Output out;
    ASSERT_TRUE(CollisionTester::GetCollisionOffset(*sector, *point, out));
    EXPECT_EQ(out.CollisionOffset, V(1, 2));
    ASSERT_TRUE(CollisionTester::GetCollisionOffset(*point, *sector, out));
    EXPECT_EQ(out.CollisionOffset, V(-1, -2));
    // Clears the entry again; otherwise point and sector would go on touching for later tests in
    // the same process.
    CollisionTester::SetTestCollisionDelg(ShapeType::Point, ShapeType::Sector, nullptr);
    EXPECT_FALSE(CollisionTester::GetCollisionOffset(*point, *sector, out));
    // Count is the end mark of the kinds and not a kind itself, so using it as an index would
    // leave the table's range.
    CollisionTester::SetTestCollisionDelg(ShapeType::Count, ShapeType::Sector, &AlwaysTouch);  // ignored
    EXPECT_EQ(CollisionTester::TestCollisionDelg()[4][4], nullptr);
}

}  // namespace
}  // namespace wendle
