// The system that refreshes the action a unit shows.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that refreshes the action a unit shows. It runs in `GamePresentationGroup`; its work comes with its
/// feature.
class UnitActionFreshSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
