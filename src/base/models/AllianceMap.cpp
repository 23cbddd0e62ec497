// The alliance city map: its build sequence on the alliance record and its building pushes.
#include "base/models/AllianceMap.h"

#include <string>

#include "app/ports/AlliancePort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/input/AllianceMapHandler.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/legacy/Item.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Builds an alliance's city from its record and keeps it in step with building pushes. The
// returned callback starts the build at expansion 0 and holds the map weakly, so it does nothing
// once the map is gone. The build runs in a fixed order: grids and input handler, then world,
// turrets and building records, then placement, and event registration last. Pushes afterwards
// refresh the data of records made in that build.
MapVariant AllianceMap::Make(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo) {
    auto map = std::make_shared<AllianceMap>();
    std::weak_ptr<AllianceMap> weak = map;
    return {map, map, [weak, allianceInfo] {
                if (auto m = weak.lock()) {
                    m->InitAllianceMap(allianceInfo, 0);
                }
            }};
}

void AllianceMap::InitAllianceMap(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo, int32_t expandNum) {
    ActiveMapSize(true);
    BeginBuild(MapType::AllianceMap, expandNum);
    CreateGrids();
    // The handler is given a plain pointer to this map, so it must not be used after the map is
    // destroyed.
    _handler = std::make_shared<AllianceMapHandler>(this);
    InitData(allianceInfo);
    PlaceBuilding(true);
    ChangeBuildingViewState();
    // Registered last, so that a push finds the handler and the building records already in place.
    RegisterEvents();
}

// A null record is logged and loads no data, while InitAllianceMap goes on with its remaining
// steps.
void AllianceMap::InitData(const std::shared_ptr<CJsonAllianceInfo>& info) {
    if (!info) {
        DebugLogger::LogError("地图初始化失败,联盟数据为空");
        return;
    }
    // Set before InitMapBuilding, which reads it to tell whether the city is the player's own and
    // to fetch another alliance's building data.
    _allianceInfo = info;
    auto world = std::make_shared<BaseMapWorld>(viewFactory);
    world->InitAlliance(info);
    SetMapWorld(world);
    InitLocalConfig();
    // Turrets come before the buildings, because InitMapBuilding looks up each defence platform's
    // turret by building id.
    InitTurrets(nullptr);
    InitMapBuilding(&info->building);
}

void AllianceMap::InitMapBuilding(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>* buildings) {
    const PlayerInfo& self = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // A player outside any alliance owns no city, whatever id a record carries.
    const bool isOwn = _allianceInfo && self.IsInUnion() && self.UnionId() == _allianceInfo->union_id;
    // Old records go before the check for input, so a null or empty list leaves the city without
    // buildings.
    _mapBuildDic.clear();
    if (!buildings || buildings->empty()) {
        return;
    }
    AlliancePort& alliance = *AlliancePort::Current();
    for (const auto& [id, building] : *buildings) {
        if (!building) {
            continue;
        }
        std::shared_ptr<Item> item;
        try {
            // An unknown item id arrives as an exception and is turned into null, so both ways of
            // finding no art end in the same skip and one bad building does not stop the rest.
            item = ConfigHelper::GetItem(ConfigExtends::ToItemId(building->type));
        } catch (const ConfigKeyNotFound&) {
            item = nullptr;
        }
        if (!item) {
            // Without its art the building has no size to stand on: it is left off the city.
            DebugLogger::LogError("alliance city: no art item for building " + std::to_string(id) + " of type " +
                                  std::to_string(building->type));
            continue;
        }
        auto record = std::make_shared<BaseMapBuildData>();
        record->Id = id;
        record->LocalConfigID = building->type;
        record->ModelID = item->id;
        record->PixelEdge = item->sizeX;
        // The footprint in grid cells is the art's width over the cell width: 300 over 100 gives
        // 3. A cell size of 0 would divide by zero, so it yields 0.
        record->GridNumber = GridPixelSize() == 0 ? 0 : item->sizeX / GridPixelSize();
        // The record's y runs opposite to the map's, so y = 12 is stored as -12.
        record->SetSPosition({static_cast<int32_t>(building->x), -static_cast<int32_t>(building->y)});
        record->CacheLevel = building->level;
        if (isOwn) {
            // The own city takes the model the alliance port holds, while any other city gets a
            // new model built from its own record.
            record->buildingData = alliance.GetBuildingData(id);
        } else {
            record->buildingData = std::make_shared<AllianceBuildingData>(
                id, alliance.GetBuildingConfig(building->type), _allianceInfo->GetBuildingData(id));
        }
        if (record->buildingData && record->buildingData->IsDefencePlatform()) {
            record->turretData = GetTurretsByBuildingId(id);
        }
        _mapBuildDic[id] = std::move(record);
    }
}

void AllianceMap::RegisterEvents() {
    CEventManager::RegEventHandler<CEvent::AllianceBuildingUpdate>(
        this, [this](const EventSender&, const CEvent::AllianceBuildingUpdate& e) { OnBuildingChange(e); });
}

// The event is used only for its building id; the data is read from the alliance port.
void AllianceMap::OnBuildingChange(const CEvent::AllianceBuildingUpdate& e) {
    const std::shared_ptr<AllianceBuildingData> model = AlliancePort::Current()->GetBuildingData(e.BuildingId);
    if (!model) {
        return;  // not a building of the own alliance
    }
    const int64_t id = model->BuildingId();
    if (model->ServerData()) {
        // The clone is complete before SetServerData runs, so the data handed over is separate
        // from the live record even when both models are the same object.
        auto copy = std::make_shared<CJsonBuilding>(model->ServerData()->DeepClone());
        // A building left off the city has no record here; the selection and view updates below
        // still run for it.
        if (const auto record = GetMapBuildData(id); record && record->buildingData) {
            record->buildingData->SetServerData(copy, false);
        }
    }
    if (_handler) {
        _handler->UpdateSelectingBuild(id);
    }
    MapBuildModel::OnAllianceBuildingChange(model);
}

}  // namespace wendle
