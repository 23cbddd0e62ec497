// The system that copies the colour of single sprites to their render entities.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies the colour of single sprites to their render entities. It runs in `GamePresentationGroup`;
/// its work comes with its feature.
class DefSpriteSyncColorSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
