// The system that shows the quality halo under heroes.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that shows the quality halo under heroes. It runs in `BattleAfterGamePresentationGroup`; its work comes
/// with its feature.
class HeroHaloSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
