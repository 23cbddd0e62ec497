// The system that copies frame data to item sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies frame data to item sprites. It runs in `GamePresentationGroup`; its work comes with its
/// feature.
class ItemSpriteSyncSpriteSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
