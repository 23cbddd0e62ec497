// The attacking doctors' step and its jobs.
#include "battle/systems/AttackerDoctorAIUpdateSystem.h"

#include <vector>

#include "battle/systems/BattleUnitAI.h"
#include "battle/systems/DoctorAI.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

using AI = BattleUnitAI;
using eng::ecs::Entity;
using eng::ecs::EntityManager;
using State = BattleDoctorFsm::State;

}  // namespace

// Runs the attacking doctors' state machines, on the same plan as the attackers' but with healing
// in place of fighting. Outside defense mode, move orders are read for all doctors first, so the
// jobs that follow already see them. Each doctor then goes through the automatic or the manual
// job, which takes it over if its flag disagrees, resets it to Alert if needed, or else advances
// its state. The reset, the automatic stepping and the final write are shared through `DoctorAI`;
// the manual job keeps its own reset test and its own Alert and Attack steps.
void AttackerDoctorAIUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __doctorQuery = &GetQuery(eng::ecs::QueryDesc().With<AttackerTag, BattleDoctorFsm>().Without<ForbidAction>());
    globalQuery_ = &GetQuery(eng::ecs::QueryDesc().With<GlobalFightStatus>());
}

void AttackerDoctorAIUpdateSystem::Step() {
    if (__doctorQuery->IsEmptyIgnoreFilter()) {
        return;
    }
    EntityManager& em = Entities();
    const std::vector<Entity> doctors = __doctorQuery->ToEntityArray();
    const BattleSessionPort* session = BattleSessionPort::Current();
    // With no session the battle counts as not being a defense, so move orders are still taken.
    if (!(session && session->IsDefenseMode())) {
        for (const Entity e : doctors) {
            DoctorAI::ManualOrderInputJob(em, e);
        }
    }
    const std::vector<Entity> global = globalQuery_->ToEntityArray();
    // A missing `GlobalFightStatus` means automatic.
    const bool automatic = global.empty() || em.GetComponent<GlobalFightStatus>(global.front()).autoFight;
    for (const Entity e : doctors) {
        if (automatic) {
            DoctorAutoAIUpdateJob(em, e);
        } else {
            DoctorManualAIUpdateJob(em, e);
        }
    }
}

void AttackerDoctorAIUpdateSystem::DoctorManualAIUpdateJob(EntityManager& em, Entity e) {
    const BattleDoctorFsm fsm = em.GetComponent<BattleDoctorFsm>(e);
    const State s = fsm.state;
    bool autoFight = fsm.autoFight;
    bool reset = false;
    // A doctor on an ordered walk finishes it first; its flag stays true, so the take-over happens
    // on the first pass after the walk.
    if (autoFight && s != State::CmdMoveTo) {
        autoFight = false;
        reset = true;
    }
    const bool locked = !AI::IsNone(em, AI::Get<LockedTarget>(em, e).target);
    const PursueTarget pursue = AI::Get<PursueTarget>(em, e);
    // Three cases start over: the patient is gone in a state that needs one, the cure has ended,
    // or the doctor is idle. A finished cure counts only in Attack and not while a flee is under
    // way, so a reset does not cut the flee short.
    reset = reset || (!locked && s != State::Idle && s != State::Alert && s != State::CmdMoveTo) ||
            (locked && AI::Get<AttackData>(em, e).cureEnd && !(pursue.enable && pursue.flee) && s == State::Attack) ||
            s == State::Idle;
    State next = s;
    if (reset) {
        DoctorAI::Reset(em, e, DoctorAI::Variant::Manual);
        next = State::Alert;
    } else {
        const bool found = AI::Get<SearchTargetRequest>(em, e).find;
        switch (s) {
            case State::Alert:
                // The doctor starts from where it stands; the manual job has no walk to the
                // patient.
                if (found) {
                    AI::Put(em, e, AI::AttackOn());
                    next = State::Attack;
                }
                break;
            case State::Attack:
                if (!found) {
                    AI::Put(em, e, AI::AttackOff());
                    // Idle makes the next pass reset the doctor, which starts a new search.
                    next = State::Idle;
                }
                break;
            case State::CmdMoveTo:
                // An ordered walk runs by the same rules in both modes, so the automatic step is
                // reused for this one state.
                next = DoctorAI::StepAutomatic(em, e, s);
                break;
            default:
                break;
        }
    }
    // State and flag are stored together here, also when neither has changed.
    DoctorAI::SetState(em, e, next, autoFight);
}

void AttackerDoctorAIUpdateSystem::DoctorAutoAIUpdateJob(EntityManager& em, Entity e) {
    const BattleDoctorFsm fsm = em.GetComponent<BattleDoctorFsm>(e);
    const State s = fsm.state;
    bool autoFight = fsm.autoFight;
    bool reset = false;
    // An ordered walk is not interrupted. For example, a doctor with a false flag in `CmdMoveTo`
    // keeps walking, and once in another state it gets the flag and one reset.
    if (!autoFight && s != State::CmdMoveTo) {
        autoFight = true;
        reset = true;
    }
    // After a take-over the shared test is skipped, as the reset is already decided.
    reset = reset || DoctorAI::MustReset(em, e, s);
    State next = s;
    if (reset) {
        DoctorAI::Reset(em, e, DoctorAI::Variant::Automatic);
        next = State::Alert;
    } else {
        next = DoctorAI::StepAutomatic(em, e, s);
    }
    DoctorAI::SetState(em, e, next, autoFight);
}

}  // namespace wendle
