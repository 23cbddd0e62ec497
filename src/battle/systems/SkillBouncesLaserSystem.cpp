// The bouncing-laser skills' launch.
#include "battle/systems/SkillBouncesLaserSystem.h"

#include "battle/systems/BouncesCreateInfo.h"
#include "battle/systems/BouncesLaserCreateSystem.h"
#include "battle/systems/SkillBouncesBulletSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

void SkillBouncesLaserSystem::OnCreate() {
    BattleSystem::OnCreate();
    skillTriggerQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillBouncesLaserType, SkillTrigger, SkillGoal>());
}

void SkillBouncesLaserSystem::Step() {
    BouncesLaserCreateSystem* bounces = BouncesLaserCreateSystem::Instance();
    if (!bounces) {
        return;  // no laser stage to take the chains: the skills stay ready
    }
    const BouncesJob job{&Entities(), &bounces->CreateList()};
    for (const eng::ecs::Entity skill : skillTriggerQuery->ToEntityArray()) {
        job.Execute(skill);
    }
}

}  // namespace wendle
