// The system that looks up the current frame of single sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that looks up the current frame of single sprites. It runs in `GamePresentationGroup`; its work comes
/// with its feature.
class DefSpriteChangeSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
