// The units' muzzle offsets.
#include "battle/systems/BattleUnitShootOffsetUpdateSystem.h"

#include "config/battle/BattleArgs.gen.h"
#include "config/battle/UnitECSData.h"
#include "config/ConfigHelper.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/DefineShootOffsetUpdateSystem.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

void BattleUnitShootOffsetUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __shootOffsetUpdateQuery = &GetQuery(eng::ecs::QueryDesc()
                                             .With<BattleEntityTag, Rotate, ShootOffset>()
                                             .Without<UnitBuildingType, ForbidAction, AttackBombermanStyle>()
                                             .Changed<Rotate>());
    visit_.reserve(64);
}

void BattleUnitShootOffsetUpdateSystem::Step() {
    eng::ecs::EntityManager& em = Entities();
    visit_.clear();
    __shootOffsetUpdateQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            visit_.push_back(e);
        }
    });
    const auto& pool = ConfigHelper::UnitStatePool();
    for (const Entity e : visit_) {
        const int32_t a = em.GetComponent<Rotate>(e).angle;
        if (a == em.GetComponent<ShootOffset>(e).lastShootAngle) {
            continue;
        }
        const AnimationArgs* args = em.TryGetComponent<AnimationArgs>(e);
        const ConfigID* id = em.TryGetComponent<ConfigID>(e);
        if (!args || !id) {
            continue;  // every unit has both; anything else has no facings to follow
        }
        const int32_t n = args->towardsCount;
        if (n < 1) {
            em.WriteComponent<ShootOffset>(e).lastShootAngle = a;
            continue;
        }
        const auto found = pool.find(id->itemId);
        if (found == pool.end() || found->second.shootOffsetMap.empty()) {
            continue;
        }
        const auto& offsets = found->second.shootOffsetMap;
        const int32_t i = DefineShootOffsetUpdateSystem::FacingIndex(a, n);
        if (static_cast<size_t>(i) >= offsets.size()) {
            continue;  // tried again after the next turn
        }
        ShootOffset& shoot = em.WriteComponent<ShootOffset>(e);
        shoot.lastShootAngle = a;
        shoot.offset = offsets[static_cast<size_t>(i)];
    }
}

}  // namespace wendle
