// The fixed-step logic group: every logic step of game time runs the game's and the battle's logic groups once.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The logic group of the entity world: a fixed-step group that updates even when no entity
/// matches anything, so its steps never pause.
class GLogicSysGroup final : public eng::ecs::FixedStepGroup {
public:
    GLogicSysGroup() { SetAlwaysUpdate(true); }
};

}  // namespace wendle
