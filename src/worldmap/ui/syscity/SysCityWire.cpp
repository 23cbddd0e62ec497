// The system-city screens' shared naming of a city to the server.
#include "worldmap/ui/syscity/SysCityWire.h"

#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle::syscity_wire {

const JCSlgSystemCityData* ConfigAt(eng::Vector2Int pos) {
    return SLGHelpMgr::Instance()->GetSysCfgByPos(SlgMapTileMgr::Instance()->GridPos2ServerPos(pos));
}

int32_t TargetId(int64_t uuid) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(uuid))); }

std::string NoConfigLine(const SystemCityInfo& info) {
    return "system city without data: uuId " + std::to_string(info.uuId) + " at (" + std::to_string(info.pos.x) + "," +
           std::to_string(info.pos.y) + ")";
}

}  // namespace wendle::syscity_wire
