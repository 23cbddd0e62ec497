// The config rows the player model's battle filters read: unit and hero groups.
#pragma once

#include <cstdint>
#include <optional>

namespace wendle {

/// The group of a unit or hero type, as the battle group limits test it. Rows come through the
/// installed item look-ups (`UnitMgr.GetUnitConfig`, `HeroMgr.GetHeroConfig`); none without a row.
struct PlayerRows {
    /// The `group` of the unit row of unit type `type`; none without a row.
    [[nodiscard]] static std::optional<int32_t> UnitGroup(int32_t type);
    /// The `group` of the hero row of hero type `heroType`; none without a row.
    [[nodiscard]] static std::optional<int32_t> HeroGroup(int32_t heroType);
};

}  // namespace wendle
