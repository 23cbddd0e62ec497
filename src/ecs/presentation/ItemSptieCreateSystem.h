// The system that creates the item sprites of units and buildings.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that creates the item sprites of units and buildings (sic). It runs in `GamePresentationGroup`; its work
/// comes with its feature.
class ItemSptieCreateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
