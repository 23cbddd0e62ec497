// The system that updates the hit-point bars of units.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that updates the hit-point bars of units. It runs in `GamePresentationGroup`; its work comes with its
/// feature.
class UnitHpUpdateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
