// What the system-city screens share when they name a city to the server: its config row from its map cell, the
// 32-bit target id and the error line for a city without a row.
#pragma once

#include <cstdint>
#include <string>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/math/Vector2Int.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace wendle::syscity_wire {

/// The config row of the system city whose anchor is the grid cell `pos`; null when none.
[[nodiscard]] const JCSlgSystemCityData* ConfigAt(eng::Vector2Int pos);
/// The wire's target field is 32 bits wide: the low half of the city's uuid names it.
[[nodiscard]] int32_t TargetId(int64_t uuid);
/// The error line for a city that cannot be named: its uuid and cell.
[[nodiscard]] std::string NoConfigLine(const SystemCityInfo& info);

}  // namespace wendle::syscity_wire
