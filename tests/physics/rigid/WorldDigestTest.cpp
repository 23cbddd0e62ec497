// The rigid-body world's determinism pin: a world of every shape and joint kind, with a bullet, a
// sensor, sleeping and a body made and one destroyed midway, stepped 1,000 times, gives one golden
// digest of every body's position, angle and velocities, twice in one process. The digest is
// printed, so that the compilers' and levels' builds of `make determinism` can be compared.
#include <cstdint>
#include <cstdio>

#include <gtest/gtest.h>

#include "physics/rigid/joints/DistanceJoint.h"
#include "physics/rigid/joints/GearJoint.h"
#include "physics/rigid/joints/LineJoint.h"
#include "physics/rigid/joints/MouseJoint.h"
#include "physics/rigid/joints/PrismaticJoint.h"
#include "physics/rigid/joints/PulleyJoint.h"
#include "physics/rigid/joints/RevoluteJoint.h"
#include "physics/rigid/RigidScene.h"

namespace wendle::FixPhy::test {
namespace {

constexpr int kSteps = 1000;

// 35 bodies (the world's own ground, a ground box and an edge among them) and 16 joints.
uint64_t JointedWorldDigest() {
    auto world = MakeWorld();
    Body* ground = AddStaticBox(*world, 0, -kOne, 40 * kOne, kOne);
    {
        BodyDef def;
        Body* ramp = world->CreateBody(def);
        EdgeDef edge;
        edge.Vertex1 = Vector2d(-12 * kOne, 6 * kOne);
        edge.Vertex2 = Vector2d(-4 * kOne, 3 * kOne);
        ramp->CreateFixture(edge);
    }
    // A small heap of boxes and balls.
    for (int i = 0; i < 6; ++i) {
        AddBox(*world, (i % 3) * 1'050'000 + 2 * kOne, kOne / 2 + (i / 3) * 1'020'000 + 5'000, kOne / 2, kOne / 2,
               i * 20'000);
        AddCircle(*world, (i % 3) * 900'000 + 2'200'000, 4 * kOne + (i / 3) * kOne, 400'000);
    }
    // A chain of eight links on revolute joints, the first with a limit.
    Body* previous = ground;
    for (int i = 0; i < 8; ++i) {
        Body* link = AddBox(*world, -20 * kOne + i * kOne + kOne / 2, 15 * kOne, 600'000, 125'000);
        RevoluteJointDef def;
        def.Initialize(previous, link, Vector2d(-20 * kOne + i * kOne, 15 * kOne));
        if (i == 0) {
            def.EnableLimit = true;
            def.LowerAngle = -FixedMath::PiOver2;
            def.UpperAngle = FixedMath::PiOver2 / 2;
        }
        world->CreateJoint(def);
        previous = link;
    }
    // A slider with a motor and a limit, and a rod to a second box.
    Body* slider = AddBox(*world, 8 * kOne, 3 * kOne, kOne / 2, kOne / 4);
    {
        PrismaticJointDef def;
        def.Initialize(ground, slider, slider->GetWorldCenter(), Vector2d(kOne, 0));
        def.EnableLimit = true;
        def.LowerTranslation = -2 * kOne;
        def.UpperTranslation = 3 * kOne;
        def.EnableMotor = true;
        def.MaxMotorForce = 200 * kOne;
        def.MotorSpeed = kOne;
        world->CreateJoint(def);
    }
    Body* hanging = AddBox(*world, 8 * kOne, kOne + kOne / 2, kOne / 4, kOne / 4);
    {
        DistanceJointDef def;
        def.Initialize(slider, hanging, slider->GetWorldCenter(), hanging->GetWorldCenter());
        world->CreateJoint(def);
    }
    // A pulley, two geared wheels, a wheel on a line and a box on a mouse joint.
    Body* left = AddBox(*world, 14 * kOne, 8 * kOne, kOne / 2, kOne / 2);
    Body* right = AddBox(*world, 17 * kOne, 8 * kOne, kOne / 4, kOne / 4);
    {
        PulleyJointDef def;
        def.Initialize(left, right, Vector2d(14 * kOne, 12 * kOne), Vector2d(17 * kOne, 12 * kOne),
                       left->GetWorldCenter(), right->GetWorldCenter(), 1'500'000);
        world->CreateJoint(def);
    }
    Body* wheel1 = AddCircle(*world, 22 * kOne, 10 * kOne, kOne);
    Body* wheel2 = AddCircle(*world, 25 * kOne, 10 * kOne, kOne / 2);
    {
        RevoluteJointDef hinge1;
        hinge1.Initialize(ground, wheel1, wheel1->GetWorldCenter());
        hinge1.EnableMotor = true;
        hinge1.MotorSpeed = 2 * kOne;
        hinge1.MaxMotorTorque = 500 * kOne;
        RevoluteJointDef hinge2;
        hinge2.Initialize(ground, wheel2, wheel2->GetWorldCenter());
        GearJointDef gear;
        gear.Joint1 = world->CreateJoint(hinge1);
        gear.Joint2 = world->CreateJoint(hinge2);
        gear.Ratio = 2 * kOne;
        world->CreateJoint(gear);
    }
    Body* rolling = AddCircle(*world, 28 * kOne, 5 * kOne, kOne / 2);
    {
        LineJointDef def;
        def.Initialize(ground, rolling, rolling->GetWorldCenter(), Vector2d(kOne, 0));
        def.enableLimit = true;
        def.lowerTranslation = -3 * kOne;
        def.upperTranslation = 3 * kOne;
        world->CreateJoint(def);
    }
    rolling->SetLinearVelocity(Vector2d(4 * kOne, 0));
    Body* dragged = AddBox(*world, -8 * kOne, 10 * kOne, kOne / 3, kOne / 3, 400'000);
    {
        MouseJointDef def;
        def.Body1 = ground;
        def.Body2 = dragged;
        def.Target = Vector2d(-6 * kOne, 12 * kOne);
        def.MaxForce = 50 * kOne;
        world->CreateJoint(def);
    }
    // A ball down the ramp, a bullet at a thin wall, and a sensor over the heap.
    AddCircle(*world, -11 * kOne, 7 * kOne, 300'000);
    AddStaticBox(*world, -30 * kOne, 2 * kOne, kOne / 20, 2 * kOne);
    Body* bullet = AddCircle(*world, -25 * kOne, kOne, kOne / 20, true);
    bullet->SetLinearVelocity(Vector2d(-40 * kOne, 0));
    {
        BodyDef def;
        def.Position = Vector2d(3 * kOne, 2 * kOne);
        Body* sensor = world->CreateBody(def);
        CircleDef circle;
        circle.Radius = 2 * kOne;
        circle.IsSensor = true;
        sensor->CreateFixture(circle);
    }
    Body* dropped = nullptr;
    for (int i = 0; i < kSteps; ++i) {
        if (i == 300) {
            dropped = AddBox(*world, 3 * kOne, 8 * kOne, kOne / 3, kOne / 3, 700'000);
        }
        if (i == 600) {
            world->DestroyBody(dropped);
        }
        world->Step(kDt, 8, 3);
    }
    EXPECT_EQ(world->GetBodyCount(), 35);
    EXPECT_EQ(world->GetJointCount(), 16);
    return Digest(*world);
}

TEST(RigidWorldDigestTest, AJointedWorldSteppedAThousandTimesGivesItsGoldenDigest) {
    const uint64_t digest = JointedWorldDigest();
    std::printf("rigid world digest %016llx\n", static_cast<unsigned long long>(digest));
    EXPECT_EQ(JointedWorldDigest(), digest) << "a second run in the same process";
    // Recorded once (the broad phase that re-sorted an axis per move gave it too); every compiler
    // and level must reach it.
    EXPECT_EQ(digest, 0x1d9b'f1d4'1395'2c25ULL);
}

}  // namespace
}  // namespace wendle::FixPhy::test
