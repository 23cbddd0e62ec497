// The home-base map wired into the client: the own base and the observed bases are made by the
// host-map variant.
#include "BaseMapStartup.h"

#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "ecs/pathfind/MapGrid.h"

namespace wendle::app {

void BaseMapStartup::Install() { MapDefine::Variants().Host = &HostMap::Make; }

std::string BaseMapStartup::SummaryLine() {
    IMapDataControl* current = MapDefine::CurrentMap();
    auto* host = dynamic_cast<HostMap*>(current);
    if (!host) {
        return current ? "map: not a host map" : "map: none";
    }
    auto size = [](MapGrid* g) {
        return g ? std::to_string(g->MapSize().x) + "x" + std::to_string(g->MapSize().y) : std::string("none");
    };
    return std::string("map: HostMap ") + HostMapModeName(host->Mode()) + " level " +
           std::to_string(host->ExpandNumber()) + " grid " + size(host->Grid()) + " path " + size(host->PathGrid()) +
           " placed " + std::to_string(host->PlacedCount()) + " failing " + std::to_string(host->FailingCount());
}

}  // namespace wendle::app
