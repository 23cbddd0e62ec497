// The system that updates the energy bars of heroes.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that updates the energy bars of heroes. It runs in `BattleAfterGamePresentationGroup`; its work comes
/// with its feature.
class EnergyBarUpdateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
