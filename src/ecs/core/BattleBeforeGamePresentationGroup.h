// The system group of the battle's presentation systems that run before the game's.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The group of the battle's presentation systems that run before the game's.
class BattleBeforeGamePresentationGroup final : public eng::ecs::SystemGroup {};

}  // namespace wendle
