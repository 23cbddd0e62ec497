// The system that keeps attached sprites on their owners and destroys those of gone owners.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that keeps attached sprites on their owners and destroys those of gone owners. It runs in
/// `GameLogicAfterBattleGroup`; its work comes with its feature.
class AttachSyncSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
