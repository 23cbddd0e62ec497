// The battle action of units from their movement and attack state.
#include <gtest/gtest.h>

#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using Action = AnimationID::Action;

// A test sets the movement and attack components of one unit by hand, runs a frame, and reads back
// the action and the frame timer. Members are built in declaration order, so the harness `h` is up
// before the world that `em` refers to is created.
class BattleActionTest : public ::testing::Test {
protected:
    BattleActionTest() : em(CreateDefaultEntityWorld().Entities()) { ECSHelper::SetTimeScale(1, 1); }
    // A battle unit whose frame clock is stopped, so the writes of the action system stay readable.
    Entity Unit() {
        const Entity e = em.CreateEntity<VisibleState, LinearMoveStatus, NavAgentStatus, AttackData, AnimationID,
                                         BattleEntityTag, AnimationFpsTimer, AnimationFpsVariable>();
        // The first test expects the timer to jump to this 0.1 when a walk starts.
        em.SetComponent(e, AnimationFpsVariable{0.1f, 0.1f});
        return e;
    }
    // The flags are independent: (true, false) is a move under way, (true, true) one that has
    // arrived, (false, false) no straight move.
    void Move(Entity e, bool enable, bool arrive) {
        LinearMoveStatus& linear = em.WriteComponent<LinearMoveStatus>(e);
        linear.enable = enable;
        linear.arrive = arrive;
    }
    void Step(int n = 1) { h.RunFrames(n, 1.0 / 30.0); }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
};

TEST_F(BattleActionTest, AStraightMoveWinsOverTheAttackUntilItArrives) {
    const Entity e = Unit();
    em.WriteComponent<AttackData>(e).enable = true;
    Move(e, true, false);
    Step();
    EXPECT_EQ(em.GetComponent<AnimationID>(e).action, Action::Move);
    EXPECT_FLOAT_EQ(em.GetComponent<AnimationFpsTimer>(e).time, 0.1f);  // the walk is due at once
    EXPECT_TRUE(em.GetComponent<AnimationFpsTimer>(e).playEnable);
    // The attack stayed enabled all along, so arrival alone turns Move into Fire.
    Move(e, true, true);
    Step();
    EXPECT_EQ(em.GetComponent<AnimationID>(e).action, Action::Fire);
    EXPECT_EQ(em.GetComponent<AnimationID>(e).lastAction, Action::Idle);  // left to the row system
}

TEST_F(BattleActionTest, FireFromIdleLeavesTheClockAndNavigationMoves) {
    const Entity e = Unit();
    em.WriteComponent<AttackData>(e).enable = true;
    Move(e, false, false);
    Step();
    EXPECT_EQ(em.GetComponent<AnimationID>(e).action, Action::Fire);
    // Unlike the start of a walk, going from Idle to Fire touches neither the time nor
    // `playEnable`.
    EXPECT_FLOAT_EQ(em.GetComponent<AnimationFpsTimer>(e).time, 0);
    EXPECT_FALSE(em.GetComponent<AnimationFpsTimer>(e).playEnable);
    // With the attack off and no straight move, the navigation state alone decides the action from
    // here on.
    em.WriteComponent<AttackData>(e).enable = false;
    em.WriteComponent<NavAgentStatus>(e).state = NavAgentStatus::State::Moving;
    Step();
    EXPECT_EQ(em.GetComponent<AnimationID>(e).action, Action::Move);
    em.WriteComponent<NavAgentStatus>(e).state = NavAgentStatus::State::Arrived;
    Step();
    EXPECT_EQ(em.GetComponent<AnimationID>(e).action, Action::Idle);
}

}  // namespace
}  // namespace wendle::test
