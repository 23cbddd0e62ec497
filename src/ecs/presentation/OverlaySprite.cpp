// Overlay sprites on units.
#include "ecs/presentation/OverlaySprite.h"

#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/UnitFactory.h"

namespace wendle {

bool FillOverlaySprite(EntitySetter& setter, eng::ecs::Entity sprite, eng::ecs::Entity owner, const OverlayLook& look) {
    // The set-up runs first, so a refusal returns before any SyncParentNode is attached. Position
    // (0, 0) is passed because the sprite's place comes from the owner and offset below.
    if (!UnitFactory::SetDefSpriteBaseComponent(setter, sprite, {0, 0}, look.plist, look.sprite, look.layer, 0,
                                                EffectDestroyStyle::Manual, EffectPlayStyle::Fixed, 0, look.frame, 0.5f,
                                                0.5f, 10, 1, 1, 1, 0)) {
        return false;
    }
    SyncParentNode sync;
    sync.parent = owner;
    sync.offset = look.offset;
    sync.type = look.type;
    // Keeps the sprite from taking over the owner's depth.
    sync.syncDepthSort = false;
    setter.AddComponentData(sprite, sync);
    return true;
}

}  // namespace wendle
