// What the unit AI systems share: state records only on change and their trace line in
// unique-id order, the air bonus on the stop distance, players' orders carried out once, and the
// command and engagement sub-machines as their tables give them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/AirAdvantageAdjustSystem.h"
#include "battle/systems/BattleUnitAI.h"
#include "battle/systems/FmsOutputSystem.h"
#include "battle/world/LogRecording.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;
using State = BattleUnitFsm::State;
using AI = BattleUnitAI;

// A recorded battle (the trace is written), brought to `want`.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;

    explicit Bench(BattlePhase want = BattlePhase::Fighting) : em(h.World().Entities()) {
        auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupArena);
        h.observeSteps = 2;
        h.Create(info);
        h.Launch();
        // The phase is reached by running steps. The guard stops after 20 of them, so a battle
        // that never gets to the wanted phase fails in the test's phase check instead of looping
        // forever.
        for (int guard = 0; h.Session()->CurrentPhase() != want && guard < 20; ++guard) {
            h.Step();
        }
    }
    // Gives the unit the components the tests read and write, but no side tag: where the side
    // matters, the test passes it as an argument. The squared attack range of 16, a range of 4, is
    // the base of the stop distances checked below.
    Entity Unit(uint16_t id, Vector2 at = {}) {
        const Entity e =
            em.CreateEntity<BattleUnitFsm, UniqueID, Position, ManualOrder, AttackData, SearchTargetRequest,
                            NavAgentRequest, NavAgentStatus, LockedTarget, LockedWall, PursueTarget, FightVariable,
                            FightFixedArgs, SetAttackFormationRequest, LinearMoveStatus, ConfigID, HP>();
        em.WriteComponent<UniqueID>(e).id = id;
        em.WriteComponent<Position>(e).position = at;
        em.WriteComponent<FightVariable>(e).runtime.atkRangeSq = 16;
        return e;
    }
    [[nodiscard]] static size_t Count(std::string_view text, std::string_view what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    }
};

TEST(UnitAISharedTest, OnlyChangesAreRecordedAndWrittenInUniqueIdOrder) {
    Bench b;
    ASSERT_EQ(b.h.Session()->CurrentPhase(), BattlePhase::Fighting);
    FmsOutputSystem* output = FmsOutputSystem::Instance();
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(output->LogEnable());
    // Unit 9 is made and changed before unit 3, so the records are collected as 9, 3, and the
    // expected line, with 3 before 9, shows that they are sorted by unique id when written.
    const Entity nine = b.Unit(9, {2.5f, -1.25f});
    const Entity three = b.Unit(3, {1, 0});
    AI::SetState(b.em, nine, State::Idle);  // stored Idle already: no record
    EXPECT_TRUE(output->StateChangeCollect().empty());
    AI::SetState(b.em, nine, State::Alert);
    AI::SetState(b.em, three, State::Pursue);
    ASSERT_EQ(output->StateChangeCollect().size(), 2u);
    EXPECT_EQ(output->StateChangeCollect()[0].curState, 1);
    EXPECT_EQ(output->StateChangeCollect()[0].lastState, 0);
    EXPECT_EQ(b.em.GetComponent<BattleUnitFsm>(nine).state, State::Alert);
    b.h.Step();
    EXPECT_TRUE(output->StateChangeCollect().empty());
    const std::string_view text = LogRecording::Text();
    EXPECT_NE(text.find("UnitAIStateChange:[uniqueId=3,curState=3,lastState=0,position=(1, 0)]"
                        "[uniqueId=9,curState=1,lastState=0,position=(2.5, -1.25)]\n"),
              std::string_view::npos)
        << text;
    b.h.Step();  // nothing changed: no second line
    // Reads the text afresh, since `text` is a view taken before this step.
    EXPECT_EQ(Bench::Count(LogRecording::Text(), "UnitAIStateChange:"), 1u);
}

TEST(UnitAISharedTest, OutsideTheFightNothingIsWrittenAndTheListIsStillEmptied) {
    Bench b(BattlePhase::Observe);
    ASSERT_EQ(b.h.Session()->CurrentPhase(), BattlePhase::Observe);
    const Entity u = b.Unit(4);
    AI::SetState(b.em, u, State::Alert);
    // Collecting goes on while observing; writing does not. Emptying the list all the same keeps
    // changes made before the fight out of its first trace line.
    ASSERT_EQ(FmsOutputSystem::Instance()->StateChangeCollect().size(), 1u);
    b.h.Step();
    EXPECT_TRUE(FmsOutputSystem::Instance()->StateChangeCollect().empty());
    EXPECT_EQ(Bench::Count(LogRecording::Text(), "UnitAIStateChange:"), 0u);
}

TEST(UnitAISharedTest, AnAirBonusWidensTheStopDistanceOnlyAgainstAFlyingTarget) {
    Bench b;
    const Entity air = b.Unit(20);
    b.em.WriteComponent<ConfigID>(air).air = true;
    const Entity ground = b.Unit(21);
    const Entity toAir = b.Unit(1);
    const Entity toGround = b.Unit(2);
    const Entity noBonus = b.Unit(5);
    // Unit 5 keeps a bonus of zero, and unit 2 has a bonus but a target on the ground: each lacks
    // one of the two conditions that unit 1 meets.
    for (Entity e : {toAir, toGround}) {
        b.em.WriteComponent<FightFixedArgs>(e).toAirAdd = 50;
    }
    b.em.WriteComponent<LockedTarget>(toAir).target = air;
    b.em.WriteComponent<LockedTarget>(toGround).target = ground;
    b.em.WriteComponent<LockedTarget>(noBonus).target = air;
    for (Entity e : {toAir, toGround, noBonus}) {
        AI::AcquireTarget(b.em, e, 9);
    }
    // Three units took a target but two entries are queued, so one is left out at this point
    // already. The step then settles who gets the wider distance, and just unit 1 does.
    ASSERT_EQ(AirAdvantageAdjustSystem::Instance()->AirAdvantageList().size(), 2u);
    const PursueTarget& p = b.em.GetComponent<PursueTarget>(toAir);
    EXPECT_EQ(p.target, air);
    EXPECT_TRUE(p.enable);
    EXPECT_EQ(p.fleeDistanceSq, 9.0f);
    EXPECT_EQ(p.lastPursuePoint, (Vector2{1000, 1000}));
    // Still the plain squared attack range: the bonus is applied by the step, not by the call.
    EXPECT_EQ(p.stopDistanceSq, 16.0f);
    b.h.Step();
    // A bonus of 50 counts as 0.5, and squared as 0.25: 16 x 1.25 = 20. The stop distance itself
    // goes from 4 to about 4.47. The component is fetched again rather than read through p, which
    // was taken before the step.
    EXPECT_FLOAT_EQ(b.em.GetComponent<PursueTarget>(toAir).stopDistanceSq, 20.0f) << "16 x (1 + 0.5^2)";
    EXPECT_EQ(b.em.GetComponent<PursueTarget>(toGround).stopDistanceSq, 16.0f);
    EXPECT_EQ(b.em.GetComponent<PursueTarget>(noBonus).stopDistanceSq, 16.0f);
    EXPECT_TRUE(AirAdvantageAdjustSystem::Instance()->AirAdvantageList().empty());
}

TEST(UnitAISharedTest, OrdersAreCarriedOutOnceAndOnlyAttackersLockWallsAndMarkMoves) {
    Bench b;
    const Entity wall = b.Unit(30);
    // The last three columns are expected results. wallLocked is true in one row: an attacker, a
    // wall as target and no force. The two rows after it flip the force and then the side, and
    // either change leaves the wall unlocked.
    const struct {
        const char* name;
        bool isAttacker;
        ManualOrder::Command command;
        bool targetIsWall, isForce;
        State state;
        bool wallLocked, isMoveTo;
    } cases[] = {
        {"wall order", true, ManualOrder::Command::Attack, true, false, State::CmdAttackTo, true, false},
        {"forced wall order", true, ManualOrder::Command::Attack, true, true, State::CmdAttackTo, false, false},
        {"defender attack", false, ManualOrder::Command::Attack, true, false, State::CmdAttackTo, false, false},
        {"attacker move", true, ManualOrder::Command::MoveTo, false, false, State::CmdMoveTo, false, true},
        {"defender move", false, ManualOrder::Command::MoveTo, false, false, State::CmdMoveTo, false, false},
    };
    for (const auto& c : cases) {
        const Entity u = b.Unit(40);
        // These values are the opposite of what an order leaves behind, so the checks below fail
        // if a reset is left out.
        b.em.WriteComponent<BattleUnitFsm>(u).autoFight = true;
        b.em.WriteComponent<BattleUnitFsm>(u).interpolationTime = 2;
        b.em.WriteComponent<AttackData>(u).enable = true;
        b.em.WriteComponent<SearchTargetRequest>(u).enable = true;
        ManualOrder order;
        order.command = c.command;
        order.destination = {3, 4};
        order.target = c.command == ManualOrder::Command::Attack ? wall : Entity{};
        order.targetIsWall = c.targetIsWall;
        order.isForce = c.isForce;
        b.em.SetComponent(u, order);
        EXPECT_TRUE(AI::ExecuteManualOrder(b.em, u, c.isAttacker)) << c.name;
        const BattleUnitFsm& fsm = b.em.GetComponent<BattleUnitFsm>(u);
        EXPECT_EQ(fsm.state, c.state) << c.name;
        EXPECT_FALSE(fsm.autoFight) << c.name;
        EXPECT_EQ(fsm.interpolationTime, 0.0f) << c.name;
        EXPECT_FALSE(b.em.GetComponent<AttackData>(u).enable) << c.name;
        EXPECT_FALSE(b.em.GetComponent<SearchTargetRequest>(u).enable) << c.name;
        const LockedWall& lw = b.em.GetComponent<LockedWall>(u);
        EXPECT_EQ(lw.lockedByMual, c.wallLocked) << c.name;
        EXPECT_EQ(lw.wall, c.wallLocked ? wall : Entity{}) << c.name;
        const NavAgentRequest& nav = b.em.GetComponent<NavAgentRequest>(u);
        EXPECT_EQ(nav.isMoveTo, c.isMoveTo) << c.name;
        // An attack order does not switch the navigation request on; it sets up the target and the
        // pursuit instead, with the same stop distance and last pursue point that AcquireTarget
        // gives.
        EXPECT_EQ(nav.enable, c.command == ManualOrder::Command::MoveTo) << c.name;
        if (c.command == ManualOrder::Command::Attack) {
            EXPECT_EQ(b.em.GetComponent<LockedTarget>(u).target, wall) << c.name;
            EXPECT_EQ(b.em.GetComponent<PursueTarget>(u).stopDistanceSq, 16.0f) << c.name;
            EXPECT_EQ(b.em.GetComponent<PursueTarget>(u).lastPursuePoint, (Vector2{1000, 1000})) << c.name;
        } else {
            EXPECT_EQ(nav.point, (Vector2{3, 4})) << c.name;
            EXPECT_FALSE(b.em.GetComponent<PursueTarget>(u).enable) << c.name;
        }
        // The order is marked, not erased: once it is spent the second call below returns false,
        // while its destination stays readable.
        EXPECT_TRUE(b.em.GetComponent<ManualOrder>(u).obsolete) << c.name;
        EXPECT_EQ(b.em.GetComponent<ManualOrder>(u).destination, (Vector2{3, 4})) << c.name;
        // Carried out once: changed afterwards, the unit keeps its new values.
        b.em.WriteComponent<BattleUnitFsm>(u).state = State::Alert;
        EXPECT_FALSE(AI::ExecuteManualOrder(b.em, u, c.isAttacker)) << c.name;
        EXPECT_EQ(b.em.GetComponent<BattleUnitFsm>(u).state, State::Alert) << c.name;
    }
    const Entity none = b.Unit(41);
    // With no command there is nothing to carry out and the order is not marked, so a false result
    // alone does not tell a spent order from an absent one.
    EXPECT_FALSE(AI::ExecuteManualOrder(b.em, none, true)) << "command None";
    EXPECT_FALSE(b.em.GetComponent<ManualOrder>(none).obsolete);
    // No step runs in the cases above, so a record made by one of them would still be in the list.
    EXPECT_TRUE(FmsOutputSystem::Instance()->StateChangeCollect().empty()) << "orders record nothing";
}

TEST(UnitAISharedTest, TheSubMachinesFollowTheirTables) {
    Bench b;
    // Four inputs follow the start state, then come the expected next state and three side
    // effects. The attack goes on in the rows that enter an attack state, and a formation is
    // requested in the rows that enter a formation state; rows that stay put ask for nothing.
    const struct {
        const char* name;
        State from;
        bool arrived, heroOrAir, formationArrived, navArrived;
        State to;
        bool attackOn, formationRequested, navStopped;
    } cases[] = {
        {"move under way", State::CmdMoveTo, false, false, false, false, State::CmdMoveTo, false, false, false},
        {"move arrived", State::CmdMoveTo, false, false, false, true, State::Idle, false, false, false},
        {"attack order chasing", State::CmdAttackTo, false, false, false, false, State::CmdAttackTo, false, false,
         false},
        {"attack order in range, hero", State::CmdAttackTo, true, true, false, false, State::CmdAttack, true, false,
         false},
        {"attack order in range, army", State::CmdAttackTo, true, false, false, false, State::CmdAttackFormation, false,
         true, true},
        {"order formation waiting", State::CmdAttackFormation, true, false, false, false, State::CmdAttackFormation,
         false, false, false},
        {"order formation done", State::CmdAttackFormation, true, false, true, false, State::CmdAttack, true, false,
         false},
        {"order attack in range", State::CmdAttack, true, false, false, false, State::CmdAttack, false, false, false},
        {"order attack out of range", State::CmdAttack, false, false, false, false, State::CmdAttackTo, false, false,
         false},
        {"pursuing", State::Pursue, false, false, false, false, State::Pursue, false, false, false},
        {"pursuit in range, air force", State::Pursue, true, true, false, false, State::Attack, true, false, false},
        {"pursuit in range, army", State::Pursue, true, false, false, false, State::AttackFormation, false, true,
         false},
        {"formation waiting", State::AttackFormation, true, false, false, false, State::AttackFormation, false, false,
         false},
        {"formation done", State::AttackFormation, false, false, true, false, State::Attack, true, false, false},
        {"not a state of either", State::Alert, true, true, true, true, State::Alert, false, false, false},
    };
    for (const auto& c : cases) {
        const Entity u = b.Unit(50);
        b.em.WriteComponent<PursueTarget>(u).arrived = c.arrived;
        // One column feeds two flags: isHero skips the formation for an attack order, isAirForce
        // for a pursuit.
        b.em.WriteComponent<FightFixedArgs>(u).isHero = c.heroOrAir && c.from != State::Pursue;
        b.em.WriteComponent<FightFixedArgs>(u).isAirForce = c.heroOrAir && c.from == State::Pursue;
        b.em.WriteComponent<LinearMoveStatus>(u).arrive = c.formationArrived;
        b.em.WriteComponent<NavAgentStatus>(u).state =
            c.navArrived ? NavAgentStatus::State::Arrived : NavAgentStatus::State::Moving;
        // On beforehand, so that a stop shows as enable going false. The cooling of 1.5 and the
        // point (7, 7) are marks too: they show whether a component was changed in one field or
        // overwritten as a whole.
        b.em.WriteComponent<NavAgentRequest>(u).enable = true;
        b.em.WriteComponent<SetAttackFormationRequest>(u).cooling = 1.5f;
        b.em.WriteComponent<AttackData>(u).lastTargetPoint = {7, 7};
        // The state goes in as an argument and the next one comes back as the result; the unit's
        // stored state is not set to c.from here. Alert belongs to neither machine and goes to
        // StepEngagement, which has to hand it back unchanged.
        const State next =
            AI::IsCommandState(c.from) ? AI::StepCommand(b.em, u, c.from) : AI::StepEngagement(b.em, u, c.from);
        EXPECT_EQ(next, c.to) << c.name;
        const AttackData& attack = b.em.GetComponent<AttackData>(u);
        if (c.attackOn) {
            EXPECT_TRUE(attack.enable) << c.name;
            // Turning the attack on resets this field as well, so a point left from an earlier
            // target does not linger.
            EXPECT_EQ(attack.lastTargetPoint, (Vector2{0, 0})) << c.name;
        } else if (c.from == State::CmdAttack && !c.arrived) {
            EXPECT_FALSE(attack.enable) << c.name;
            EXPECT_EQ(attack.lastTargetPoint, (Vector2{0, 0})) << c.name << ": attack off clears every field";
        } else {
            // This covers staying in CmdAttack while in range: a running attack must not be reset
            // by each further step.
            EXPECT_EQ(attack.lastTargetPoint, (Vector2{7, 7})) << c.name << ": untouched";
        }
        const SetAttackFormationRequest& formation = b.em.GetComponent<SetAttackFormationRequest>(u);
        EXPECT_EQ(formation.enable, c.formationRequested) << c.name;
        EXPECT_EQ(formation.cooling, 1.5f) << c.name;
        const NavAgentRequest& nav = b.em.GetComponent<NavAgentRequest>(u);
        // Of the two ways into a formation, the attack order's stops the navigation and the
        // pursuit's does not.
        EXPECT_EQ(nav.stopNavAgentOnly, c.navStopped) << c.name;
        // The request goes off in the row that stops it; in the others, a finished move included,
        // it is left on.
        EXPECT_EQ(nav.enable, !c.navStopped) << c.name;
    }
}

}  // namespace
}  // namespace wendle::test
