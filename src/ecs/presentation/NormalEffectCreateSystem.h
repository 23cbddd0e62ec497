// The system that creates effect sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that creates effect sprites. It runs in `GamePresentationGroup`; its work comes with its feature.
class NormalEffectCreateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
