// The system that shows flags above the enemy's units.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that shows flags above the enemy's units. It runs in `BattleAfterGamePresentationGroup`; its work comes
/// with its feature.
class EnemyHeadFlagSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
