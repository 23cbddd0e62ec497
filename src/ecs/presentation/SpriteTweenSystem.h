// The system that plays the tween chains of single sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that plays the tween chains of single sprites. It runs in `GamePresentationGroup`; its work comes with
/// its feature.
class SpriteTweenSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
