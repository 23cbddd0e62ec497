// The system that moves entities along straight lines.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that moves entities along straight lines. It runs in `GameLogicBeforeBattleGroup`; its work comes with
/// its feature.
class LinearMoveSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
