// The system that moves entities along custom paths.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that moves entities along custom paths. It runs in `GameLogicBeforeBattleGroup`; its work comes with its
/// feature.
class CustomPathUpdateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
