// The shared unit AI rules.
#include "battle/systems/BattleUnitAI.h"

#include <cstdint>
#include <limits>

#include "battle/systems/AirAdvantageAdjustSystem.h"
#include "battle/systems/FmsOutputSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/core/mathtool.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle {
namespace {

using AI = BattleUnitAI;

using eng::ecs::Entity;
using eng::ecs::EntityManager;

// The squared range comes from the runtime part of FightVariable. A unit without that component
// gets the range of a default-constructed one, since Get falls back to T{}.
float AttackRangeSq(const EntityManager& em, Entity e) { return AI::Get<FightVariable>(em, e).runtime.atkRangeSq; }

// The unit's machine state with a new state; the interpolation time and the automatic mark kept.
void PutFsm(EntityManager& em, Entity e, BattleUnitFsm::State state, bool manual) {
    if (!em.HasComponent<BattleUnitFsm>(e)) {
        return;
    }
    BattleUnitFsm& fsm = em.WriteComponent<BattleUnitFsm>(e);
    fsm.state = state;
    // A manual order also restarts the interpolation time and takes the unit out of automatic
    // fighting. With `manual` false only the state changes.
    if (manual) {
        fsm.interpolationTime = 0;
        fsm.autoFight = false;
    }
}

void RequestFormation(EntityManager& em, Entity e) {
    if (em.HasComponent<SetAttackFormationRequest>(e)) {
        em.WriteComponent<SetAttackFormationRequest>(e).enable = true;  // the cooling is kept
    }
}

// A coordinate x 10000 truncated to 64 bits; a value beyond the range (infinity, NaN) gives the
// smallest 64-bit value, as the platform's conversion does.
int64_t Grid10000(float v) {
    // The multiplication keeps four decimals and the cast drops the rest: 1.23456 becomes 12345.6
    // and then 12345.
    const float f = v * 10000.0f;
    constexpr float kLimit = 9.2233720368547758e18f;
    // The limit is 2^63, which a float holds exactly but an int64_t does not, so the comparison is
    // strict. NaN fails both comparisons, and the negation therefore catches it too; casting any
    // of these values would be undefined.
    if (!(f > -kLimit && f < kLimit)) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(f);
}

// Heroes and air units skip the formation stage: both step functions send them from arrival
// straight to attacking.
bool HeroOrAirForce(const EntityManager& em, Entity e) {
    const FightFixedArgs args = AI::Get<FightFixedArgs>(em, e);
    return args.isHero || args.isAirForce;
}

}  // namespace

AttackData BattleUnitAI::AttackOn() {
    AttackData on;
    on.enable = true;
    return on;
}

bool BattleUnitAI::ExecuteManualOrder(EntityManager& em, Entity unit, bool isAttacker) {
    if (!em.HasComponent<ManualOrder>(unit)) {
        return false;
    }
    const ManualOrder order = em.GetComponent<ManualOrder>(unit);
    // The order component stays on the unit after it has been carried out. This flag is what stops
    // the same order from running again on the next call.
    if (order.obsolete) {
        return false;
    }
    switch (order.command) {
        case ManualOrder::Command::Attack: {
            // Attack, search and navigation are reset first, so nothing from the unit's earlier
            // activity runs on beside the pursuit set up below.
            Put(em, unit, AttackOff());
            Put(em, unit, SearchTargetRequest{});
            Put(em, unit, NavAgentRequest{});
            Put(em, unit, LockedTarget{order.target});
            PursueTarget pursue;
            pursue.target = order.target;
            pursue.enable = true;
            pursue.stopDistanceSq = AttackRangeSq(em, unit);
            pursue.lastPursuePoint = mathtool::InvalidPosition;
            Put(em, unit, pursue);
            PutFsm(em, unit, State::CmdAttackTo, true);
            if (isAttacker) {
                // The wall is written for every attack order by an attacker. For a forced order or
                // a target that is no wall, the default value goes in and clears a wall locked
                // earlier.
                LockedWall wall;
                if (order.targetIsWall && !order.isForce) {
                    wall.wall = order.target;
                    wall.lockedByMual = true;
                    wall.centerIso = order.destination;
                }
                Put(em, unit, wall);
            }
            break;
        }
        case ManualOrder::Command::MoveTo: {
            // A move order drops the locked target, the attack, the search and the pursuit, so the
            // navigation request below is the only thing left driving the unit.
            Put(em, unit, LockedTarget{});
            Put(em, unit, AttackOff());
            Put(em, unit, SearchTargetRequest{});
            Put(em, unit, PursueTarget{});
            NavAgentRequest move;
            move.enable = true;
            move.point = order.destination;
            move.isMoveTo = isAttacker;
            Put(em, unit, move);
            PutFsm(em, unit, State::CmdMoveTo, true);
            if (isAttacker) {
                Put(em, unit, LockedWall{});
            }
            break;
        }
        default:
            // Leaves before the order is marked obsolete, so a command not handled here stays
            // pending and no component has been touched.
            return false;
    }
    // `order` is a copy, so the mark has to be written to the component itself.
    em.WriteComponent<ManualOrder>(unit).obsolete = true;
    return true;
}

BattleUnitAI::State BattleUnitAI::StepCommand(EntityManager& em, Entity unit, State state) {
    // Read once, before anything is written, for both CmdAttackTo and CmdAttack. MoveTo does not
    // use it, as it watches the navigation agent instead.
    const bool arrived = Get<PursueTarget>(em, unit).arrived;
    switch (state) {
        case State::CmdMoveTo:
            return Get<NavAgentStatus>(em, unit).state == NavAgentStatus::State::Arrived ? State::Idle
                                                                                         : State::CmdMoveTo;
        case State::CmdAttackTo:
            if (!arrived) {
                return State::CmdAttackTo;
            }
            if (HeroOrAirForce(em, unit)) {
                Put(em, unit, AttackOn());
                return State::CmdAttack;
            }
            // Other ground units first take a place in the formation. Navigation is told to stop
            // because the next state waits for the linear move's arrival, not the agent's.
            // StepEngagement sends no such stop.
            RequestFormation(em, unit);
            {
                NavAgentRequest stop;
                stop.stopNavAgentOnly = true;
                Put(em, unit, stop);
            }
            return State::CmdAttackFormation;
        case State::CmdAttackFormation:
            if (Get<LinearMoveStatus>(em, unit).arrive) {
                Put(em, unit, AttackOn());
                return State::CmdAttack;
            }
            return State::CmdAttackFormation;
        case State::CmdAttack:
            // The attack lasts only while the pursuit reports arrival. Once that is lost, the
            // attack is switched off and the unit closes in again through CmdAttackTo.
            if (arrived) {
                return State::CmdAttack;
            }
            Put(em, unit, AttackOff());
            return State::CmdAttackTo;
        default:
            return state;
    }
}

// Attack is not handled here and comes back unchanged, so leaving it is up to the caller.
// Switching the attack on goes together with returning Attack; a caller has to store the returned
// state with SetState.
BattleUnitAI::State BattleUnitAI::StepEngagement(EntityManager& em, Entity unit, State state) {
    switch (state) {
        case State::Pursue:
            if (!Get<PursueTarget>(em, unit).arrived) {
                return State::Pursue;
            }
            if (HeroOrAirForce(em, unit)) {
                Put(em, unit, AttackOn());
                return State::Attack;
            }
            RequestFormation(em, unit);
            return State::AttackFormation;
        case State::AttackFormation:
            if (Get<LinearMoveStatus>(em, unit).arrive) {
                Put(em, unit, AttackOn());
                return State::Attack;
            }
            return State::AttackFormation;
        default:
            return state;
    }
}

void BattleUnitAI::AcquireTarget(EntityManager& em, Entity unit, float fleeDistanceSq, bool airAdvantage) {
    // LockedTarget must already hold the new target, as the pursuit is built from it.
    const Entity target = Get<LockedTarget>(em, unit).target;
    PursueTarget pursue;
    pursue.target = target;
    pursue.enable = true;
    pursue.stopDistanceSq = AttackRangeSq(em, unit);
    pursue.fleeDistanceSq = fleeDistanceSq;
    pursue.lastPursuePoint = mathtool::InvalidPosition;
    Put(em, unit, pursue);
    const uint8_t toAirAdd = Get<FightFixedArgs>(em, unit).toAirAdd;
    // The bonus is a percentage: a toAirAdd of 25 is listed as 0.25. Zero adds no entry, and
    // neither does a battle without the adjust system.
    if (airAdvantage && toAirAdd != 0) {
        if (AirAdvantageAdjustSystem* adjust = AirAdvantageAdjustSystem::Instance()) {
            adjust->AirAdvantageList().push_back({unit, target, static_cast<float>(toAirAdd) * 0.01f});
        }
    }
}

void BattleUnitAI::SetState(EntityManager& em, Entity unit, State next) {
    if (!em.HasComponent<BattleUnitFsm>(unit)) {
        return;
    }
    // Found once for the read and the write: noting the change makes and moves no entity.
    BattleUnitFsm& fsm = em.WriteComponent<BattleUnitFsm>(unit);
    const State stored = fsm.state;
    // The old state was copied out before the write, so the record gets both values. Setting the
    // same state again stores it but lists nothing.
    RecordChange(em, unit, static_cast<int32_t>(next), static_cast<int32_t>(stored));
    fsm.state = next;
}

void BattleUnitAI::RecordChange(const EntityManager& em, Entity unit, int32_t next, int32_t stored) {
    if (next == stored) {
        return;
    }
    if (FmsOutputSystem* output = FmsOutputSystem::Instance()) {
        AIStateInfo info;
        info.uniqueId = Get<UniqueID>(em, unit).id;
        info.position = Get<Position>(em, unit).position;
        info.curState = next;
        info.lastState = stored;
        output->StateChangeCollect().push_back(info);
    }
}

bool BattleUnitAI::AtGuardPoint(eng::Vector2 position, eng::Vector2 guard) {
    // The grid test also settles coordinates that are not finite: two infinities both give the
    // smallest 64-bit value and match, while their difference is NaN and would fail the distance
    // test below.
    if (Grid10000(position.x) == Grid10000(guard.x) && Grid10000(position.y) == Grid10000(guard.y)) {
        return true;
    }
    const eng::Vector2 d = position - guard;
    // The limit is on the squared distance, about 0.45 units. An offset of (0.3, 0.3) gives 0.18
    // and counts as on the point; (0.4, 0.3) gives 0.25 and does not.
    return d.x * d.x + d.y * d.y <= 0.2f;
}

}  // namespace wendle
