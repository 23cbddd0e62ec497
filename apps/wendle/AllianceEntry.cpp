// The alliance dialog opened from the base as the alliance roads open it, and its information tabs.
#include "AllianceEntry.h"

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

/// The id of the base's radio tower, 0 without one.
int64_t RadioTower() {
    for (const auto& [id, building] : BuildingMgr::Instance()->OwnBuildings()) {
        if (building && building->IDType() == BUILDING_TYPE::BUILDING_RADIO_TOWER) {
            return building->BuildingId();
        }
    }
    return 0;
}

}  // namespace

bool OpenAllianceDialog(RoadSteps& steps) {
    return steps.TapBuilding(RadioTower()) && steps.PressFunction("WXDJSQ_Union");
}

}  // namespace wendle::app
