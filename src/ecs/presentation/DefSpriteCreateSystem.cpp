// Creating the render entity of a single sprite once its material is known.
#include "ecs/presentation/DefSpriteCreateSystem.h"

#include <cmath>
#include <vector>

#include "ecs/factory/Archetype.h"
#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Gives each visible single sprite that has a material its own render entity, fills in the
// starting place, angle, pivot and layer, and links the two through DefSprite. Adding
// SpriteCreated takes the source out of the pending query, so each is handled once. A LaserSprite
// is treated as a line: it begins at one end, turns towards the other and is stretched to the
// distance between them.
void DefSpriteCreateSystem::OnCreate() {
    pending_ = &GetQuery(eng::ecs::QueryDesc{}
                             .With<Position, Rotate, DepthSort, PerformerType, MaterialID, DefSprite, VisibleState>()
                             .Without<SpriteCreated>());
}

void DefSpriteCreateSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    // The entities first, then the changes: the render entities are made outside any pass.
    const std::vector<eng::ecs::Entity> entities = pending_->ToEntityArray();
    const std::vector<eng::ecs::TypeId> spriteTypes = *Archetype::GetArchetype(Archetype::E_Archetype::Sprite);
    for (eng::ecs::Entity e : entities) {
        const eng::ecs::Entity sprite = em.CreateEntityOf(spriteTypes);
        eng::Vector2 point = em.GetComponent<Position>(e).position;
        float angle = static_cast<float>(em.GetComponent<Rotate>(e).angle);
        DefSprite defSprite = em.GetComponent<DefSprite>(e);
        if (const LaserSprite* laser = em.TryGetComponent<LaserSprite>(e)) {
            point = laser->start;
            if (em.HasComponent<DefSpriteReq>(e)) {
                // The left middle as pivot makes the beam extend from its start point. It is
                // stored in the request because DefSpriteChangeSystem takes the pivot from there
                // too.
                em.WriteComponent<DefSpriteReq>(e).pivot = {0.0f, 0.5f};
            }
            const eng::Vector2 d{laser->end.x - laser->start.x, laser->end.y - laser->start.y};
            // Converts radians to degrees and cuts the fraction: a direction of (1, -2) is about
            // -63.4 and becomes -63.
            int32_t degrees = static_cast<int32_t>(std::atan2(d.y, d.x) * 57.29578f);
            if (degrees > 180) {
                degrees -= 360;
            } else if (degrees <= -180) {
                degrees += 360;
            }
            angle = static_cast<float>(degrees);
            // The frame lookup turns this length into a width of 100 times its value, so (3, 4)
            // gives 5 and a width of 500.
            defSprite.stretch = std::sqrt(d.x * d.x + d.y * d.y);
            em.WriteComponent<Position>(e).position = laser->start;
            // Rotate holds 0 to 359 while the render entity gets the signed angle, so -63 is
            // stored here as 297.
            em.WriteComponent<Rotate>(e).angle = ((degrees % 360) + 360) % 360;
        }
        // Read after the laser branch, so a pivot changed there is picked up.
        const eng::Vector2 pivot =
            em.HasComponent<DefSpriteReq>(e) ? em.GetComponent<DefSpriteReq>(e).pivot : eng::Vector2{0.5f, 0.5f};
        em.SetComponent(sprite, SpritePosition{{point.x, point.y, 0, 0}});
        em.SetComponent(sprite, SpriteRotateZ{angle});
        em.SetComponent(sprite, SpriteScale{{1, 1, 0, 0}});
        em.SetComponent(sprite, SpriteFlip{{1, 1, 0, 0}});
        em.SetComponent(sprite,
                        SpriteSortingLayer{{static_cast<float>(em.GetComponent<DepthSort>(e).sortingLayer), 0, 0, 0}});
        em.SetComponent(sprite, SpriteRenderRegister{em.GetComponent<MaterialID>(e).material});
        em.SetComponent(sprite, SpritePivot{{pivot.x, pivot.y, 0, 0}});
        em.AddComponent<SpriteCreated>(e);
        defSprite.sprite = sprite;
        em.SetComponent(e, defSprite);
        if (em.HasComponent<DefSpritePlay>(e)) {
            // Asks for the first frame lookup now, without waiting for a clock tick.
            em.WriteComponent<DefSpritePlay>(e).update = true;
        }
    }
}

}  // namespace wendle
