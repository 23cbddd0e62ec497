// The home-base map's data control: sizing, records, look-ups, adding and removing, the
// per-frame update and the end of a map.
#include "base/map/BaseMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTree.h"
#include "base/models/MapUIModel.h"
#include "base/models/MapUnitModel.h"
#include "base/ports/HeroQueries.h"
#include "base/ports/IMapUnitSync.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/JCManager.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "ecs/core/IUnitViewEntity.h"
#include "ecs/pathfind/IsoWorld.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

void LogError(const std::string& message) { eng::Logger::Write(eng::LogType::Error, message); }

// Looks an id up without changing the dictionary; `operator[]` would insert an empty entry for an
// unknown id. Both an absent id and a stored null come back as null, so callers test the result
// once.
template <class Dic>
typename Dic::mapped_type Find(Dic& dic, int64_t id) {
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : it->second;
}

// What the unit manager reads of a map unit when it reports positions.
class MapUnitSync final : public IMapUnitSync {
public:
    // Keeps a reference to the unit, not a copy, so the adapter must not outlive the unit it
    // wraps; `SyncOver` writes through to that same unit.
    explicit MapUnitSync(BaseMapUnitData& unit) : unit_(unit) {}
    int64_t Id() const override { return unit_.Id; }
    bool Ready2Sync() const override { return unit_.Ready2Sync; }
    eng::Vector2Int CacheSPosition() const override { return unit_.CacheSPosition(); }
    int32_t CacheAngle() const override { return unit_.CacheAngle; }
    int32_t CacheStatus() const override { return unit_.CacheStatus; }
    void SyncOver() override { unit_.SyncOver(); }

private:
    BaseMapUnitData& unit_;
};

// The navigation agents read the path grid's nodes in place: they let go of a grid before it is
// freed.
void ReleaseNavGrid(MapGrid* grid) {
    UnitNavAgentUpdateSystem* nav = UnitNavAgentUpdateSystem::Instance();
    // Compares by identity, so a map that ends after another grid has been installed leaves that
    // other grid in place. A null grid or a missing navigation system makes this a no-op.
    if (nav && grid && nav->Grid() == static_cast<IGrid*>(grid)) {
        nav->SetGrid(nullptr);
    }
}

}  // namespace

// A process-wide slot for a replacement reporter. While it holds a function, `OnUnitSync` calls
// that with the whole unit dictionary; while it is empty, `SendUnitsReport` does the work.
BaseMap::UnitsReport& BaseMap::UnitsReporter() { return eng::Global<UnitsReport>(); }

// Reports the units whose `Ready2Sync` flag is set. With 5 units of which 2 are ready, the list
// has 2 entries; with none ready no request is made.
void BaseMap::SendUnitsReport(const MapUnitDictionary& units) {
    std::vector<MapUnitSync> syncs;
    syncs.reserve(units.size());
    for (const auto& [id, unit] : units) {
        if (unit && unit->Ready2Sync) {
            syncs.emplace_back(*unit);
        }
    }
    if (syncs.empty()) {
        return;
    }
    // Pointers are taken in a second pass, once `syncs` has stopped growing, because a
    // reallocation would move the adapters. They point into this stack frame and are valid only
    // until the function returns.
    std::vector<IMapUnitSync*> list;
    list.reserve(syncs.size());
    for (MapUnitSync& sync : syncs) {
        list.push_back(&sync);
    }
    UnitMgr::Instance()->ReqSetUnitsData(list);
}

BaseMap::BaseMap() = default;

// The handlers from `RegisterEvents` capture a raw `this`. Unregistering here covers a map
// destroyed without `Dispose`, where a later event would otherwise call into a dead object.
BaseMap::~BaseMap() { CEventManager::UnregEventHandler(this); }

eng::Vector2 BaseMap::GetMapSize() {
    if (MapDefine::HasInstance()) {
        if (eng::SceneObject* background = MapDefine::Instance()->BaseMap.get()) {
            const auto* sprite = background->GetComponent<eng::SpriteRenderer>();
            if (sprite && sprite->sprite) {
                // The sprite's local bounds ignore the object's scale, so it is applied here. The
                // absolute value keeps the size positive for a mirrored background: width 10 at
                // scale -2 gives 20.
                const eng::Vector3 size = sprite->LocalBounds().size();
                const eng::Vector3 scale = background->transform().localScale();
                return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
            }
        }
    }
    // No background to measure: the map is as large as the grid it is drawn on, so the camera
    // stops where the cells end rather than at a size of zero, which puts the camera's limits
    // the wrong way round and sends every move to a corner.
    const eng::Rect iso = GridRect();
    if (iso.width <= 0 || iso.height <= 0) {
        return {};
    }
    // The iso rectangle drawn in the world is a diamond: its corners bound the map.
    const eng::Vector2 corners[] = {IsoWorld::IsoToScreen(eng::Vector2{iso.xMin(), iso.yMin()}),
                                    IsoWorld::IsoToScreen(eng::Vector2{iso.xMax(), iso.yMin()}),
                                    IsoWorld::IsoToScreen(eng::Vector2{iso.xMax(), iso.yMax()}),
                                    IsoWorld::IsoToScreen(eng::Vector2{iso.xMin(), iso.yMax()})};
    eng::Vector2 lo = corners[0];
    eng::Vector2 hi = corners[0];
    // All four corners are compared because the projection turns the rectangle: which corner ends
    // up leftmost or lowest is not the one with the smallest iso coordinates.
    for (const eng::Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return hi - lo;
}

void BaseMap::ActiveMapSize(bool active) {
    // The wish is recorded even when the scene has no background object to switch, so `_mapActive`
    // reflects the last call and not necessarily something visible.
    _mapActive = active;
    if (MapDefine::HasInstance() && MapDefine::Instance()->BaseMap) {
        MapDefine::Instance()->BaseMap->SetActive(active);
    }
}

// ---- sizing

eng::Vector2 BaseMap::CalculateIsoAnchor(int32_t x, int32_t y, eng::Vector2 centerPos) {
    const float gridSize = 0.2f;
    const eng::Vector2 anchor{centerPos.y + centerPos.x / 2 - static_cast<float>(x) * 0.5f * gridSize,
                              centerPos.y - centerPos.x / 2 - static_cast<float>(y) * 0.5f * gridSize};
    DebugLogger::Log("newAnchor:" + std::to_string(anchor.x) + "," + std::to_string(anchor.y));
    return anchor;
}

// Works out the cell counts and anchor for an expansion level. Without `resetMap` it stops there
// and builds no grids, which is how `BeginBuild` uses it; with `resetMap` it also tears down and
// rebuilds the grids and handler of a running map.
void BaseMap::MapExpand(int32_t expandNumber, bool resetMap) {
    // A refused reset is checked first: resizing the counts would leave them apart from the grids.
    if (resetMap && !CanRebuildInPlace()) {
        DebugLogger::LogError("扩容数据异常:不是在HostMap的HostMap模式下进行");
        return;
    }
    // Levels outside 0 to 5 are pulled to the nearest end, so 7 is treated as 5 and -1 as 0. The
    // clamped value is what `_expandNum` keeps.
    const int32_t level = std::clamp(expandNumber, 0, 5);
    // The growth compounds on the unrounded single-precision values.
    float w = static_cast<float>(GridPixelSize() * 44);
    float h = static_cast<float>(GridPixelSize() * 55);
    for (int32_t i = 0; i < level; ++i) {
        w *= 1.08f;
        h *= 1.08f;
    }
    // Pixel sizes are cut down to a multiple of 40 only after all growth steps. If a cell were 20
    // pixels, level 1 would give 880 × 1.08 = 950.4, cut to 920, so 46 cells wide, and 1100 × 1.08
    // = 1188, cut to 1160, so 58 cells high.
    const int32_t mapWidth = 40 * (static_cast<int32_t>(w) / 40);
    const int32_t mapHeight = 40 * (static_cast<int32_t>(h) / 40);
    _xNumber = static_cast<uint16_t>(mapWidth / GridPixelSize());
    _yNumber = static_cast<uint16_t>(mapHeight / GridPixelSize());
    DebugLogger::Log("++++MapWith:" + std::to_string(mapWidth) + ",MapHeight:" + std::to_string(mapHeight) +
                     ",x:" + std::to_string(_xNumber) + ",y:" + std::to_string(_yNumber) + "!!");
    _anchor = CalculateIsoAnchor(_xNumber, _yNumber, _centerPosition);
    if (!resetMap) {
        _expandNum = level;
        return;
    }
    _expandNum = level;
    // The order matters from here: behaviour stops before the grids go, the navigation system
    // drops its pointer before the path grid is freed, and behaviour restarts only after the
    // rebuilt path grid has been handed back to navigation.
    ActiveBehaviour(false);
    ReleaseNavGrid(_pathGrid.get());
    _grid.reset();
    _pathGrid.reset();
    _handler.reset();
    RebuildInPlace(level);
    // A rebuild may leave no path grid, and there may be no navigation system; then nothing is
    // installed and the agents stay without this map's grid.
    if (UnitNavAgentUpdateSystem* nav = UnitNavAgentUpdateSystem::Instance(); nav && _pathGrid) {
        nav->SetGrid(_pathGrid.get());
    }
    ActiveBehaviour(true);
}

// Starts a map's life: clears `_disposed`, so that a later `Dispose` takes effect again, and sets
// the sizes that `CreateGrids` reads. It must therefore run before the grids are made.
void BaseMap::BeginBuild(MapType type, int32_t expandNum) {
    _expandNum = expandNum;
    _disposed = false;
    _selfMapType = type;
    MapExpand(expandNum, false);
}

void BaseMap::CreateGrids() {
    _grid = std::make_unique<MapGrid>(_xNumber, _yNumber, gridSize(), _anchor);
    // The path grid has two more cells on each axis. That moves its anchor by 2 × 0.5 × 0.2 = 0.2
    // on both axes, which is one 0.2-unit cell, so it surrounds the placement grid with a rim one
    // cell wide. Cell indexes of the two grids are therefore not interchangeable.
    const eng::Vector2 pathAnchor = CalculateIsoAnchor(_xNumber + 2, _yNumber + 2, _centerPosition);
    _pathGrid = std::make_unique<MapGrid>(static_cast<uint16_t>(_xNumber + 2), static_cast<uint16_t>(_yNumber + 2),
                                          gridSize(), pathAnchor);
}

// An empty rectangle stands for a map without a grid; `GetMapSize` relies on that to return a zero
// size.
eng::Rect BaseMap::GridRect() { return _grid ? _grid->GridRect() : eng::Rect{}; }

// ---- look-ups

int64_t BaseMap::GetGridObstacleId(int32_t index) {
    // An index outside the grid, or a map without a grid, reads as 0 and is not reported as an
    // error.
    return _grid && _grid->IsIndexValid(index) ? _grid->Item(index).obstacle : 0;
}

std::shared_ptr<JCBuildingData> BaseMap::GetBuildingConfig(int32_t typeId) {
    JCBuildingData* row = nullptr;
    if (!_buildingCfg || !_buildingCfg->GetItem(typeId, row) || !row) {
        return nullptr;
    }
    // The row lives in the table: the handle keeps the table alive.
    return std::shared_ptr<JCBuildingData>(_buildingCfg, row);
}

std::shared_ptr<JCHeroData> BaseMap::GetHeroConfig(int32_t typeId) {
    // This table already hands out shared rows, so the aliasing handle used for buildings and
    // units is not needed here.
    std::shared_ptr<JCHeroData> row;
    if (!_heroCfg || !_heroCfg->GetItem(typeId, row)) {
        return nullptr;
    }
    return row;
}

std::shared_ptr<const JCUnitData> BaseMap::GetUnitConfig(int32_t typeId) {
    if (!_unitConfig) {
        return nullptr;
    }
    const JCUnitData* row = _unitConfig->unit.Find(typeId);
    return row ? std::shared_ptr<const JCUnitData>(_unitConfig, row) : nullptr;
}

std::shared_ptr<BaseMapBuildData> BaseMap::GetMapBuildData(int64_t id) { return Find(_mapBuildDic, id); }

std::vector<std::shared_ptr<BaseMapBuildData>> BaseMap::GetMapBuildListByModelID(int32_t modelID) {
    std::vector<std::shared_ptr<BaseMapBuildData>> list;
    for (const auto& [id, build] : _mapBuildDic) {
        // `ModelID` is the id of the art item resolved in `InitMapBuilding`, not the server's
        // building type, which is kept in `LocalConfigID`.
        if (build && build->ModelID == modelID) {
            list.push_back(build);
        }
    }
    return list;
}

// Returns the first match in the dictionary's own order. When several buildings share a model, use
// `GetMapBuildListByModelID` to get them all.
std::shared_ptr<BaseMapBuildData> BaseMap::GetMapBuildDataByModelID(int32_t modelId) {
    for (const auto& [id, build] : _mapBuildDic) {
        if (build && build->ModelID == modelId) {
            return build;
        }
    }
    return nullptr;
}

std::shared_ptr<BaseMapUnitData> BaseMap::GetMapUnitData(int64_t id) { return Find(_mapUnitDic, id); }

std::shared_ptr<BaseMapHeroData> BaseMap::GetMapHeroData(int64_t id) { return Find(_mapHeroDic, id); }

// Searches the player's turrets by the building they stand on, since the dictionary is keyed by
// turret id. It gives the previous type and level, and falls back to the fixed pair (350, 1) when
// there is no player or no turret on that building.
std::pair<int32_t, int32_t> BaseMap::GetTurretUnitIdByBuildingId(int64_t bid) {
    if (_player) {
        for (const auto& [id, turret] : _player->turrets) {
            if (turret && turret->building_id == bid) {
                return {turret->previous_type, turret->previous_level};
            }
        }
    }
    return {350, 1};
}

void BaseMap::AddTurretUnitByGuide(const std::shared_ptr<CJsonTurrets>& turret) {
    if (!_player || !turret) {
        return;
    }
    // Changes only the map's own player copy; a turret with the same id is replaced.
    _player->turrets.InsertOrAssign(turret->id, turret);
}

bool BaseMap::WorldPositionToGridIndex(eng::Vector2 worldPosition, int32_t& x, int32_t& y, int32_t& index) {
    if (!_grid) {
        // Without a grid all three outputs are set to -1, so a caller that ignores the result does
        // not go on with stale values.
        x = y = index = -1;
        return false;
    }
    return _grid->WorldPosToIndex(worldPosition, x, y, index);
}

// ---- initialisation from server records

void BaseMap::InitLocalConfig() {
    JCManager* manager = JCManager::Instance();
    // Each table is fetched only while its handle is empty, so calling this again on a loaded map
    // keeps the tables it has.
    if (!_buildingCfg) {
        _buildingCfg = manager->GetConfig<JCBuilding>();
    }
    if (!_unitConfig) {
        _unitConfig = manager->GetConfig<JCUnit>();
    }
    if (!_heroCfg) {
        _heroCfg = manager->GetConfig<JCHero>();
    }
}

// Rebuilds the building dictionary from scratch; a null argument leaves it empty. A null record,
// an unknown type or a type without an art item skips that one building, and the rest still load.
void BaseMap::InitMapBuilding(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>* buildings) {
    _mapBuildDic.clear();
    if (!buildings) {
        return;
    }
    for (const auto& [id, record] : *buildings) {
        if (!record) {
            continue;
        }
        auto row = GetBuildingConfig(record->type);
        if (!row) {
            continue;
        }
        std::shared_ptr<Item> art;
        // A missing item config throws. Catching it here turns it into a null that skips this
        // building, where an escaping exception would abort the whole load.
        try {
            art = ConfigHelper::GetItem(ConfigExtends::ToItemId(record->type));
        } catch (const ConfigKeyNotFound&) {
            art = nullptr;
        }
        if (!art) {
            continue;
        }
        auto build = std::make_shared<BaseMapBuildData>();
        build->Id = id;
        build->LocalConfigID = record->type;
        build->ModelID = art->id;
        build->PixelEdge = art->sizeX;
        // Pixel edge to cells by integer division: an edge of 80 with 20-pixel cells gives 4, and
        // a remainder is dropped.
        build->GridNumber = art->sizeX / GridPixelSize();
        // The server's y axis runs opposite to the map's, so y is negated: a record at (100, 60)
        // is placed at (100, -60). Units get the same treatment.
        build->SetSPosition({static_cast<int32_t>(record->x), -static_cast<int32_t>(record->y)});
        // The record is shared with the dictionary passed in, not cloned as units and heroes are.
        // From `LoadPlayerCopy` that dictionary belongs to `_player`, so both see the same object.
        build->buildingData = std::make_shared<BuildingData>(id, std::move(row), record);
        build->CacheLevel = record->level;
        if (build->buildingData->IsDefencePlatform()) {
            build->turretData = GetTurretsByBuildingId(id);
        }
        _mapBuildDic[id] = std::move(build);
    }
}

void BaseMap::InitMapUnits(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>* units) {
    _mapUnitDic.clear();
    if (!units) {
        return;
    }
    for (const auto& [id, record] : *units) {
        // Together with the group test below, this is the same filter `OnUnitAdd` and
        // `OnUnitChange` apply. Keep the three in step, or a unit could be skipped at load yet
        // handled on a later change.
        if (!record || record->container != 0 || record->status == 101) {
            continue;
        }
        const auto row = GetUnitConfig(record->type);
        if (!row || row->group == 3) {
            continue;
        }
        auto unit = std::make_shared<BaseMapUnitData>(std::make_shared<CJsonUnit>(record->DeepClone()),
                                                      ConfigHelper::GetItem(record->type));
        unit->Id = id;
        unit->SetSPosition({static_cast<int32_t>(record->x), -static_cast<int32_t>(record->y)});
        _mapUnitDic[id] = std::move(unit);
    }
}

void BaseMap::InitMapHero(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>* heroes) {
    _mapHeroDic.clear();
    if (!heroes) {
        return;
    }
    for (const auto& [id, record] : *heroes) {
        // A hero appears on the map only while it is attached to a building; `build_id` 0 means
        // none.
        if (!record || record->build_id == 0 || !GetHeroConfig(record->hero_type)) {
            continue;
        }
        auto config = ConfigHelper::GetItem(record->hero_type);
        if (!config) {
            continue;
        }
        auto hero = std::make_shared<BaseMapHeroData>();
        hero->Id = id;
        hero->Config = std::move(config);
        // The map works on its own clone, so later edits to the hero here do not reach the player
        // record. `OnHeroChange` refreshes both.
        hero->Hero = std::make_shared<CJsonHero>(record->DeepClone());
        hero->NeedDelete = false;
        _mapHeroDic[id] = std::move(hero);
    }
}

// Displays have no server record: ten miners and one tractor are made locally and keyed by the id
// each object carries from its construction.
void BaseMap::InitMapDisplay() {
    _displayDic.clear();
    for (int i = 0; i < 10; ++i) {
        auto miner = std::make_shared<MapMinerData>();
        _displayDic[miner->Id] = miner;
    }
    auto tractor = std::make_shared<MapTractorData>();
    _displayDic[tractor->Id] = tractor;
}

// ---- adding and removing

bool BaseMap::AddBuilding(const std::shared_ptr<BaseMapBuildData>& data, const std::shared_ptr<IUnitViewEntity>& view) {
    if (!data) {
        return false;
    }
    // A server push can repeat a building: the repeat is dropped, the first record stays.
    if (_mapBuildDic.count(data->Id) != 0) {
        LogError("BaseMap: building " + std::to_string(data->Id) + " is already on the map, the repeat is ignored");
        return false;
    }
    // Returning true means the data is on the map. A missing world or view does not count as
    // failure, and a view already held under this id is replaced.
    _mapBuildDic[data->Id] = data;
    if (_mapWorld && view) {
        _mapWorld->Buildings().InsertOrAssign(data->Id, view);
    }
    return true;
}

bool BaseMap::AddUnit(const std::shared_ptr<BaseMapUnitData>& data, const std::shared_ptr<IUnitViewEntity>& view) {
    if (!data) {
        return false;
    }
    if (_mapUnitDic.count(data->Id) != 0) {
        LogError("BaseMap: unit " + std::to_string(data->Id) + " is already on the map, the repeat is ignored");
        return false;
    }
    _mapUnitDic[data->Id] = data;
    if (_mapWorld && view) {
        // The view layer is checked separately from the data. If it already has this id, the old
        // view stays and the clash is logged, but the call still returns true because the data was
        // added.
        if (_mapWorld->Units().Contains(data->Id)) {
            DebugLogger::LogError("渲染层作战单位重复添加ID:" + std::to_string(data->Id));
        } else {
            _mapWorld->Units()[data->Id] = view;
        }
    }
    return true;
}

void BaseMap::AddHero(const std::shared_ptr<BaseMapHeroData>& hero, const std::shared_ptr<IUnitViewEntity>& view) {
    if (!hero) {
        return;
    }
    // Unlike `AddBuilding` and `AddUnit`, a repeated hero does not end the call: the first data
    // stays, and the view is still added if the world has none for this id. `AddDisplay` follows
    // the same pattern.
    if (_mapHeroDic.count(hero->Id) != 0) {
        DebugLogger::LogError("重复添加英雄数据");
    } else {
        _mapHeroDic[hero->Id] = hero;
    }
    if (_mapWorld && view) {
        if (_mapWorld->Heroes().Contains(hero->Id)) {
            DebugLogger::LogError("渲染层英雄重复添加id:" + std::to_string(hero->Id));
        } else {
            _mapWorld->Heroes()[hero->Id] = view;
        }
    }
}

void BaseMap::AddDisplay(const std::shared_ptr<BaseMapDisplayData>& display,
                         const std::shared_ptr<IUnitViewEntity>& view) {
    if (!display) {
        return;
    }
    if (_displayDic.count(display->Id) != 0) {
        DebugLogger::LogError("重复添加矿工机器人数据");
    } else {
        _displayDic[display->Id] = display;
    }
    if (_mapWorld && view) {
        if (_mapWorld->Display().Contains(display->Id)) {
            DebugLogger::LogError("渲染层矿工机器人重复添加id:" + std::to_string(display->Id));
        } else {
            _mapWorld->Display()[display->Id] = view;
        }
    }
}

void BaseMap::RemoveUnit(int64_t id) {
    _mapUnitDic.erase(id);
    if (_mapWorld) {
        _mapWorld->DestroyUnit(id);
    }
}

void BaseMap::RemoveHero(int64_t id) {
    _mapHeroDic.erase(id);
    if (_mapWorld) {
        _mapWorld->DestroyHeroById(id);
    }
}

void BaseMap::RemoveDisplay(int64_t id) {
    _displayDic.erase(id);
    if (_mapWorld) {
        _mapWorld->DestroyDisplayById(id);
    }
}

// With `destroyView` false the data goes but the world keeps its view. The player record is
// removed and the power event fired even when the id was not on the map.
void BaseMap::RemoveBuilding(int64_t id, bool destroyView) {
    if (auto build = GetMapBuildData(id)) {
        build->CloseAllUI();
        // The cells are freed before the entry is erased, because the record's `PlaceList` is what
        // says which cells it covers.
        RemoveObstacleTag(build->PlaceList, id);
        _mapBuildDic.erase(id);
    }
    if (destroyView && _mapWorld) {
        _mapWorld->DestroyBuilding(id);
    }
    if (_player) {
        _player->building.Remove(id);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::UpdatePowerInBattle());
}

// Moves a building placed under a temporary id to the id in `buildingData`: first the view, then
// the data entry, then the grid cells, and last the record itself.
void BaseMap::UpdatePreAddBuilding(const std::shared_ptr<BaseMapBuildData>& mapBuildData,
                                   const std::shared_ptr<BuildingData>& buildingData) {
    if (!mapBuildData || !buildingData) {
        return;
    }
    const int64_t oldId = mapBuildData->Id;
    const int64_t newId = buildingData->BuildingId();
    if (_mapWorld) {
        if (auto* view = _mapWorld->Buildings().Find(oldId)) {
            // The handle is copied out before `Remove`, since `view` points into the entry being
            // removed.
            auto held = *view;
            _mapWorld->Buildings().Remove(oldId);
            _mapWorld->Buildings().InsertOrAssign(newId, std::move(held));
        }
    }
    _mapBuildDic.erase(oldId);
    mapBuildData->Id = newId;
    _mapBuildDic[newId] = mapBuildData;
    // The cells tagged with the temporary id now belong to the real one.
    for (const auto& [cell, obstacle] : mapBuildData->PlaceList) {
        // Only cells still carrying the old id are retagged. If 7 becomes 1203, a cell marked 7
        // turns into 1203, while one meanwhile marked 9 keeps its mark.
        if (_grid && _grid->IsXYValid(cell.x, cell.y) &&
            _grid->Item(_grid->XYToIndex(cell.x, cell.y)).obstacle == oldId) {
            AddObstacleTag(cell.x, cell.y, newId, obstacle);
        }
    }
    auto row = GetBuildingConfig(buildingData->TypeID());
    const auto& record = buildingData->ServerData();
    if (!row || !record) {
        DebugLogger::LogError("新建建筑时，地图层创建建筑内部数据失败");
        return;
    }
    auto copy = std::make_shared<CJsonBuilding>(record->DeepClone());
    // The building data and the player record share this one copy, which is separate from the
    // record in `buildingData`.
    mapBuildData->buildingData = std::make_shared<BuildingData>(newId, std::move(row), copy);
    if (_player) {
        _player->building.InsertOrAssign(newId, copy);
    }
}

// ---- events

void BaseMap::RegisterEvents() {
    CEventManager::RegEventHandler<CEvent::UnitSync>(
        this, [this](const EventSender&, const CEvent::UnitSync&) { OnUnitSync(); });
    CEventManager::RegEventHandler<CEvent::BuildingChange>(
        this, [this](const EventSender&, const CEvent::BuildingChange& e) { OnBuildingChange(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitAdd>(
        this, [this](const EventSender&, const CEvent::UnitAdd& e) { OnUnitAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitChange>(
        this, [this](const EventSender&, const CEvent::UnitChange& e) { OnUnitChange(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitDelete>(
        this, [this](const EventSender&, const CEvent::UnitDelete& e) { OnUnitDelete(e.data); });
    CEventManager::RegEventHandler<CEvent::TurretAdd>(
        this, [this](const EventSender&, const CEvent::TurretAdd& e) { OnTurretAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::TurretChange>(
        this, [this](const EventSender&, const CEvent::TurretChange& e) { OnTurretChange(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroChange>(
        this, [this](const EventSender&, const CEvent::HeroChange& e) { OnHeroChange(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroDelete>(
        this, [this](const EventSender&, const CEvent::HeroDelete& e) { OnHeroDelete(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroAdd>(
        this, [this](const EventSender&, const CEvent::HeroAdd& e) { OnHeroAdd(e.data); });
}

// Refreshes the map's records first and notifies the models afterwards, so that what they look up
// is already current. The map hero and the player each get a separate clone.
void BaseMap::OnHeroChange(const std::shared_ptr<HeroData>& data) {
    const auto record = HeroQueries::Current()->ServerRecordOf(data);
    if (!record) {
        return;
    }
    auto copy = std::make_shared<CJsonHero>(record->DeepClone());
    if (auto hero = GetMapHeroData(copy->id)) {
        hero->Hero = std::make_shared<CJsonHero>(copy->DeepClone());
    }
    if (_player && _player->hero.Contains(copy->id)) {
        _player->hero.InsertOrAssign(copy->id, copy);
    }
    MapUnitModel::OnHeroChange(copy);
    if (copy->build_id > 0) {
        MapUIModel::HandleBuildingUIChange(copy->build_id);
    }
}

void BaseMap::OnHeroDelete(const std::shared_ptr<HeroData>& data) {
    const auto record = HeroQueries::Current()->ServerRecordOf(data);
    if (!record) {
        return;
    }
    if (_player) {
        // Only the player's copy is dropped here; `_mapHeroDic` is not touched directly, and the
        // model receives the id.
        _player->hero.Remove(record->id);
    }
    MapUnitModel::OnHeroDelete(record->id);
}

void BaseMap::OnHeroAdd(const std::shared_ptr<HeroData>& data) {
    const auto record = HeroQueries::Current()->ServerRecordOf(data);
    // A hero the player copy already has keeps its record; this handler does not act as an update.
    if (record && _player && !_player->hero.Contains(record->id)) {
        _player->hero.InsertOrAssign(record->id, std::make_shared<CJsonHero>(record->DeepClone()));
    }
}

void BaseMap::OnUnitAdd(const std::shared_ptr<UnitData>& data) {
    if (!data || !data->ServerData() || !_player) {
        return;
    }
    const int64_t id = data->ServerData()->id;
    if (!_player->units.Contains(id)) {
        _player->units.InsertOrAssign(id, std::make_shared<CJsonUnit>(data->ServerData()->DeepClone()));
    }
    // Only the own base shows a new unit walking out: not the hidden group, a unit inside a
    // container or a lent one.
    const CJsonUnit& record = *data->ServerData();
    if (_selfMapType == MapType::HostMap && data->Group() != 3 && record.container == 0 && record.status != 101) {
        MapUnitModel::OnUnitAdd(std::make_shared<CJsonUnit>(record.DeepClone()));
    }
}

void BaseMap::OnUnitChange(const std::shared_ptr<UnitData>& data) {
    if (!data || !data->ServerData()) {
        return;
    }
    const CJsonUnit& record = *data->ServerData();
    // Overwrites the record's contents in place, so holders of the same pointer see the new
    // values. The player's entry below is instead replaced with a fresh clone.
    if (auto unit = GetMapUnitData(record.id); unit && unit->ServerRecord()) {
        *unit->ServerRecord() = record.DeepClone();
    }
    if (_player && _player->units.Contains(record.id)) {
        _player->units.InsertOrAssign(record.id, std::make_shared<CJsonUnit>(record.DeepClone()));
    }
    if (data->Group() != 3 && record.container == 0 && record.status != 101) {
        MapUnitModel::OnUnitChange(record.id);
    }
}

void BaseMap::OnUnitDelete(const std::shared_ptr<UnitData>& data) {
    if (!data || !data->ServerData()) {
        return;
    }
    const int64_t id = data->ServerData()->id;
    RemoveUnit(id);
    if (_player) {
        _player->units.Remove(id);
    }
}

void BaseMap::OnBuildingChange(const std::shared_ptr<BuildingData>& data) {
    if (!data || !data->ServerData()) {
        return;
    }
    // The map keeps its own copy: the manager's record changes under it.
    auto copy = std::make_shared<CJsonBuilding>(data->ServerData()->DeepClone());
    const int64_t id = data->BuildingId();
    // Both updates affect only entries that exist: a change for a building not on this map adds
    // nothing. They come before the model calls, so those find the new record.
    if (auto build = GetMapBuildData(id); build && build->buildingData) {
        build->buildingData->SetServerData(copy, false);
    }
    if (_player && _player->building.Contains(id)) {
        _player->building.InsertOrAssign(id, copy);
    }
    MapBuildModel::OnBuildingChange(data);
    MapBuildModel::ConstructBehaviourCheck(data);
}

void BaseMap::OnBuildingAdd(const std::shared_ptr<BuildingData>& data) {
    MapBuildModel::OnBuildingAdd(data);
    MapBuildModel::ConstructBehaviourCheck(data);
}

void BaseMap::OnBuildingDelete(const std::shared_ptr<BuildingData>& data) {
    if (!data) {
        return;
    }
    MapBuildModel::OnBuildingDelete(data);
    MapBuildModel::ConstructBehaviourCheck(data);
}

void BaseMap::OnUnitSync() {
    if (auto& report = UnitsReporter()) {
        report(_mapUnitDic);
    } else {
        SendUnitsReport(_mapUnitDic);
    }
    // The timer restarts for event-driven reports too: an event arriving 3 seconds into an
    // interval pushes the next timed report a full interval away.
    curUnitsSyncInterval = 0;
}

// ---- per-frame update

void BaseMap::UpdateData() {
    if (!_mapUnitDic.empty()) {
        for (const auto& [id, unit] : _mapUnitDic) {
            if (unit) {
                unit->Update();
            }
        }
        curUnitsSyncInterval += static_cast<float>(eng::Time::deltaTime());
        if (curUnitsSyncInterval >= unitsSyncInterval) {
            OnUnitSync();
        }
        RemoveDestroyedUnits();
    }
    UpdateHeroes();
    for (const auto& [id, display] : _displayDic) {
        if (display) {
            display->Update();
        }
    }
}

// Ids are gathered first and removed afterwards, because erasing from the dictionary during the
// walk would invalidate the iterator. `_mapUnitDelete` is a reused buffer, so it must be empty
// again on leaving.
void BaseMap::RemoveDestroyedUnits() {
    for (const auto& [id, unit] : _mapUnitDic) {
        if (unit && unit->Ready2Destroy) {
            _mapUnitDelete.push_back(id);
        }
    }
    for (int64_t id : _mapUnitDelete) {
        RemoveUnit(id);
    }
    _mapUnitDelete.clear();
}

void BaseMap::UpdateHeroes() {
    for (const auto& [id, hero] : _mapHeroDic) {
        // A hero without a record or marked for deletion gets no update this frame. A mark set
        // during a hero's own `Update` is acted on in the next frame.
        if (!hero || !hero->Hero || hero->NeedDelete) {
            _heroDeleteCache.push_back(id);
        } else {
            hero->Update();
        }
    }
    for (int64_t id : _heroDeleteCache) {
        // The local handle keeps the hero alive through `Dispose`, which has to run before
        // `RemoveHero` erases the entry and destroys the view.
        if (auto hero = GetMapHeroData(id)) {
            hero->Dispose();
        }
        RemoveHero(id);
    }
    _heroDeleteCache.clear();
}

// ---- loading a player record and switching behaviour, as the variants do

bool BaseMap::LoadPlayerCopy(const std::shared_ptr<CJsonPlayer>& info, std::shared_ptr<BaseMapViewFactory> viewFactory,
                             const std::function<void(CJsonPlayer&)>& filter) {
    if (!info) {
        DebugLogger::LogError("地图初始化失败,主城玩家数据为空");
        return false;
    }
    _player = std::make_shared<CJsonPlayer>(info->DeepClone());
    // The filter edits the clone before the world and the dictionaries are built from it, so what
    // it drops appears in none of them and the caller's record is unchanged.
    if (filter) {
        filter(*_player);
    }
    auto world = std::make_shared<BaseMapWorld>(std::move(viewFactory));
    world->InitHost(_player);
    SetMapWorld(world);
    // The tables must be ready before the records are read: without them every building, unit and
    // hero look-up gives null and the records are skipped. Turrets come before buildings because a
    // defence platform asks for its turret while it is being created.
    InitLocalConfig();
    InitTurrets(&_player->turrets);
    InitMapBuilding(&_player->building);
    InitMapUnits(&_player->units);
    InitMapHero(&_player->hero);
    return true;
}

// Drops from `player` the buildings for which `drop` returns true. Null entries are never passed
// to it and stay in the dictionary.
void BaseMap::RemoveBuildingsWhere(CJsonPlayer& player, const std::function<bool(const CJsonBuilding&)>& drop) {
    // Collected first: the dictionary is not changed while it is walked.
    std::vector<int64_t> ids;
    for (const auto& [id, b] : player.building) {
        if (b && drop(*b)) {
            ids.push_back(id);
        }
    }
    for (int64_t id : ids) {
        player.building.Remove(id);
    }
}

void BaseMap::EnableBehaviourTrees(bool active) {
    for (const auto& [id, display] : _displayDic) {
        (void)id;
        // Displays and heroes without a behaviour tree are passed over. Units are not affected by
        // this switch.
        if (display && display->SelfBehaviourTree()) {
            display->SelfBehaviourTree()->Enable = active;
        }
    }
    for (const auto& [id, hero] : _mapHeroDic) {
        (void)id;
        if (hero && hero->SelfBehaviourTree()) {
            hero->SelfBehaviourTree()->Enable = active;
        }
    }
}

// ---- the end of a map

void BaseMap::ClearMapData() {
    _turretsDic.clear();
    _player.reset();
    // Open UI is closed while the records still exist; clearing the dictionaries first would leave
    // nothing to reach it through.
    for (const auto& [id, build] : _mapBuildDic) {
        if (build) {
            build->CloseAllUI();
        }
    }
    for (const auto& [id, unit] : _mapUnitDic) {
        if (unit) {
            unit->CloseAllUI();
        }
    }
    _mapBuildDic.clear();
    _mapUnitDic.clear();
    _mapHeroDic.clear();
    _displayDic.clear();
}

void BaseMap::Dispose() {
    // Makes a second call harmless. The flag is lowered again by `BeginBuild`, so one map object
    // can be built and disposed repeatedly.
    if (_disposed) {
        return;
    }
    _disposed = true;
    ClearMapData();
    // Must come before the resets below, because navigation reads the path grid in place and would
    // be left with a dangling pointer.
    ReleaseNavGrid(_pathGrid.get());
    _grid.reset();
    _pathGrid.reset();
    _handler.reset();
    _mapBoundPoints.clear();
    _edgeLinePoint.clear();
    _battleEdgeLinePoint.clear();
    _buildingCfg.reset();
    _unitConfig.reset();
    if (_mapWorld) {
        _mapWorld->Dispose();
        _mapWorld.reset();
    }
    CEventManager::UnregEventHandler(this);
    ActiveMapSize(false);
}

}  // namespace wendle
