// Copying a building's place, scale and depth to every sprite layer, every frame.
#include "ecs/presentation/BuildingSpriteSyncPosScaleLayerSystem.h"

#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Walks the building blocks and pushes place, scale and sort depth to the separate render entity
// of each sprite layer. The building's own components are only read. Position and scale are
// replaced whole, while the sorting layer is edited in place, so its remaining fields keep their
// values.
void BuildingSpriteSyncPosScaleLayerSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}
                           .With<Position, Scale, DepthSort, PerformerType, SpriteCreated, UnitBuildingType>()
                           .With<ItemSprite, VisibleState>());
}

void BuildingSpriteSyncPosScaleLayerSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    query_->ForEachBlock([&](eng::ecs::BlockView& block) {
        const auto positions = block.Read<Position>();
        const auto scales = block.Read<Scale>();
        const auto depths = block.Read<DepthSort>();
        // Size is not part of the query, so it is looked for once per block; without it the
        // building's height counts as 0.
        const bool sized = block.Has<Size>();
        for (uint32_t row = 0; row < block.Count(); ++row) {
            const Position& position = positions[row];
            const float sizeY = sized ? block.Read<Size>()[row].sizeY : 0.0f;
            // All layers sort by the building's front edge; each later one stands 0.001 lower.
            const float c0 = position.position.y - depths[row].offsetSortingY * 0.01f - sizeY * 0.5f;
            const auto layers = block.ReadList<ItemSprite>(row);
            for (size_t i = 0; i < layers.size(); ++i) {
                const eng::ecs::Entity sprite = layers[i].sprite;
                // A layer whose sprite is gone is skipped but still uses up its index, so the
                // layers after it keep their depth.
                if (!em.Exists(sprite) || !em.HasComponent<SpriteSortingLayer>(sprite)) {
                    continue;
                }
                // Layer offsets are scaled by 0.01, so 50 becomes 0.5. With the override set, all
                // layers sit exactly on the building's position.
                const eng::Vector2 offset = position.overrideSpriteOffset
                                                ? eng::Vector2{}
                                                : eng::Vector2{layers[i].offset.x * 0.01f, layers[i].offset.y * 0.01f};
                em.SetComponent(sprite,
                                SpritePosition{{position.position.x + offset.x, position.position.y + offset.y, 0, 0}});
                em.SetComponent(sprite, SpriteScale{{scales[row].scale.x, scales[row].scale.y, 0, 0}});
                const float ci = c0 - 0.001f * static_cast<float>(i);
                SpriteSortingLayer& layer = em.WriteComponent<SpriteSortingLayer>(sprite);
                layer.layer.x = static_cast<float>(depths[row].sortingLayer);
                // Maps y from -10 to 10 onto 1 to 0, so a lower building gets a larger value: -2
                // gives 0.6 and 3 gives 0.35. Nothing clamps a y outside that range.
                layer.layer.y = 1.0f - ((ci + 10.0f) / 20.0f + 0.0f);
            }
        }
    });
}

}  // namespace wendle
