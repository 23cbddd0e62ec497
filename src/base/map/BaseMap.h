// The data model behind every home-base map: its grids, its records by id, its copy of the shown
// player's record, its turrets and its entity world, kept in step with the managers and updated
// each frame. The map variants derive from it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/map/IMapCommon.h"
#include "base/map/IMapDataControl.h"
#include "ecs/core/Ellipse.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "events/CEventOwner.h"

namespace wendle {

class BaseMapHandler;
class BaseMapViewFactory;
class BuildingData;
class HeroData;
class TurretsData;
class UnitData;
class SuperTrapData;
struct CJsonBuilding;
struct CJsonHero;
struct CJsonPlayer;
struct CJsonSuperTrap;
struct CJsonUnit;
struct CJsonTurrets;
struct JCBuilding;
struct JCBuildingData;
struct JCHero;
struct JCHeroData;
struct JCUnit;
struct JCUnitData;

/// The map's turret models by turret id, in the order they were added.
using MapTurretDictionary = eng::OrderedMap<int64_t, std::shared_ptr<TurretsData>>;

/// The kind of a map variant.
enum class MapType : int32_t {
    HostMap = 0,
    BattleMap = 1,
    AllianceMap = 2,
    AllianceBossMap = 3,
    LevelEditingMap = 4,
};

/// The home-base map's data control. Sized for expansion level 0 after construction; the variant
/// sizes it with MapExpand, makes its grids and entity world and runs the data steps.
class BaseMap : public IMapCommon, public IMapDataControl, public CEventOwner {
public:
    /// Sends the positions of the units marked ready to sync to the server. While none is
    /// installed the unit manager's request carries them (`SendUnitsReport`).
    using UnitsReport = std::function<void(const MapUnitDictionary&)>;
    [[nodiscard]] static UnitsReport& UnitsReporter();
    /// The unit manager's report of the units ready to sync; each is synced once it is sent.
    static void SendUnitsReport(const MapUnitDictionary& units);

    BaseMap();
    ~BaseMap() override;
    BaseMap(const BaseMap&) = delete;
    BaseMap& operator=(const BaseMap&) = delete;

    // ---- IMapCommon
    /// The world size of the map background: its sprite's size times its local scale. Without a
    /// background sprite, the world rectangle around the placement grid's diamond; {0, 0} (no
    /// known size) without either.
    eng::Vector2 GetMapSize() override;
    eng::Vector2 GetMapCenter() override { return _centerPosition; }
    MapMouseEventTrigger* GetTrigger() override { return nullptr; }
    /// Shows or hides the map root's home-base map object.
    void ActiveMapSize(bool active) override;
    [[nodiscard]] bool MapActive() const { return _mapActive; }

    // ---- IMapDataControl, in slot order
    uint16_t XNumber() const override { return _xNumber; }
    void SetXNumber(uint16_t value) override { _xNumber = value; }
    uint16_t YNumber() const override { return _yNumber; }
    void SetYNumber(uint16_t value) override { _yNumber = value; }
    eng::Vector2 Anchor() const override { return _anchor; }
    void SetAnchor(eng::Vector2 value) override { _anchor = value; }
    eng::Vector2 CenterPosition() const override { return _centerPosition; }
    std::vector<eng::Vector3>& EdgeLinePoint() override { return _edgeLinePoint; }
    std::vector<eng::Vector3>& BattleEdgeLinePoint() override { return _battleEdgeLinePoint; }
    const std::vector<eng::Vector2Int>& MapBoundPoints() const override { return _mapBoundPoints; }
    void SetMapBoundPoints(std::vector<eng::Vector2Int> value) override { _mapBoundPoints = std::move(value); }
    Ellipse RetreatArea() const override { return _retreatArea; }
    void SetRetreatArea(Ellipse value) override { _retreatArea = value; }
    MapGrid* PathGrid() override { return _pathGrid.get(); }
    MapGrid* Grid() override { return _grid.get(); }
    bool HasMapGrid() override { return _grid != nullptr; }
    int32_t ExpandNumber() const override { return _expandNum; }
    BaseMapWorld* MapWorld() override { return _mapWorld.get(); }
    BaseMapHandler* Handler() override { return _handler.get(); }
    std::shared_ptr<CJsonPlayer> player() override { return _player; }
    void SetPlayer(std::shared_ptr<CJsonPlayer> value) override { _player = std::move(value); }
    MapBuildDictionary& MapBuildDic() override { return _mapBuildDic; }
    MapUnitDictionary& MapUnitDic() override { return _mapUnitDic; }
    MapHeroDictionary& MapHeroDic() override { return _mapHeroDic; }
    MapDisplayDictionary& DisplayDic() override { return _displayDic; }
    int64_t GetGridObstacleId(int32_t index) override;
    std::shared_ptr<JCBuildingData> GetBuildingConfig(int32_t typeId) override;
    std::shared_ptr<JCHeroData> GetHeroConfig(int32_t typeId) override;
    std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t id) override;
    std::vector<std::shared_ptr<BaseMapBuildData>> GetMapBuildListByModelID(int32_t modelID) override;
    std::shared_ptr<BaseMapBuildData> GetMapBuildDataByModelID(int32_t modelId) override;
    std::shared_ptr<BaseMapUnitData> GetMapUnitData(int64_t id) override;
    std::shared_ptr<BaseMapHeroData> GetMapHeroData(int64_t id) override;
    std::shared_ptr<TurretsData> GetTurretsByBuildingId(int64_t buildingId) override;
    std::shared_ptr<SuperTrapData> GetTrapDataByBuildingId(int64_t bid) override;
    std::pair<int32_t, int32_t> GetTurretUnitIdByBuildingId(int64_t bid) override;
    void AddTurretUnitByGuide(const std::shared_ptr<CJsonTurrets>& turret) override;
    bool WorldPositionToGridIndex(eng::Vector2 worldPosition, int32_t& x, int32_t& y, int32_t& index) override;
    /// False (and a log) when the id is already on the map; the record is then left out.
    bool AddBuilding(const std::shared_ptr<BaseMapBuildData>& data,
                     const std::shared_ptr<IUnitViewEntity>& view) override;
    bool TryPlaceBuilding(const std::shared_ptr<BaseMapBuildData>& data, bool testOnly, bool crossTest) override;
    void PlaceBuildingCheck() override;
    void RemoveBuilding(int64_t id, bool destroyView) override;
    void RemoveObstacleTag(const PlaceList& list, int64_t selfId) override;
    void UpdatePreAddBuilding(const std::shared_ptr<BaseMapBuildData>& mapBuildData,
                              const std::shared_ptr<BuildingData>& buildingData) override;
    void MapExpand(int32_t expandNumber, bool resetMap) override;
    /// False (and a log) when the id is already on the map; the record is then left out.
    bool AddUnit(const std::shared_ptr<BaseMapUnitData>& data, const std::shared_ptr<IUnitViewEntity>& view) override;
    void AddHero(const std::shared_ptr<BaseMapHeroData>& hero, const std::shared_ptr<IUnitViewEntity>& view) override;
    void Update() override { UpdateData(); }
    /// Once; a second call does nothing.
    void Dispose() override;

    // ---- what a variant may override
    /// The placement grid's iso rectangle; the zero rectangle without a grid.
    [[nodiscard]] eng::Rect GridRect() override;
    virtual void InitBehaviour() {}
    virtual void ActiveBehaviour(bool) {}
    virtual void RegisterEvents();
    /// The per-frame update: units (with the periodic report), heroes, walkers.
    virtual void UpdateData();

    // ---- further operations of the variants
    [[nodiscard]] MapType SelfMapType() const { return _selfMapType; }
    void SetSelfMapType(MapType type) { _selfMapType = type; }
    [[nodiscard]] bool Disposed() const { return _disposed; }
    /// The iso corner of cell (0, 0) for an x × y grid around the world point `centerPos`.
    [[nodiscard]] static eng::Vector2 CalculateIsoAnchor(int32_t x, int32_t y, eng::Vector2 centerPos);
    /// Makes the placement and path grids for the current size around the centre (freeing old ones).
    void CreateGrids();
    /// Hands the map an entity world (the variant makes it).
    void SetMapWorld(std::shared_ptr<BaseMapWorld> world) { _mapWorld = std::move(world); }
    void ClearMapData();
    void RemoveUnit(int64_t id);
    void RemoveHero(int64_t id);
    void AddDisplay(const std::shared_ptr<BaseMapDisplayData>& display, const std::shared_ptr<IUnitViewEntity>& view);
    void RemoveDisplay(int64_t id);
    [[nodiscard]] bool HaveObstacle(int32_t x, int32_t y);
    void AddObstacleTag(int32_t x, int32_t y, int64_t id, bool isObstacle);
    void PlaceBuilding(bool crossTest);
    /// Brings every building's look in step with its state, once they stand.
    void ChangeBuildingViewState();
    /// The first free n × n block, row by row from cell (0, 0); empty when there is none.
    [[nodiscard]] std::vector<eng::Vector2Int> FindEmptyGrid(int32_t obstacleSize);
    /// Puts a building back where it was before a move and places it there.
    void ResetPosition(const std::shared_ptr<BaseMapBuildData>& data);
    void InitLocalConfig();
    /// Models the turrets of `turrets` whose mounted type has a unit row (a model already held
    /// takes its new record); none or an empty table leaves the map without turrets.
    void InitTurrets(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonTurrets>>* turrets);
    [[nodiscard]] MapTurretDictionary& TurretsDic() { return _turretsDic; }
    /// A new turret: modelled from a copy of its record and kept in the player copy; a model of
    /// the same id is logged and takes the copy in place. Dropped with a log without a row or a
    /// record.
    void OnTurretAdd(const std::shared_ptr<TurretsData>& data);
    /// A changed turret: the model held and the player copy take a copy of the new record; the
    /// turret's time bar follows when both held it.
    void OnTurretChange(const std::shared_ptr<TurretsData>& data);
    /// A new or changed trap, kept in the player copy; dropped with a log without a row or a
    /// record.
    void OnTrapAdd(const std::shared_ptr<SuperTrapData>& data);
    /// A changed trap replaces its player copy entry, when there is one. Each trap handler
    /// refreshes the widgets of the trap's building.
    void OnTrapChange(const std::shared_ptr<SuperTrapData>& data);
    /// A removed trap leaves the player copy.
    void OnTrapDelete(const std::shared_ptr<SuperTrapData>& data);
    void InitMapBuilding(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>* buildings);
    void InitMapUnits(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>* units);
    void InitMapHero(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>* heroes);
    void InitMapDisplay();
    [[nodiscard]] std::shared_ptr<const JCUnitData> GetUnitConfig(int32_t typeId);
    /// A changed building: the map's model and its player copy take a copy of the new record.
    virtual void OnBuildingChange(const std::shared_ptr<BuildingData>& data);
    /// A new building of the player: the creation notice, its look and widgets, and the walkers.
    void OnBuildingAdd(const std::shared_ptr<BuildingData>& data);
    /// A removed building leaves the map; walkers serving it are released.
    void OnBuildingDelete(const std::shared_ptr<BuildingData>& data);
    /// A new unit of the player: its copy joins the player copy (once).
    virtual void OnUnitAdd(const std::shared_ptr<UnitData>& data);
    /// A changed unit: the map's unit and the player copy take a copy of the new record.
    virtual void OnUnitChange(const std::shared_ptr<UnitData>& data);
    /// A removed unit leaves the map and the player copy.
    void OnUnitDelete(const std::shared_ptr<UnitData>& data);
    /// Sends the waiting unit positions now and restarts the periodic count.
    void OnUnitSync();
    /// A changed hero: the map's hero and the player copy take a copy of its record; its walker
    /// and its building's widgets follow.
    void OnHeroChange(const std::shared_ptr<HeroData>& data);
    /// A removed hero leaves the player copy and the map.
    void OnHeroDelete(const std::shared_ptr<HeroData>& data);
    /// A new hero's copy joins the player copy (once).
    void OnHeroAdd(const std::shared_ptr<HeroData>& data);

    float unitsSyncInterval = 10.0f;    ///< seconds between unit position reports
    float curUnitsSyncInterval = 0.0f;  ///< time since the last report

protected:
    /// The start every variant's build shares: the map is built at `expandNum`, no longer disposed,
    /// of `type`, and sized for the expansion (without resetting the map).
    void BeginBuild(MapType type, int32_t expandNum);
    /// Makes `_player` a deep copy of `info`, trimmed by `filter`, and models it in a new entity
    /// world drawn by `viewFactory`: config, turrets, buildings, units, heroes. A null record is
    /// logged and loads nothing (false).
    bool LoadPlayerCopy(const std::shared_ptr<CJsonPlayer>& info, std::shared_ptr<BaseMapViewFactory> viewFactory,
                        const std::function<void(CJsonPlayer&)>& filter);
    /// Removes the buildings for which `drop` holds from the record's buildings.
    static void RemoveBuildingsWhere(CJsonPlayer& player, const std::function<bool(const CJsonBuilding&)>& drop);
    /// Switches the behaviour trees of every walker and hero; records without a tree are passed over.
    void EnableBehaviourTrees(bool active);
    /// Removes the units marked for destruction since the last frame.
    void RemoveDestroyedUnits();
    /// Steps every live hero and disposes of the heroes without a record or marked for deletion.
    void UpdateHeroes();

    /// Whether MapExpand may rebuild this map in place (the own base in its own mode).
    [[nodiscard]] virtual bool CanRebuildInPlace() const { return false; }
    /// Rebuilds the map from the current player's data at a new level (the own-base variant).
    virtual void RebuildInPlace(int32_t) {}

    uint16_t _xNumber = 44;
    uint16_t _yNumber = 54;
    eng::Vector2 _anchor{-4.4f, -5.4f};
    std::unique_ptr<MapGrid> _grid;
    std::unique_ptr<MapGrid> _pathGrid;
    eng::Vector2 _centerPosition{};
    std::vector<eng::Vector2Int> _mapBoundPoints;
    int32_t _expandNum = 0;
    MapBuildDictionary _mapBuildDic;
    MapUnitDictionary _mapUnitDic;
    MapHeroDictionary _mapHeroDic;
    MapDisplayDictionary _displayDic;
    std::shared_ptr<BaseMapWorld> _mapWorld;
    std::vector<eng::Vector3> _edgeLinePoint;
    std::vector<eng::Vector3> _battleEdgeLinePoint;
    std::shared_ptr<BaseMapHandler> _handler;
    Ellipse _retreatArea{};
    bool _disposed = false;
    MapType _selfMapType = MapType::HostMap;
    std::shared_ptr<CJsonPlayer> _player;
    std::shared_ptr<JCBuilding> _buildingCfg;
    std::shared_ptr<JCUnit> _unitConfig;
    std::shared_ptr<JCHero> _heroCfg;
    MapTurretDictionary _turretsDic;
    std::vector<int64_t> _heroDeleteCache;
    std::vector<int64_t> _mapUnitDelete;

private:
    // The row of a unit type in the map's unit table, as the turret and trap models hold it.
    [[nodiscard]] std::shared_ptr<JCUnitData> UnitRow(int32_t typeId);

    bool _mapActive = false;
};

}  // namespace wendle
