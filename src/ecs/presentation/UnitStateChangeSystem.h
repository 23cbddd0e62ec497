// The system that applies requested changes of a unit's animation state.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that applies requested changes of a unit's animation state. It runs in `GamePresentationGroup`; its work
/// comes with its feature.
class UnitStateChangeSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
