// EdgeShape: segment geometry and ray tests, and circles and boxes resting on an edge ground.
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/rigid/collision/EdgeShape.h"
#include "physics/rigid/RigidScene.h"

namespace wendle::FixPhy::test {
namespace {

// Checks a line segment shape first on its own, through direct geometry, mass and ray calls, then
// as the ground of a stepped world. The helper builds that ground from a default body and one edge
// along y = 0 from x = -10 to 10. An edge adds no mass, so taking the mass from the shapes leaves
// the body static, which the resting test checks before it drops anything.
Body* AddEdgeGround(World& world) {
    Body* ground = world.CreateBody(BodyDef{});
    EdgeDef edge;
    edge.Vertex1 = Vector2d(-10 * kOne, 0);
    edge.Vertex2 = Vector2d(10 * kOne, 0);
    ground->CreateFixture(edge);
    ground->SetMassFromShapes();
    return ground;
}

TEST(EdgeShapeTest, GeometryMassAndRays) {
    const EdgeShape edge(Vector2d(0, 0), Vector2d(4 * kOne, 0));
    EXPECT_EQ(edge.GetLength(), 4 * kOne);
    EXPECT_EQ(edge.GetDirectionVector(), Vector2d(kOne, 0));
    // The normal is the direction turned clockwise, (x, y) to (y, -x), so an edge running right
    // has its normal pointing down.
    EXPECT_EQ(edge.GetNormalVector(), Vector2d(0, -kOne));
    MassData md;
    edge.ComputeMass(md, kOne);
    EXPECT_EQ(md.Mass, 0);
    // The point lies exactly on the segment; an edge has no inside, so even that is no hit.
    EXPECT_FALSE(edge.TestPoint(XForm2d::Identity(), Vector2d(kOne, 0)));
    AABB box;
    edge.ComputeAABB(box, XForm2d::Identity());
    EXPECT_EQ(box.LowerBound, Vector2d(-Settings::PolygonRadius, -Settings::PolygonRadius));

    int64_t lambda = 0;
    Vector2d normal;
    // From above and from below: both sides stop a ray.
    ASSERT_TRUE(edge.TestSegment(XForm2d::Identity(), lambda, normal,
                                 Segment{Vector2d(kOne, 2 * kOne), Vector2d(kOne, -2 * kOne)}, kOne));
    // Lambda is a fraction of the ray, not a distance: 2 of its 4 units lie above the edge. The
    // normal faces the ray's start, whatever GetNormalVector says.
    EXPECT_EQ(lambda, kOne / 2);
    EXPECT_EQ(normal, Vector2d(0, kOne));
    ASSERT_TRUE(edge.TestSegment(XForm2d::Identity(), lambda, normal,
                                 Segment{Vector2d(kOne, -kOne), Vector2d(kOne, 3 * kOne)}, kOne));
    EXPECT_EQ(lambda, 250'000);
    EXPECT_EQ(normal, Vector2d(0, -kOne));
    // Past the end, or parallel: no hit.
    EXPECT_FALSE(edge.TestSegment(XForm2d::Identity(), lambda, normal,
                                  Segment{Vector2d(5 * kOne, 1), Vector2d(5 * kOne, -kOne)}, kOne));
    EXPECT_FALSE(edge.TestSegment(XForm2d::Identity(), lambda, normal,
                                  Segment{Vector2d(-kOne, kOne), Vector2d(9 * kOne, kOne)}, kOne));
}

TEST(EdgeShapeTest, CircleAndBoxRestOnAnEdge) {
    auto world = MakeWorld();
    Body* ground = AddEdgeGround(*world);
    EXPECT_TRUE(ground->IsStatic());
    Body* ball = AddCircle(*world, -2 * kOne, 2 * kOne, kOne / 2);
    Body* box = AddBox(*world, 2 * kOne, 2 * kOne, kOne / 2, kOne / 2);
    for (int i = 0; i < 180; ++i) {
        world->Step(kDt, 10, 10);
    }
    const int64_t skin = Settings::PolygonRadius;
    // The ball rests one skin above the edge and the box two, since a polygon brings its own skin
    // and a circle has none.
    EXPECT_NEAR(ball->GetPosition().y, kOne / 2 + skin, 2 * Settings::LinearSlop);
    EXPECT_NEAR(box->GetPosition().y, kOne / 2 + 2 * skin, 2 * Settings::LinearSlop);
    EXPECT_LE(FixedMath::Abs(box->GetAngle()), Settings::AngularSlop);
    EXPECT_EQ(world->GetContactCount(), 2);
}

}  // namespace
}  // namespace wendle::FixPhy::test
