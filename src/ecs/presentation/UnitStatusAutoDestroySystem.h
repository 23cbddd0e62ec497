// The system that cleans up unit status sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that cleans up unit status sprites. It runs in `GamePresentationGroup`; its work comes with its feature.
class UnitStatusAutoDestroySystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
