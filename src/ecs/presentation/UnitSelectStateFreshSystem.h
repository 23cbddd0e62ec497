// The system that shows which units are selected.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that shows which units are selected. It runs in `GamePresentationGroup`; its work comes with its feature.
class UnitSelectStateFreshSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
