// The game-wide settings of the entity layer and the battle, fixed when the program is built.
#pragma once

#include "engine/math/Rect.h"

namespace wendle {

/// Game-wide settings. The logic step is the single-precision 0.0333 (not 1/30): every step
/// stands for exactly that much battle time.
struct GlobalSetting {
    static constexpr bool IgnoreProcessIsPlayback = false;     ///< replays run without their presentation
    static constexpr bool ShowUnitShadow = true;               ///< units are drawn with shadows
    static constexpr int LOGIC_FPS = 30;                       ///< nominal logic steps per second
    static constexpr float LOGIC_ELAPSE = 0.0333f;             ///< the logic step, in seconds
    static constexpr float AIR_HEIGHT = 1.5f;                  ///< height of air units
    static constexpr float Building_Edge_Offset = 0.15f;       ///< offset of building edges
    static constexpr eng::Rect MapArea{-16, -11, 32, 22};      ///< the battle map's area, iso coordinates
    static constexpr eng::Rect ArenaMapArea{-18, -9, 36, 18};  ///< the hero arena's map area
    static constexpr int WallCost = 5;                         ///< path cost of a wall cell in a fight
    static constexpr int ObstacleCost = 10000;                 ///< path cost of any other obstacle cell
    static constexpr float SearchCooling = 1.2f;               ///< seconds between target searches
    static constexpr float FormationAdjustCooling = 3.0f;      ///< seconds between formation adjustments
};

}  // namespace wendle
