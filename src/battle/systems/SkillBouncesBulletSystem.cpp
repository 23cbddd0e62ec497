// The bouncing-bullet skills' launch, and the launch job both bouncing kinds share.
#include "battle/systems/SkillBouncesBulletSystem.h"

#include "battle/systems/BouncesBulletCreateSystem.h"
#include "battle/systems/BouncesCreateInfo.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

// Reads the skill, appends one request to the list of whichever stage the caller passed in, then
// marks the skill fired. Which kind of bounce results depends only on that list.
void BouncesJob::Execute(Entity skill) const {
    eng::ecs::EntityManager& m = *em;
    if (!m.GetComponent<SkillTrigger>(skill).trigger) {
        return;
    }
    const auto goals = m.ReadList<SkillGoal>(skill);
    if (goals.empty()) {
        return;
    }
    // The launching query does not require these three components, so each may be missing: the id,
    // level and unique id then become 0 and the source a null entity.
    const SkillArgs* args = m.TryGetComponent<SkillArgs>(skill);
    const UniqueID* unique = m.TryGetComponent<UniqueID>(skill);
    const Owner* owner = m.TryGetComponent<Owner>(skill);
    BouncesCreateInfo info;
    info.skillId = args ? args->id : 0;
    info.skillLevel = args ? args->level : 0;
    info.uniqueId = unique ? unique->id : 0;
    info.source = owner ? owner->entity : Entity{};
    // Valid only because an empty list returned above.
    info.firstTarget = goals[0].entity;
    info.skill = skill;
    createList->push_back(info);
    // The goals remain, so the cleared ready flag alone keeps the next pass from starting a second
    // chain.
    m.WriteComponent<SkillTrigger>(skill) = SkillTrigger{false, true};
}

void SkillBouncesBulletSystem::OnCreate() {
    BattleSystem::OnCreate();
    skillTriggerQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillBouncesBulletType, SkillTrigger, SkillGoal>());
}

void SkillBouncesBulletSystem::Step() {
    BouncesBulletCreateSystem* bounces = BouncesBulletCreateSystem::Instance();
    if (!bounces) {
        return;  // no bounce stage to take the chains: the skills stay ready
    }
    // The job holds bare pointers into this world and the bounce stage, so it is built anew each
    // step and not kept.
    const BouncesJob job{&Entities(), &bounces->CreateList()};
    for (const Entity skill : skillTriggerQuery->ToEntityArray()) {
        job.Execute(skill);
    }
}

}  // namespace wendle
