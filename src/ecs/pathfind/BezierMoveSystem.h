// The system that moves entities along curves.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that moves entities along curves. It runs in `GameLogicBeforeBattleGroup`; its work comes with its
/// feature.
class BezierMoveSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
