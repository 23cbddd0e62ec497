// The end-of-step check of entity references.
#include "battle/systems/BattleEntityValidCheckSystem.h"

#include <span>

#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;
using eng::ecs::EntityManager;

bool BattleEntityValidCheckSystem::IsInvalidTarget(const EntityManager& em, Entity target) {
    // Both tests on one look-up of the record: a destroyed entity has neither.
    const eng::ecs::EntityRecord* r = em.Find(target);
    if (!r) {
        return true;
    }
    const eng::ecs::Layout& layout = *r->block->layout;
    return layout.ColumnOf(eng::ecs::TypeOf<DeathState>()) >= 0 || layout.ColumnOf(eng::ecs::TypeOf<HP>()) < 0;
}

void BattleEntityValidCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    __lockTargetCheckQuery = &GetQuery(eng::ecs::QueryDesc().With<LockedTarget>());
    __pursueTargetCheckQuery = &GetQuery(eng::ecs::QueryDesc().With<PursueTarget>());
    __bocuncesCheckQuery = &GetQuery(eng::ecs::QueryDesc().With<BouncesStatus>());
}

void BattleEntityValidCheckSystem::Step() {
    EntityManager& em = Entities();
    // Only what has to change is written, so systems watching these components for changes see
    // the clearing and nothing else: a block's column is taken for writing at its first clearing.
    // The pass makes and destroys no entity, so it reads the blocks as it goes.
    __lockTargetCheckQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto locks = view.Read<LockedTarget>();
        std::span<LockedTarget> out;
        for (uint32_t i = 0; i < view.Count(); ++i) {
            const Entity target = locks[i].target;
            if (!target.IsNull() && IsInvalidTarget(em, target)) {
                if (out.empty()) {
                    out = view.Write<LockedTarget>();
                }
                out[i].target = Entity::Null();
            }
        }
    });
    __pursueTargetCheckQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto pursuits = view.Read<PursueTarget>();
        std::span<PursueTarget> out;
        for (uint32_t i = 0; i < view.Count(); ++i) {
            const Entity target = pursuits[i].target;
            if (!target.IsNull() && IsInvalidTarget(em, target)) {
                if (out.empty()) {
                    out = view.Write<PursueTarget>();
                }
                out[i] = PursueTarget{};
            }
        }
    });
    // A laser bounce completes within the step that makes it; only bullet bounces are followed.
    __bocuncesCheckQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto bounces = view.Read<BouncesStatus>();
        std::span<BouncesStatus> out;
        for (uint32_t i = 0; i < view.Count(); ++i) {
            const BouncesStatus& status = bounces[i];
            if (status.step == BouncesRunStep::End || status.style != BouncesStatus::Style::Bullet) {
                continue;
            }
            const bool dead = !em.HasComponent<HP>(status.target);
            if (status.targetDead != dead) {
                if (out.empty()) {
                    out = view.Write<BouncesStatus>();
                }
                out[i].targetDead = dead;
            }
        }
    });
}

}  // namespace wendle
