// A super weapon the command system has placed, waiting for the super-weapon system to make it.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace wendle {

struct SuperWeaponCreateInfo {
    int id = 0;  ///< the weapon type
    int level = 0;
    eng::Vector2 position;
    bool isAttacker = false;
};

/// The weapons placed and not yet made, in placement order.
[[nodiscard]] std::vector<SuperWeaponCreateInfo>& SuperWeaponCreateList();

}  // namespace wendle
