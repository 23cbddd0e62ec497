// GridPathFinder: A* over the eight neighbours of a cell on a grid of passable and blocked
// cells, with an iteration budget, giving the route as a list of waypoints.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/datatype/PackedVec2.h"
#include "physics/path/GridPath.h"

namespace wendle {

/// Finds routes on one grid size. A straight step and a diagonal step both cost 10, while the
/// estimate counts 14 per diagonal, so the route is not always the cheapest; when the goal is
/// not reached (blocked, outside the grid, or beyond the budget) the route leads to the visited
/// cell of smallest estimate. Straight neighbours are offered first (left, down, right, up),
/// then the diagonals; among equal totals the most recently offered node is expanded first. The
/// finder keeps its nodes between searches, so a search allocates nothing once warm. One thread.
class GridPathFinder {
public:
    /// Whether the cell (x, y) can be entered.
    using NodeChecker = std::function<bool(int32_t, int32_t)>;
    static constexpr int32_t StraightCost = 10;  ///< cost of a step along an axis
    static constexpr int32_t DiagonalCost = 10;  ///< cost of a diagonal step

    /// A cell reached in the current search.
    class SearchNode {
    public:
        int32_t X = 0;                   ///< cell column
        int32_t Y = 0;                   ///< cell row
        int64_t AlreadyCost = 0;         ///< cost from the start
        int64_t EstimiateTotalCost = 0;  ///< (sic) AlreadyCost plus the estimate to the goal
        SearchNode* LastNode = nullptr;  ///< predecessor
        bool Closed = false;             ///< taken from the open list
    };

    GridPathFinder() = default;
    virtual ~GridPathFinder() = default;
    GridPathFinder(const GridPathFinder&) = delete;
    GridPathFinder& operator=(const GridPathFinder&) = delete;

    /// Sizes the finder for a grid of countX x countY cells; run it before the first search and
    /// whenever the size changes. A size below one cell is refused with a log line and leaves an
    /// empty grid, on which every search gives no route.
    virtual void Initialize(int32_t countX, int32_t countY);

    /// The route from startPos to endPos with passability from `nodeChecker`: the first waypoint
    /// after the start, or null when the route has none (start = end, nothing reachable, or a
    /// start outside the grid). With mergePath only the cells where the direction changes and
    /// the last cell are kept. At most maxIter - 1 cells are expanded.
    [[nodiscard]] GridPath* FindPath(const NodeChecker& nodeChecker, ShortVec2 startPos, ShortVec2 endPos,
                                     bool mergePath, int32_t maxIter);
    /// The same with passability pathTable[x][y]; a table smaller than the grid is refused with a
    /// log line (no route).
    [[nodiscard]] GridPath* FindPath(const std::vector<std::vector<bool>>& pathTable, ShortVec2 startPos,
                                     ShortVec2 endPos, bool mergePath, int32_t maxIter);

    /// The estimate between two cells: 10 x max(dx, dy) + 4 x min(dx, dy), taken in 64 bits and
    /// capped at 2,147,483,647.
    [[nodiscard]] static int32_t GetDistance(int32_t sx, int32_t sy, int32_t ex, int32_t ey);

    [[nodiscard]] int32_t CountX() const { return _countX; }
    [[nodiscard]] int32_t CountY() const { return _countY; }

private:
    template <class Passable>
    GridPath* Search(const Passable& passable, ShortVec2 startPos, ShortVec2 endPos, bool mergePath, int32_t maxIter);
    void ProcessNode(SearchNode* node, int32_t nextX, int32_t nextY, int32_t cost, int32_t estDist);
    [[nodiscard]] int32_t GetOpenTableInsertIndex(int64_t cost, int32_t start, int32_t end) const;
    void PushToOpenTable(SearchNode* node);
    void UpdateOpenTable(SearchNode* node, int64_t cost, int64_t total);
    [[nodiscard]] SearchNode*& NodeAt(int32_t x, int32_t y) {
        return _nodeTable[static_cast<size_t>(x) * static_cast<size_t>(_countY) + static_cast<size_t>(y)];
    }
    [[nodiscard]] GridPath* BuildPath(const SearchNode* result, bool mergePath) const;
    // Empties the node table and the open list.
    void EndSearch();

    int32_t _countX = 0;                                     // grid width in cells
    int32_t _countY = 0;                                     // grid height in cells
    std::vector<SearchNode*> _openList;                      // open nodes, total from highest to lowest
    int32_t _openNodeCnt = 0;                                // entries of _openList in use
    std::vector<SearchNode*> _nodeTable;                     // [x, y] -> the cell's node, x-major
    std::vector<std::unique_ptr<SearchNode>> _allocedNodes;  // nodes reused by every search; [0] is the start
    int32_t _allocNodeIdx = 0;                               // next free entry of _allocedNodes
};

}  // namespace wendle
