// The system that copies place, scale and layer to item sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies place, scale and layer to item sprites. It runs in `GamePresentationGroup`; its work comes
/// with its feature.
class ItemSpriteSyncPosScaleLayerSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
