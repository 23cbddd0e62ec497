// One tower of the hero arena as the arena map places it.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace wendle {

/// An arena tower: its id, world position and building type.
struct ArenaBuild {
    int64_t instanceId = 0;  ///< the tower's id on the map
    eng::Vector2 position;   ///< world position
    int32_t buildType = 0;   ///< a building type
    bool inBattle = false;   ///< made as a battle entity
};

}  // namespace wendle
