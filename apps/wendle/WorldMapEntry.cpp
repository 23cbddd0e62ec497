// The world map entered from the hall as the map roads enter it.
#include "WorldMapEntry.h"

#include "activities/ActivityMgr.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/ui/hud/UISlgMain.h"

namespace wendle::app {

bool EnterWorldMap(const RoadWaitFn& wait, const std::function<bool()>& ready, const std::string& what) {
    ActivityMgr::Instance()->ReqActivityConfig(false);
    if (!wait([] { return ActivityMgr::Instance()->IsActivityOpen(UISlgMain::kMapActivityId); }, "open map activity")) {
        return false;
    }
    SLGMainMgr::Instance()->GoSlgMapCity();
    const LoadSlgMapMgr* loader = LoadSlgMapMgr::Instance();
    return wait(
        [loader, &ready] {
            return loader->isLoadedMap && loader->isEnterMap && UISlgMain::Instance() &&
                   UISlgMain::Instance()->IsShow() && ready();
        },
        what);
}

}  // namespace wendle::app
