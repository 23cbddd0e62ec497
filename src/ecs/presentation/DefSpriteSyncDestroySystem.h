// The system that destroys the render entities of gone or hidden single sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that destroys the render entities of gone or hidden single sprites. It runs in `GamePresentationGroup`;
/// its work comes with its feature.
class DefSpriteSyncDestroySystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
