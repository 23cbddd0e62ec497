// The world map entered from the hall as the map roads enter it, and the map objects the roads tap.
#include "WorldMapEntry.h"

#include "activities/ActivityMgr.h"
#include "engine/scene/SceneObject.h"
#include "HallRoad.h"
#include "RoadSteps.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/ui/hud/UISlgMain.h"
#include "worldmap/view/SlgEnemyController.h"
#include "worldmap/view/SlgEnemyVisualManager.h"

namespace wendle::app {

// Brings a road onto the world map by waits and a press in fixed order, the first failure ending
// the entry with false, and finds a creep's object among those the map shows.
bool EnterWorldMap(RoadSteps& steps, const std::function<bool()>& ready, const std::string& what) {
    if (!steps.Wait([] { return ActivityMgr::Instance()->IsActivityOpen(UISlgMain::kMapActivityId); },
                    "open map activity") ||
        !HallRoad::PressFunction(steps, SLGMainMgr::kSlgFunc)) {
        return false;
    }
    const LoadSlgMapMgr* loader = LoadSlgMapMgr::Instance();
    return steps.Wait(
        [loader, &ready] {
            // The short-circuit order matters: `ready` is asked only once the map is loaded and
            // entered and its HUD is shown, so it may rely on all three.
            return loader->isLoadedMap && loader->isEnterMap && UISlgMain::Instance() &&
                   UISlgMain::Instance()->IsShow() && ready();
        },
        what);
}

const eng::SceneObject* CreepObject(const SlgEnemyInfo& creep) {
    for (const auto& [cell, object] : SlgEnemyVisualManager::Instance()->ResourceInstances()) {
        const auto* shown = object ? object->GetComponent<SlgEnemyController>() : nullptr;
        // Compares addresses, not contents: `creep` must be the very record the controller holds,
        // and an equal copy finds nothing.
        if (shown && shown->Info().get() == &creep) {
            return object.get();
        }
    }
    return nullptr;
}

}  // namespace wendle::app
