// Releasing the render entities of single sprites whose entity is gone or hidden.
#include "ecs/presentation/DefSpriteSyncDestroySystem.h"

#include <vector>

#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// Destroys each entity's render entity, then removes its DefSprite (which ends a destroyed one).
void Release(eng::ecs::EntityManager& em, eng::ecs::Query& query) {
    if (query.IsEmpty()) {
        return;
    }
    const std::vector<eng::ecs::Entity> entities = query.ToEntityArray();
    for (eng::ecs::Entity e : entities) {
        const eng::ecs::Entity sprite = em.GetComponent<DefSprite>(e).sprite;
        if (em.Exists(sprite)) {
            em.DestroyEntity(sprite);
        }
    }
    for (eng::ecs::Entity e : entities) {
        em.RemoveComponent<DefSprite>(e);
    }
}

}  // namespace

void DefSpriteSyncDestroySystem::OnCreate() {
    gone_ = &GetQuery(eng::ecs::QueryDesc{}.With<DefSprite>().Without<PerformerType>());
    hidden_ = &GetQuery(eng::ecs::QueryDesc{}.With<PerformerType, SpriteCreated, DefSprite>().Without<VisibleState>());
}

void DefSpriteSyncDestroySystem::OnUpdate() {
    Release(Entities(), *gone_);
    // SpriteCreated stays, so a sprite hidden once is not drawn again.
    Release(Entities(), *hidden_);
}

}  // namespace wendle
