// The bullet skills' launch.
#include "battle/systems/SkillNormalBulletSystem.h"

#include <cstdint>

#include "battle/systems/BulletCreateSystem.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

// Existence is tested before the component read, so a goal that has been destroyed since the
// search gives 0, the same as an entity without a UniqueID.
uint16_t UniqueIdOf(const eng::ecs::EntityManager& em, Entity e) {
    const UniqueID* id = em.Exists(e) ? em.TryGetComponent<UniqueID>(e) : nullptr;
    return id ? id->id : 0;
}

}  // namespace

void SkillNormalBulletSystem::OnCreate() {
    BattleSystem::OnCreate();
    normalBulletSkillQuery = &GetQuery(eng::ecs::QueryDesc().With<SkillNormalBulletType, SkillTrigger, SkillGoal>());
}

void SkillNormalBulletSystem::Step() {
    BulletCreateSystem* bullets = BulletCreateSystem::Instance();
    if (!bullets) {
        return;  // no bullet stage to take the shots: the skills stay ready
    }
    LaunchJob job;
    job.em = &Entities();
    job.createList = &bullets->CreateList();
    for (const Entity skill : normalBulletSkillQuery->ToEntityArray()) {
        job.Execute(skill);
    }
}

void SkillNormalBulletSystem::LaunchJob::Execute(Entity skill) const {
    eng::ecs::EntityManager& m = *em;
    if (!m.GetComponent<SkillTrigger>(skill).trigger || m.ReadList<SkillGoal>(skill).empty()) {
        return;
    }
    // Neither component is required: without SkillDmgArgs the requests carry bullet id 0, and
    // without Owner they carry a default source entity.
    const SkillDmgArgs* dmg = m.TryGetComponent<SkillDmgArgs>(skill);
    const Owner* owner = m.TryGetComponent<Owner>(skill);
    const uint16_t own = UniqueIdOf(m, skill);
    // Three goals give three requests that share the skill's own id, bullet id and source and
    // differ only in their target. The list is walked read-only here and cleared after the loop,
    // since clearing it earlier would empty what is being walked.
    for (const SkillGoal& goal : m.ReadList<SkillGoal>(skill)) {
        BulletCreateInfo info;
        info.sourceUniqueId = own;
        info.targetUniqueId = UniqueIdOf(m, goal.entity);
        info.id = dmg ? dmg->bulletId : 0;
        info.source = owner ? owner->entity : Entity{};
        info.target = goal.entity;
        info.isSkillBullet = true;
        info.skillEntity = skill;
        createList->push_back(info);
    }
    m.GetList<SkillGoal>(skill).clear();
    // With its first field false, the readiness test at the top turns the skill away in later
    // steps until the trigger is set again.
    m.WriteComponent<SkillTrigger>(skill) = SkillTrigger{false, true};
}

}  // namespace wendle
