// Filling the small single sprites that hang on a unit: flags, halos, bars and icons.
#pragma once

#include <cstdint>

#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

class EntitySetter;

/// Where and how an overlay sprite hangs on its owner.
struct OverlayLook {
    int32_t plist = 0;                                                 ///< sheet key
    int32_t sprite = 0;                                                ///< frame-group key
    CSortingLayer layer = CSortingLayer::Default;                      ///< sorting layer
    int32_t frame = 0;                                                 ///< frame shown
    eng::Vector2 offset;                                               ///< added to the owner's point
    SyncParentNode::SyncType type = SyncParentNode::SyncType::Center;  ///< which point of the owner
};

/// Fills `sprite`, an entity with the attached single-sprite components, as a fixed sprite that
/// never ends by itself (frame `look.frame`, pivot in the middle, 10 frames per second, scale 1,
/// alpha 1, angle 0) kept on `owner` without taking its depth. False, and nothing attached, when
/// the sprite set-up refuses it; the caller then destroys `sprite`.
bool FillOverlaySprite(EntitySetter& setter, eng::ecs::Entity sprite, eng::ecs::Entity owner, const OverlayLook& look);

}  // namespace wendle
