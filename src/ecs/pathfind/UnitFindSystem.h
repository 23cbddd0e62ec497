// The system that answers which unit stands at a place and which units are of a kind.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that answers which unit stands at a place and which units are of a kind. It runs in
/// `GameLogicAfterBattleGroup`; its work comes with its feature.
class UnitFindSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
