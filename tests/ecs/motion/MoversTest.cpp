// The movers: turns, straight moves, curves, custom paths and the centre flush, step by step.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/mathtool.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/motion/BezierMoveSystem.h"
#include "ecs/motion/CustomPathUpdateSystem.h"
#include "ecs/motion/LinearMoveSystem.h"
#include "ecs/motion/RotateSystem.h"
#include "ecs/Movement.gen.h"
#include "ecs/pathfind/UnitCenterFlushSystem.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using eng::ecs::Placement;
using eng::ecs::SimulationStage;
using V = eng::Vector2;

// Systems are added to a world of the fixture's own and stepped by hand with `Update()`, so one
// call is one logic step and a system that a test does not add has no part in the result. The
// helpers build entities with the components the systems work on and leave requests and statuses
// at their defaults.
class MoversTest : public ::testing::Test {
protected:
    eng::ecs::EntityManager& em() { return world.Entities(); }

    // `rotateSpeed` is in degrees per second; at a logic step of 0.0333 seconds a speed of 100
    // turns about 3.33 degrees a step.
    Entity Turner(int32_t angle, float rotateSpeed) {
        const Entity e = em().CreateEntity<Rotate, RotateRequest, RotateStatus, TranslateVariable>();
        em().SetComponent(e, Rotate{angle});
        TranslateVariable v;
        v.runtime.rotateSpeed = rotateSpeed;
        em().SetComponent(e, v);
        return e;
    }
    // A `maxSpeed` of 0 stands for no cap, and `fixed` is for tests that need braking or turning
    // limits. No `RotateStatus` is included; tests that need a turning unit add it, which moves
    // the entity to a block of its own.
    Entity Mover(V at, float acceleration, float maxSpeed, TranslateFixedArgs fixed = {}) {
        const Entity e = em().CreateEntity<Position, LinearMoveRequest, LinearMoveSpeed, LinearMoveStatus,
                                           TranslateFixedArgs, TranslateVariable>();
        Position p;
        p.position = at;
        em().SetComponent(e, p);
        TranslateVariable v;
        v.runtime.acceleration = acceleration;
        v.runtime.maxSpeed = maxSpeed;
        em().SetComponent(e, v);
        em().SetComponent(e, fixed);
        return e;
    }
    /// Makes `e` a building of 2 by 4.
    void MakeBuilding(Entity e) {
        // The whole `ConfigID` is replaced, so anything it held before is gone: an air unit passed
        // in comes out as a plain building.
        ConfigID b;
        b.type = ItemType::Building;
        em().SetComponent(e, b);
        Size size;
        size.sizeX = 2;
        size.sizeY = 4;
        em().SetComponent(e, size);
    }
    void Request(Entity e, V to, bool keepSpeed = false, bool brake = false, int32_t angleOffset = 0) {
        LinearMoveRequest r;
        r.enable = true;
        r.keepSpeedArrived = keepSpeed;
        r.hasBrakeDis = brake;
        r.angleOffset = angleOffset;
        // Taken from where the entity stands at this moment, so a second request continues from
        // there; set the position before calling.
        r.startPosition = em().GetComponent<Position>(e).position;
        r.endPosition = to;
        em().SetComponent(e, r);
    }

    eng::test::EngineHarness h;
    eng::ecs::World world{"movers"};
};

TEST_F(MoversTest, TurnsDropSmallOnesStepByTheConstantAndTakeTheShortWay) {
    auto& rotate = world.AddSystem<RotateSystem>(Placement::In<SimulationStage>());
    // The threshold lies between these two: a turn of 9 degrees, 100 to 109, is dropped and the
    // angle stays, while one of 10 is carried out.
    const Entity small = Turner(100, 100);
    const Entity ten = Turner(0, 100);
    const Entity wrap = Turner(350, 100);
    const Entity still = Turner(0, 0);
    em().SetComponent(small, RotateRequest{109, true});
    em().SetComponent(ten, RotateRequest{10, true});
    em().SetComponent(wrap, RotateRequest{10, true});
    em().SetComponent(still, RotateRequest{90, true});
    std::vector<int32_t> tenSeen, wrapSeen;
    for (int i = 0; i < 8; ++i) {
        rotate.Update();
        tenSeen.push_back(em().GetComponent<Rotate>(ten).angle);
        wrapSeen.push_back(em().GetComponent<Rotate>(wrap).angle);
        if (i == 0) {
            EXPECT_EQ(em().GetComponent<Rotate>(still).angle, 90);  // no turning speed: done at once
            EXPECT_FALSE(em().GetComponent<RotateRequest>(small).enable);
        }
    }
    EXPECT_EQ(em().GetComponent<Rotate>(small).angle, 100);
    EXPECT_FALSE(em().GetComponent<RotateStatus>(small).enable);
    // About 3.33, 6.66 and 9.99 degrees, stored as the whole numbers 3, 6 and 9, then the end
    // angle itself: the last step does not run past 10.
    EXPECT_EQ(std::vector<int32_t>(tenSeen.begin(), tenSeen.begin() + 4), (std::vector<int32_t>{3, 6, 9, 10}));
    EXPECT_FALSE(em().GetComponent<RotateStatus>(ten).enable);
    for (const int32_t a : wrapSeen) {
        EXPECT_TRUE(a >= 350 || a <= 10) << a;
    }
    EXPECT_EQ(wrapSeen.back(), 10);
}

TEST_F(MoversTest, StraightMovesArriveOnTheEndPointOrStopShortWhenBraking) {
    auto& move = world.AddSystem<LinearMoveSystem>(Placement::In<SimulationStage>());
    const Entity alongX = Mover({0, 0}, 30, 0);  // no cap
    TranslateFixedArgs brakes;
    // The limit is a squared distance: 0.25 stands for the last 0.5 before the end point.
    brakes.brakeDisSq = 0.25f;
    const Entity braking = Mover({0, 0}, 30, 3, brakes);
    Request(alongX, {1, 0});
    Request(braking, {0, 2}, false, true);
    int stepsX = 0, stepsB = 0;
    float fastest = 0;
    for (int i = 0; i < 200 && !(em().GetComponent<LinearMoveStatus>(alongX).arrive &&
                                 em().GetComponent<LinearMoveStatus>(braking).arrive);
         ++i) {
        move.Update();
        if (!em().GetComponent<LinearMoveStatus>(alongX).arrive) {
            ++stepsX;
            fastest = std::max(fastest, em().GetComponent<LinearMoveSpeed>(alongX).value);
        }
        if (!em().GetComponent<LinearMoveStatus>(braking).arrive) {
            ++stepsB;
            EXPECT_LE(em().GetComponent<LinearMoveSpeed>(braking).value, 3.0f);
        }
    }
    ASSERT_TRUE(em().GetComponent<LinearMoveStatus>(alongX).arrive);
    EXPECT_EQ(em().GetComponent<Position>(alongX).position, V(1, 0));
    EXPECT_EQ(em().GetComponent<LinearMoveSpeed>(alongX).value, 0);
    EXPECT_GT(fastest, 3.0f);  // a cap of 0 is no cap: the speed grows as 30 t
    const V stop = em().GetComponent<Position>(braking).position;
    ASSERT_TRUE(em().GetComponent<LinearMoveStatus>(braking).arrive);
    EXPECT_LT(stop.y, 2.0f);
    // Braking sets in 0.5 short of y = 2, at 1.5. Steps are discrete: at the cap of 3 one covers
    // about 0.1, and the margin of 0.11 leaves room for one.
    EXPECT_GE(stop.y, 1.5f - 0.11f);
    EXPECT_LT(stepsX, stepsB);
}

TEST_F(MoversTest, KeptSpeedCarriesOnAndASharpTurnRestartsFromTheReducedSpeed) {
    auto& move = world.AddSystem<LinearMoveSystem>(Placement::In<SimulationStage>());
    TranslateFixedArgs fixed;
    fixed.turningSlowdown = 0.5f;
    fixed.slowdownAngleThreshold = 30;
    const Entity gentle = Mover({0, 0}, 10, 0, fixed);
    const Entity sharp = Mover({0, 0}, 10, 0, fixed);
    Request(gentle, {1, 0}, true);
    Request(sharp, {1, 0}, true);
    // Both units have made the same request from the same place, so `gentle` stands for `sharp` as
    // well, in arrival, speed and time. The loop has no step limit and relies on the arrival.
    while (!em().GetComponent<LinearMoveStatus>(gentle).arrive) {
        move.Update();
    }
    const float speed = em().GetComponent<LinearMoveSpeed>(gentle).value;
    const float time = em().GetComponent<LinearMoveSpeed>(gentle).interpolationTime;
    ASSERT_GT(speed, 0);
    Request(gentle, {1, 5}, true, false, 20);
    Request(sharp, {1, 5}, true, false, 90);
    move.Update();
    const float dt = GlobalSetting::LOGIC_ELAPSE;
    // Speed is worked out as acceleration times elapsed time, so keeping the speed means keeping
    // the time: the new leg goes on counting from the old value.
    EXPECT_FLOAT_EQ(em().GetComponent<LinearMoveSpeed>(gentle).interpolationTime, time + dt);
    // Half the speed is turned back into a time by dividing by the acceleration of 10: a speed of
    // 4 would be cut to 2 and restart at 0.2 seconds, plus the step just taken.
    EXPECT_FLOAT_EQ(em().GetComponent<LinearMoveSpeed>(sharp).interpolationTime, 0.5f * speed / 10 + dt);
}

TEST_F(MoversTest, AUnitThatIsTurningDoesNotMove) {
    auto& move = world.AddSystem<LinearMoveSystem>(Placement::In<SimulationStage>());
    const Entity e = Mover({0, 0}, 10, 0);
    // The first field is `enable`: a turn is under way. No `RotateSystem` is added, so the turn
    // does not progress and the unit stays held back.
    em().AddComponent(e, RotateStatus{true, 0, 90, 1, 0, 1});
    Request(e, {1, 0});
    move.Update();
    EXPECT_EQ(em().GetComponent<Position>(e).position, V(0, 0));
    EXPECT_TRUE(em().GetComponent<LinearMoveStatus>(e).enable);
}

// A block whose units have all stopped is not walked again until something writes a status: a
// status written outside any request, and a unit held back only by its turn, both move again.
TEST_F(MoversTest, AStoppedBlockMovesAgainOnAWrittenStatusAndAfterATurnEnds) {
    auto& move = world.AddSystem<LinearMoveSystem>(Placement::In<SimulationStage>());
    const Entity e = Mover({0, 0}, 30, 0);
    Request(e, {1, 0});
    for (int i = 0; i < 100 && !em().GetComponent<LinearMoveStatus>(e).arrive; ++i) {
        move.Update();
    }
    ASSERT_TRUE(em().GetComponent<LinearMoveStatus>(e).arrive);
    move.Update();  // nothing left to move
    LinearMoveStatus again;
    again.enable = true;
    again.endPosition = {1, 5};
    em().SetComponent(e, again);
    // No request is made here, so nothing works out the direction; the test supplies it, straight
    // up the line from (1, 0) to (1, 5).
    LinearMoveSpeed up;
    up.direction = {0, 1};
    em().SetComponent(e, up);
    move.Update();
    EXPECT_GT(em().GetComponent<Position>(e).position.y, 0.0f);

    const Entity turner = Mover({0, 0}, 30, 0);
    em().AddComponent(turner, RotateStatus{true, 0, 90, 1, 0, 1});  // a block of its own
    Request(turner, {1, 0});
    move.Update();
    move.Update();
    EXPECT_EQ(em().GetComponent<Position>(turner).position, V(0, 0));
    em().WriteComponent<RotateStatus>(turner).enable = false;  // the turn ends
    move.Update();
    EXPECT_GT(em().GetComponent<Position>(turner).position.x, 0.0f);
}

// Blocks the turner and the flush found with nothing to turn, or only plain units, are taken up
// again as soon as what that rested on is written outside any request.
TEST_F(MoversTest, AWrittenTurnOrKindIsSeenInABlockThatHadNothingOfIt) {
    auto& rotate = world.AddSystem<RotateSystem>(Placement::In<SimulationStage>());
    auto& flush = world.AddSystem<UnitCenterFlushSystem>(Placement::In<SimulationStage>());
    const Entity turner = Turner(0, 100);
    rotate.Update();
    rotate.Update();  // nothing turns
    em().SetComponent(turner, RotateStatus{true, 0, 90, 1, 0, 0.5f});
    rotate.Update();
    EXPECT_GT(em().GetComponent<Rotate>(turner).angle, 0);

    const Entity unit = em().CreateEntity<ConfigID, Size, Position>();
    // The flush reads the world's time, so it is pinned to 1.0 while `at` lives; the air unit's
    // hover is then 0.1 * sin(1.5 * 1.0), about 0.0997.
    eng::ecs::World::TimeScope at(world, eng::ecs::WorldTime{1.0, 0.0333f});
    em().WriteComponent<Position>(unit).position = {2, 0};
    flush.Update();
    em().WriteComponent<Position>(unit).position = {4, 0};
    flush.Update();  // a plain unit
    // The iso position is (x/2 + y, y - x/2): for (4, 0) that gives (2, -2).
    EXPECT_EQ(em().GetComponent<Position>(unit).positionIso, V(2, -2));
    ConfigID air;
    air.special = ItemSpecial::AirForce;
    em().SetComponent(unit, air);
    // The position is written again along with the kind, since the flush passes over blocks whose
    // position has not been written.
    em().WriteComponent<Position>(unit).position = {6, 0};
    flush.Update();
    EXPECT_FLOAT_EQ(em().GetComponent<Position>(unit).fluctuate, static_cast<float>(0.1 * std::sin(1.5)));
    MakeBuilding(unit);
    em().WriteComponent<Position>(unit).position = {2, 3};
    flush.Update();
    EXPECT_EQ(em().GetComponent<Position>(unit).centerIso, V(3, 0));
}

TEST_F(MoversTest, ACurveOfATenthOfASecondArrivesOnItsFourthStepBeyondItsEnd) {
    auto& bezier = world.AddSystem<BezierMoveSystem>(Placement::In<SimulationStage>());
    const Entity e = em().CreateEntity<Position, Rotate, BezierMoveStatus, BezierMoveDataKeepTime>();
    BezierMoveStatus s;
    s.enable = true;
    s.startPosition = {0, 0};
    s.center = {1, 1};
    s.endPosition = {2, 0};
    s.updateToward = true;
    em().SetComponent(e, s);
    em().SetComponent(e, BezierMoveDataKeepTime{0, 0.1f});
    Position p;
    p.offset = {3, 3};
    em().SetComponent(e, p);
    // A step is 0.0333 seconds, so three make 0.0999 of the 0.1 and the curve is not done. The
    // fourth brings 0.1332: the curve arrives, but its parameter is 1.332 and is not held to 1.
    for (int i = 0; i < 3; ++i) {
        bezier.Update();
    }
    EXPECT_FALSE(em().GetComponent<BezierMoveStatus>(e).arrive);
    const V before = em().GetComponent<Position>(e).position;
    bezier.Update();
    EXPECT_TRUE(em().GetComponent<BezierMoveStatus>(e).arrive);
    const float t = em().GetComponent<BezierMoveDataKeepTime>(e).interpolationTime;
    EXPECT_NEAR(t / 0.1f, 1.332f, 1e-4);
    const Position& now = em().GetComponent<Position>(e);
    EXPECT_EQ(now.position, mathtool::bezierCurve(t / 0.1f, s.startPosition, s.center, s.endPosition));
    // With the x values 0, 1 and 2 the curve's x is twice its parameter: 2 * 1.332 is 2.664,
    // beyond the end point at 2.
    EXPECT_GT(now.position.x, 2.0f);
    EXPECT_EQ(now.offset, V(0, 0));  // the rest of the position is zeroed
    EXPECT_EQ(em().GetComponent<Rotate>(e).angle, mathtool::angle(before, now.position));
    bezier.Update();
    EXPECT_EQ(em().GetComponent<Position>(e).position, now.position);
}

TEST_F(MoversTest, TheCentreFlushTouchesOnlyBlocksWhosePositionWasWritten) {
    auto& flush = world.AddSystem<UnitCenterFlushSystem>(Placement::In<SimulationStage>());
    const Entity building = em().CreateEntity<ConfigID, Size, Position>();
    const Entity air = em().CreateEntity<ConfigID, Size, Position, Rotate>();  // a block of its own
    MakeBuilding(building);
    Position bp;
    bp.position = {2, 3};
    em().SetComponent(building, bp);
    ConfigID a;
    a.type = ItemType::Army;
    a.special = ItemSpecial::AirForce;
    em().SetComponent(air, a);
    Position ap;
    ap.position = {1, 1};
    ap.offset = {0, 1.5f};
    em().SetComponent(air, ap);
    eng::ecs::World::TimeScope at(world, eng::ecs::WorldTime{1.0, 0.0333f});
    flush.Update();
    const Position& pb = em().GetComponent<Position>(building);
    EXPECT_EQ(pb.positionIso, V(4, 2));
    // The iso position (4, 2) less half the size of 2 by 4 gives (3, 0); turned back, x is 3 - 0
    // and y is (3 + 0) / 2, hence the centre (3, 1.5) below.
    EXPECT_EQ(pb.centerIso, V(3, 0));
    EXPECT_EQ(pb.center, V(3, 1.5f));
    const Position& pa = em().GetComponent<Position>(air);
    // An air unit's centre includes its offset, 1 + 1.5 = 2.5, but not the hover, which is kept
    // apart in `fluctuate`.
    EXPECT_EQ(pa.center, V(1, 2.5f));
    EXPECT_EQ(pa.centerIso, V(3, 2));
    EXPECT_FLOAT_EQ(pa.fluctuate, static_cast<float>(0.1 * std::sin(1.5 * 1.0)));
    // Only the building moves now: the air unit's block keeps what it had.
    em().WriteComponent<Position>(building).position = {0, 0};
    eng::ecs::World::TimeScope later(world, eng::ecs::WorldTime{2.0, 0.0333f});
    flush.Update();
    EXPECT_EQ(em().GetComponent<Position>(building).positionIso, V(0, 0));
    // Time stands at 2.0 now; a flush of this block would give 0.1 * sin(3.0), about 0.014,
    // instead of the old 0.0997.
    EXPECT_FLOAT_EQ(em().GetComponent<Position>(air).fluctuate, static_cast<float>(0.1 * std::sin(1.5)));
}

TEST_F(MoversTest, APausedCustomPathStopsOnlyThatUnit) {
    auto& custom = world.AddSystem<CustomPathUpdateSystem>(Placement::In<SimulationStage>());
    std::vector<Entity> units;
    for (int i = 0; i < 2; ++i) {
        // No mover is added in this test, so the units stay at (0, 0) throughout and their
        // arrivals have to be written by hand.
        const Entity e = em().CreateEntity<Position, Rotate, LinearMoveRequest, RotateRequest, CustomNavRequest,
                                           NavAgentStatus, LinearMoveStatus, NavAgentWaypoint>();
        auto list = em().GetList<NavAgentWaypoint>(e);
        list.push_back(NavAgentWaypoint{V{1, 0}});
        list.push_back(NavAgentWaypoint{V{1, 1}});
        CustomNavRequest r;
        r.start = true;
        em().SetComponent(e, r);
        units.push_back(e);
    }
    custom.Update();
    for (const Entity e : units) {
        EXPECT_EQ(em().GetComponent<NavAgentStatus>(e).state, NavAgentStatus::State::Moving);
        EXPECT_EQ(em().GetComponent<LinearMoveRequest>(e).endPosition, V(1, 0));
        EXPECT_EQ(em().GetComponent<RotateRequest>(e).endAngle, 0);
        EXPECT_TRUE(em().GetComponent<LinearMoveRequest>(e).keepSpeedArrived);
        LinearMoveStatus arrived;
        arrived.arrive = true;
        em().SetComponent(e, arrived);
    }
    em().WriteComponent<CustomNavRequest>(units[0]).pause = true;
    custom.Update();
    // A pause withdraws the outstanding move and wipes the arrival written above; the other unit,
    // in the same block, goes on.
    EXPECT_FALSE(em().GetComponent<CustomNavRequest>(units[0]).enable);
    EXPECT_FALSE(em().GetComponent<LinearMoveRequest>(units[0]).enable);
    EXPECT_FALSE(em().GetComponent<LinearMoveStatus>(units[0]).arrive);
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(units[1]).indexWaypoint, 1);
    EXPECT_EQ(em().GetComponent<LinearMoveRequest>(units[1]).endPosition, V(1, 1));
    // From (0, 0) to (1, 1) is 45 degrees; measured from the first waypoint at (1, 0) it would be
    // 90.
    EXPECT_EQ(em().GetComponent<RotateRequest>(units[1]).endAngle, 45);  // from where it stands
    // The last waypoint reached: arrived, then stopped.
    custom.Update();
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(units[1]).state, NavAgentStatus::State::Arrived);
    // `Arrived` lasts one step here and then gives way to `None`, so code that waits for it has to
    // look at every step.
    custom.Update();
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(units[1]).state, NavAgentStatus::State::None);
}

}  // namespace
}  // namespace wendle::test
