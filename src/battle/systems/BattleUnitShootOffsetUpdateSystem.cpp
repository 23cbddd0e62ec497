// The units' muzzle offsets.
#include "battle/systems/BattleUnitShootOffsetUpdateSystem.h"

#include <span>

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
}

void BattleUnitShootOffsetUpdateSystem::Step() {
    const auto& pool = ConfigHelper::UnitStatePool();
    // Block by block: the pass makes and destroys no entity. A block's offsets are taken for
    // writing at its first new offset, so it counts as written as entity by entity.
    __shootOffsetUpdateQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto rotates = view.Read<Rotate>();
        const auto shoots = view.Read<ShootOffset>();
        if (!view.Has<AnimationArgs>() || !view.Has<ConfigID>()) {
            return;  // every unit has both; anything else has no facings to follow
        }
        const auto args = view.Read<AnimationArgs>();
        const auto ids = view.Read<ConfigID>();
        std::span<ShootOffset> out;
        const auto write = [&](uint32_t row) -> ShootOffset& {
            if (out.empty()) {
                out = view.Write<ShootOffset>();
            }
            return out[row];
        };
        for (uint32_t row = 0; row < view.Count(); ++row) {
            const int32_t a = rotates[row].angle;
            if (a == shoots[row].lastShootAngle) {
                continue;
            }
            const int32_t n = args[row].towardsCount;
            if (n < 1) {
                write(row).lastShootAngle = a;
                continue;
            }
            const auto found = pool.find(ids[row].itemId);
            if (found == pool.end() || found->second.shootOffsetMap.empty()) {
                continue;
            }
            const auto& offsets = found->second.shootOffsetMap;
            const int32_t i = DefineShootOffsetUpdateSystem::FacingIndex(a, n);
            if (static_cast<size_t>(i) >= offsets.size()) {
                continue;  // tried again after the next turn
            }
            ShootOffset& shoot = write(row);
            shoot.lastShootAngle = a;
            shoot.offset = offsets[static_cast<size_t>(i)];
        }
    });
}

}  // namespace wendle
