// Joints: each kind held to its physical property over many steps, and bad definitions refused.
#include <cstdint>

#include <gtest/gtest.h>

#include "physics/rigid/joints/DistanceJoint.h"
#include "physics/rigid/joints/GearJoint.h"
#include "physics/rigid/joints/LineJoint.h"
#include "physics/rigid/joints/MouseJoint.h"
#include "physics/rigid/joints/PrismaticJoint.h"
#include "physics/rigid/joints/PulleyJoint.h"
#include "physics/rigid/joints/RevoluteJoint.h"
#include "physics/rigid/RigidMath.h"
#include "physics/rigid/RigidScene.h"

namespace wendle::FixPhy::test {
namespace {

// Builds one joint per test from a definition, steps the world and checks the property the joint
// has to keep. Initialize fills the definition from world-space anchors; limits, motors and
// reference angles are set after it and before CreateJoint, whose base pointer is then cast to the
// kind that matches the definition. Checks inside the loops catch a violation that a later step
// would repair, while those after the loops show that the bodies really moved or settled. Gap
// gives the distance between two points, mostly the joint's two anchors.
int64_t Gap(const Vector2d& a, const Vector2d& b) { return RigidMath::Length(b - a); }

TEST(JointTest, RevolutePendulumKeepsItsAnchor) {
    auto world = MakeWorld();
    Body* ground = world->GetGroundBody();
    // The bob starts level with the hinge and 3 units to its right, so gravity swings it down
    // through y = 7.
    Body* bob = AddBox(*world, 3 * kOne, 10 * kOne, kOne / 4, kOne / 4);
    RevoluteJointDef def;
    def.Initialize(ground, bob, Vector2d(0, 10 * kOne));
    auto* joint = static_cast<RevoluteJoint*>(world->CreateJoint(def));
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(world->GetJointCount(), 1);
    int64_t lowest = bob->GetPosition().y;
    for (int i = 0; i < 600; ++i) {
        world->Step(kDt, 10, 10);
        // Both anchors mark the same hinge point, one carried by each body, so their distance is
        // the joint's position error.
        ASSERT_LE(Gap(joint->GetAnchor1(), joint->GetAnchor2()), Settings::LinearSlop) << "step " << i + 1;
        lowest = FixedMath::Min(lowest, bob->GetPosition().y);
    }
    // Without this a bob that never moved would pass the anchor check. The bottom of the swing is
    // 10 - 3 = 7, leaving half a unit of slack.
    EXPECT_LT(lowest, 7'500'000);  // it swung down through the bottom
    EXPECT_FALSE(bob->IsSleeping());
}

TEST(JointTest, RevoluteLimitHoldsTheAngle) {
    auto world = MakeWorld();
    Body* bob = AddBox(*world, 3 * kOne, 10 * kOne, kOne / 4, kOne / 4);
    RevoluteJointDef def;
    def.Initialize(world->GetGroundBody(), bob, Vector2d(0, 10 * kOne));
    def.EnableLimit = true;
    def.LowerAngle = -FixedMath::PiOver2 / 3;  // -30 degrees
    // The bob starts at angle 0, on the upper limit, and falls clockwise, towards negative angles
    // and the lower limit.
    def.UpperAngle = 0;
    auto* joint = static_cast<RevoluteJoint*>(world->CreateJoint(def));
    for (int i = 0; i < 240; ++i) {
        world->Step(kDt, 10, 10);
        // The swing runs into the limit at speed: one step's overshoot, taken back at most
        // MaxAngularCorrection per pass.
        ASSERT_GE(joint->GetJointAngle(), def.LowerAngle - Settings::MaxAngularCorrection) << "step " << i + 1;
    }
    EXPECT_NEAR(joint->GetJointAngle(), def.LowerAngle, 2 * Settings::AngularSlop);
}

TEST(JointTest, ARevoluteLimitStopsTurningIntoItAndLetsGoOfTurningAway) {
    // A box hinged at its own centre, without gravity, starts on one of its limits and is spun
    // at 2 rad/s: into the limit it stays there, away from it it turns freely, a third of a
    // radian in ten steps.
    struct Case {
        const char* name;
        int64_t start;  // the angle it starts at: one of the limits
        int64_t spin;
        int64_t after;  // about where it is ten steps later
    };
    constexpr int64_t kLower = 0;
    constexpr int64_t kUpper = kOne;
    // One step turns the box by 2 × 0.016666 = 0.033332 rad, ten by 0.33332. The product is
    // rounded for one step and then multiplied.
    constexpr int64_t kTurned = 10 * FixedMath::FixMul(2 * kOne, kDt);
    const Case cases[] = {
        {"away from the lower limit", kLower, 2 * kOne, kLower + kTurned},
        {"into the lower limit", kLower, -2 * kOne, kLower},
        {"away from the upper limit", kUpper, -2 * kOne, kUpper - kTurned},
        {"into the upper limit", kUpper, 2 * kOne, kUpper},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = MakeWorld(false, Vector2d::Zero);
        Body* box = AddBox(*world, 0, 0, kOne / 2, kOne / 4, c.start);
        RevoluteJointDef def;
        def.Initialize(world->GetGroundBody(), box, Vector2d::Zero);
        // With the reference at 0 the joint angle equals the box's own angle, so a box created at
        // 1 rad starts on the upper limit. Measured from its starting pose it would read 0 and sit
        // on the lower one.
        def.ReferenceAngle = 0;
        def.EnableLimit = true;
        def.LowerAngle = kLower;
        def.UpperAngle = kUpper;
        auto* joint = static_cast<RevoluteJoint*>(world->CreateJoint(def));
        ASSERT_EQ(joint->GetJointAngle(), c.start);
        box->SetAngularVelocity(c.spin);
        for (int i = 0; i < 10; ++i) {
            world->Step(kDt, 10, 10);
        }
        // A limit that also held the box when it turns away would leave it at its start, a third
        // of a radian from the expected angle.
        EXPECT_NEAR(joint->GetJointAngle(), c.after, 2 * Settings::AngularSlop);
    }
}

TEST(JointTest, DistanceJointKeepsItsLength) {
    auto world = MakeWorld();
    Body* ball = AddCircle(*world, 3 * kOne, 8 * kOne, kOne / 4);
    // The upward speed is partly directed along the joint towards the anchor, so the joint has to
    // push as well as pull; a rope would go slack here.
    ball->SetLinearVelocity(Vector2d(0, 4 * kOne));
    DistanceJointDef def;
    def.Initialize(world->GetGroundBody(), ball, Vector2d(0, 10 * kOne), ball->GetWorldCenter());
    // The length comes from the two anchors: 3 across and 2 down give √13, about 3.606.
    const int64_t length = def.Length;
    Joint* joint = world->CreateJoint(def);
    ASSERT_NE(joint, nullptr);
    for (int i = 0; i < 600; ++i) {
        world->Step(kDt, 10, 10);
        ASSERT_NEAR(Gap(joint->GetAnchor1(), joint->GetAnchor2()), length, Settings::LinearSlop) << "step " << i + 1;
    }
}

TEST(JointTest, PrismaticMovesOnlyAlongItsAxisAndStopsAtItsLimit) {
    auto world = MakeWorld();
    Body* slider = AddBox(*world, 0, 5 * kOne, kOne / 4, kOne / 4);
    PrismaticJointDef def;
    // The axis has unit length, as 0.707107 is about 1 / √2, so translations along it are plain
    // distances.
    const Vector2d axis(707'107, 707'107);  // 45 degrees: gravity pulls it down the axis
    def.Initialize(world->GetGroundBody(), slider, Vector2d(0, 5 * kOne), axis);
    def.EnableLimit = true;
    def.LowerTranslation = -2 * kOne;
    def.UpperTranslation = kOne;
    auto* joint = static_cast<PrismaticJoint*>(world->CreateJoint(def));
    ASSERT_NE(joint, nullptr);
    const Vector2d perp(-707'107, 707'107);
    for (int i = 0; i < 300; ++i) {
        world->Step(kDt, 10, 10);
        // The offset between the anchors splits into a part along the axis, which is free, and a
        // part along perp, which has to stay near zero.
        const Vector2d d = joint->GetAnchor2() - joint->GetAnchor1();
        ASSERT_LE(FixedMath::Abs(d.Dot(perp)), Settings::LinearSlop) << "step " << i + 1;
        ASSERT_LE(FixedMath::Abs(slider->GetAngle()), Settings::AngularSlop) << "step " << i + 1;
        ASSERT_GE(joint->GetJointTranslation(), def.LowerTranslation - 2 * Settings::LinearSlop) << "step " << i + 1;
    }
    // Sliding down the axis counts as negative translation, so the slider ends on the lower limit,
    // not the upper one.
    EXPECT_NEAR(joint->GetJointTranslation(), def.LowerTranslation, 2 * Settings::LinearSlop);
}

TEST(JointTest, PulleyMovesItsSidesByTheRatio) {
    auto world = MakeWorld();
    Body* heavy = AddBox(*world, -2 * kOne, 5 * kOne, kOne / 2, kOne / 2);
    Body* light = AddBox(*world, 2 * kOne, 5 * kOne, kOne / 4, kOne / 4);
    PulleyJointDef def;
    def.Initialize(heavy, light, Vector2d(-2 * kOne, 10 * kOne), Vector2d(2 * kOne, 10 * kOne), heavy->GetWorldCenter(),
                   light->GetWorldCenter(), 2 * kOne);
    auto* joint = static_cast<PulleyJoint*>(world->CreateJoint(def));
    ASSERT_NE(joint, nullptr);
    // Both bodies hang 5 below their ground anchors, so with a ratio of 2 the sum to keep is 5 + 2
    // × 5 = 15.
    const int64_t rope = joint->GetLength1() + 2 * joint->GetLength2();
    for (int i = 0; i < 60; ++i) {
        world->Step(kDt, 10, 10);
        // The second side counts twice, so one slop of error on each side already adds up to
        // three.
        ASSERT_NEAR(joint->GetLength1() + 2 * joint->GetLength2(), rope, 3 * Settings::LinearSlop) << "step " << i + 1;
    }
    // Side 1 grew by twice what side 2 shrank.
    const int64_t grown1 = joint->GetLength1() - def.Length1;
    const int64_t shrunk2 = def.Length2 - joint->GetLength2();
    // The heavy side has to sink noticeably; if both sides stood still, the ratio check below
    // would hold trivially.
    EXPECT_GT(grown1, kOne / 2);
    EXPECT_NEAR(grown1, 2 * shrunk2, 3 * Settings::LinearSlop);
}

TEST(JointTest, MouseJointReachesItsTarget) {
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* box = AddBox(*world, 0, 0, kOne / 2, kOne / 2);
    MouseJointDef def;
    def.Body1 = world->GetGroundBody();
    def.Body2 = box;
    // Starting with the target on the box's own centre leaves nothing to pull; the motion begins
    // with SetTarget.
    def.Target = box->GetWorldCenter();
    def.MaxForce = 100 * kOne;
    auto* joint = static_cast<MouseJoint*>(world->CreateJoint(def));
    ASSERT_NE(joint, nullptr);
    joint->SetTarget(Vector2d(3 * kOne, 2 * kOne));
    for (int i = 0; i < 180; ++i) {
        world->Step(kDt, 10, 10);
    }
    EXPECT_LT(Gap(joint->GetAnchor2(), Vector2d(3 * kOne, 2 * kOne)), kOne / 100);
}

TEST(JointTest, GearTurnsTheSecondWheelByTheRatio) {
    // Without sleeping: turning at 1 rad/s is below AngularSleepTolerance (90 rad/s), so the
    // wheels would otherwise count as resting and fall asleep after TimeToSleep.
    auto world = MakeWorld(false, Vector2d::Zero);
    Body* wheel1 = AddCircle(*world, 0, 0, kOne);
    Body* wheel2 = AddCircle(*world, 5 * kOne, 0, kOne / 2);
    RevoluteJointDef r1;
    r1.Initialize(world->GetGroundBody(), wheel1, wheel1->GetWorldCenter());
    r1.EnableMotor = true;
    r1.MotorSpeed = kOne;  // 1 rad/s
    r1.MaxMotorTorque = 1'000 * kOne;
    Joint* hinge1 = world->CreateJoint(r1);
    // This hinge gets no motor, so whatever turns the second wheel has to come through the gear.
    RevoluteJointDef r2;
    r2.Initialize(world->GetGroundBody(), wheel2, wheel2->GetWorldCenter());
    Joint* hinge2 = world->CreateJoint(r2);
    GearJointDef gear;
    // The gear refers to the two hinges by pointer, so both must be created before it. It names no
    // bodies itself; the checks below show it takes the hinged wheels.
    gear.Joint1 = hinge1;
    gear.Joint2 = hinge2;
    gear.Ratio = 2 * kOne;
    auto* joint = static_cast<GearJoint*>(world->CreateJoint(gear));
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetBody1(), wheel1);
    EXPECT_EQ(joint->GetBody2(), wheel2);
    for (int i = 0; i < 60; ++i) {
        world->Step(kDt, 10, 10);
    }
    // 60 steps of 0.016666 s at 1 rad/s give about 0.99996 rad.
    EXPECT_GT(wheel1->GetAngle(), 900'000);  // about a radian in a second
    // angle1 + 2 × angle2 stays 0: the second wheel turns back at half the angle.
    EXPECT_NEAR(wheel1->GetAngle() + 2 * wheel2->GetAngle(), 0, 2 * Settings::AngularSlop);
}

TEST(JointTest, LineJointSlidesAlongItsAxisAndTurnsFreely) {
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* wheel = AddCircle(*world, 0, 5 * kOne, kOne / 2);
    LineJointDef def;
    def.Initialize(world->GetGroundBody(), wheel, wheel->GetWorldCenter(), Vector2d(kOne, 0));
    auto* joint = static_cast<LineJoint*>(world->CreateJoint(def));
    ASSERT_NE(joint, nullptr);
    // The joint has to cancel the 3 across its axis and leave both the 2 along it and the spin
    // alone.
    wheel->SetLinearVelocity(Vector2d(2 * kOne, 3 * kOne));
    wheel->SetAngularVelocity(kOne);
    for (int i = 0; i < 60; ++i) {
        world->Step(kDt, 10, 10);
        ASSERT_NEAR(wheel->GetPosition().y, 5 * kOne, Settings::LinearSlop) << "step " << i + 1;
    }
    // The speed of 2 held over 60 steps covers about 2 units.
    EXPECT_NEAR(joint->GetJointTranslation(), 2 * kOne, kOne / 10);  // the along-axis speed kept
    EXPECT_GT(wheel->GetAngle(), 900'000);                           // turning is free
}

TEST(JointTest, BadDefinitionsAreRefused) {
    auto world = MakeWorld();
    Body* body = AddBox(*world, 0, 0, kOne / 2, kOne / 2);
    RevoluteJointDef sameBody;
    sameBody.Body1 = body;
    sameBody.Body2 = body;
    EXPECT_EQ(world->CreateJoint(sameBody), nullptr);
    DistanceJointDef noBody;
    // Body2 stays unset, so the joint has only one end.
    noBody.Body1 = body;
    EXPECT_EQ(world->CreateJoint(noBody), nullptr);
    DistanceJointDef rod;
    // This definition is valid: it provides the one joint counted below and gives the gear
    // something of the wrong kind to refer to.
    rod.Initialize(world->GetGroundBody(), body, Vector2d(0, 3 * kOne), Vector2d::Zero);
    GearJointDef gear;
    gear.Joint1 = world->CreateJoint(rod);
    gear.Joint2 = gear.Joint1;
    EXPECT_EQ(world->CreateJoint(gear), nullptr);  // a distance joint has no coordinate
    EXPECT_EQ(world->GetJointCount(), 1);
    world->DestroyBody(body);  // takes its joint along
    EXPECT_EQ(world->GetJointCount(), 0);
}

}  // namespace
}  // namespace wendle::FixPhy::test
