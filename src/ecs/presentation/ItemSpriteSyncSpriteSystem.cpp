// Copying the frame data and colour of every item sprite layer, every frame.
#include "ecs/presentation/ItemSpriteSyncSpriteSystem.h"

#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Refreshes atlas rectangle, size, pivot, flip and colour on the render entity of each layer in a
// visible item's `ItemSprite` list. With no change filter, new `spriteData` shows at the next
// update however it was written. `SpriteCreated` is not asked for: an item whose list is still
// empty simply has nothing to copy.
void ItemSpriteSyncSpriteSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<ConfigID, PerformerType, ItemSprite, VisibleState>());
}

void ItemSpriteSyncSpriteSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    query_->ForEachBlock([&](eng::ecs::BlockView& block) {
        // `UserDefColor` is optional and is tested once for the whole block; items in blocks
        // without it use the default `eng::Color`.
        const bool coloured = block.Has<UserDefColor>();
        for (uint32_t row = 0; row < block.Count(); ++row) {
            // One colour per item, shared by all its layers.
            const eng::Color color = coloured ? block.Read<UserDefColor>()[row].color : eng::Color{};
            for (const ItemSprite& layer : block.ReadList<ItemSprite>(row)) {
                if (!em.Exists(layer.sprite) || !em.HasComponent<SpriteAtlasRect>(layer.sprite)) {
                    continue;
                }
                const SpriteBaseData& d = layer.spriteData;
                em.SetComponent(layer.sprite, SpriteAtlasRect{{d.spriteRect.x, d.spriteRect.y, d.spriteRect.width,
                                                               d.spriteRect.height}});
                // The size comes from the atlas rectangle here, unlike
                // `DefSpriteSyncSpriteSystem`, which uses the frame's separate `size`.
                em.SetComponent(layer.sprite, SpriteSize{{d.spriteRect.width, d.spriteRect.height, 0, 0}});
                em.SetComponent(layer.sprite, SpritePivot{{d.pivot.x, d.pivot.y, 0, 0}});
                em.SetComponent(layer.sprite, SpriteFlip{{d.flipX ? -1.0f : 1.0f, d.flipY ? -1.0f : 1.0f, 0, 0}});
                // Item sprites take the colour's own alpha, not UserDefAlpha.
                em.SetComponent(layer.sprite, SpriteColor{color});
            }
        }
    });
}

}  // namespace wendle
