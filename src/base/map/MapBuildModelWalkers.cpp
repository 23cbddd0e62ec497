// Building pushes reaching the map (the creation notice, the look and the widgets) and the
// walkers sent to a building under construction.
#include <cmath>
#include <string>

#include "base/buildings/AllianceBuildingData.h"
#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTree.h"
#include "base/models/MapUIModel.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Miners that leave one after another, a second apart; the rest leave at once.
constexpr int32_t kStaggeredMiners = 10;

// Negative when a is nearer to the target than b. The difference is cut to a whole number, so
// distances of 3.9 and 3.2 count as equal while 5.0 and 3.9 differ by 1.
int32_t DistanceOrder(eng::Vector2 a, eng::Vector2 b, eng::Vector2 to) {
    const eng::Vector2 da = a - to;
    const eng::Vector2 db = b - to;
    return static_cast<int32_t>(std::sqrt(da.x * da.x + da.y * da.y) - std::sqrt(db.x * db.x + db.y * db.y));
}

// These two types never call walkers: ConstructBehaviourCheck returns at once for them.
bool IsWallOrMine(const BuildingData& data) {
    return data.IDType() == BUILDING_TYPE::BUILDING_WALL || data.IDType() == BUILDING_TYPE::BUILDING_MINE;
}

}  // namespace

void MapBuildModel::OnBuildingAdd(const std::shared_ptr<BuildingData>& buildData) {
    if (!buildData) {
        return;
    }
    // The creation notice goes out before the look and widgets are refreshed, so its listeners run
    // ahead of that refresh.
    CEventManager::FireEvent(nullptr, CEvent::BuildSuccess(buildData));
    OnBuildingChange(buildData);
}

void MapBuildModel::OnBuildingChange(const std::shared_ptr<BuildingData>& buildData) {
    if (!buildData) {
        return;
    }
    const int64_t id = buildData->BuildingId();
    ChangeBuildingViewState(id);
    MapUIModel::HandleBuildingUIChange(id);
}

// Unlike the ordinary building change, this one needs a current map, because the widgets are given
// the alliance data together with the map's own building.
void MapBuildModel::OnAllianceBuildingChange(const std::shared_ptr<AllianceBuildingData>& buildData) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !buildData) {
        return;
    }
    const int64_t id = buildData->BuildingId();
    ChangeBuildingViewState(id);
    MapUIModel::HandleBuildingUIChange(buildData, map->GetMapBuildData(id));
}

void MapBuildModel::OnBuildingDelete(const std::shared_ptr<BuildingData>& buildingData) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !buildingData) {
        return;
    }
    const int64_t id = buildingData->BuildingId();
    // A building the map doesn't hold is ignored, so a repeated delete push does nothing.
    if (map->GetMapBuildData(id)) {
        map->RemoveBuilding(id, true);
        DebugLogger::Log("+++Notify删除建筑成功Id: " + std::to_string(id));
    }
}

// Lists the map's walkers by distance from the source, nearest first. The building id serves only
// as a check: if the map doesn't hold it, the list is empty.
std::vector<std::shared_ptr<BaseMapDisplayData>> MapBuildModel::FindNearestDisplayData(int64_t buildingId,
                                                                                       eng::Vector2 source) {
    std::vector<std::shared_ptr<BaseMapDisplayData>> out;
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !map->GetMapBuildData(buildingId)) {
        return out;
    }
    // Runs parallel to the result, entry for entry, so both inserts below must use the same index.
    std::vector<eng::Vector2> positions;
    for (const auto& [id, display] : map->DisplayDic()) {
        (void)id;
        if (!display) {
            continue;
        }
        // An insertion sort: the truncated comparison is no strict ordering, which a library
        // sort may not be given, and equals keep their dictionary order.
        const eng::Vector2 p = display->Position();
        size_t at = out.size();
        // Moves forward only past entries at least one whole unit farther away. Distances 5.0, 3.2
        // and 3.9 end as 3.2, 3.9, 5.0, but 3.9 followed by 3.2 stays in that order.
        while (at > 0 && DistanceOrder(p, positions[at - 1], source) < 0) {
            --at;
        }
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), display);
        positions.insert(positions.begin() + static_cast<std::ptrdiff_t>(at), p);
    }
    return out;
}

// Sends walkers while the building is upgrading and calls them back once it is not. The building
// id on each tree's board ties the two halves together.
void MapBuildModel::ConstructBehaviourCheck(const std::shared_ptr<BuildingData>& eData) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !eData || IsWallOrMine(*eData)) {
        return;
    }
    const int64_t id = eData->BuildingId();
    if (eData->IsUpgrading()) {
        const auto building = map->GetMapBuildData(id);
        if (!building) {
            return;
        }
        int32_t miners = 0;
        for (const auto& display : FindNearestDisplayData(id, building->VPosition())) {
            const auto& tree = display->SelfBehaviourTree();
            // An enabled tree is already at work, so its walker isn't taken away, and a repeated
            // call doesn't restart those sent earlier.
            if (!tree || tree->Enable) {
                continue;
            }
            // The target is written before the tree is enabled, so the tree doesn't start with an
            // old building id.
            tree->Board()->constructBuildingId = id;
            tree->Enable = true;
            const bool miner = display->SelfType == BaseMapDisplayData::DisplayType::Miner;
            // The list is sorted by distance, so nearer miners start first: delays run 0, 1, 2 up
            // to 9, and the eleventh miner gets 0 again. Walkers of other types neither wait nor
            // count.
            tree->DelayEnableTime = miner && miners < kStaggeredMiners ? static_cast<float>(miners) : 0.0f;
            if (miner) {
                ++miners;
            }
        }
        return;
    }
    for (const auto& [displayId, display] : map->DisplayDic()) {
        (void)displayId;
        const auto& tree = display ? display->SelfBehaviourTree() : nullptr;
        // Only walkers sent to this very building are stopped; those busy at another site carry
        // on.
        if (!tree || !tree->Enable || tree->Board()->constructBuildingId != id) {
            continue;
        }
        tree->Board()->constructBuildingId = 0;
        tree->DelayEnableTime = 0;
        tree->Enable = false;
        // Switching off the tree doesn't by itself reset a miner here, so its movement and look
        // are put back explicitly.
        if (auto* miner = dynamic_cast<MapMinerData*>(display.get())) {
            miner->StopMove();
            miner->SetDefaultViewState();
        }
    }
}

}  // namespace wendle
