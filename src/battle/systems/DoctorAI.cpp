// The doctors' shared rules.
#include "battle/systems/DoctorAI.h"

#include <cstdint>

#include "battle/systems/BattleUnitAI.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle {
namespace {

using AI = BattleUnitAI;
using eng::ecs::Entity;
using eng::ecs::EntityManager;
using State = BattleDoctorFsm::State;

// Holds the doctors' state rules as static functions over an entity's components. The defending
// machine asks MustReset first and calls Reset on a yes; otherwise StepAutomatic gives the next
// state, and SetState stores the outcome. The usual path is Alert, Pursue, Attack and a reset to
// Alert, while a move order goes through CmdMoveTo and Idle to the same reset.
bool IdleAlertOrMove(State s) { return s == State::Idle || s == State::Alert || s == State::CmdMoveTo; }

}  // namespace

// Clears the lock, the cure, the search and the pursuit before the walk, so that nothing left from
// the old patient competes with the order.
void DoctorAI::ManualOrderInputJob(EntityManager& em, Entity doctor) {
    const ManualOrder order = AI::Get<ManualOrder>(em, doctor);
    if (order.command != ManualOrder::Command::MoveTo || order.obsolete) {
        return;
    }
    AI::Put(em, doctor, LockedTarget{});
    AI::Put(em, doctor, AI::AttackOff());
    AI::Put(em, doctor, SearchTargetRequest{});
    AI::Put(em, doctor, PursueTarget{});
    NavAgentRequest move;
    move.enable = true;
    move.point = order.destination;
    AI::Put(em, doctor, move);
    BattleDoctorFsm fsm;
    fsm.state = State::CmdMoveTo;
    fsm.autoFight = false;
    em.WriteComponent<BattleDoctorFsm>(doctor) = fsm;
    // Marks the order as used; otherwise the same walk would start again at each step.
    em.WriteComponent<ManualOrder>(doctor).obsolete = true;
}

void DoctorAI::Reset(EntityManager& em, Entity doctor, Variant variant) {
    SearchTargetRequest search;
    search.enable = true;
    search.rangeType = variant == Variant::Manual ? SearchRangeType::Atk : SearchRangeType::View;
    search.cureGroup = AI::Get<CureArgs>(em, doctor).obj;
    AI::Put(em, doctor, search);
    PursueTarget pursue;
    pursue.stopManual = variant == Variant::Manual;
    AI::Put(em, doctor, pursue);
    // The Manual variant writes no navigation request at all, Automatic stops on the spot, and
    // Defending heads for its guard point or stops if it is already there.
    if (variant == Variant::Automatic) {
        NavAgentRequest stop;
        stop.stopNavAgentAndReset = true;
        AI::Put(em, doctor, stop);
    } else if (variant == Variant::Defending) {
        const eng::Vector2 at = AI::Get<Position>(em, doctor).position;
        const eng::Vector2 guard = AI::Get<GuardPlace>(em, doctor).position;
        NavAgentRequest move;
        if (AI::AtGuardPoint(at, guard)) {
            move.stopNavAgentAndReset = true;
        } else {
            move.enable = true;
            move.point = guard;
        }
        AI::Put(em, doctor, move);
    }
    AI::Put(em, doctor, LockedTarget{});
    AI::Put(em, doctor, AI::AttackOff());
}

void DoctorAI::AcquirePatient(EntityManager& em, Entity doctor) {
    AI::AcquireTarget(em, doctor, 0, false);  // the patient is a friend: no air bonus
}

bool DoctorAI::MustReset(const EntityManager& em, Entity doctor, State s) {
    const bool locked = !AI::IsNone(em, AI::Get<LockedTarget>(em, doctor).target);
    const PursueTarget pursue = AI::Get<PursueTarget>(em, doctor);
    // A pursuit whose target is gone, an Attack with nothing locked, a patient to be given up, a
    // finished cure and Idle all lead to a reset. CmdMoveTo passes without a lock, because the
    // order itself cleared it and the walk must go on.
    return (s == State::Pursue && AI::IsNone(em, pursue.target)) || (!locked && !IdleAlertOrMove(s)) ||
           (locked && pursue.enable && pursue.flee) ||
           (s == State::Attack && locked && AI::Get<AttackData>(em, doctor).cureEnd) || s == State::Idle;
}

DoctorAI::State DoctorAI::StepAutomatic(EntityManager& em, Entity doctor, State s) {
    switch (s) {
        case State::Alert:
            if (!AI::IsNone(em, AI::Get<LockedTarget>(em, doctor).target) &&
                AI::Get<SearchTargetRequest>(em, doctor).find) {
                AcquirePatient(em, doctor);
                return State::Pursue;
            }
            return s;
        case State::Pursue:
            if (AI::Get<PursueTarget>(em, doctor).arrived) {
                AI::Put(em, doctor, AI::AttackOn());
                return State::Attack;
            }
            return s;
        // A patient out of reach again sends the doctor to Alert with the lock kept, so the next
        // step can resume the pursuit if find is still set.
        case State::Attack:
            if (AI::Get<PursueTarget>(em, doctor).arrived) {
                return s;
            }
            AI::Put(em, doctor, AI::AttackOff());
            return State::Alert;
        case State::CmdMoveTo:
            return AI::Get<NavAgentStatus>(em, doctor).state == NavAgentStatus::State::Arrived ? State::Idle : s;
        default:
            return s;
    }
}

void DoctorAI::SetState(EntityManager& em, Entity doctor, State next, bool autoFight) {
    // Read before the write below, so that RecordChange gets both the old and the new state.
    const State stored = em.GetComponent<BattleDoctorFsm>(doctor).state;
    AI::RecordChange(em, doctor, static_cast<int32_t>(next), static_cast<int32_t>(stored));
    BattleDoctorFsm& fsm = em.WriteComponent<BattleDoctorFsm>(doctor);
    fsm.state = next;
    fsm.autoFight = autoFight;
}

}  // namespace wendle
