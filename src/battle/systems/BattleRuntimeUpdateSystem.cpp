// Per-step flags and the healing cooldown.
#include "battle/systems/BattleRuntimeUpdateSystem.h"

#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Prepares the RuntimeData of each entity that has one for a new logic step, through a static
// Update that works on a single record without the world.
void BattleRuntimeUpdateSystem::Update(RuntimeData& data) {
    data.fire = false;
    if (data.lastAddhpCD > 0) {
        // With a step of 0.1, for example, 0.25 runs 0.15, 0.05, -0.05 and then stops, so test for
        // an ended cooldown with <= 0, not == 0.
        data.lastAddhpCD -= GlobalSetting::LOGIC_ELAPSE;
    }
}

void BattleRuntimeUpdateSystem::OnCreate() {
    BattleSystem::OnCreate();
    __runtimeQuery = &GetQuery(eng::ecs::QueryDesc().With<RuntimeData>());
}

void BattleRuntimeUpdateSystem::Step() {
    __runtimeQuery->ForEach<RuntimeData>([](eng::ecs::Entity, RuntimeData& data) { Update(data); });
}

}  // namespace wendle
