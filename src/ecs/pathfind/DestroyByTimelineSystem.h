// The system that destroys entities whose life timeline has run out.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that destroys entities whose life timeline has run out. It runs in `GameLogicBeforeBattleGroup`; its work
/// comes with its feature.
class DestroyByTimelineSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
