// The system that chooses the animation action of battle units from their movement and attack state.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that chooses the animation action of battle units from their movement and attack state. It runs in
/// `BattleBeforeGamePresentationGroup`; its work comes with its feature.
class ActionClipSyncSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
