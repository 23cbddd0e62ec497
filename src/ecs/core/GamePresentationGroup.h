// The system group of the game's presentation systems: sprites, animations, effects, sounds and bars.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The group of the game's presentation systems: sprites, animations, effects, sounds and bars.
class GamePresentationGroup final : public eng::ecs::SystemGroup {};

}  // namespace wendle
