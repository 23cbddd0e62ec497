// The system that turns entities toward their requested heading.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that turns entities toward their requested heading. It runs in `GameLogicBeforeBattleGroup`; its work
/// comes with its feature.
class RotateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
