// The system that plays particle effects.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that plays particle effects. It runs in `GamePresentationGroup`; its work comes with its feature.
class ParticleEffectSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
