// The defending air forces' step.
#include "battle/systems/DefenderAutoAirForceAIUpdate.h"

#include "battle/systems/AutoAirForceAI.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Steps the defending side's air units that are not dead through one shared job, which is handed
// two lists: units to show and units to destroy. Step works off both lists after the loop, once
// every unit has had its turn, and leaves early when the query finds no unit.
void DefenderAutoAirForceAIUpdate::OnCreate() {
    BattleSystem::OnCreate();
    __airQuery = &GetQuery(eng::ecs::QueryDesc().With<DefenderTag, BattleAutoAirForceFsm>().Without<DeathState>());
    __visibleList.reserve(16);
    __destroyList.reserve(16);
}

void DefenderAutoAirForceAIUpdate::OnDestroy() {
    __visibleList = {};
    __destroyList = {};
}

void DefenderAutoAirForceAIUpdate::Step() {
    if (__airQuery->IsEmpty()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    AutoAirForceAI::AIUpdateJob job;
    job.em = &em;
    job.rect = GlobalSetting::MapArea;
    job.showAirList = &__visibleList;
    job.destroyAirList = &__destroyList;
    for (const eng::ecs::Entity e : __airQuery->ToEntityArray()) {
        job.Execute(e);
    }
    AutoAirForceAI::ShowListed(em, __visibleList);
    for (const eng::ecs::Entity e : __destroyList) {
        // The test lets an entity that is listed twice, or is already gone, pass without a second
        // destruction.
        if (em.Exists(e)) {
            em.DestroyEntity(e);
        }
    }
    __destroyList.clear();
}

}  // namespace wendle
