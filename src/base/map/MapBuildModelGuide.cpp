// The tutorial's own buildings: one added to the tutorial's base as it goes on.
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
#include "config/tables/JCBuilding.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {
// Turns a building record into a building on the shown map, for the tutorial. It settles which
// record to use, looks up the art and building configuration, fills a map record from them, has
// the world draw it and finally registers and places it. The order matters: the checks that can
// refuse the building come before anything is drawn or added to the map.
constexpr const char* kPlatformLook = "level_state_350";
}  // namespace

std::shared_ptr<BaseMapBuildData> MapBuildModel::AddGuideMapBuild(const std::shared_ptr<CJsonBuilding>& info) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!info || !map) {
        return nullptr;
    }
    const int64_t id = info->id;
    if (map->GetMapBuildData(id)) {
        // A second view over the same building would be left behind when it is removed.
        DebugLogger::LogError("AddGuideMapBuild: building " + std::to_string(id) + " is already on the map");
        return nullptr;
    }
    std::shared_ptr<CJsonPlayer> player = map->player();
    // An entry the player already holds is kept. A new one is a deep copy, so later changes to the
    // caller's record do not reach the player's data.
    if (player && !player->building.Contains(id)) {
        player->building.InsertOrAssign(id, std::make_shared<CJsonBuilding>(info->DeepClone()));
    }
    std::shared_ptr<CJsonBuilding> record = info;
    // The player's own entry is preferred over the caller's record; with no player, or a null
    // entry, the caller's is used.
    if (const auto* held = player ? player->building.Find(id) : nullptr; held && *held) {
        record = *held;
    }
    std::shared_ptr<Item> art;
    // A missing item throws; turning that into null lets both configuration lookups share one
    // exit.
    try {
        art = ConfigHelper::GetItem(ConfigExtends::ToItemId(info->type));
    } catch (const ConfigKeyNotFound&) {
        art = nullptr;
    }
    std::shared_ptr<JCBuildingData> row = map->GetBuildingConfig(info->type);
    if (!art || !row) {
        DebugLogger::LogError("创建地图建筑失败，配置找不到Type:" + std::to_string(info->type));
        return nullptr;
    }
    auto build = std::make_shared<BaseMapBuildData>();
    build->Id = id;
    build->LocalConfigID = info->type;
    build->ModelID = art->id;
    build->PixelEdge = art->sizeX;
    // Width in cells: art 120 wide on a grid of 40 gives 3. A grid size of zero gives 0 instead of
    // a division by zero.
    build->GridNumber = map->GridPixelSize() == 0 ? 0 : art->sizeX / map->GridPixelSize();
    // The y axis is flipped, so a record at (12, 30) lands at (12, -30).
    build->SetSPosition({static_cast<int32_t>(info->x), -static_cast<int32_t>(info->y)});
    build->buildingData = std::make_shared<BuildingData>(id, row, record);
    build->CacheLevel = record->level;
    if (build->buildingData->IsDefencePlatform()) {
        build->turretData = map->GetTurretsByBuildingId(id);
    }
    BaseMapWorld* world = map->MapWorld();
    if (world) {
        // The view must exist before the calls below, which reach it by id. Without a world the
        // building is still added, just not drawn.
        world->CreateBuilding(*record, true);
        if (build->buildingData->IsMine()) {
            world->SetBuildingFixedFrameIndex(id, 0, 0);
        } else if (build->buildingData->IsDefencePlatform()) {
            world->SetBuildingViewState(id, kPlatformLook);
        }
    }
    // No view is passed along, since the world has made it already.
    map->AddBuilding(build, nullptr);
    map->TryPlaceBuilding(build, false, true);
    return build;
}

}  // namespace wendle
