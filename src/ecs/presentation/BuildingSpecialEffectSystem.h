// The system that plays the special effects of buildings (made only on request).
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that plays the special effects of buildings (made only on request). It runs in `GamePresentationGroup`;
/// its work comes with its feature.
class BuildingSpecialEffectSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
