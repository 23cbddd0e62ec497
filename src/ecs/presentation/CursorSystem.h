// The system that shows the attack and move cursors where the player commanded.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that shows the attack and move cursors where the player commanded. It runs in
/// `BattleAfterGamePresentationGroup`; its work comes with its feature.
class CursorSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
