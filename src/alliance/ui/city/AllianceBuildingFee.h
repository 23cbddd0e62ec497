// The credit fee that finishes a running alliance-building upgrade at once.
#pragma once

#include <cstdint>
#include <optional>

namespace wendle {

class BuildingData;

/// Credits for the whole build time of the building's cost row of its current level (that row's time already
/// reduced by the player's time buffs), not for the time that is left: the city prices every finish this way. None
/// when the building has no cost row.
[[nodiscard]] std::optional<int32_t> AllianceBuildingFee(const BuildingData& building);

}  // namespace wendle
