/*
 * Decides whether units and marches from the server are fit to keep and how large a square a unit
 * may cover. UnitOnMap and LineOnMap ask SlgMapTileMgr about the raw server positions and log a
 * rejection as an error, leaving the actual dropping to the caller. CoveredSide limits a config
 * size by a process-wide cap that SetMaxCoveredSide changes.
 */
#include "worldmap/info/ZoneUnitFilter.h"

#include <algorithm>
#include <string>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

namespace {

/// The process setting of the covered square's largest side; a reset brings back the default.
struct CoveredSideSetting {
    int32_t side = 16;
};

}  // namespace

bool UnitOnMap(const ZoneUnitData& unit) {
    if (SlgMapTileMgr::Instance()->IsServerPosInMap(unit.pos)) {
        return true;
    }
    eng::Logger::Write(eng::LogType::Error, "world map: unit " + std::to_string(unit.uuid) + " at position " +
                                                std::to_string(unit.pos) + " lies off the map; dropped");
    return false;
}

bool LineOnMap(const MarchingLineData& line) {
    const SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (map->IsServerPosInMap(line.start) && map->IsServerPosInMap(line.end)) {
        return true;
    }
    eng::Logger::Write(eng::LogType::Error, "world map: march " + std::to_string(line.id) + " from " +
                                                std::to_string(line.start) + " to " + std::to_string(line.end) +
                                                " leaves the map; dropped");
    return false;
}

// With the default cap a size of 0 gives 1, 5 stays 5 and 40 gives 16.
int32_t CoveredSide(int32_t configSize) { return std::clamp(configSize, 1, MaxCoveredSide()); }

int32_t MaxCoveredSide() { return eng::Global<CoveredSideSetting>().side; }

// The floor of 1 keeps the upper bound in CoveredSide from falling below its lower one, which
// std::clamp does not allow.
void SetMaxCoveredSide(int32_t side) { eng::Global<CoveredSideSetting>().side = std::max(side, 1); }

}  // namespace wendle
