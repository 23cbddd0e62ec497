// The buff skills' cast.
#include "battle/systems/SkillApplyBuffSystem.h"

#include <cstdint>

#include "battle/systems/BuffCreateSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

void SkillApplyBuffSystem::OnCreate() {
    BattleSystem::OnCreate();
    // Owner and RuntimeData are not asked for here, so the job looks them up itself and leaves a
    // skill without them ready.
    skillTriggerQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillApplyBuffType, SkillTrigger, SkillGoal>());
}

void SkillApplyBuffSystem::Step() {
    BuffCreateSystem* buffs = BuffCreateSystem::Instance();
    if (!buffs) {
        return;  // no buff stage to take the casts: the skills stay ready
    }
    ApplyBuffJob job;
    job.em = &Entities();
    job.createList = &buffs->SkillBuffCreateList();
    for (const Entity skill : skillTriggerQuery->ToEntityArray()) {
        job.Execute(skill);
    }
}

// Only appends to the list and changes the skill itself; no buff is made here. All checks come
// before the first request, so a skill is either cast at all its goals or left untouched.
void SkillApplyBuffSystem::ApplyBuffJob::Execute(Entity skill) const {
    eng::ecs::EntityManager& m = *em;
    if (!m.GetComponent<SkillTrigger>(skill).trigger || m.ReadList<SkillGoal>(skill).empty()) {
        return;
    }
    const Owner* owner = m.TryGetComponent<Owner>(skill);
    const Entity hero = owner ? owner->entity : Entity{};
    // The hero may be gone while its skill remains, so existence is tested before its component is
    // looked up.
    const RuntimeData* runtime = m.Exists(hero) ? m.TryGetComponent<RuntimeData>(hero) : nullptr;
    if (!runtime || !(runtime->beAttack || runtime->fire)) {
        return;
    }
    const SkillApplyBuffType& cast = m.GetComponent<SkillApplyBuffType>(skill);
    const int32_t ids[] = {cast.applyBuffs.x, cast.applyBuffs.y, cast.applyBuffs.z};
    // With ids 12, 0, 7 and two goals this appends four requests: 12 and 7 for the first goal,
    // then 12 and 7 for the second.
    for (const SkillGoal& goal : m.ReadList<SkillGoal>(skill)) {
        for (const int32_t id : ids) {
            if (id < 1) {
                continue;
            }
            SkillBuffCreateInfo info;
            info.source = hero;
            info.target = goal.entity;
            info.sourceUniqueId = 0;
            info.skillId = cast.skillId;
            info.buffId = id;
            info.from = SkillBuffCreateInfo::From::SkillApply;
            createList->push_back(info);
        }
    }
    // Clearing the ready flag stops the same cast from repeating in the next step. A skill whose
    // three ids are all below 1 is spent too, without a request.
    m.WriteComponent<SkillTrigger>(skill) = SkillTrigger{false, true};
    // Must follow the loop, which walks this same list.
    m.GetList<SkillGoal>(skill).clear();
}

}  // namespace wendle
