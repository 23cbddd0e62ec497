// Copying a single sprite's colour to its render entity when its alpha or colour was written.
#include "ecs/presentation/DefSpriteSyncColorSystem.h"

#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

void DefSpriteSyncColorSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}
                           .With<DefSprite, PerformerType, SpriteCreated, VisibleState>()
                           .Changed<UserDefAlpha, UserDefColor>());
}

void DefSpriteSyncColorSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    query_->ForEach<const DefSprite, const UserDefAlpha, const UserDefColor>(
        [&](eng::ecs::Entity, const DefSprite& sprite, const UserDefAlpha& alpha, const UserDefColor& color) {
            if (!em.Exists(sprite.sprite) || !em.HasComponent<SpriteColor>(sprite.sprite)) {
                return;
            }
            // The drawn opacity is the sprite's alpha; the colour's own alpha is not used.
            em.SetComponent(sprite.sprite, SpriteColor{{color.color.r, color.color.g, color.color.b, alpha.alpha}});
        });
}

}  // namespace wendle
