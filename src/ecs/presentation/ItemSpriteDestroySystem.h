// The system that destroys the item sprites of gone units and buildings.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that destroys the item sprites of gone units and buildings. It runs in `GamePresentationGroup`; its work
/// comes with its feature.
class ItemSpriteDestroySystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
