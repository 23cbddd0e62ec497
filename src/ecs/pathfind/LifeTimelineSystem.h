// The system that counts down the life timelines of entities.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that counts down the life timelines of entities. It runs in `GameLogicBeforeBattleGroup`; its work comes
/// with its feature.
class LifeTimelineSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
