// What the system-city screens share when they name a city to the server: its config row from its map cell, the
// 32-bit target id, the error line for a city without a row, and the owner alliance's name asked of the server.
#pragma once

#include <cstdint>
#include <string>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/math/Vector2Int.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle::syscity_wire {

/// The config row of the system city whose anchor is the grid cell `pos`; null when none.
[[nodiscard]] const JCSlgSystemCityData* ConfigAt(eng::Vector2Int pos);
/// The wire's target field is 32 bits wide: the low half of the city's uuid names it.
[[nodiscard]] int32_t TargetId(int64_t uuid);
/// The error line for a city that cannot be named: its uuid and cell.
[[nodiscard]] std::string NoConfigLine(const SystemCityInfo& info);
/// Shows in `label` the server and name of alliance `allianceId` once its record comes ("slg_syscity_text_70" at
/// once for none, the time-out text when no answer comes); a label gone by then is left alone.
void ShowOwnerAlliance(eng::Text* label, int64_t allianceId);

}  // namespace wendle::syscity_wire
