// The defending doctors' step and its machine.
#include "battle/systems/DefenderDoctorAIUpdateSystem.h"

#include "battle/systems/BattleUnitAI.h"
#include "battle/systems/DoctorAI.h"
#include "battle/world/BattleTypes.h"
#include "ecs/battle/BattleUnit.gen.h"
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

// Runs the state machine of the defending doctors, one step each, and gathers those that must walk
// away from a hit. In the defense modes move orders are applied to all doctors first, so the
// machine already sees the new state when its loop starts. Retreats are carried out after that
// loop, in one call over the shared list. OnEnterBattle has to store the mode before Step takes
// any order.
void DefenderDoctorAIUpdateSystem::OnEnterBattle(int mode) {
    isDefenseMode = BattleModeExtension::IsDefense(static_cast<EBattleGroupType>(mode));
}

void DefenderDoctorAIUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __doctorQuery = &GetQuery(eng::ecs::QueryDesc().With<DefenderTag, BattleDoctorFsm>().Without<ForbidAction>());
    __retreatList.reserve(16);
}

void DefenderDoctorAIUpdateSystem::OnDestroy() { __retreatList = {}; }

void DefenderDoctorAIUpdateSystem::Step() {
    if (__doctorQuery->IsEmpty()) {
        return;
    }
    EntityManager& em = Entities();
    const std::vector<Entity> doctors = __doctorQuery->ToEntityArray();
    if (isDefenseMode) {
        for (const Entity e : doctors) {
            DoctorAI::ManualOrderInputJob(em, e);
        }
    }
    for (const Entity e : doctors) {
        DoctorAIUpdateJob(em, e);
    }
    DefenderAIUpdateSystem::Retreat(em, __retreatList);
}

void DefenderDoctorAIUpdateSystem::DoctorAIUpdateJob(EntityManager& em, Entity e) {
    // Copied after any move order was applied, so SetState gets autoFight back as the order left
    // it.
    const BattleDoctorFsm fsm = em.GetComponent<BattleDoctorFsm>(e);
    const State s = fsm.state;
    State next = s;
    // Tested before MustReset, which would answer true for a retreating doctor with nothing locked
    // and cut the walk short.
    if (s == State::Retreat) {
        // The step away ends when the walk does; the search then starts again as it was.
        if (AI::Get<NavAgentStatus>(em, e).state == NavAgentStatus::State::None) {
            next = State::Alert;
        }
    } else if (DoctorAI::MustReset(em, e, s)) {
        DoctorAI::Reset(em, e, DoctorAI::Variant::Defending);
        next = State::Alert;
    } else {
        next = DoctorAI::StepAutomatic(em, e, s);
        // Both states must be Alert: a doctor that has just taken on a patient keeps to it and
        // ignores the hit.
        if (s == State::Alert && next == State::Alert) {
            // No patient: any hit, from the ground or the air, sends the doctor away from it.
            const FightFlagBeAttacked hit = AI::Get<FightFlagBeAttacked>(em, e);
            if (hit.trigger) {
                __retreatList.push_back({hit.from, e});
                next = State::Retreat;
            }
        }
    }
    DoctorAI::SetState(em, e, next, fsm.autoFight);
}

}  // namespace wendle
