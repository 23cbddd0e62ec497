// The data face of a home-base map: its grid, its records and its entity world.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

class BaseMapBuildData;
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
    /// The placement grid's corners in iso hundredths (item 0 the minimum, item 2 the maximum).
    [[nodiscard]] virtual const std::vector<eng::Vector2Int>& MapBoundPoints() const = 0;
    /// The path grid (one cell larger on every side) and the placement grid; null before sizing.
    [[nodiscard]] virtual MapGrid* PathGrid() = 0;
    [[nodiscard]] virtual MapGrid* Grid() = 0;
    [[nodiscard]] virtual bool HasMapGrid() { return Grid() != nullptr; }
    [[nodiscard]] virtual int32_t ExpandNumber() const = 0;
    /// The map's entity world; null for a map without one (the boss map).
    [[nodiscard]] virtual BaseMapWorld* MapWorld() = 0;
    [[nodiscard]] virtual MapBuildDictionary& MapBuildDic() = 0;
    [[nodiscard]] virtual MapUnitDictionary& MapUnitDic() = 0;
    [[nodiscard]] virtual MapHeroDictionary& MapHeroDic() = 0;
    [[nodiscard]] virtual MapDisplayDictionary& DisplayDic() = 0;
    /// Obstacle tag of a placement-grid node; 0 when free or outside.
    [[nodiscard]] virtual int64_t GetGridObstacleId(int32_t index) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t id) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseMapUnitData> GetMapUnitData(int64_t id) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseMapHeroData> GetMapHeroData(int64_t id) = 0;
    /// The per-frame data update.
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

}  // namespace wendle
