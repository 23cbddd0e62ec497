// Finishing the buffs of dead units.
#include "battle/systems/UnitBuffCheckSystem.h"

#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

// Each step finds the carriers that still have a buff list but no hit points, copies the buff
// handles out, and removes the lists and then the buffs themselves. The handles are copied first
// because they can no longer be read once a list is gone.
void UnitBuffCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    __deadUnitQuery = &GetQuery(eng::ecs::QueryDesc().With<BuffElement>().Without<HP>());
    __deadUnits.reserve(16);
    deadUnitBuffList.reserve(32);
}

void UnitBuffCheckSystem::Run(eng::ecs::EntityManager& em, eng::ecs::Query& dead, std::vector<Entity>& units,
                              std::vector<Entity>& deadUnitBuffList) {
    units.clear();
    deadUnitBuffList.clear();
    dead.ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            units.push_back(e);
        }
    });
    for (const Entity unit : units) {
        for (const BuffElement& element : em.ReadList<BuffElement>(unit)) {
            deadUnitBuffList.push_back(element.entity);
        }
    }
    for (const Entity unit : units) {
        em.RemoveComponent<BuffElement>(unit);
    }
    // A buff may already be gone (ended and finished in this step), or listed twice; only live
    // handles are touched.
    for (const Entity buff : deadUnitBuffList) {
        // The status goes before the entity is destroyed, so that it does not hold the destroyed
        // buff back for a later pass.
        if (em.Exists(buff) && em.HasComponent<BuffStatus>(buff)) {
            em.RemoveComponent<BuffStatus>(buff);
        }
    }
    for (const Entity buff : deadUnitBuffList) {
        // Checked afresh for each handle: when a buff is listed twice, the first round may already
        // have destroyed it.
        if (em.Exists(buff)) {
            em.DestroyEntity(buff);
        }
    }
    units.clear();
    deadUnitBuffList.clear();
}

void UnitBuffCheckSystem::Step() { Run(Entities(), *__deadUnitQuery, __deadUnits, deadUnitBuffList); }

}  // namespace wendle
