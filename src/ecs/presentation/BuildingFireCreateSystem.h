// The system that sets damaged buildings on fire.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that sets damaged buildings on fire. It runs in `GamePresentationGroup`; its work comes with its feature.
class BuildingFireCreateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
