// Keeping attached entities on their parents.
#include "ecs/presentation/AttachSyncSystem.h"

#include "ecs/Placement.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Walks a snapshot of the attached entities and rewrites each one's Position from its parent,
// gathering the orphans in destroy_ on the way. They are destroyed only after the walk, so an
// entity attached to an orphan still finds its parent during this step. A parent that exists but
// has no Position counts as gone.
void AttachSyncSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<SyncParentNode, DepthSort, Position>());
}

void AttachSyncSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    destroy_.clear();
    for (eng::ecs::Entity e : query_->ToEntityArray()) {
        const SyncParentNode sync = em.GetComponent<SyncParentNode>(e);
        if (!em.Exists(sync.parent) || !em.HasComponent<Position>(sync.parent)) {
            destroy_.push_back(e);
            continue;
        }
        const Position& parent = em.GetComponent<Position>(sync.parent);
        const eng::Vector2 base = sync.type == SyncParentNode::SyncType::Position
                                      ? parent.position
                                      : eng::Vector2{parent.center.x, parent.center.y + parent.fluctuate};
        // Starts from a fresh Position, so whatever the attached entity held in its other fields
        // is overwritten on each step.
        Position p;
        p.position = {base.x + sync.offset.x, base.y + sync.offset.y};
        // Compares the squared length, so an offset shorter than about 0.00001 counts as none.
        p.overrideSpriteOffset = sync.offset.x * sync.offset.x + sync.offset.y * sync.offset.y >= 1e-10f;
        em.SetComponent(e, p);
        if (sync.syncDepthSort && em.HasComponent<DepthSort>(sync.parent)) {
            em.SetComponent(e,
                            DepthSort{em.GetComponent<DepthSort>(sync.parent).sortingLayer, sync.syncDepthSortOffsetY});
        }
    }
    for (eng::ecs::Entity e : destroy_) {
        if (em.Exists(e)) {
            em.DestroyEntity(e);
        }
    }
    destroy_.clear();
}

}  // namespace wendle
