// Following, attackers lists and formations: re-planning only past 0.2, arrival inside a
// building, the facing building edge, giving up, the stop order, ascending attackers lists, the
// formation's cooling and a lone attacker left in place.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/AttackersUpdateSystem.h"
#include "battle/systems/AttackFormationAdjustSystem.h"
#include "battle/systems/FollowTargetSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using State = BattleUnitFsm::State;

struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;

    Bench() : em(h.World().Entities()) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit);
        h.Create(info);
        h.Step();
    }
    // Something to follow whose iso centre is `iso`; a building has a footprint of `size` around it.
    Entity Target(Vector2 iso, bool building = false, Vector2 size = {2, 2}) {
        const Entity e = em.CreateEntity<Position, ConfigID, Size, HP>();  // alive: the end-of-step check keeps it
        em.WriteComponent<ConfigID>(e).type = building ? ItemType::Building : ItemType::Army;
        Size& s = em.WriteComponent<Size>(e);
        s.sizeX = size.x;
        s.sizeY = size.y;
        s.rectIso = eng::Rect(iso.x - size.x / 2, iso.y - size.y / 2, size.x, size.y);
        MoveTo(e, iso);
        return e;
    }
    // Places `e` so that the centre flush of the entity layer gives it the iso centre `iso`: a
    // unit's centre is its position, a building's lies half its size below its iso position.
    void MoveTo(Entity e, Vector2 iso) {
        const Size& s = em.GetComponent<Size>(e);
        const bool building = em.GetComponent<ConfigID>(e).type == ItemType::Building;
        const Vector2 at = building ? Vector2{iso.x + s.sizeX / 2, iso.y + s.sizeY / 2} : iso;
        Position& p = em.WriteComponent<Position>(e);
        p.position = {at.x - at.y, (at.x + at.y) / 2};
        p.centerIso = iso;
    }
    Entity Follower(Vector2 iso, Entity target, float stopDistanceSq, float fleeDistanceSq = 0) {
        const Entity e = em.CreateEntity<NavAgentRequest, PursueTarget, NavAgentStatus, FightFixedArgs, Position>();
        em.WriteComponent<Position>(e).centerIso = iso;
        PursueTarget& p = em.WriteComponent<PursueTarget>(e);
        p.target = target;
        p.enable = true;
        p.stopDistanceSq = stopDistanceSq;
        p.fleeDistanceSq = fleeDistanceSq;
        p.lastPursuePoint = {1000, 1000};
        return e;
    }
    const NavAgentRequest& Nav(Entity e) { return em.GetComponent<NavAgentRequest>(e); }
    const PursueTarget& Pursue(Entity e) { return em.GetComponent<PursueTarget>(e); }
};

TEST(FollowTargetSystemTest, AFollowerReplansOnlyWhenItsTargetMovedMoreThanATenthAndAHalf) {
    Bench b;
    const Entity t = b.Target({10, 0});
    const Entity f = b.Follower({0, 0}, t, 4);
    b.h.Step();
    EXPECT_TRUE(b.Nav(f).enable);
    EXPECT_TRUE(b.Nav(f).pointIsIso && b.Nav(f).ignoreBrakeDis);
    EXPECT_NEAR(b.Nav(f).point.x, 10.0f, 1e-5f);
    EXPECT_NEAR(b.Pursue(f).lastPursuePoint.x, 10.0f, 1e-5f);
    b.em.WriteComponent<NavAgentStatus>(f).state = NavAgentStatus::State::Moving;
    const struct {
        Vector2 moveTo;
        bool replans;
    } cases[] = {{{10.15f, 0.1f}, false}, {{10.25f, 0}, true}, {{10.25f, 0.25f}, true}, {{10.25f, 0.3f}, false}};
    for (const auto& c : cases) {
        b.em.WriteComponent<NavAgentRequest>(f).enable = false;
        b.MoveTo(t, c.moveTo);
        b.h.Step();
        EXPECT_EQ(b.Nav(f).enable, c.replans) << c.moveTo.x << "," << c.moveTo.y;
        if (c.replans) {
            EXPECT_NEAR(b.Nav(f).point.x, c.moveTo.x, 1e-5f);
            EXPECT_NEAR(b.Nav(f).point.y, c.moveTo.y, 1e-5f);
        }
    }
    // Within the stop distance: arrived, and a moving agent is told so.
    b.em.WriteComponent<Position>(f).centerIso = {9, 0.3f};
    b.em.WriteComponent<NavAgentStatus>(f).totalWaypoint = 4;
    b.h.Step();
    EXPECT_TRUE(b.Pursue(f).arrived);
    EXPECT_EQ(b.em.GetComponent<NavAgentStatus>(f).state, NavAgentStatus::State::Arrived);
    EXPECT_EQ(b.em.GetComponent<NavAgentStatus>(f).totalWaypoint, 0);
}

TEST(FollowTargetSystemTest, BuildingsAreMeasuredByTheirFootprintAndApproachedAtTheFacingEdge) {
    Bench b;
    // A melee unit inside the footprint has arrived whatever its stop distance.
    const Entity hall = b.Target({0, 0}, true, {4, 4});
    const Entity melee = b.Follower({1.5f, -1.5f}, hall, 0);
    b.em.WriteComponent<FightFixedArgs>(melee).isCloseAtk = true;
    // A ranged unit measures to the centre: 1.5^2 + 1.5^2 = 4.5 > 4.
    const Entity ranged = b.Follower({1.5f, -1.5f}, hall, 4);
    b.h.Step();
    EXPECT_TRUE(b.Pursue(melee).arrived);
    EXPECT_FALSE(b.Pursue(ranged).arrived);

    const struct {
        Vector2 from;
        Vector2 edge;
        bool air;
    } cases[] = {{{-10, 0}, {-1.85f, 0}, false},  // the building in +x: its -x edge
                 {{0, -10}, {0, -1.85f}, false},  // in +y: its -y edge
                 {{10, 0}, {1.85f, 0}, false},
                 {{0, 10}, {0, 1.85f}, false},
                 {{-10, 0}, {0, 0}, true}};  // the air force flies to the centre
    for (const auto& c : cases) {
        const Entity f = b.Follower(c.from, hall, 1);
        b.em.WriteComponent<FightFixedArgs>(f).isAirForce = c.air;
        b.h.Step();
        EXPECT_NEAR(b.Nav(f).point.x, c.edge.x, 1e-5f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(b.Nav(f).point.y, c.edge.y, 1e-5f) << c.from.x << "," << c.from.y;
        b.em.DestroyEntity(f);
    }
    Size size;
    size.sizeX = 2;
    size.sizeY = 6;
    const Vector2 up = FollowTargetSystem::RectifyPosition({0, 0}, {0, 5}, size);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 2.15f, 1e-6f);
    const Vector2 diagonal = FollowTargetSystem::RectifyPosition({0, 0}, {5, 5}, size);  // 45 degrees counts as +x
    EXPECT_NEAR(diagonal.x, 4.15f, 1e-6f);
    EXPECT_NEAR(diagonal.y, 5.0f, 1e-6f);
}

TEST(FollowTargetSystemTest, AFollowerGivesUpBeyondItsFleeDistanceAndStopsOnOrder) {
    Bench b;
    const Entity t = b.Target({10, 0});
    const Entity keen = b.Follower({0, 0}, t, 1, 0);  // never gives up
    const Entity shy = b.Follower({0, 0}, t, 1, 64);
    b.h.Step();
    EXPECT_FALSE(b.Pursue(keen).flee);
    EXPECT_TRUE(b.Pursue(shy).flee);
    EXPECT_FALSE(b.Nav(shy).enable) << "no path for a target given up";
    b.em.WriteComponent<PursueTarget>(keen).stopManual = true;
    b.h.Step();
    EXPECT_TRUE(b.Nav(keen).stopNavAgentAndReset);
    EXPECT_FALSE(b.Nav(keen).enable);
    EXPECT_TRUE(b.Pursue(keen).target.IsNull());
    EXPECT_FALSE(b.Pursue(keen).enable || b.Pursue(keen).stopManual);
}

struct FormationBench : Bench {
    Entity target;
    FormationBench() {
        target = em.CreateEntity<BattleEntityTag, Attackers, Position, HP>();
        em.WriteComponent<Position>(target).center = {5, 5};
    }
    Entity Attacker(uint16_t id, State state, Vector2 at = {0, 0}) {
        const Entity e = em.CreateEntity<BattleEntityTag, Attackers, LockedTarget, BattleUnitFsm, UniqueID,
                                         SetAttackFormationRequest, NavAgentRequest, Position, LinearMoveRequest,
                                         LinearMoveStatus, RotateRequest>();
        em.WriteComponent<UniqueID>(e).id = id;
        em.WriteComponent<BattleUnitFsm>(e).state = state;
        em.WriteComponent<LockedTarget>(e).target = target;
        em.WriteComponent<Position>(e).position = at;
        return e;
    }
    std::vector<int32_t> List(Entity e) {
        std::vector<int32_t> ids;
        for (const Attackers& a : em.ReadList<Attackers>(e)) {
            ids.push_back(a.uniqueID);
        }
        return ids;
    }
};

TEST(FollowTargetSystemTest, TheAttackersOfATargetAreListedAscendingEveryStep) {
    FormationBench b;
    const Entity nine = b.Attacker(9, State::Attack);
    b.Attacker(4, State::CmdAttack);
    b.Attacker(6, State::AttackFormation);
    b.Attacker(5, State::Pursue);  // not fighting yet
    b.Attacker(3, State::CmdAttackFormation);
    b.h.Step();
    EXPECT_EQ(b.List(b.target), (std::vector<int32_t>{3, 4, 6, 9}));
    b.em.WriteComponent<BattleUnitFsm>(nine).state = State::Alert;
    b.h.Step();
    EXPECT_EQ(b.List(b.target), (std::vector<int32_t>{3, 4, 6}));
}

TEST(FollowTargetSystemTest, AFormationOrderIsRefusedWhileCoolingAndNeverMovesALoneAttacker) {
    FormationBench b;
    const Entity lone = b.Attacker(4, State::Attack);
    b.em.WriteComponent<SetAttackFormationRequest>(lone).enable = true;
    b.em.WriteComponent<LinearMoveRequest>(lone).enable = false;
    b.h.Step();
    EXPECT_TRUE(b.em.GetComponent<LinearMoveStatus>(lone).arrive);
    EXPECT_FALSE(b.em.GetComponent<LinearMoveRequest>(lone).enable);
    EXPECT_FLOAT_EQ(b.em.GetComponent<SetAttackFormationRequest>(lone).cooling, 3.0f);

    // Asked at every step: refused while the 3 s count down, accepted at the 91st step.
    int refused = 0;
    for (int i = 0; i < 200; ++i) {
        b.em.WriteComponent<SetAttackFormationRequest>(lone).enable = true;
        b.em.WriteComponent<LinearMoveStatus>(lone).arrive = false;
        b.h.Step();
        EXPECT_FALSE(b.em.GetComponent<SetAttackFormationRequest>(lone).enable);
        EXPECT_TRUE(b.em.GetComponent<LinearMoveStatus>(lone).arrive);
        if (b.em.GetComponent<SetAttackFormationRequest>(lone).cooling == 3.0f) {
            break;
        }
        ++refused;
    }
    EXPECT_EQ(refused, 90) << "accepted at the 91st step";

    // With a second attacker each gets a slot: a straight move and a turn towards it.
    const Entity second = b.Attacker(6, State::Attack, {1, 0});
    b.h.Step(100);  // both lists settled, both coolings over
    b.em.WriteComponent<SetAttackFormationRequest>(second).enable = true;
    b.h.Step();
    const LinearMoveRequest& move = b.em.GetComponent<LinearMoveRequest>(second);
    EXPECT_TRUE(move.enable);
    EXPECT_EQ(move.startPosition, (Vector2{1, 0}));
    EXPECT_FALSE(b.em.GetComponent<LinearMoveStatus>(second).arrive);
    EXPECT_TRUE(b.em.GetComponent<RotateRequest>(second).enable);
    const int32_t angle = b.em.GetComponent<RotateRequest>(second).endAngle;
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
}

TEST(FollowTargetSystemTest, AnIdleFormationCoolingCountsDownEveryStepWhereverTheUnitIsStored) {
    // Two attackers accepted in the same step: one alone in its storage block, one stored with a
    // neighbour whose request is written at every step. Nothing touches the first one's block.
    FormationBench b;
    const Entity alone = b.Attacker(4, State::Attack);
    b.em.AddComponent<SpriteCreated>(alone);
    const Entity crowded = b.Attacker(6, State::Attack, {1, 0});
    const Entity neighbour = b.Attacker(7, State::Pursue, {2, 0});
    for (const Entity e : {alone, crowded}) {
        b.em.WriteComponent<SetAttackFormationRequest>(e).enable = true;
    }
    b.h.Step();
    for (int i = 0; i < 89; ++i) {
        b.em.WriteComponent<SetAttackFormationRequest>(neighbour).enable = false;
        b.h.Step();
    }
    // 89 steps of 0.0333 s after the acceptance: equal coolings, 0.0363 s left.
    const float left = b.em.GetComponent<SetAttackFormationRequest>(alone).cooling;
    EXPECT_NEAR(left, 3.0f - 89 * 0.0333f, 1e-4f);
    EXPECT_EQ(b.em.GetComponent<SetAttackFormationRequest>(crowded).cooling, left);

    // Asked at the 90th step: still cooling; at the 91st: accepted, the cooling starts again.
    for (const Entity e : {alone, crowded}) {
        b.em.WriteComponent<SetAttackFormationRequest>(e).enable = true;
    }
    b.h.Step();
    for (const Entity e : {alone, crowded}) {
        EXPECT_GT(b.em.GetComponent<SetAttackFormationRequest>(e).cooling, 0.0f);
        EXPECT_LT(b.em.GetComponent<SetAttackFormationRequest>(e).cooling, 0.01f);
        b.em.WriteComponent<SetAttackFormationRequest>(e).enable = true;
    }
    b.h.Step();
    for (const Entity e : {alone, crowded}) {
        EXPECT_FLOAT_EQ(b.em.GetComponent<SetAttackFormationRequest>(e).cooling, 3.0f);
    }
}

}  // namespace
}  // namespace wendle::test
