// The building and arena-hero machines.
#include "battle/systems/BuildingAIUpdateSystem.h"

#include <vector>

#include "battle/systems/BattleUnitAI.h"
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

}  // namespace

// Steers each matching building through a small cycle of states: without a target it writes a
// fresh search request and waits in Alert, a found target moves it to Attack, and a lost or
// replaced one sends it back to Alert. The job first picks a decision from the state, lock and
// request as they stood at its start, and only then writes the outcome. Its link to the search is
// the SearchTargetRequest component, whose flags it reads back.
void BuildingAIUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    query_ = &GetQuery(eng::ecs::QueryDesc()
                           .With<DefenderTag, AggressiveTag, UnitBuildingType, BattleUnitFsm>()
                           .Without<ForbidAction, DeathState>());
}

void BuildingAIUpdateSystem::Step() {
    if (query_->IsEmptyIgnoreFilter()) {
        return;
    }
    EntityManager& em = Entities();
    for (const Entity e : query_->ToEntityArray()) {
        DefenderAIUpdateJob(em, e);
    }
}

void BuildingAIUpdateSystem::DefenderAIUpdateJob(EntityManager& em, Entity e) {
    using State = BattleUnitFsm::State;
    const State s = em.GetComponent<BattleUnitFsm>(e).state;
    const SearchTargetRequest sr = AI::Get<SearchTargetRequest>(em, e);
    // Relies on the declaration order of State: whatever is numbered from Retreat upwards counts
    // as above Idle.
    const bool aboveIdle = s >= State::Retreat;
    // What the step does: keep the state, look for a target in Alert, or search anew.
    enum class Decision { Keep, Alert, Reset } decision = Decision::Keep;
    if (AI::IsNone(em, AI::Get<LockedTarget>(em, e).target)) {
        decision = s == State::CmdMoveTo ? Decision::Keep : (s == State::Alert ? Decision::Alert : Decision::Reset);
    } else if (sr.enable && sr.find && sr.change) {
        // In Alert a new find has to lead to the attack; a Reset here would throw the result away
        // and search again.
        decision = s == State::Alert ? Decision::Alert : Decision::Reset;  // the target was replaced
    } else if (aboveIdle && sr.enable && !sr.find) {
        decision = Decision::Reset;  // a search is pending without result
    } else if (s == State::Alert) {
        decision = Decision::Alert;
    } else if (s == State::Idle) {
        decision = Decision::Reset;
    }
    State next = s;
    switch (decision) {
        case Decision::Alert:
            // Until find is set the building stays in Alert and its request is left as it is.
            if (sr.find) {
                AI::Put(em, e, BattleUnitAI::AttackOn());
                next = State::Attack;
            }
            break;
        case Decision::Reset: {
            SearchTargetRequest search;
            search.enable = true;
            search.rangeType = SearchRangeType::Atk;
            // Request, lock and attack switch change together; with the old lock left in place the
            // building would still hold the target it has just given up.
            AI::Put(em, e, search);
            AI::Put(em, e, LockedTarget{});
            AI::Put(em, e, BattleUnitAI::AttackOff());
            next = State::Alert;
            break;
        }
        case Decision::Keep:
            break;
    }
    BattleUnitAI::SetState(em, e, next);
}

}  // namespace wendle
