// The path grid's conversions, obstacle marks, costs and diagnostic lines.
#include "ecs/pathfind/MapGrid.h"

#include <cmath>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/pathfind/IsoWorld.h"
#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Keeps the nodes of a path grid, converts between iso points, world points, cells and indices,
// and turns obstacle tags into the costs that searches add up. A mark goes from a point to an
// index, then into the node, where SetNodeCost asks the installed IMapObstacleCost for the kind of
// obstacle. That provider sits in one global slot, which is null until Install is called and does
// not own it.
struct ObstacleCostSlot {
    IMapObstacleCost* cost = nullptr;
};

}  // namespace

IMapObstacleCost* IMapObstacleCost::Current() { return eng::Global<ObstacleCostSlot>().cost; }
void IMapObstacleCost::Install(IMapObstacleCost* cost) { eng::Global<ObstacleCostSlot>().cost = cost; }

MapGrid::MapGrid(uint16_t width, uint16_t height, float gridSize, eng::Vector2 anchor)
    : _rect(anchor.x, anchor.y, static_cast<float>(width) * gridSize, static_cast<float>(height) * gridSize),
      _total(int32_t{width} * int32_t{height}),
      _gridSize(gridSize),
      _mapSize(width, height),
      _anchor(anchor) {
    _nodes.resize(static_cast<size_t>(_total));
    int32_t i = 0;
    for (uint16_t y = 0; y < height; ++y) {
        for (uint16_t x = 0; x < width; ++x) {
            // Rows are filled one after another, so a node's place equals x + y * width, the
            // formula used by the conversions: with 10 columns, cell (3, 2) is node 23.
            Node& n = _nodes[static_cast<size_t>(i)];
            n.x = x;
            n.y = y;
            n.index = i;
            ++i;
        }
    }
}

Node MapGrid::GetNode(int32_t x, int32_t y) const { return _nodes[static_cast<size_t>(x + y * _mapSize.x)]; }

void MapGrid::IsoToIndex(eng::Vector2 p, int32_t& x, int32_t& y, int32_t& index) const {
    // Floor, not a plain cast: with anchor 10 and cell size 1, 9.5 gives -1 and fails the range
    // check, where truncation would put it in cell 0.
    x = static_cast<int32_t>(std::floor((p.x - _anchor.x) / _gridSize));
    y = static_cast<int32_t>(std::floor((p.y - _anchor.y) / _gridSize));
    index = x + y * _mapSize.x;
}

eng::Vector2 MapGrid::IndexToIso(int32_t index, bool center) const {
    const float c = center ? 0.5f : 0.0f;
    const Node& n = _nodes[static_cast<size_t>(index)];
    return {(static_cast<float>(n.x) + c) * _gridSize + _anchor.x,
            (static_cast<float>(n.y) + c) * _gridSize + _anchor.y};
}

bool MapGrid::IsXYValid(int32_t x, int32_t y) const { return x >= 0 && x < _mapSize.x && y >= 0 && y < _mapSize.y; }

int32_t MapGrid::XYToIndex(int32_t x, int32_t y) const {
    const int32_t i = x + y * _mapSize.x;
    return IsIndexValid(i) ? i : -1;
}

eng::Vector2Int MapGrid::IndexToXY(int32_t index) const { return {index % _mapSize.x, index / _mapSize.x}; }

eng::Vector2 MapGrid::XYToWorldPos(int32_t x, int32_t y) const { return IndexToWorldPos(x + y * _mapSize.x); }

eng::Vector2 MapGrid::IndexToWorldPos(int32_t index) const { return IsoWorld::IsoToScreen(IndexToIso(index, false)); }

bool MapGrid::WorldPosToIndex(eng::Vector2 world, int32_t& x, int32_t& y, int32_t& index) const {
    // The inverse of IsoToScreen: world (2, 3) becomes iso (4, 2), and back (4 - 2, (4 + 2) / 2).
    // The outputs are written even when the result is false.
    IsoToIndex({world.y + world.x * 0.5f, world.y - world.x * 0.5f}, x, y, index);
    return IsXYValid(x, y) && IsIndexValid(index);
}

bool MapGrid::ObstacleWithIso(eng::Vector2 iso, int32_t tag) {
    int32_t x = 0;
    int32_t y = 0;
    int32_t index = 0;
    IsoToIndex(iso, x, y, index);
    if (!IsXYValid(x, y) || !IsIndexValid(index)) {
        return false;
    }
    return ObstacleWithIndex(index, true, tag);
}

bool MapGrid::ObstacleWithIndex(int32_t index, bool isObstacle, int64_t tag) {
    Node& n = _nodes[static_cast<size_t>(index)];
    n.obstacle = tag;
    // Must be set before SetNodeCost, which reads the flag. The index is not checked here, so
    // callers have to pass a valid one.
    n.isObstacle = isObstacle;
    SetNodeCost(n, tag);
    return true;
}

void MapGrid::SetNodeCost(Node& node, int64_t tag) const {
    // Cleared first so that a cell which held a wall does not stay one under its new tag.
    node.isWall = false;
    if (tag <= 0 || !node.isObstacle) {
        node.cost = 0;
        return;
    }
    const IMapObstacleCost* map = IMapObstacleCost::Current();
    // The cost is fixed when the cell is marked; a later change of provider or fight state does
    // not touch it. Outside a fight, or with no provider, walls and mines cost the same as other
    // obstacles and isWall stays false.
    if (map && map->IsFight()) {
        const int32_t model = map->ObstacleModel(tag);
        if (model == static_cast<int32_t>(BUILDING_TYPE::BUILDING_MINE)) {
            node.cost = 0;  // units walk over mines
        } else if (model == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL)) {
            // The native search reads this flag on its walk back and returns the tag of such a
            // cell as the first wall.
            node.isWall = true;
            node.cost = GlobalSetting::WallCost;
        } else {
            node.cost = GlobalSetting::ObstacleCost;
        }
        return;
    }
    node.cost = GlobalSetting::ObstacleCost;
}

bool MapGrid::IsObstacle(eng::Vector2 iso) const {
    // Written as a negated test so that a NaN coordinate is also turned away before it is cast to
    // an integer.
    if (!(iso.x >= _rect.xMin() && iso.x < _rect.xMax() && iso.y >= _rect.yMin() && iso.y < _rect.yMax())) {
        return false;
    }
    int32_t x = 0;
    int32_t y = 0;
    int32_t index = 0;
    IsoToIndex(iso, x, y, index);
    // Goes by the tag, not by cost or isObstacle, so a mine that costs nothing in a fight still
    // counts.
    return IsXYValid(x, y) && IsIndexValid(index) && _nodes[static_cast<size_t>(index)].obstacle != 0;
}

void MapGrid::ClearObstacles() {
    for (Node& n : _nodes) {
        n.obstacle = 0;
    }
}

std::vector<GridGizmoLine> MapGrid::DrawGizmos() const {
    std::vector<GridGizmoLine> lines;
    if (_total <= 0 || !DrawLine) {
        return lines;
    }
    const eng::Color green{0, 1, 0, 0.5f};
    const float w = static_cast<float>(_mapSize.x) * _gridSize;
    const float h = static_cast<float>(_mapSize.y) * _gridSize;
    // Runs to the column count inclusive to draw the closing border: a 10 by 8 grid gives 11 + 9 =
    // 20 lines.
    for (int32_t i = 0; i <= _mapSize.x; ++i) {
        const float ix = _anchor.x + static_cast<float>(i) * _gridSize;
        lines.push_back({IsoWorld::IsoToScreen(eng::Vector2{ix, _anchor.y}),
                         IsoWorld::IsoToScreen(eng::Vector2{ix, _anchor.y + h}), green});
    }
    for (int32_t j = 0; j <= _mapSize.y; ++j) {
        const float iy = _anchor.y + static_cast<float>(j) * _gridSize;
        lines.push_back({IsoWorld::IsoToScreen(eng::Vector2{_anchor.x, iy}),
                         IsoWorld::IsoToScreen(eng::Vector2{_anchor.x + w, iy}), green});
    }
    return lines;
}

void MapGrid::Dispose() {
    _nodes = {};
    // With a total of 0, DrawGizmos returns no lines even when DrawLine is set; the map size and
    // rectangle keep their values.
    _total = 0;
}

}  // namespace wendle
