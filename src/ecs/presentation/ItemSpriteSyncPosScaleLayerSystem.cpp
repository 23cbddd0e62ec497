// Copying a unit's place, scale and depth to its one sprite layer when they were written.
#include "ecs/presentation/ItemSpriteSyncPosScaleLayerSystem.h"

#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Copies place, scale and draw order of non-building units to the render entity of their first
// sprite layer. The filter selects whole blocks in which `Position` or `Scale` was written, so
// unchanged units in such a block are copied again. A write to `DepthSort` alone does not select a
// block.
void ItemSpriteSyncPosScaleLayerSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}
                           .With<DepthSort, PerformerType, SpriteCreated, ItemSprite, VisibleState>()
                           .Without<UnitBuildingType>()
                           .Changed<Position, Scale>());
}

void ItemSpriteSyncPosScaleLayerSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    query_->ForEachBlock([&](eng::ecs::BlockView& block) {
        const auto positions = block.Read<Position>();
        const auto scales = block.Read<Scale>();
        const auto depths = block.Read<DepthSort>();
        for (uint32_t row = 0; row < block.Count(); ++row) {
            const auto layers = block.ReadList<ItemSprite>(row);
            // The list may be empty or its render entity already destroyed; the emptiness test has
            // to come first because the others read `layers[0]`.
            if (layers.empty() || !em.Exists(layers[0].sprite) ||
                !em.HasComponent<SpriteSortingLayer>(layers[0].sprite)) {
                continue;
            }
            const eng::ecs::Entity sprite = layers[0].sprite;
            const Position& position = positions[row];
            // `fluctuate` shifts the sprite vertically and, through p.y, its depth as well.
            const eng::Vector2 p{position.center.x, position.center.y + position.fluctuate};
            em.SetComponent(sprite, SpritePosition{{p.x, p.y, 0, 0}});
            em.SetComponent(sprite, SpriteScale{{scales[row].scale.x, scales[row].scale.y, 0, 0}});
            SpriteSortingLayer& layer = em.WriteComponent<SpriteSortingLayer>(sprite);
            layer.layer.x = static_cast<float>(depths[row].sortingLayer);
            // Example: center.y 2, fluctuate 0.5 and offsetSortingY 50 give (2.5 - 0.5 + 10) / 20
            // = 0.6, so depth 0.4. Higher units get a smaller depth.
            layer.layer.y = 1.0f - ((p.y - depths[row].offsetSortingY * 0.01f + 10.0f) / 20.0f + 0.0f);
        }
    });
}

}  // namespace wendle
