// The ids the level editor gives the objects it creates.
#pragma once

#include <cstdint>

namespace wendle {

class IMapDataControl;

/// Server time in seconds plus a random draw, drawn again while the id is taken in the level of
/// `map` (its record or its map objects), since a repeated id would be refused on add.
class LevelEditingIds {
public:
    /// The draw is in [1, 1 000 000).
    [[nodiscard]] static int64_t NewBuildingId(IMapDataControl* map);
    /// The draws of units, heroes and turrets are in [1, 100 000 000).
    [[nodiscard]] static int64_t NewUnitId(IMapDataControl* map);
    [[nodiscard]] static int64_t NewHeroId(IMapDataControl* map);
    [[nodiscard]] static int64_t NewTurretId(IMapDataControl* map);
};

}  // namespace wendle
