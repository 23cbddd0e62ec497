// The system that creates the render entities of single sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that creates the render entities of single sprites. It runs in `GamePresentationGroup`; its work comes
/// with its feature.
class DefSpriteCreateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
