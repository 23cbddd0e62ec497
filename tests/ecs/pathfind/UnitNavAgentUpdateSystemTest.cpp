// Navigation agents: requests turned into waypoints, the waypoint walk, stop commands and walls crossed in a fight.
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/mathtool.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "events/catalog/BattleEvents.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using State = NavAgentStatus::State;
using V = eng::Vector2;

// Projects iso to world as (x - y, (x + y) / 2), so (1.5, 0.5) becomes (1, 1). Expected waypoints
// are compared exactly, so the arithmetic here has to stay equal to the system's.
V IsoToWorld(V p) { return {p.x - p.y, (p.x + p.y) / 2}; }

// One object serves both hooks: the grid asks it what an obstacle tag is, and the navigation gets
// the entity behind that tag from it. Every tag is a wall and the fight is always on, so a marked
// cell is costly but can be crossed.
class Fight final : public IMapObstacleCost, public BattleWorldHook {
public:
    // Keyed by obstacle tag, not by the wall's UniqueID. A test that marks walls must fill it.
    std::map<int64_t, Entity> walls;
    [[nodiscard]] bool IsFight() const override { return true; }
    [[nodiscard]] int32_t ObstacleModel(int64_t) const override {
        return static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL);
    }
    [[nodiscard]] Entity GetEntity(int64_t id, bool isAttacker) const override {
        const auto it = walls.find(id);
        // Walls are found on the defending side only. An attacker-side query or an unknown tag
        // gives the null entity.
        return isAttacker || it == walls.end() ? Entity{} : it->second;
    }
    [[nodiscard]] bool HasSceneGrid() const override { return true; }
    [[nodiscard]] float NextFloat(float, uint16_t) override { return 0; }
};

class UnitNavAgentUpdateSystemTest : public ::testing::Test {
protected:
    // Both hooks are global and must be set before a test marks cells or updates the system. A
    // failed assertion here keeps the test body from running, so the tests can use nav without
    // checking it.
    void SetUp() override {
        IMapObstacleCost::Install(&fight);
        BattleWorldHook::Register(&fight);
        nav = world.GetExistingSystem<UnitNavAgentUpdateSystem>();
        ASSERT_NE(nav, nullptr);
        ASSERT_EQ(UnitNavAgentUpdateSystem::Instance(), nav);
    }
    // The hooks point at a fixture member, and TearDown runs before members are destroyed, so no
    // hook is left pointing at a dead object.
    void TearDown() override {
        IMapObstacleCost::Install(nullptr);
        BattleWorldHook::Register(nullptr);
    }
    eng::ecs::EntityManager& em() { return world.Entities(); }

    // The tests update the navigation system alone, so the unit never changes position by itself.
    // Arrive plays the part of the movement.
    Entity Unit(V iso, uint16_t id, ItemGroup group = ItemGroup::ArmyInfantry) {
        const Entity e = em().CreateEntity<Position, Rotate, NavAgentRequest, NavAgentStatus, NavAgentWaypoint,
                                           LinearMoveRequest, RotateRequest, LinearMoveStatus, ConfigID, UniqueID>();
        Position p;
        p.centerIso = iso;
        p.position = IsoToWorld(iso);
        em().SetComponent(e, p);
        ConfigID c;
        c.group = group;
        em().SetComponent(e, c);
        em().SetComponent(e, UniqueID{id});
        return e;
    }
    // enable is set even for stop orders, so a stop always comes with a move target in the same
    // request.
    void Order(Entity e, V isoTarget, bool stopOnly = false, bool reset = false) {
        NavAgentRequest r;
        r.enable = true;
        r.point = isoTarget;
        r.pointIsIso = true;
        r.stopNavAgentOnly = stopOnly;
        r.stopNavAgentAndReset = reset;
        em().SetComponent(e, r);
    }
    std::vector<V> Waypoints(Entity e) {
        const auto list = em().ReadList<NavAgentWaypoint>(e);
        std::vector<V> out;
        for (const auto& w : list) {
            out.push_back(w.value);
        }
        return out;
    }
    // The status stays set until the system clears it, so a single call can complete more than one
    // leg in successive updates.
    void Arrive(Entity e) {
        LinearMoveStatus s;
        s.enable = true;
        s.arrive = true;
        em().SetComponent(e, s);
    }

    eng::test::EngineHarness h;
    Fight fight;
    // Declared after the harness, because members are initialized in order and the default world
    // is created here.
    eng::ecs::World& world = CreateDefaultEntityWorld();
    UnitNavAgentUpdateSystem* nav = nullptr;
    // Cells are 1 wide and the anchor is the origin, so iso (x + 0.5, y + 0.5) is the centre of
    // cell x + y * 6.
    MapGrid grid{6, 3, 1.0f, {0, 0}};
};

TEST_F(UnitNavAgentUpdateSystemTest, RequestsWaitWhileDisabledOrWithoutAGrid) {
    const Entity e = Unit({0.5f, 0.5f}, 1);
    Order(e, {3.5f, 0.5f});
    nav->Update();
    EXPECT_TRUE(em().GetComponent<NavAgentRequest>(e).enable);
    // Grid style without a grid cannot plan a path. The request must stay enabled instead of being
    // dropped, so that it is served once a grid arrives.
    nav->EnterBattle(NavAgentStyle::Grid, nullptr);
    nav->Update();
    EXPECT_TRUE(em().GetComponent<NavAgentRequest>(e).enable);
    nav->EnterBattle(NavAgentStyle::Grid, &grid);
    nav->Update();
    EXPECT_FALSE(em().GetComponent<NavAgentRequest>(e).enable);
}

TEST_F(UnitNavAgentUpdateSystemTest, ThreeCellsGiveTwoWaypointsKeepingSpeedThenBraking) {
    // SetGrid alone is enough to switch the system on in Grid style, without EnterBattle.
    nav->SetGrid(&grid);
    EXPECT_EQ(nav->Style(), NavAgentStyle::Grid);
    const Entity e = Unit({0.5f, 0.5f}, 1);
    Order(e, {2.5f, 0.5f});
    nav->Update();
    // The unit's own cell is left out of the path, so a walk over three cells has two waypoints.
    EXPECT_EQ(Waypoints(e), (std::vector<V>{IsoToWorld({1.5f, 0.5f}), IsoToWorld({2.5f, 0.5f})}));
    const NavAgentStatus& st = em().GetComponent<NavAgentStatus>(e);
    EXPECT_EQ(st.state, State::Moving);
    EXPECT_EQ(st.totalWaypoint, 2);
    const LinearMoveRequest first = em().GetComponent<LinearMoveRequest>(e);
    EXPECT_TRUE(first.enable);
    // A leg that is followed by another is passed at full speed without a braking distance. The
    // last leg has both flags the other way round, as checked below.
    EXPECT_TRUE(first.keepSpeedArrived);
    EXPECT_FALSE(first.hasBrakeDis);
    EXPECT_EQ(first.endPosition, IsoToWorld({1.5f, 0.5f}));
    const RotateRequest turn = em().GetComponent<RotateRequest>(e);
    EXPECT_TRUE(turn.enable);
    // The turn aims along the leg itself, from its start to its end position.
    EXPECT_EQ(turn.endAngle, mathtool::angle(first.startPosition, first.endPosition));
    EXPECT_EQ(first.angleOffset, mathtool::angleOffset(turn.endAngle, 0, true));
    // A unit that never arrives keeps moving.
    nav->Update();
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(e).state, State::Moving);
    Arrive(e);
    nav->Update();
    const LinearMoveRequest second = em().GetComponent<LinearMoveRequest>(e);
    // Arriving moves the index on by one and sends the next leg in the same update.
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(e).indexWaypoint, 1);
    EXPECT_FALSE(second.keepSpeedArrived);
    EXPECT_TRUE(second.hasBrakeDis);
    EXPECT_EQ(second.endPosition, IsoToWorld({2.5f, 0.5f}));
    nav->Update();  // still arrived: the path is done
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(e).state, State::Arrived);
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(e).indexWaypoint, 2);
    // Arrived lasts for one update and then falls back to None. The move status is switched off
    // but keeps arrive = true, so the finish can still be read from it.
    nav->Update();
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(e).state, State::None);
    EXPECT_TRUE(em().GetComponent<LinearMoveStatus>(e).arrive);
    EXPECT_FALSE(em().GetComponent<LinearMoveStatus>(e).enable);
}

TEST_F(UnitNavAgentUpdateSystemTest, TargetsInTheSameCellOrWithinTheStraightThresholdArriveAtOnce) {
    nav->SetGrid(&grid);
    const Entity same = Unit({0.5f, 0.5f}, 1);
    // (0.9, 0.1) is another point in cell 0. The path has no cell to walk to, so no move is
    // requested and the unit counts as arrived.
    Order(same, {0.9f, 0.1f});
    nav->Update();
    EXPECT_TRUE(Waypoints(same).empty());
    EXPECT_FALSE(em().GetComponent<LinearMoveRequest>(same).enable);
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(same).state, State::None);  // Arrived, refreshed in the same step
    EXPECT_TRUE(em().GetComponent<LinearMoveStatus>(same).arrive);
    // NoGrid style accepts a null grid and serves requests, where Grid style would leave them
    // waiting.
    nav->EnterBattle(NavAgentStyle::NoGrid, nullptr);
    const Entity straight = Unit({10, 10}, 2);
    // The iso offset (0.1, -0.1) is (0.2, 0) in world space, short enough to count as already
    // there. The target three cells away below gets one straight waypoint instead.
    Order(straight, {10.1f, 9.9f});
    nav->Update();
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(straight).state, State::None);
    EXPECT_TRUE(em().GetComponent<LinearMoveStatus>(straight).arrive);
    const Entity far = Unit({10, 10}, 3);
    Order(far, {13, 10});
    nav->Update();
    EXPECT_EQ(Waypoints(far), std::vector<V>{IsoToWorld({13, 10})});
}

TEST_F(UnitNavAgentUpdateSystemTest, StopCommandsWinOverAMoveInTheSameStep) {
    nav->SetGrid(&grid);
    const Entity only = Unit({0.5f, 0.5f}, 1);
    const Entity reset = Unit({0.5f, 0.5f}, 2);
    Order(only, {4.5f, 0.5f}, true, false);
    Order(reset, {4.5f, 0.5f}, false, true);
    // Marking it as arrived first gives the last check its meaning: arrive must be turned back to
    // false by the reset. Without this it would be false anyway.
    Arrive(reset);
    // The capture must exist before the update that logs. The text is matched literally, so
    // rewording the log message breaks this test.
    eng::test::LogCapture logs;
    nav->Update();
    EXPECT_TRUE(logs.Contains("ForEachForNavAgentGroup request.enable=true and request.stopNavAgent=true"));
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(only).state, State::None);
    EXPECT_TRUE(Waypoints(only).empty());
    // The stop flag is used up with the request, so it does not stop a later order.
    EXPECT_FALSE(em().GetComponent<NavAgentRequest>(only).stopNavAgentOnly);
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(reset).state, State::None);  // ManualDisable, then refreshed
    EXPECT_TRUE(Waypoints(reset).empty());
    const NavAgentRequest& r = em().GetComponent<NavAgentRequest>(reset);
    EXPECT_FALSE(r.enable);
    EXPECT_FALSE(r.stopNavAgentAndReset);
    EXPECT_FALSE(em().GetComponent<LinearMoveStatus>(reset).arrive);  // cleared entirely
}

TEST_F(UnitNavAgentUpdateSystemTest, AnAttackerCrossingWallsAttacksTheOneNearestItsStart) {
    for (int32_t x : {2, 3}) {  // two full columns of wall: every path crosses both
        for (int32_t y = 0; y < 3; ++y) {
            // Column 3, row 2 is index 3 + 2 * 6 = 15. The three cells of a column share one tag,
            // 102 or 103, and so stand for one wall entity.
            grid.ObstacleWithIndex(x + y * 6, true, 100 + x);
        }
        const Entity wall = em().CreateEntity<HP, UniqueID>();
        em().SetComponent(wall, UniqueID{static_cast<uint16_t>(50 + x)});
        fight.walls[100 + x] = wall;
    }
    nav->SetGrid(&grid);
    // The tap has to exist before the update, or the event would go unrecorded.
    EventTap<CEvent::BattleInputCmdEvt::OnUnitAttackToEvent> tap;
    const Entity attacker = Unit({0.5f, 1.5f}, 1);
    em().AddComponent<AttackerTag>(attacker);
    ManualOrder order;
    order.command = ManualOrder::Command::MoveTo;
    em().AddComponent(attacker, order);
    // Same start and target but no AttackerTag, so it walks through the walls, one waypoint for
    // each of the cells in columns 1 to 5.
    const Entity defender = Unit({0.5f, 1.5f}, 2);
    // An attacker in the air gets a single straight waypoint over the walls and must not attack
    // them.
    const Entity air = Unit({0.5f, 1.5f}, 3, ItemGroup::ArmyAirForce);
    em().AddComponent<AttackerTag>(air);
    for (const Entity e : {attacker, defender, air}) {
        Order(e, {5.5f, 1.5f});
    }
    nav->Update();
    const auto attacks = tap.Of<CEvent::BattleInputCmdEvt::OnUnitAttackToEvent>();
    // All three units were handled in one update, so a count of one shows that neither the
    // defender nor the air unit raised an attack. The assertion also guards the indexing below.
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].attackerId, 1);
    // The target is the wall's UniqueID, 50 + 2, not its tag 102. Column 2 is nearer to the start
    // at x = 0.5 than column 3, so wall 53 is not the one attacked.
    EXPECT_EQ(attacks[0].targetId, 52);
    EXPECT_TRUE(attacks[0].force);
    // The attack replaces the walk: the path is dropped and the attacker is not left in Moving.
    EXPECT_TRUE(Waypoints(attacker).empty());
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(attacker).state, State::None);
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(defender).state, State::Moving);
    EXPECT_EQ(Waypoints(defender).size(), 5u);
    EXPECT_EQ(Waypoints(air), std::vector<V>{IsoToWorld({5.5f, 1.5f})});
    EXPECT_EQ(em().GetComponent<NavAgentStatus>(air).state, State::Moving);
    EXPECT_TRUE(nav->DebugCollect().empty());
}

}  // namespace
}  // namespace wendle::test
