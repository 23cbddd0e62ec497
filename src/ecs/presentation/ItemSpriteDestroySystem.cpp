// Releasing the sprite layers of units and buildings that are gone or hidden.
#include "ecs/presentation/ItemSpriteDestroySystem.h"

#include <vector>

#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// Destroys every layer's render entity and empties the list; the entities of the pass.
std::vector<eng::ecs::Entity> ReleaseLayers(eng::ecs::EntityManager& em, eng::ecs::Query& query) {
    if (query.IsEmpty()) {
        return {};
    }
    std::vector<eng::ecs::Entity> entities = query.ToEntityArray();
    for (eng::ecs::Entity e : entities) {
        auto list = em.GetList<ItemSprite>(e);
        std::vector<eng::ecs::Entity> sprites;
        for (const ItemSprite& layer : list) {
            sprites.push_back(layer.sprite);
        }
        list.clear();
        for (eng::ecs::Entity sprite : sprites) {
            if (em.Exists(sprite)) {
                em.DestroyEntity(sprite);
            }
        }
    }
    return entities;
}

}  // namespace

void ItemSpriteDestroySystem::OnCreate() {
    gone_ = &GetQuery(eng::ecs::QueryDesc{}.With<ItemSprite>().Without<PerformerType>());
    hidden_ = &GetQuery(eng::ecs::QueryDesc{}.With<PerformerType, SpriteCreated, ItemSprite>().Without<VisibleState>());
}

void ItemSpriteDestroySystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    for (eng::ecs::Entity e : ReleaseLayers(em, *gone_)) {
        em.RemoveComponent<ItemSprite>(e);
    }
    // A hidden item gets its layers anew from its current state when it is shown again.
    for (eng::ecs::Entity e : ReleaseLayers(em, *hidden_)) {
        em.RemoveComponent<SpriteCreated>(e);
    }
}

}  // namespace wendle
