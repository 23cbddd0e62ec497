// The system that keeps the muzzle offset of entities that define their own facings in step with their heading (made
// only on request).
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that keeps the muzzle offset of entities that define their own facings in step with their heading (made
/// only on request). It runs in `BattleActionGroup`; its work comes with its feature.
class DefineShootOffsetUpdateSystem final : public eng::ecs::SystemBase {};

}  // namespace wendle
