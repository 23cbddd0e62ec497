// The end-of-step check of entity references.
#include "battle/systems/BattleEntityValidCheckSystem.h"

#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;
using eng::ecs::EntityManager;

bool BattleEntityValidCheckSystem::IsInvalidTarget(const EntityManager& em, Entity target) {
    return em.HasComponent<DeathState>(target) || !em.HasComponent<HP>(target);
}

void BattleEntityValidCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    __lockTargetCheckQuery = &GetQuery(eng::ecs::QueryDesc().With<LockedTarget>());
    __pursueTargetCheckQuery = &GetQuery(eng::ecs::QueryDesc().With<PursueTarget>());
    __bocuncesCheckQuery = &GetQuery(eng::ecs::QueryDesc().With<BouncesStatus>());
    visit_.reserve(64);
}

void BattleEntityValidCheckSystem::Collect(eng::ecs::Query& query) {
    visit_.clear();
    query.ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            visit_.push_back(e);
        }
    });
}

void BattleEntityValidCheckSystem::Step() {
    EntityManager& em = Entities();
    // Only what has to change is written, so systems watching these components for changes see
    // the clearing and nothing else.
    Collect(*__lockTargetCheckQuery);
    for (const Entity e : visit_) {
        const Entity target = em.GetComponent<LockedTarget>(e).target;
        if (!target.IsNull() && IsInvalidTarget(em, target)) {
            em.WriteComponent<LockedTarget>(e).target = Entity::Null();
        }
    }
    Collect(*__pursueTargetCheckQuery);
    for (const Entity e : visit_) {
        const Entity target = em.GetComponent<PursueTarget>(e).target;
        if (!target.IsNull() && IsInvalidTarget(em, target)) {
            em.WriteComponent<PursueTarget>(e) = PursueTarget{};
        }
    }
    // A laser bounce completes within the step that makes it; only bullet bounces are followed.
    Collect(*__bocuncesCheckQuery);
    for (const Entity e : visit_) {
        const BouncesStatus& status = em.GetComponent<BouncesStatus>(e);
        if (status.step == BouncesRunStep::End || status.style != BouncesStatus::Style::Bullet) {
            continue;
        }
        const bool dead = !em.HasComponent<HP>(status.target);
        if (status.targetDead != dead) {
            em.WriteComponent<BouncesStatus>(e).targetDead = dead;
        }
    }
}

}  // namespace wendle
