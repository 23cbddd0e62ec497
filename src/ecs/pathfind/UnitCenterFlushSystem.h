// The system that derives the iso position and the centre of units that moved.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that derives the iso position and the centre of units that moved. It runs in
/// `GameLogicBeforeBattleGroup`; its work comes with its feature.
class UnitCenterFlushSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
