// Finishing the skills of dead heroes.
#include "battle/systems/UnitSkillCheckSystem.h"

#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

// Each step finds the entities that still carry BattleHeroSkill but no HP, drops that component
// from them and destroys the skill entities it named. The query pass only copies into the two
// member lists, and the lists then drive the changes. OnCreate has to run before the first Step,
// which dereferences the query stored here.
void UnitSkillCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    deadUnitQuery = &GetQuery(eng::ecs::QueryDesc().With<BattleHeroSkill>().Without<HP>());
    heroes_.reserve(8);
    destroyList.reserve(8);
}

void UnitSkillCheckSystem::CleanDeadUnitSkillJob(eng::ecs::EntityManager& em, eng::ecs::Query& dead,
                                                 std::vector<Entity>& heroes, std::vector<Entity>& destroyList) {
    heroes.clear();
    destroyList.clear();
    dead.ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto entities = view.Entities();
        const auto skills = view.Read<BattleHeroSkill>();
        for (uint32_t i = 0; i < view.Count(); ++i) {
            heroes.push_back(entities[i]);
            destroyList.push_back(skills[i].skill);
        }
    });
    // Structural changes wait until the block walk has ended, since removing a component can move
    // an entity while the views still point into its block.
    for (const Entity hero : heroes) {
        em.RemoveComponent<BattleHeroSkill>(hero);
    }
    // A hero without a skill holds the null entity; a skill may also be gone already.
    for (const Entity skill : destroyList) {
        if (!skill.IsNull() && em.Exists(skill)) {
            em.DestroyEntity(skill);
        }
    }
    heroes.clear();
    destroyList.clear();
}

void UnitSkillCheckSystem::Step() { CleanDeadUnitSkillJob(Entities(), *deadUnitQuery, heroes_, destroyList); }

}  // namespace wendle
