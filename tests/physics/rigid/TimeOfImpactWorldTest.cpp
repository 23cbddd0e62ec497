// Continuous collision in the world: a fast bullet and a thin static wall.
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/rigid/RigidScene.h"

namespace wendle::FixPhy::test {
namespace {

// A ball of radius 0.05 flying down at 30 m/s (0.5 per step) at a wall 0.1 thick whose top is
// y = 0.05. Its discrete positions 0.23 and -0.27 both miss the wall.
Body* FireAtThinWall(World& world) {
    AddStaticBox(world, 0, 0, 5 * kOne, kOne / 20);
    Body* bullet = AddCircle(world, 0, 2'230'000, kOne / 20, true);
    bullet->SetLinearVelocity(Vector2d(0, -30 * kOne));
    for (int i = 0; i < 20; ++i) {
        world.Step(kDt, 10, 10);
    }
    return bullet;
}

TEST(TimeOfImpactWorldTest, BulletStopsAtAThinWallWithContinuousPhysics) {
    auto world = MakeWorld(true, Vector2d::Zero);
    world->SetContinuousPhysics(true);
    const Body* bullet = FireAtThinWall(*world);
    EXPECT_GT(bullet->GetPosition().y, kOne / 20);
    EXPECT_LT(bullet->GetPosition().y, kOne / 20 + kOne / 20 + 2 * Settings::PolygonRadius);
    EXPECT_GT(bullet->GetLinearVelocity().y, -kOne / 100);  // the wall took the speed
}

TEST(TimeOfImpactWorldTest, BulletTunnelsWithoutContinuousPhysics) {
    auto world = MakeWorld(true, Vector2d::Zero);
    world->SetContinuousPhysics(false);
    const Body* bullet = FireAtThinWall(*world);
    EXPECT_LT(bullet->GetPosition().y, -5 * kOne);
    EXPECT_EQ(bullet->GetLinearVelocity().y, -30 * kOne);
}

}  // namespace
}  // namespace wendle::FixPhy::test
