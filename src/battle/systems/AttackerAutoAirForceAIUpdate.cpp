// The attacking air forces' step.
#include "battle/systems/AttackerAutoAirForceAIUpdate.h"

#include "battle/systems/AutoAirForceAI.h"
#include "battle/world/BattleWorld.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Steps the attacking side's automatic air forces through the shared `AutoAirForceAI` job.
// `OnEnterBattle` must have stored the mode before a step, as it picks the map area the job works
// in. Units to be shown are gathered in one list.
void AttackerAutoAirForceAIUpdate::OnCreate() {
    BattleSystem::OnCreate();
    __airQuery = &GetQuery(eng::ecs::QueryDesc().With<AttackerTag, BattleAutoAirForceFsm>().Without<DeathState>());
    __visibleList.reserve(16);
}

void AttackerAutoAirForceAIUpdate::OnDestroy() { __visibleList = {}; }

void AttackerAutoAirForceAIUpdate::Step() {
    // Without a battle world the whole step is skipped, even when air units exist.
    if (__airQuery->IsEmpty() || !BattleWorld::Instance()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    AutoAirForceAI::AIUpdateJob job;
    job.em = &em;
    job.rect = __mode == EBattleGroupType::BattleGroupHeroArena ? GlobalSetting::ArenaMapArea : GlobalSetting::MapArea;
    job.showAirList = &__visibleList;
    for (const eng::ecs::Entity e : __airQuery->ToEntityArray()) {
        job.Execute(e);
    }
    // Runs once after the loop, when each unit has had its chance to add to the list.
    AutoAirForceAI::ShowListed(em, __visibleList);
}

}  // namespace wendle
