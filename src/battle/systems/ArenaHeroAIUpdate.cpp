// The arena heroes' lane walk and fights.
#include "battle/systems/ArenaHeroAIUpdate.h"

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

// Drives each hero through Start, Moving, Attack and Resume, with one AIUpdateJob call per step.
// The job reads the locked target and the search result and answers by putting navigation, target
// and attack components on the hero. Heroes with ForbidAction are left out of the query, so their
// state stands still until it is removed.
void ArenaHeroAIUpdate::OnCreate() {
    BattleSystem::OnCreate();
    query_ = &GetQuery(eng::ecs::QueryDesc().With<HeroArenaFsm>().Without<ForbidAction>());
}

void ArenaHeroAIUpdate::Step() {
    EntityManager& em = Entities();
    for (const Entity e : query_->ToEntityArray()) {
        AIUpdateJob(em, e);
    }
}

void ArenaHeroAIUpdate::AIUpdateJob(EntityManager& em, Entity e) {
    using State = HeroArenaFsm::State;
    HeroArenaFsm fsm = em.GetComponent<HeroArenaFsm>(e);
    State s = fsm.state;
    const bool hasTarget = !AI::IsNone(em, AI::Get<LockedTarget>(em, e).target);
    // Changing the state before the switch lets the Resume case run in this same step, so the hero
    // ends it in Moving.
    if (s == State::Attack && !hasTarget) {
        s = State::Resume;  // the fight is over: walk on from where the walk paused
    }
    switch (s) {
        case State::Start: {
            // Only Start puts the search request; Resume leaves the existing one in place.
            AreanSearchTargetRequest search;
            search.isAttacker = em.HasComponent<AttackerTag>(e);
            search.enable = true;
            search.rangeType = SearchRangeType::Atk;
            AI::Put(em, e, search);
            CustomNavRequest nav;
            nav.start = true;
            nav.startIndex = fsm.startIndex;
            AI::Put(em, e, nav);
            AI::Put(em, e, LockedTarget{});
            AI::Put(em, e, BattleUnitAI::AttackOff());
            s = State::Moving;
            break;
        }
        case State::Resume: {
            CustomNavRequest nav;
            nav.resume = true;
            AI::Put(em, e, nav);
            // Clearing the lock means a new target must be locked before Moving can turn into
            // Attack again.
            AI::Put(em, e, LockedTarget{});
            AI::Put(em, e, BattleUnitAI::AttackOff());
            s = State::Moving;
            break;
        }
        case State::Moving:
            // Both are required: a search hit whose locked target is already gone must not pause
            // the walk.
            if (AI::Get<AreanSearchTargetRequest>(em, e).find && hasTarget) {
                CustomNavRequest nav;
                nav.pause = true;
                AI::Put(em, e, nav);
                AI::Put(em, e, BattleUnitAI::AttackOn());
                s = State::Attack;
            }
            break;
        // Attack with a live target lands here and simply continues.
        default:
            break;
    }
    em.WriteComponent<HeroArenaFsm>(e).state = s;
}

}  // namespace wendle
