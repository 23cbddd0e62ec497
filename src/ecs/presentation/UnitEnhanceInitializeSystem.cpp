// Making enhance items.
#include "ecs/presentation/UnitEnhanceInitializeSystem.h"

#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Performance.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Creates one separate item entity for each attacking army unit that has none yet, and copies the
// unit's identity into it. The EnhanceItemCreated tag, added once the items exist, takes the unit
// out of the query and so prevents a second item.
void UnitEnhanceInitializeSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<AttackerTag, UnitArmyType>().Without<EnhanceItemCreated>());
}

void UnitEnhanceInitializeSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    units_ = query_->ToEntityArray();
    for (eng::ecs::Entity unit : units_) {
        const ConfigID* config = em.TryGetComponent<ConfigID>(unit);
        EnhanceItemUnit item;
        item.entity = unit;
        // A unit without ConfigID still gets an item, with id 0, group None and not flying.
        item.unitType = config ? config->itemId : 0;
        item.isAir = config && config->air;
        item.unitGroup = config ? config->group : ItemGroup::None;
        const eng::ecs::Entity e =
            em.CreateEntity<EnhanceItemUnit, EnhanceItemSprite, EnhanceItemFlag, EnhanceItemTime, EnhanceItemBorn>();
        em.SetComponent(e, item);
    }
    for (eng::ecs::Entity unit : units_) {
        em.AddComponent<EnhanceItemCreated>(unit);
    }
    units_.clear();
}

}  // namespace wendle
