// Copying a single sprite's frame data to its render entity when its sprite was written.
#include "ecs/presentation/DefSpriteSyncSpriteSystem.h"

#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Copies atlas rectangle, size, pivot and flip from `DefSprite` to its render entity. The change
// filter on `DefSprite` means that code which alters `spriteData` has to go through a write access
// for the new frame to be drawn.
void DefSpriteSyncSpriteSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<PerformerType, SpriteCreated, VisibleState>().Changed<DefSprite>());
}

void DefSpriteSyncSpriteSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    query_->ForEach<const DefSprite>([&](eng::ecs::Entity, const DefSprite& sprite) {
        if (!em.Exists(sprite.sprite) || !em.HasComponent<SpriteAtlasRect>(sprite.sprite)) {
            return;
        }
        const SpriteBaseData& d = sprite.spriteData;
        em.SetComponent(sprite.sprite,
                        SpriteAtlasRect{{d.spriteRect.x, d.spriteRect.y, d.spriteRect.width, d.spriteRect.height}});
        // The size is the frame's own `size`, not the width and height of its atlas rectangle.
        em.SetComponent(sprite.sprite, SpriteSize{{d.size.x, d.size.y, 0, 0}});
        em.SetComponent(sprite.sprite, SpritePivot{{d.pivot.x, d.pivot.y, 0, 0}});
        // Flips are passed on as signs: flipX alone gives (-1, 1).
        em.SetComponent(sprite.sprite, SpriteFlip{{d.flipX ? -1.0f : 1.0f, d.flipY ? -1.0f : 1.0f, 0, 0}});
    });
}

}  // namespace wendle
