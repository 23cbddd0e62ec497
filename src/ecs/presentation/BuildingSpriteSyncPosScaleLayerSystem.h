// The system that copies place, scale and layer to building sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies place, scale and layer to building sprites. It runs in `GamePresentationGroup`; its work
/// comes with its feature.
class BuildingSpriteSyncPosScaleLayerSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
