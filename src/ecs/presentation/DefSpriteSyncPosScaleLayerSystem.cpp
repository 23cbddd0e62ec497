// Copying a single sprite's place, scale, rotation and depth to its render entity every frame.
#include "ecs/presentation/DefSpriteSyncPosScaleLayerSystem.h"

#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Pushes the place, scale, rotation and draw order of visible single sprites to the render entity
// named by their `DefSprite`. The query has no change filter, so each update writes every matching
// sprite whose render entity passes the check.
void DefSpriteSyncPosScaleLayerSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}
                           .With<Position, Rotate, Scale, PerformerType, DefSprite, DepthSort, SpriteCreated>()
                           .With<VisibleState>());
}

void DefSpriteSyncPosScaleLayerSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    query_->ForEach<const Position, const Rotate, const Scale, const DefSprite, const DepthSort>(
        [&](eng::ecs::Entity, const Position& position, const Rotate& rotate, const Scale& scale,
            const DefSprite& sprite, const DepthSort& depthSort) {
            // This check comes first because `WriteComponent` below edits a `SpriteSortingLayer`
            // that must already be there.
            if (!em.Exists(sprite.sprite) || !em.HasComponent<SpriteSortingLayer>(sprite.sprite)) {
                return;
            }
            // Sprite offsets are in hundredths of a position unit, so an offset of 50 moves the
            // sprite by 0.5; an override drops the offset altogether.
            const eng::Vector2 offset = position.overrideSpriteOffset
                                            ? eng::Vector2{}
                                            : eng::Vector2{sprite.offset.x * 0.01f, sprite.offset.y * 0.01f};
            const eng::Vector2 p{position.position.x + offset.x, position.position.y + offset.y};
            em.SetComponent(sprite.sprite, SpritePosition{{p.x, p.y, 0, 0}});
            em.SetComponent(sprite.sprite, SpriteScale{{scale.scale.x, scale.scale.y, 0, 0}});
            em.SetComponent(sprite.sprite, SpriteRotateZ{static_cast<float>(rotate.angle)});
            // Maps y from -10..10 to depth 1..0, without clamping. With p.y 2 and offsetSortingY
            // 100: (2 - 1 + 10) / 20 = 0.55, so depth is 0.45.
            const float depth = 1.0f - ((p.y - depthSort.offsetSortingY * 0.01f + 10.0f) / 20.0f + 0.0f);
            SpriteSortingLayer& layer = em.WriteComponent<SpriteSortingLayer>(sprite.sprite);
            layer.layer.x = static_cast<float>(depthSort.sortingLayer);
            layer.layer.y = depth;
        });
}

}  // namespace wendle
