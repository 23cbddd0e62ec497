// Placement helpers shared by the entity layer and the battle: spreading a group move around its
// goal, fanning attackers around a target, and the footprint rectangle of a building.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

/// Static placement helpers (`Utils.Common`).
class CommonUtils {
public:
    static constexpr float PI_180 = 0.017453292f;  ///< radians per degree

    /// Spots around the origin in rings of growing distance; a group's i-th unit takes spot i mod 28.
    static constexpr std::array<eng::Vector2Int, 28> SEARCH_PATTERN{{
        {0, -1}, {1, 0},  {0, 1},  {-1, 0}, {1, -1},  {1, 1},  {-1, 1}, {-1, -1}, {0, -2},  {2, 0},
        {0, 2},  {-2, 0}, {1, -2}, {2, -1}, {2, 1},   {1, 2},  {-1, 2}, {-2, 1},  {-2, -1}, {-1, -2},
        {0, -3}, {3, 0},  {0, 3},  {-3, 0}, {-2, -2}, {2, -2}, {2, 2},  {-2, 2},
    }};

    /// The goal of the `index`-th unit of a group sent to `position`: shifted by its pattern spot
    /// times a tenth of a spread radius that grows with the item's selection range.
    [[nodiscard]] static eng::Vector2 MoveToOffset(int32_t itemId, eng::Vector2 position, int32_t index);
    /// The spread radius of an item: 4 without an item row, else 2, 3, 4 or 6 by its selection range.
    [[nodiscard]] static int32_t MoveToOffsetRadius(int32_t itemId);
    /// The place of the `index`-th attacker at `position` around a target at `center` (world
    /// points): on the fan around the target's bearing, a little closer by a draw from the unit's
    /// random stream. Valid unless it falls on an obstacle of the map's path grid (always valid in
    /// a battle without one).
    [[nodiscard]] static std::pair<bool, eng::Vector2> RectifyAttackPosition(int32_t index, eng::Vector2 position,
                                                                             eng::Vector2 center, uint16_t uniqueId);
    /// The fan offset (in 6-degree steps) of attacker `index`: 0, 0, +1, -1, +2, -2, ... +5, -5.
    [[nodiscard]] static int32_t FanOffset(int32_t index);
    /// The footprint of building `id` in iso coordinates: a square of side `borderSize` centred on
    /// `isoPos` when the building's pivot is its centre, else ending at `isoPos`.
    [[nodiscard]] static eng::Rect GetBuildingIsoRect(int32_t id, eng::Vector2 isoPos, float borderSize);
};

}  // namespace wendle
