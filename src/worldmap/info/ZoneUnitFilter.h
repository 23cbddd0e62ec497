// Checks the map stores apply to the units and marches of a reply before they keep them.
#pragma once

#include <cstdint>

namespace wendle {

struct ZoneUnitData;
struct MarchingLineData;

/// Whether the unit's position lies on the map; a unit off the map is logged and to be dropped.
[[nodiscard]] bool UnitOnMap(const ZoneUnitData& unit);
/// Whether both ends of the march lie on the map; otherwise logged and to be dropped.
[[nodiscard]] bool LineOnMap(const MarchingLineData& line);

/// The side of the square a unit covers, from its config size: at least 1 (the anchor alone) and
/// at most `MaxCoveredSide()`, so that a bad row cannot make a store list millions of cells.
[[nodiscard]] int32_t CoveredSide(int32_t configSize);
[[nodiscard]] int32_t MaxCoveredSide();
/// Sets the cap (at least 1); the default is 16.
void SetMaxCoveredSide(int32_t side);

}  // namespace wendle
