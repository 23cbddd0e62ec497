// The attack and move cursors.
#include "ecs/presentation/CursorSystem.h"

#include "ecs/core/ECSHelper.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"

namespace wendle {
namespace {

// Replaces the cursor in `slot` by a new one of group `sprite` at `position`.
void Show(eng::ecs::EntityManager& em, eng::ecs::Entity& slot, eng::Vector2 position, int32_t sprite) {
    // A cursor that has already ended by itself fails the Exists test, and only its stale handle
    // is left to clear.
    if (!slot.IsNull() && em.Exists(slot)) {
        em.DestroyEntity(slot);
    }
    // Cleared before the new sprite is set up, so a failure below leaves the slot null and not
    // pointing at a destroyed entity.
    slot = eng::ecs::Entity::Null();
    const eng::ecs::Entity cursor =
        em.CreateEntityOf(*Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefSprite));
    EntitySetter setter(em);
    if (!UnitFactory::SetDefSpriteBaseComponent(setter, cursor, position, PListSpriteConst::Const().plist_unit, sprite,
                                                CSortingLayer::Top, 0, EffectDestroyStyle::OnLifeEnd,
                                                EffectPlayStyle::Fixed, CursorSystem::kCursorLife, 0, 0.5f, 0.5f, 10, 1,
                                                1, 1, 0)) {
        // The entity already exists at this point, so a failed setup must remove it, or it would
        // stay behind with no slot referring to it.
        em.DestroyEntity(cursor);
        return;
    }
    slot = cursor;
}

}  // namespace

CursorSystem* CursorSystem::Instance() { return WorldSystem<CursorSystem>(); }

void CursorSystem::OnCursorAttack(eng::ecs::Entity target) {
    eng::ecs::EntityManager& em = Entities();
    // Returns before Show is reached, so an unusable target leaves the previous attack cursor in
    // place.
    if (target.IsNull() || !em.Exists(target) || !em.HasComponent<Position>(target)) {
        return;
    }
    // The centre is passed by value, so the entity changes inside Show cannot disturb it.
    Show(em, cursor_attack, em.GetComponent<Position>(target).center, PListSpriteConst::Const().cursor_attack);
}

void CursorSystem::OnCursorMove(eng::Vector2 position) {
    Show(Entities(), cursor_move, position, PListSpriteConst::Const().cursor_move);
}

}  // namespace wendle
