// The kinds of item the level editor's item list offers, which its screens hand to the map.
#pragma once

#include <cstdint>

namespace wendle {

/// What the level editor inserts; the editor screen names it `UILevelEditing::InfoType`.
enum class UILevelEditing_InfoType : int32_t {
    none = -1,     ///< nothing chosen
    building = 0,  ///< a building, placed on the grid
    tank = 1,      ///< a free ground unit
    soldier = 2,   ///< a free soldier; also the kind a bunker takes in
    hero = 3,      ///< bound to a hero base, never inserted
    airplane = 4,  ///< a free aircraft
    turret = 5,    ///< bound to a turret base, never inserted
    mine = 6,      ///< a building with a level and a filled flag
};

}  // namespace wendle
