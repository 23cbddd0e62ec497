// The throw skills' launch.
#include "battle/systems/SkillThrowObjSystem.h"

#include "battle/systems/SkillObjectCreateSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

// Hands ready throw skills over to the skill-object stage. Each step gathers the skills that have
// a throw object, a trigger and goals, and a small job tests them one by one and appends requests
// straight to that stage's own list. Marking the skill fired is what links this to the trigger
// check, which resets the skill when it sees the resume flag.
void SkillThrowObjSystem::OnCreate() {
    BattleSystem::OnCreate();
    skillTriggerQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillThrowSkillObjType, SkillTrigger, SkillGoal>());
}

void SkillThrowObjSystem::Step() {
    SkillObjectCreateSystem* objects = SkillObjectCreateSystem::Instance();
    if (!objects) {
        return;  // no object stage to take the throws: the skills stay ready
    }
    ThrowSkillObjJob job;
    job.em = &Entities();
    job.createList = &objects->SkillObjCreateList();
    for (const Entity skill : skillTriggerQuery->ToEntityArray()) {
        job.Execute(skill);
    }
}

void SkillThrowObjSystem::ThrowSkillObjJob::Execute(Entity skill) const {
    eng::ecs::EntityManager& m = *em;
    if (!m.GetComponent<SkillTrigger>(skill).trigger) {
        return;
    }
    const Owner* owner = m.TryGetComponent<Owner>(skill);
    // A skill without an owner gets a default entity, which then fails the same test as a hero
    // that is gone.
    const Entity hero = owner ? owner->entity : Entity{};
    const RuntimeData* runtime = m.Exists(hero) ? m.TryGetComponent<RuntimeData>(hero) : nullptr;
    // Leaving without a write keeps the trigger raised, so the skill is tried again in the next
    // step.
    if (!runtime || !(runtime->beAttack || runtime->fire) || m.ReadList<SkillGoal>(skill).empty()) {
        return;
    }
    SkillObjCreateInfo info;
    info.position = {0, 0};
    info.skillObj = m.GetComponent<SkillThrowSkillObjType>(skill).skillObj;
    // Each of the three reads is optional: a hero without the component leaves the request's
    // defaults in place, and the throw still happens.
    if (const ATKAddition* addition = m.TryGetComponent<ATKAddition>(hero)) {
        info.isAttacker = addition->isAttacker;
        info.sourceAtkAddition = *addition;
    }
    if (const ATKVariable* atk = m.TryGetComponent<ATKVariable>(hero)) {
        info.sourceAtk = atk->runtime;
    }
    if (const ConfigID* config = m.TryGetComponent<ConfigID>(hero)) {
        info.arenaPathNum = config->arenaPathNum;
    }
    info.hero = hero;
    createList->push_back(info);
    // Lowering the trigger in the same pass as the request keeps one charge from throwing twice.
    m.WriteComponent<SkillTrigger>(skill) = SkillTrigger{false, true};
    m.GetList<SkillGoal>(skill).clear();
}

}  // namespace wendle
