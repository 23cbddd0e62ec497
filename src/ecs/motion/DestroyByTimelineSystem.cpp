// Destroying entities whose timeline has run out.
#include "ecs/motion/DestroyByTimelineSystem.h"

#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle {

// Collects the entities that are marked and whose timeline is no longer alive, then destroys them
// after the walk over the blocks has ended.
void DestroyByTimelineSystem::OnCreate() {
    timed_ = &GetQuery(eng::ecs::QueryDesc().With<DestroyByTimeline, LifeTimeline>());
}

void DestroyByTimelineSystem::OnDestroy() { destroyList_ = {}; }

void DestroyByTimelineSystem::OnUpdate() {
    timed_->ForEachBlock([this](eng::ecs::BlockView& b) {
        const auto flags = b.Read<DestroyByTimeline>();
        const auto lives = b.Read<LifeTimeline>();
        const auto entities = b.Entities();
        for (uint32_t i = 0; i < b.Count(); ++i) {
            if (flags[i].enable && !lives[i].alive) {
                destroyList_.push_back(entities[i]);
            }
        }
    });
    if (destroyList_.empty()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    // Held back until here so that no entity leaves a block while its rows are being read.
    for (const eng::ecs::Entity e : destroyList_) {
        em.DestroyEntity(e);
    }
    // Handles left in the list would be destroyed a second time in the next step.
    destroyList_.clear();
}

}  // namespace wendle
