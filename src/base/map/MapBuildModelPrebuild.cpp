// The ghost of a building about to be placed, and the jump of a dragged building to the finger.
#include <memory>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/legacy/Item.gen.h"
#include "ecs/core/IUnitViewEntity.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Builds a temporary building under the placing id, with its own record, data and view, and puts
// it on the shown map. In continuous building it goes one step on from the previous one and may
// overlap; otherwise an empty spot must be found or there is no ghost. A separate operation moves
// a dragged building to the finger's cell. Both run the same placement test and mark a misfit
// rather than refuse it.
constexpr int32_t kMine = 24;
constexpr int32_t kPlatform = 10;

std::shared_ptr<Item> ArtRecordOf(int32_t typeId) {
    try {
        // A type without an item throws; null lets the caller log it and give up.
        return ConfigHelper::GetItem(ConfigExtends::ToItemId(typeId));
    } catch (const ConfigKeyNotFound&) {
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<BaseMapBuildData> MapBuildModel::PreBuildMapBuilding(const CEvent::Prebuild& e) {
    std::shared_ptr<Item> art = ArtRecordOf(e.typeId);
    if (!art) {
        DebugLogger::LogError("预创建建筑失败，配置找不到Type:" + std::to_string(e.typeId));
        return nullptr;
    }
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapWorld* world = map ? map->MapWorld() : nullptr;
    // A world is required here because it makes the ghost's view.
    if (!world) {
        eng::Logger::Write(eng::LogType::Error,
                           "MapBuildModel: no map to place building type " + std::to_string(e.typeId) + " on");
        return nullptr;
    }
    auto record = std::make_shared<BaseMapBuildData>();
    record->Id = BaseMapBuildData::PlacingId;
    record->LocalConfigID = e.typeId;
    record->ModelID = art->id;
    record->PixelEdge = art->sizeX;
    record->GridNumber = art->sizeX / GridPixelSize();
    record->SetSPosition({0, 0});
    record->CacheLevel = 0;
    auto row = map->GetBuildingConfig(e.typeId);
    if (!row) {
        DebugLogger::LogError("预建建筑时，获取本地配置表失败:" + std::to_string(e.typeId));
        return nullptr;
    }
    // No server record exists for a ghost, so a blank one with the placing id is made for
    // BuildingData to work on.
    auto server = std::make_shared<CJsonBuilding>();
    server->id = record->Id;
    server->rally_point_x = 0;
    server->rally_point_y = 0;
    record->buildingData = std::make_shared<BuildingData>(record->Id, std::move(row), std::move(server));

    std::shared_ptr<IUnitViewEntity> view = world->MakeBuildingView(e.typeId, record->Id);
    if (view) {
        if (record->ModelID == kMine) {
            view->SetState("static");
            view->SetFixedFrameIndex(0, 0);
        } else if (record->ModelID == kPlatform) {
            view->SetState("level_state_350");
            view->SetRotation(315);
        }
    }
    // Every way out without a placed ghost takes its view down, so no sprite stays drawn unowned.
    const auto drop = [&view] {
        if (view) {
            view->Destroy();
        }
        return nullptr;
    };
    if (e.continuous) {
        // Once the map accepts the ghost, no later path here destroys the view; before that, each
        // failure has to go through drop.
        if (!map->AddBuilding(record, view)) {
            return drop();
        }
        // The offset is a single step along one axis as SetPreBuildMoveOffset stores it: after a
        // building at (10,10) with offset (1,0), the ghost stands at (11,10).
        record->XY = e.preXY + PreBuildMoveOffset();
        record->SetSPosition(MapXYToSPosition(record->XY.x, record->XY.y));
        record->SetBuildingPosition(record->VPosition());
        // The ghost is already among the map's buildings, but the test skips its own id, so it
        // cannot collide with itself. An overlap leaves it in place, marked, for the player to
        // move.
        if (!BuildingCrossTest(*record)) {
            record->SetBuildingIsOverlap(true);
        }
        return record;
    }
    // The search runs before the ghost is added, so a map without room is left unchanged.
    if (!FindEmptyRect(*record)) {
        return drop();
    }
    if (!map->AddBuilding(record, view)) {
        return drop();
    }
    (void)map->TryPlaceBuilding(record, false, true);
    return record;
}

void MapBuildModel::SetBuildingBeginDragPosition(BaseMapBuildData& selectMapBuild, eng::Vector2Int dragXY) {
    const int32_t n = selectMapBuild.GridNumber;
    // The target cell is shifted from the finger by the building's size: with the finger at
    // (10,10), a one-cell building goes to (10,12) and a three-cell one to (11,13).
    const eng::Vector2Int target =
        n == 1 ? eng::Vector2Int{dragXY.x, dragXY.y + 2} : eng::Vector2Int{dragXY.x + 1, dragXY.y + n};
    selectMapBuild.SetSPosition(MapXYToSPosition(target.x, target.y));
    selectMapBuild.XY = target;
    // The new position must be set before this test, which judges the building where its record
    // says it stands.
    const bool fits = BuildingCrossTest(selectMapBuild);
    selectMapBuild.SetBuildingPosition(selectMapBuild.VPosition());
    if (!fits) {
        selectMapBuild.SetBuildingIsOverlap(true);
    }
    IMapDataControl* map = MapDefine::CurrentMap();
    if (BaseMapWorld* world = map ? map->MapWorld() : nullptr) {
        world->SelectAllBuilding(true);
    }
}

}  // namespace wendle
