// Collision: manifolds of circles and polygons, point states, GJK distance and time of impact.
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/rigid/collision/CircleShape.h"
#include "physics/rigid/collision/Collision.h"
#include "physics/rigid/collision/PolygonShape.h"
#include "physics/rigid/collision/WorldManifold.h"

namespace wendle::FixPhy {
namespace {

// Checks narrow-phase collision in fixed point, where kOne is one unit. Shapes are placed with
// plain transforms and passed to the Collision functions, and the results are compared with values
// worked out by hand. A Manifold carries no world-space answer here, so the contact tests pass it
// through WorldManifold with the same transforms and the shape radii before checking normals and
// points. The distance and sweep tests read their outputs directly.
constexpr int64_t kOne = FixedMath::One;

XForm2d At(int64_t x, int64_t y, int64_t angle = 0) { return XForm2d(Vector2d(x, y), Mat2d(angle)); }

TEST(CollisionTest, CirclesTouchUpToTheSumOfTheirRadii) {
    const CircleShape a(Vector2d::Zero, kOne / 2);
    const CircleShape b(Vector2d::Zero, kOne / 2);
    Manifold m;
    Collision::CollideCircles(m, a, At(0, 0), b, At(kOne, 0));
    EXPECT_EQ(m.PointCount, 1);
    EXPECT_EQ(m.Type, ManifoldType::Circles);
    // The first case, at exactly the sum of the radii, still counts as touching; 1'000 further
    // does not. The same manifold is passed again, so the call has to clear the old point.
    Collision::CollideCircles(m, a, At(0, 0), b, At(kOne + 1'000, 0));
    EXPECT_EQ(m.PointCount, 0);

    Collision::CollideCircles(m, a, At(0, 0), b, At(0, 900'000));
    WorldManifold wm;
    wm.Initialize(m, At(0, 0), kOne / 2, At(0, 900'000), kOne / 2);
    EXPECT_EQ(wm.Normal, Vector2d(0, kOne));
    // A's surface is at 500'000 and B's at 900'000 - 500'000 = 400'000, so the midpoint is
    // 450'000.
    EXPECT_EQ(wm.Points[0], Vector2d(0, 450'000));  // midway between the two surfaces
}

TEST(CollisionTest, PolygonAndCircleByRegion) {
    PolygonShape box;
    box.SetAsBox(kOne, kOne);
    const CircleShape circle(Vector2d::Zero, kOne / 2);
    // Centre distance at which face contact ends: the box's half height, the circle's radius and
    // the polygon's skin.
    const int64_t reach = kOne + kOne / 2 + Settings::PolygonRadius;
    struct Case {
        const char* name;
        Vector2d centre;
        int32_t points;
        Vector2d normal;  // world normal from the box to the circle
    };
    // Corner cases measure from (1, 1): at 1'300'000 the offset is about 424'000, inside the
    // circle's radius of 500'000, while at 1'400'000 it is about 566'000. For the inside case the
    // right face is 800'000 away and the top 900'000, so the normal points along x.
    const Case cases[] = {
        {"face", Vector2d(0, reach - 1'000), 1, Vector2d(0, kOne)},
        {"past the face", Vector2d(0, reach + 1'000), 0, {}},
        {"corner", Vector2d(1'300'000, 1'300'000), 1, Vector2d(707'106, 707'106)},
        {"past the corner", Vector2d(1'400'000, 1'400'000), 0, {}},
        {"inside", Vector2d(200'000, 100'000), 1, Vector2d(kOne, 0)},
    };
    for (const Case& c : cases) {
        Manifold m;
        Collision::CollidePolygonAndCircle(m, box, At(0, 0), circle, At(c.centre.x, c.centre.y));
        ASSERT_EQ(m.PointCount, c.points) << c.name;
        if (c.points == 0) {
            continue;
        }
        WorldManifold wm;
        wm.Initialize(m, At(0, 0), box.GetRadius(), At(c.centre.x, c.centre.y), circle.GetRadius());
        // The diagonal normal is not exact in fixed point, hence the tolerance of 2.
        EXPECT_NEAR(wm.Normal.x, c.normal.x, 2) << c.name;
        EXPECT_NEAR(wm.Normal.y, c.normal.y, 2) << c.name;
    }
}

TEST(CollisionTest, BoxOnBoxGivesTwoPointsWithStableIds) {
    PolygonShape ground;
    ground.SetAsBox(5 * kOne, kOne / 2);
    PolygonShape box;
    box.SetAsBox(kOne / 2, kOne / 2);
    Manifold m;
    Collision::CollidePolygons(m, ground, At(0, 0), box, At(0, kOne - 5'000));
    ASSERT_EQ(m.PointCount, 2);
    WorldManifold wm;
    wm.Initialize(m, At(0, 0), ground.GetRadius(), At(0, kOne - 5'000), box.GetRadius());
    EXPECT_EQ(wm.Normal, Vector2d(0, kOne));
    // The ground's top is at 500'000 and the box's bottom at 495'000; both skins are equal and
    // cancel, leaving 497'500.
    EXPECT_NEAR(wm.Points[0].y, 497'500, 10);
    EXPECT_NEAR(wm.Points[1].y, 497'500, 10);
    // The contact points lie under the box's corners; the absolute value keeps the check
    // independent of which comes first.
    EXPECT_EQ(std::abs(wm.Points[0].x), kOne / 2);
    // The same placement moved a little keeps the point keys, so impulses carry over.
    Manifold moved;
    Collision::CollidePolygons(moved, ground, At(0, 0), box, At(10'000, kOne - 6'000));
    std::array<PointState, 2> s1{};
    std::array<PointState, 2> s2{};
    Collision::GetPointStates(s1, s2, m, moved);
    EXPECT_EQ(s1[0], PointState::PersistState);
    EXPECT_EQ(s1[1], PointState::PersistState);
    EXPECT_EQ(s2[0], PointState::PersistState);
    // Apart: nothing.
    Collision::CollidePolygons(m, ground, At(0, 0), box, At(0, 2 * kOne));
    EXPECT_EQ(m.PointCount, 0);
    // Now the older manifold has the points and the newer has none, so s1 reports removal and s2
    // nothing.
    Collision::GetPointStates(s1, s2, moved, m);
    EXPECT_EQ(s1[0], PointState::RemoveState);
    EXPECT_EQ(s2[0], PointState::NullState);
}

TEST(CollisionTest, DistanceBetweenCoresAndSkins) {
    PolygonShape box;
    box.SetAsBox(kOne, kOne);
    const CircleShape circle(Vector2d::Zero, kOne / 2);
    SimplexCache cache;
    DistanceInput input;
    input.TransformA = At(0, 0);
    input.TransformB = At(4 * kOne, 0);
    DistanceOutput out;
    Collision::Distance(out, cache, input, box, circle);
    // Without radii the circle counts as its centre: 4 units less the box's half width of 1.
    // PointB is therefore that centre.
    EXPECT_EQ(out.Distance, 3 * kOne);
    EXPECT_EQ(out.PointA.x, kOne);
    EXPECT_EQ(out.PointB, Vector2d(4 * kOne, 0));
    input.UseRadii = true;
    // A fresh cache keeps the simplex of the previous query out of this one.
    cache = SimplexCache{};
    Collision::Distance(out, cache, input, box, circle);
    EXPECT_EQ(out.Distance, 3 * kOne - kOne / 2 - Settings::PolygonRadius);
    // Overlapping cores give 0.
    input.TransformB = At(500'000, 200'000);
    cache = SimplexCache{};
    Collision::Distance(out, cache, input, box, circle);
    EXPECT_EQ(out.Distance, 0);
    // Two boxes corner to corner at (3, 3) apart: √8 less the cores' corners.
    PolygonShape other;
    other.SetAsBox(kOne, kOne);
    input.UseRadii = false;
    input.TransformB = At(4 * kOne, 4 * kOne);
    cache = SimplexCache{};
    Collision::Distance(out, cache, input, box, other);
    // The nearest corners are (1, 1) and (3, 3), so the distance is the root of 2² + 2², or
    // 2'828'427.
    EXPECT_NEAR(out.Distance, 2'828'427, 2);
}

TEST(CollisionTest, TimeOfImpactStopsAtTheSkin) {
    PolygonShape wall;
    wall.SetAsBox(kOne / 10, 5 * kOne);
    const CircleShape ball(Vector2d::Zero, kOne / 10);
    TOIInput input;
    input.SweepA.C0 = input.SweepA.C = Vector2d::Zero;  // the wall stands still
    input.SweepB.C0 = Vector2d(-5 * kOne, 0);           // the ball crosses it in one sweep
    input.SweepB.C = Vector2d(5 * kOne, 0);
    input.SweepRadiusA = wall.ComputeSweepRadius(Vector2d::Zero);
    // The circle is centred on its body's origin, so turning sweeps it through nothing.
    input.SweepRadiusB = 0;
    input.Tolerance = Settings::LinearSlop / 4;
    const int64_t t = Collision::TimeOfImpact(input, wall, ball);
    ASSERT_GT(t, 0);
    ASSERT_LT(t, kOne);
    // At t the ball's centre is just outside the wall's face and skins.
    const int64_t x = -5 * kOne + FixedMath::FixMul(t, 10 * kOne);
    // The result is a fraction of the sweep, so t = 480'000 would put the centre at -200'000 and
    // the gap at 100'000. The two bounds below allow a stop at the skins or up to four slops
    // deeper, but not short of them.
    const int64_t gap = -kOne / 10 - x;  // from the centre to the wall's core face
    EXPECT_LE(gap, kOne / 10 + Settings::PolygonRadius);
    EXPECT_GE(gap, kOne / 10 + Settings::PolygonRadius - 4 * Settings::LinearSlop);
    // A ball moving away never meets the wall.
    input.SweepB.C = Vector2d(-9 * kOne, 0);
    // A result of kOne means the whole sweep passes without impact.
    EXPECT_EQ(Collision::TimeOfImpact(input, wall, ball), kOne);
}

}  // namespace
}  // namespace wendle::FixPhy
