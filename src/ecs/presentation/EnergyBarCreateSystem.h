// The system that creates the energy bars of heroes.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that creates the energy bars of heroes. It runs in `BattleAfterGamePresentationGroup`; its work comes
/// with its feature.
class EnergyBarCreateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
