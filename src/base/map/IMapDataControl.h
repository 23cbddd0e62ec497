// The data face of a home-base map: its grid, its records and its entity world.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ecs/core/Ellipse.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace wendle {

class BaseMapBuildData;
class BaseMapHandler;
class BuildingData;
class IUnitViewEntity;
class SuperTrapData;
class TurretsData;
struct CJsonPlayer;
struct CJsonTurrets;
struct JCBuildingData;
struct JCHeroData;
class BaseMapDisplayData;
class BaseMapHeroData;
class BaseMapUnitData;
class BaseMapWorld;
class MapGrid;

/// The map's records by server id (walkers by their local id).
using MapBuildDictionary = std::map<int64_t, std::shared_ptr<BaseMapBuildData>>;
using MapUnitDictionary = std::map<int64_t, std::shared_ptr<BaseMapUnitData>>;
using MapHeroDictionary = std::map<int64_t, std::shared_ptr<BaseMapHeroData>>;
using MapDisplayDictionary = std::map<int64_t, std::shared_ptr<BaseMapDisplayData>>;
/// A footprint: cell -> the cell blocks movement, in listing order.
using PlaceList = std::vector<std::pair<eng::Vector2Int, bool>>;

/// A home-base map as the rest of the client reads it; the operations are in the interface's
/// slot order. Look-ups that find nothing answer null or 0.
class IMapDataControl {
public:
    virtual ~IMapDataControl() = default;

    [[nodiscard]] virtual uint16_t XNumber() const = 0;
    virtual void SetXNumber(uint16_t value) = 0;
    [[nodiscard]] virtual uint16_t YNumber() const = 0;
    virtual void SetYNumber(uint16_t value) = 0;
    /// Side of one cell in iso units.
    [[nodiscard]] virtual float gridSize() const { return 0.2f; }
    /// Side of one cell in hundredths of a world unit.
    [[nodiscard]] virtual int32_t GridPixelSize() const { return 20; }
    /// Iso position of the corner of cell (0, 0).
    [[nodiscard]] virtual eng::Vector2 Anchor() const = 0;
    virtual void SetAnchor(eng::Vector2 value) = 0;
    [[nodiscard]] virtual eng::Vector2 CenterPosition() const { return {}; }
    /// The map's edge line and the battle edge line, in world points.
    [[nodiscard]] virtual std::vector<eng::Vector3>& EdgeLinePoint() = 0;
    [[nodiscard]] virtual std::vector<eng::Vector3>& BattleEdgeLinePoint() = 0;
    /// The placement grid's corners in iso hundredths (item 0 the minimum, item 2 the maximum).
    [[nodiscard]] virtual const std::vector<eng::Vector2Int>& MapBoundPoints() const = 0;
    virtual void SetMapBoundPoints(std::vector<eng::Vector2Int> value) = 0;
    /// The retreat area of a battle map.
    [[nodiscard]] virtual Ellipse RetreatArea() const = 0;
    virtual void SetRetreatArea(Ellipse value) = 0;
    /// The path grid (one cell larger on every side) and the placement grid; null before sizing.
    [[nodiscard]] virtual MapGrid* PathGrid() = 0;
    [[nodiscard]] virtual MapGrid* Grid() = 0;
    /// The placement grid's iso rectangle; the zero rectangle without a grid.
    [[nodiscard]] virtual eng::Rect GridRect() = 0;
    [[nodiscard]] virtual bool HasMapGrid() { return Grid() != nullptr; }
    [[nodiscard]] virtual int32_t ExpandNumber() const = 0;
    /// The map's entity world; null for a map without one (the boss map).
    [[nodiscard]] virtual BaseMapWorld* MapWorld() = 0;
    /// The map's input handler; null without one.
    [[nodiscard]] virtual BaseMapHandler* Handler() = 0;
    /// The map's own copy of the shown player's record.
    [[nodiscard]] virtual std::shared_ptr<CJsonPlayer> player() = 0;
    virtual void SetPlayer(std::shared_ptr<CJsonPlayer> value) = 0;
    [[nodiscard]] virtual MapBuildDictionary& MapBuildDic() = 0;
    [[nodiscard]] virtual MapUnitDictionary& MapUnitDic() = 0;
    [[nodiscard]] virtual MapHeroDictionary& MapHeroDic() = 0;
    [[nodiscard]] virtual MapDisplayDictionary& DisplayDic() = 0;
    /// Obstacle tag of a placement-grid node; 0 when free or outside.
    [[nodiscard]] virtual int64_t GetGridObstacleId(int32_t index) = 0;
    /// The building and hero rows; null when the table is not loaded or the row is missing.
    [[nodiscard]] virtual std::shared_ptr<JCBuildingData> GetBuildingConfig(int32_t typeId) = 0;
    [[nodiscard]] virtual std::shared_ptr<JCHeroData> GetHeroConfig(int32_t typeId) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t id) = 0;
    /// Every building of a kind, in dictionary order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<BaseMapBuildData>> GetMapBuildListByModelID(int32_t modelID) = 0;
    /// The first building of a kind in dictionary order.
    [[nodiscard]] virtual std::shared_ptr<BaseMapBuildData> GetMapBuildDataByModelID(int32_t modelId) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseMapUnitData> GetMapUnitData(int64_t id) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseMapHeroData> GetMapHeroData(int64_t id) = 0;
    [[nodiscard]] virtual std::shared_ptr<TurretsData> GetTurretsByBuildingId(int64_t buildingId) = 0;
    [[nodiscard]] virtual std::shared_ptr<SuperTrapData> GetTrapDataByBuildingId(int64_t bid) = 0;
    /// (type, level) of the turret on a platform; (350, 1) when the player record has none.
    [[nodiscard]] virtual std::pair<int32_t, int32_t> GetTurretUnitIdByBuildingId(int64_t bid) = 0;
    /// Keeps a tutorial turret in the player copy; nothing without a player copy.
    virtual void AddTurretUnitByGuide(const std::shared_ptr<CJsonTurrets>& turret) = 0;
    /// The placement grid's cell under a world point; true when inside the grid.
    virtual bool WorldPositionToGridIndex(eng::Vector2 worldPosition, int32_t& x, int32_t& y, int32_t& index) = 0;
    virtual bool AddBuilding(const std::shared_ptr<BaseMapBuildData>& data,
                             const std::shared_ptr<IUnitViewEntity>& view) = 0;
    /// Tests a building at its packed position and, unless `testOnly`, tags its cells there.
    virtual bool TryPlaceBuilding(const std::shared_ptr<BaseMapBuildData>& data, bool testOnly, bool crossTest) = 0;
    /// Tests every building and marks the failing ones overlapping.
    virtual void PlaceBuildingCheck() = 0;
    virtual void RemoveBuilding(int64_t id, bool destroyView) = 0;
    /// Frees the cells of a footprint that still carry `selfId`.
    virtual void RemoveObstacleTag(const PlaceList& list, int64_t selfId) = 0;
    /// Moves a confirmed pre-built building to its server id and gives it its model.
    virtual void UpdatePreAddBuilding(const std::shared_ptr<BaseMapBuildData>& mapBuildData,
                                      const std::shared_ptr<BuildingData>& buildingData) = 0;
    /// Sizes the map for an expansion level (clamped to 0 … 5); `resetMap` rebuilds the own base.
    virtual void MapExpand(int32_t expandNumber, bool resetMap) = 0;
    virtual bool AddUnit(const std::shared_ptr<BaseMapUnitData>& data,
                         const std::shared_ptr<IUnitViewEntity>& view) = 0;
    virtual void AddHero(const std::shared_ptr<BaseMapHeroData>& hero,
                         const std::shared_ptr<IUnitViewEntity>& view) = 0;
    /// The per-frame data update.
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

}  // namespace wendle
