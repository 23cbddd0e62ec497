// The system that draws the trails of bullets.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that draws the trails of bullets. It runs in `BattleAfterGamePresentationGroup`; its work comes with its
/// feature.
class BulletTrailerSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
