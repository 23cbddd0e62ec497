// Controllers: constant acceleration and force, mutual gravity, buoyancy, tensor damping, and
// their attachment lists.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "physics/rigid/controllers/BuoyancyController.h"
#include "physics/rigid/controllers/ConstantAccelController.h"
#include "physics/rigid/controllers/ConstantForceController.h"
#include "physics/rigid/controllers/GravityController.h"
#include "physics/rigid/controllers/TensorDampingController.h"
#include "physics/rigid/RigidScene.h"

namespace wendle::FixPhy::test {
namespace {

// Steps controllers on small worlds and reads the velocity or force they leave on their bodies.
// Most tests call the controller's own Step with a bare time step, so no solver runs and an
// accumulated force can be read before it is integrated; the last test goes through the world
// instead. StepOf sets only Dt and leaves the rest to the TimeStep defaults. Controllers on the
// stack are declared after their world, so they are destroyed first, while their bodies still
// exist.
TimeStep StepOf(int64_t dt) {
    TimeStep step;
    step.Dt = dt;
    return step;
}

TEST(ControllerTest, ConstantAccelerationChangesOnlyAwakeBodies) {
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* awake = AddCircle(*world, 0, 0, kOne / 2);
    Body* asleep = AddCircle(*world, 5 * kOne, 0, kOne / 2);
    asleep->PutToSleep();
    ConstantAccelController controller(ConstantAccelControllerDef{Vector2d(0, -10 * kOne)});
    controller.AddBody(awake);
    controller.AddBody(asleep);
    // If the repeated body were attached again, it would be accelerated twice and end at -333'320
    // instead of -166'660.
    controller.AddBody(awake);  // once only
    EXPECT_EQ(controller.GetBodyCount(), 2);
    controller.Step(StepOf(kDt));
    // The controller changes the velocity itself by acceleration × time: 10 × 0.016666 = 0.16666.
    EXPECT_EQ(awake->GetLinearVelocity(), Vector2d(0, -166'660));
    EXPECT_EQ(asleep->GetLinearVelocity(), Vector2d::Zero);
    EXPECT_TRUE(asleep->IsSleeping());
}

TEST(ControllerTest, ConstantForceWakesNoSleepingBody) {
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* awake = AddCircle(*world, 0, 0, kOne / 2);
    Body* asleep = AddCircle(*world, 5 * kOne, 0, kOne / 2);
    asleep->PutToSleep();
    ConstantForceController controller(ConstantForceControllerDef{Vector2d(3 * kOne, 0)});
    controller.AddBody(awake);
    controller.AddBody(asleep);
    controller.Step(StepOf(kDt));
    // Unlike the acceleration above, the force is stored as given, not scaled by the time step;
    // with no world step, nothing uses it up.
    EXPECT_EQ(awake->GetForce(), Vector2d(3 * kOne, 0));
    EXPECT_EQ(awake->GetTorque(), 0);  // at the centre of mass
    EXPECT_TRUE(asleep->IsSleeping());
    EXPECT_EQ(asleep->GetForce(), Vector2d::Zero);
}

// A body of mass exactly 1 at (x, y).
Body* UnitMass(World& world, int64_t x, int64_t y) {
    // The mass comes from the definition and there is no fixture, so no rounding of density × area
    // can disturb the exact forces expected below.
    BodyDef def;
    def.Position = Vector2d(x, y);
    def.MassData.Mass = kOne;
    def.MassData.I = kOne;
    return world.CreateBody(def);
}

TEST(ControllerTest, GravityBetweenTwoUnitMasses) {
    struct Case {
        bool invSqr;
        int64_t expected;
    };
    // At distance 2 with unit masses and a constant of 1, the pull is 1 / 2 when it falls with the
    // distance and 1 / 4 when it falls with its square.
    for (const Case c : {Case{false, 500'000}, Case{true, 250'000}}) {
        auto world = MakeWorld(true, Vector2d::Zero);
        Body* left = UnitMass(*world, 0, 0);
        Body* right = UnitMass(*world, 2 * kOne, 0);
        GravityController controller(GravityControllerDef{kOne, c.invSqr});
        controller.AddBody(left);
        controller.AddBody(right);
        controller.Step(StepOf(kDt));
        EXPECT_EQ(left->GetForce(), Vector2d(c.expected, 0)) << c.invSqr;
        EXPECT_EQ(right->GetForce(), Vector2d(-c.expected, 0)) << c.invSqr;
    }
    // Two bodies at the same point have no direction between them and a distance of zero, so the
    // pair must yield no force at all.
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* a = UnitMass(*world, kOne, kOne);
    Body* b = UnitMass(*world, kOne, kOne);
    GravityController controller(GravityControllerDef{kOne, false});
    controller.AddBody(a);
    controller.AddBody(b);
    controller.Step(StepOf(kDt));
    EXPECT_EQ(a->GetForce(), Vector2d::Zero);
    EXPECT_EQ(b->GetForce(), Vector2d::Zero);
}

TEST(ControllerTest, GravityAppliesEachPairOnceAndWakes) {
    auto world = MakeWorld(true, Vector2d::Zero);
    // On a line at 0, 2 and 4: the middle body's two pulls cancel; the outer ones get the
    // near pull (0.5) plus the far one (0.25 = 1 / 4).
    Body* left = UnitMass(*world, 0, 0);
    Body* middle = UnitMass(*world, 2 * kOne, 0);
    Body* right = UnitMass(*world, 4 * kOne, 0);
    right->PutToSleep();
    GravityController controller(GravityControllerDef{kOne, false});
    controller.AddBody(left);
    controller.AddBody(middle);
    controller.AddBody(right);
    controller.Step(StepOf(kDt));
    // Visiting each pair from both ends would double this to 1.5. The pair with the sleeping body
    // counts in full too.
    EXPECT_EQ(left->GetForce(), Vector2d(750'000, 0));
    EXPECT_EQ(middle->GetForce(), Vector2d(0, 0));
    EXPECT_EQ(right->GetForce(), Vector2d(-750'000, 0));
    EXPECT_FALSE(right->IsSleeping());  // the force woke it
}

TEST(ControllerTest, BuoyancyLiftsBySubmergedArea) {
    auto world = MakeWorld(true, Vector2d(0, -10 * kOne));
    Body* box = AddBox(*world, 0, 0, kOne / 2, kOne / 2);  // 1 × 1, half below y = 0
    BuoyancyControllerDef def;
    // Only the density is set, so the expected lift rests on the defaults for the surface; the
    // factor 10 matches the world's gravity.
    def.Density = 2 * kOne;
    Controller* controller = world->AddController(std::make_unique<BuoyancyController>(def));
    controller->AddBody(box);
    controller->Step(StepOf(kDt));
    // Lift = density × submerged area × g = 2 × 0.5 × 10, at the submerged part's centre.
    EXPECT_EQ(box->GetForce(), Vector2d(0, 10 * kOne));
    // The submerged half has its centre straight below the centre of mass, so a vertical lift has
    // no lever arm.
    EXPECT_EQ(box->GetTorque(), 0);
}

TEST(ControllerTest, TensorDampingSlowsAlongTheBodyAxes) {
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* body = AddCircle(*world, 0, 0, kOne / 2);
    body->SetLinearVelocity(Vector2d(2 * kOne, kOne));
    TensorDampingController controller;
    controller.SetAxisAligned(kOne, 0);
    // The damping factors are stored negated on the diagonal, so the velocity change, time × T ×
    // velocity, works against the motion.
    EXPECT_EQ(controller.T, Mat2d(-kOne, 0, 0, 0));
    EXPECT_EQ(controller.MaxTimestep, kOne);
    controller.AddBody(body);
    controller.Step(StepOf(100'000));
    EXPECT_EQ(body->GetLinearVelocity(), Vector2d(1'800'000, kOne));  // x loses 2 × 0.1
    // A step of exactly Epsilon still counts as too short.
    controller.Step(StepOf(Settings::Epsilon));                       // too short: nothing
    EXPECT_EQ(body->GetLinearVelocity(), Vector2d(1'800'000, kOne));
    TensorDampingController none;
    none.SetAxisAligned(0, 0);
    EXPECT_EQ(none.MaxTimestep, 0);
}

TEST(ControllerTest, WorldStepsControllersAndDetachesOnRemoval) {
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* body = AddCircle(*world, 0, 0, kOne / 2);
    // The world takes over the controller through the unique_ptr; the raw pointer kept here serves
    // only until RemoveController.
    Controller* controller = world->AddController(
        std::make_unique<ConstantAccelController>(ConstantAccelControllerDef{Vector2d(0, -10 * kOne)}));
    controller->AddBody(body);
    EXPECT_EQ(world->GetControllerCount(), 1);
    EXPECT_NE(body->GetControllerList(), nullptr);
    world->Step(kDt, 10, 10);
    EXPECT_EQ(body->GetLinearVelocity(), Vector2d(0, -166'660));
    world->RemoveController(controller);
    EXPECT_EQ(world->GetControllerCount(), 0);
    EXPECT_EQ(body->GetControllerList(), nullptr);
    world->Step(kDt, 10, 10);
    // There is no gravity, so an unchanged velocity shows that the removed controller no longer
    // acts; another push would give -333'320.
    EXPECT_EQ(body->GetLinearVelocity(), Vector2d(0, -166'660));
}

}  // namespace
}  // namespace wendle::FixPhy::test
