// The system that shows the enhance icons of units.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that shows the enhance icons of units. It runs in `BattleAfterGamePresentationGroup`; its work comes with
/// its feature.
class UnitEnhanceFlagSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
