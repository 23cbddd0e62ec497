// The system that moves units by their navigation agents.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that moves units by their navigation agents. It runs in `GameLogicBeforeBattleGroup`; its work comes with
/// its feature.
class UnitNavAgentUpdateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
