// The system that ticks the frame clocks of animations.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that ticks the frame clocks of animations. It runs in `GamePresentationGroup`; its work comes with its
/// feature.
class AnimationFpsTimerSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
