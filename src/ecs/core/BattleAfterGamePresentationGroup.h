// The system group of the battle's presentation systems that run after the game's: overlays and icons.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The group of the battle's presentation systems that run after the game's: overlays and icons.
class BattleAfterGamePresentationGroup final : public eng::ecs::SystemGroup {};

}  // namespace wendle
