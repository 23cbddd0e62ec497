// The system group of the logic step's first group: timelines, navigation, movers and unit centres.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The group of the logic step's first group: timelines, navigation, movers and unit centres.
class GameLogicBeforeBattleGroup final : public eng::ecs::SystemGroup {};

}  // namespace wendle
