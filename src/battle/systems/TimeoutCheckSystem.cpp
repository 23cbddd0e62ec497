// Finishing ended buffs.
#include "battle/systems/TimeoutCheckSystem.h"

#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

// Each step gathers the ended buffs, takes each one out of its carrier's buff list and then strips
// the statuses. The stripping is a separate last pass because the carrier is read from the status,
// which must still be there while the lists are edited. The vectors are members, so their room is
// reused from step to step.
void TimeoutCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    __endedBuffQuery = &GetQuery(eng::ecs::QueryDesc().With<BuffStatus>().Without<UnitBuffType>());
    debugCollect.reserve(32);
    __endedBuffs.reserve(32);
}

void TimeoutCheckSystem::Run(eng::ecs::EntityManager& em, eng::ecs::Query& ended, std::vector<eng::ecs::Entity>& buffs,
                             std::vector<TimeoutBuffDebugInfo>& debugCollect) {
    // Collected first: removing a status moves entities between blocks under the pass.
    buffs.clear();
    ended.ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            buffs.push_back(e);
        }
    });
    for (const Entity buff : buffs) {
        const Entity carrier = em.GetComponent<BuffStatus>(buff).target;
        const UniqueID* unique = em.TryGetComponent<UniqueID>(carrier);
        // A carrier without a unique id or a buff list skips only the unlinking; its buff still
        // loses the status below.
        if (!unique || !em.HasComponent<BuffElement>(carrier)) {
            continue;
        }
        eng::ecs::ListRef<BuffElement> elements = em.GetList<BuffElement>(carrier);
        for (size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].entity == buff) {
                // Recorded before the removal, while index i still names this element.
                debugCollect.push_back({elements[i].fromType, unique->id,
                                        static_cast<int32_t>(static_cast<uint64_t>(elements[i].type) & 0xFFFFFFFFu)});
                elements.RemoveAt(i);
                // At most one element goes per buff, and the loop never continues over shifted
                // indices.
                break;
            }
        }
    }
    for (const Entity buff : buffs) {
        em.RemoveComponent<BuffStatus>(buff);
    }
    buffs.clear();
}

void TimeoutCheckSystem::Step() {
    Run(Entities(), *__endedBuffQuery, __endedBuffs, debugCollect);
    debugCollect.clear();
}

}  // namespace wendle
