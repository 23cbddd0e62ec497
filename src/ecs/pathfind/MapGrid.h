// The path grid of a map: cells in iso space with one node each, their conversions, obstacles and costs.
#pragma once

#include <cstdint>
#include <vector>

#include "ecs/pathfind/IGrid.h"
#include "ecs/pathfind/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

/// What the grid asks of the current map to price an obstacle cell: the map root, above this
/// library, installs it while a map is loaded. Without it every obstacle costs `ObstacleCost`.
class IMapObstacleCost {
public:
    virtual ~IMapObstacleCost() = default;
    /// The current map is in a fight.
    [[nodiscard]] virtual bool IsFight() const = 0;
    /// The building model (`BUILDING_TYPE`) of the building record `tag` on the current map; 0 when unknown.
    [[nodiscard]] virtual int32_t ObstacleModel(int64_t tag) const = 0;

    [[nodiscard]] static IMapObstacleCost* Current();
    /// Installs `cost` (null: none). The caller keeps it alive while installed.
    static void Install(IMapObstacleCost* cost);
};

/// One line of the grid's diagnostic drawing, in world coordinates.
struct GridGizmoLine {
    eng::Vector2 from;
    eng::Vector2 to;
    eng::Color color;
};

/// A width x height grid of cells from `anchor`, `gridSize` iso units each. Its nodes live in one
/// block owned by the grid; `GridNative` snapshots point into that block.
class MapGrid final : public IGrid {
public:
    MapGrid(uint16_t width, uint16_t height, float gridSize, eng::Vector2 anchor);
    MapGrid(const MapGrid&) = delete;
    MapGrid& operator=(const MapGrid&) = delete;

    [[nodiscard]] eng::Rect GridRect() const override { return _rect; }
    [[nodiscard]] eng::Vector2 Anchor() const override { return _anchor; }
    [[nodiscard]] eng::Vector2Int MapSize() const override { return _mapSize; }
    [[nodiscard]] int32_t Total() const override { return _total; }
    [[nodiscard]] float GridSize() const override { return _gridSize; }
    [[nodiscard]] Node* GetPtr() override { return _nodes.data(); }
    [[nodiscard]] Node& Item(int32_t index) override { return _nodes[static_cast<size_t>(index)]; }
    [[nodiscard]] Node GetNode(int32_t x, int32_t y) const override;
    void IsoToIndex(eng::Vector2 p, int32_t& x, int32_t& y, int32_t& index) const override;
    [[nodiscard]] eng::Vector2 IndexToIso(int32_t index, bool center) const override;

    [[nodiscard]] bool IsXYValid(int32_t x, int32_t y) const;
    [[nodiscard]] bool IsIndexValid(int32_t index) const { return index >= 0 && index < _total; }
    /// x + y * width when that is a valid index, else -1; x alone is not checked, so (width, 0)
    /// gives cell (0, 1).
    [[nodiscard]] int32_t XYToIndex(int32_t x, int32_t y) const;
    [[nodiscard]] eng::Vector2Int IndexToXY(int32_t index) const;
    /// World position of the corner of cell (x, y), which must be valid.
    [[nodiscard]] eng::Vector2 XYToWorldPos(int32_t x, int32_t y) const;
    [[nodiscard]] eng::Vector2 IndexToWorldPos(int32_t index) const;
    /// The cell under world point `world`; true when it is a valid cell.
    bool WorldPosToIndex(eng::Vector2 world, int32_t& x, int32_t& y, int32_t& index) const;
    /// Marks the cell under iso point `iso` with `tag`; false (nothing changed) outside the grid.
    bool ObstacleWithIso(eng::Vector2 iso, int32_t tag);
    /// Sets the node's obstacle tag and flag and prices it; `index` must be valid.
    bool ObstacleWithIndex(int32_t index, bool isObstacle, int64_t tag);
    /// Prices `node` for path searches by the obstacle `tag` on it.
    void SetNodeCost(Node& node, int64_t tag) const;
    /// The point is inside the grid rectangle (right and top edges outside) on a tagged cell.
    [[nodiscard]] bool IsObstacle(eng::Vector2 iso) const;
    /// Zeroes every obstacle tag; flags, costs and wall marks stay.
    void ClearObstacles();
    /// The grid lines in world coordinates, when the grid has cells and `DrawLine` is set.
    [[nodiscard]] std::vector<GridGizmoLine> DrawGizmos() const;
    /// Frees the node memory; snapshots taken from the grid must no longer be used.
    void Dispose();

    bool DrawLine = true;     ///< draw the grid lines in the diagnostic overlay
    bool DrawNumber = false;  ///< show cell numbers in the diagnostic overlay

private:
    eng::Rect _rect;
    std::vector<Node> _nodes;
    int32_t _total = 0;
    float _gridSize = 0;
    eng::Vector2Int _mapSize;
    eng::Vector2 _anchor;
};

}  // namespace wendle
