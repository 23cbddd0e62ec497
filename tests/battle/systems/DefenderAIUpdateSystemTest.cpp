// The defender AI: where a reset defender goes (its guard point, or nowhere), the step away
// from a flying attacker, a Defense order firing from where it stands, a pursuing defender
// taking a new target, and a hero's reach from its base outside the boss modes.
#include <memory>

#include <gtest/gtest.h>

#include "battle/systems/DefenderAIUpdateSystem.h"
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
using Order = DefenseOrder::Order;

// A running battle with no players' units, into which a test puts hand-made defenders. The harness
// is declared before the reference because members are initialised in declaration order and `em`
// is taken from the harness's world.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;

    // The mode is fixed when the battle is created, so a test that compares modes needs a new
    // Bench for each. The battle has been launched and stepped once before a test adds its own
    // entities.
    explicit Bench(EBattleGroupType mode = EBattleGroupType::BattleGroupBandit) : em(h.World().Entities()) {
        auto info = BattleHarness::EmptyPlayers(mode);
        h.Create(info);
        h.Launch();
        h.Step();
    }
    // Puts a defender straight into a given state, with the components the tests write or read
    // already on it. With the default arguments it stands on its guard point, so a reset gives it
    // no reason to walk.
    Entity Defender(State state, Order order, Vector2 at = {}, Vector2 guard = {}) {
        const Entity e = em.CreateEntity<DefenderTag, DefenseOrder, BattleUnitFsm, UniqueID, Position, GuardPlace,
                                         FightFixedArgs, FightVariable, LinearMoveStatus, NavAgentStatus,
                                         FightFlagBeAttacked, PursueTarget, SearchTargetRequest, LockedTarget,
                                         AttackData, NavAgentRequest, SetAttackFormationRequest>();
        em.WriteComponent<BattleUnitFsm>(e).state = state;
        em.WriteComponent<DefenseOrder>(e).order = order;
        em.WriteComponent<Position>(e).position = at;
        // The centre is kept equal to the position, so a distance or direction comes out the same
        // whichever of the two is used.
        em.WriteComponent<Position>(e).center = at;
        em.WriteComponent<GuardPlace>(e).position = guard;
        FightVariable& f = em.WriteComponent<FightVariable>(e);
        // Each range is stored plain and squared, and the pairs must agree: 2 and 4 for attack, 5
        // and 25 for view. The tests lean on these numbers, for instance on 25 as the flee
        // distance of an Await defender and on 2 + 5 as a hero's reach.
        f.runtime.atkRangeSq = 4;
        f.runtime.atkRange = 2;
        f.runtime.viewRangeSq = 25;
        f.runtime.viewRange = 5;
        return e;
    }
    State StateOf(Entity e) { return em.GetComponent<BattleUnitFsm>(e).state; }
};

TEST(DefenderAIUpdateSystemTest, AResetDefenderWalksBackUnlessAtItsGuardPointDeployedOrAnAirUnit) {
    const struct {
        const char* name;
        EBattleGroupType mode;
        Vector2 at;
        bool airForce, hero;
        bool walks;
    } cases[] = {
        {"far from the guard point", EBattleGroupType::BattleGroupBandit, {3, 0}, false, false, true},
        {"exactly on it", EBattleGroupType::BattleGroupBandit, {1, 1}, false, false, false},
        {"within 0.2 squared", EBattleGroupType::BattleGroupBandit, {1.3f, 1.2f}, false, false, false},
        {"just beyond 0.2 squared", EBattleGroupType::BattleGroupBandit, {1.4f, 1.25f}, false, false, true},
        {"a non-hero air unit", EBattleGroupType::BattleGroupBandit, {3, 0}, true, false, false},
        {"an air hero", EBattleGroupType::BattleGroupBandit, {3, 0}, true, true, true},
        {"deployed by the player (51)", EBattleGroupType::CampaignDefense, {3, 0}, false, false, false},
        {"deployed by the player (52)", EBattleGroupType::CampaignDefenseMulti, {3, 0}, false, false, false},
    };
    for (const auto& c : cases) {
        Bench b(c.mode);
        // Idle is the state that leads to the reset: one step later the defender is in Alert with
        // its walk and search requests filled in. The guard point is (1, 1), so {1.3, 1.2} lies
        // 0.09 + 0.04 = 0.13 squared away and stays, while {1.4, 1.25} lies 0.16 + 0.0625 = 0.2225
        // away and walks.
        const Entity d = b.Defender(State::Idle, Order::Await, c.at, {1, 1});
        b.em.WriteComponent<FightFixedArgs>(d).isAirForce = c.airForce;
        b.em.WriteComponent<FightFixedArgs>(d).isHero = c.hero;
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), State::Alert) << c.name;
        const NavAgentRequest& nav = b.em.GetComponent<NavAgentRequest>(d);
        EXPECT_EQ(nav.enable, c.walks) << c.name;
        // A defender that does not walk is told to stop instead, so exactly one of the two flags
        // is set after a reset.
        EXPECT_EQ(nav.stopNavAgentAndReset, !c.walks) << c.name;
        if (c.walks) {
            EXPECT_EQ(nav.point, (Vector2{1, 1})) << c.name;
        }
        const SearchTargetRequest& s = b.em.GetComponent<SearchTargetRequest>(d);
        EXPECT_TRUE(s.enable) << c.name;
        EXPECT_EQ(s.rangeType, SearchRangeType::View) << c.name;
    }
}

TEST(DefenderAIUpdateSystemTest, HitByAFlyingUnitWhileIdleADefenderStepsAwayFromIt) {
    Bench b;
    const struct {
        Vector2 from;
        Vector2 point;
    } cases[] = {{{0, 0}, {4, 3}}, {{4, 1}, {4, 4}}, {{4, 3}, {4, 3}}};  // last: the attacker on its centre
    for (const auto& c : cases) {
        // Position and guard point are the same, so a walk seen here comes from the hit and not
        // from a return to the guard point.
        const Entity d = b.Defender(State::Alert, Order::Await, {4, 3}, {4, 3});
        FightFlagBeAttacked& hit = b.em.WriteComponent<FightFlagBeAttacked>(d);
        hit.trigger = true;
        hit.isAirforce = true;
        hit.from = c.from;
        // The retreat lasts as long as the agent reports Moving. Setting it by hand holds the
        // defender in Retreat over the next step, and setting None further down lets it go back to
        // Alert.
        b.em.WriteComponent<NavAgentStatus>(d).state = NavAgentStatus::State::Moving;
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), State::Retreat);
        const NavAgentRequest& nav = b.em.GetComponent<NavAgentRequest>(d);
        EXPECT_TRUE(nav.enable);
        // The step is one unit long, along the line from the attacker to the defender. From the
        // origin to (4, 3) the distance is 5, so the direction is (0.8, 0.6) and the goal (4.8,
        // 3.6). An attacker on the same spot gives no direction, and the goal is then the
        // defender's own position.
        const Vector2 want = c.from == Vector2{0, 0} ? Vector2{4.8f, 3.6f} : c.point;
        EXPECT_NEAR(nav.point.x, want.x, 1e-5f);
        EXPECT_NEAR(nav.point.y, want.y, 1e-5f);
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), State::Retreat) << "still walking";
        b.em.WriteComponent<NavAgentStatus>(d).state = NavAgentStatus::State::None;
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), State::Alert);
        // The cases share one battle, so the defender is removed before the next one is placed on
        // the same spot.
        b.em.DestroyEntity(d);
    }
    // A ground attacker, or a defender on a straight move, does not step away.
    const Entity ground = b.Defender(State::Alert, Order::Await);
    // isAirforce keeps its default here, which is what makes this a hit from the ground.
    b.em.WriteComponent<FightFlagBeAttacked>(ground).trigger = true;
    const Entity moving = b.Defender(State::Alert, Order::Await);
    b.em.WriteComponent<FightFlagBeAttacked>(moving).trigger = true;
    b.em.WriteComponent<FightFlagBeAttacked>(moving).isAirforce = true;
    // This one is hit from the air like the cases above; the straight move alone keeps it in
    // Alert.
    b.em.WriteComponent<LinearMoveStatus>(moving).enable = true;
    b.h.Step();
    EXPECT_EQ(b.StateOf(ground), State::Alert);
    EXPECT_EQ(b.StateOf(moving), State::Alert);
}

TEST(DefenderAIUpdateSystemTest, EachOrderEngagesAFoundTargetItsOwnWay) {
    Bench b;
    const Entity target = b.em.CreateEntity<HP, Position>();
    const struct {
        Order order;
        State after;
        float fleeDistanceSq;
    } cases[] = {
        {Order::Await, State::Pursue, 25}, {Order::Attack, State::Pursue, 0}, {Order::Defense, State::Attack, 0}};
    for (const auto& c : cases) {
        const Entity d = b.Defender(State::Alert, c.order);
        // The lock and the `find` flag together stand for a finished search, so the defender can
        // engage in the very next step.
        b.em.WriteComponent<LockedTarget>(d).target = target;
        b.em.WriteComponent<SearchTargetRequest>(d).find = true;
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), c.after) << static_cast<int>(c.order);
        if (c.after == State::Pursue) {
            // Await takes its view range squared, 25, as the distance at which a target counts as
            // escaped, while Attack gets 0.
            EXPECT_EQ(b.em.GetComponent<PursueTarget>(d).fleeDistanceSq, c.fleeDistanceSq);
            EXPECT_EQ(b.em.GetComponent<PursueTarget>(d).target, target);
        } else {
            EXPECT_TRUE(b.em.GetComponent<AttackData>(d).enable);
            EXPECT_FALSE(b.em.GetComponent<PursueTarget>(d).enable) << "no pursuit";
        }
        // Out of range now: a Defense defender keeps firing, the others pursue again.
        b.em.WriteComponent<BattleUnitFsm>(d).state = State::Attack;
        // `arrived` tells whether the target is within the pursuit's stop distance. All three
        // orders start from Attack here, so the different outcomes come from the order alone.
        b.em.WriteComponent<PursueTarget>(d).arrived = false;
        b.h.Step();
        EXPECT_EQ(b.StateOf(d), c.order == Order::Defense ? State::Attack : State::Pursue) << static_cast<int>(c.order);
    }
}

TEST(DefenderAIUpdateSystemTest, APursuingAttackDefenderTakesANewTargetAndAnAwaitOneGivesUpAnEscapedOne) {
    Bench b;
    const Entity first = b.em.CreateEntity<HP, Position>();
    const Entity second = b.em.CreateEntity<HP, Position>();
    const Entity d = b.Defender(State::Pursue, Order::Attack);
    PursueTarget& p = b.em.WriteComponent<PursueTarget>(d);
    p.target = first;
    p.enable = true;
    p.stopDistanceSq = 4;
    // Seeded with a value other than the one expected later, so that the check on (1000, 1000)
    // proves the point was rewritten for the new target.
    p.lastPursuePoint = {2, 2};
    b.em.WriteComponent<LockedTarget>(d).target = second;
    SearchTargetRequest& s = b.em.WriteComponent<SearchTargetRequest>(d);
    // `change` reports that the search has picked another target. The pursuit still names `first`
    // while the lock names `second`, and the step has to bring the pursuit in line with the lock
    // without leaving Pursue.
    s.enable = s.find = s.change = true;
    b.h.Step();
    EXPECT_EQ(b.StateOf(d), State::Pursue);
    EXPECT_EQ(b.em.GetComponent<PursueTarget>(d).target, second);
    EXPECT_EQ(b.em.GetComponent<PursueTarget>(d).lastPursuePoint, (Vector2{1000, 1000}));
    EXPECT_EQ(b.em.GetComponent<PursueTarget>(d).stopDistanceSq, 4.0f);

    const Entity waiting = b.Defender(State::Pursue, Order::Await);
    b.em.WriteComponent<LockedTarget>(waiting).target = first;
    b.em.WriteComponent<SearchTargetRequest>(waiting).find = true;
    PursueTarget& escaped = b.em.WriteComponent<PursueTarget>(waiting);
    escaped.target = first;
    // `flee` marks the target as escaped. Under the Await order that ends the pursuit: the
    // defender returns to Alert and the lock is cleared, although the target still exists.
    escaped.enable = escaped.flee = true;
    b.h.Step();
    EXPECT_EQ(b.StateOf(waiting), State::Alert);
    EXPECT_TRUE(b.em.GetComponent<LockedTarget>(waiting).target.IsNull());
}

TEST(DefenderAIUpdateSystemTest, AHeroDropsATargetOutOfReachOfItsBaseOutsideTheBossModes) {
    const struct {
        EBattleGroupType mode;
        bool dropped;
    } cases[] = {{EBattleGroupType::BattleGroupBandit, true},
                 {EBattleGroupType::CampaignBoss, false},
                 {EBattleGroupType::BattleGroupHeroArena, false}};
    for (const auto& c : cases) {
        Bench b(c.mode);
        const Entity target = b.em.CreateEntity<HP, Position>();
        b.em.WriteComponent<Position>(target).centerIso = {7.1f, 0};  // 7.1 from the base: beyond 2 + 5
        const Entity near = b.em.CreateEntity<HP, Position>();
        b.em.WriteComponent<Position>(near).centerIso = {6.9f, 0};
        // Builds a hero already firing at `locked`. The Defense order matters: such a defender
        // stays in Attack without having arrived, so a change of state here can be put down to the
        // reach check.
        const auto hero = [&](Entity locked) {
            const Entity h = b.Defender(State::Attack, Order::Defense);
            b.em.AddComponent<UnitHeroType>(h);
            GuardPlace& g = b.em.WriteComponent<GuardPlace>(h);
            g.hasHeroBase = true;
            // The reach is measured from the base centre in iso coordinates, not from where the
            // hero stands. With the base at the origin, a target at 7.1 is beyond the limit of 7
            // and one at 6.9 is within it.
            g.baseCenter = {0, 0};
            b.em.WriteComponent<LockedTarget>(h).target = locked;
            b.em.WriteComponent<SearchTargetRequest>(h).find = true;
            return h;
        };
        const Entity far = hero(target);
        const Entity close = hero(near);
        // Both heroes are judged in the same step, so they differ in nothing but the distance of
        // their targets.
        b.h.Step();
        EXPECT_EQ(b.em.GetComponent<LockedTarget>(far).target.IsNull(), c.dropped) << static_cast<int>(c.mode);
        EXPECT_EQ(b.StateOf(far), c.dropped ? State::Alert : State::Attack) << static_cast<int>(c.mode);
        // The nearer target is kept in each mode, which shows that the drop depends on distance
        // and not on the mode alone.
        EXPECT_EQ(b.em.GetComponent<LockedTarget>(close).target, near) << static_cast<int>(c.mode);
    }
}

}  // namespace
}  // namespace wendle::test
