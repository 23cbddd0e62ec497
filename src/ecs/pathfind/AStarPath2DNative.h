// The game's grid A* search, on a grid snapshot's node memory with a fixed open list.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ecs/core/NativeMinHeap.h"
#include "ecs/pathfind/FindResult.h"
#include "ecs/pathfind/GridNative.h"
#include "ecs/pathfind/Node.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

/// A* over the eight neighbours of a cell where obstacles only add their cost. A node's cost and
/// predecessor are those of its first discovery, and the search stops as soon as the end cell is
/// discovered. The search writes its scratch into the grid's own nodes.
class AStarPath2DNative {
public:
    /// Room of the open list. A cell enters it once and a pop adds at most eight, so a grid of T
    /// cells never holds more than (7T + 1) / 8 entries: every path grid up to 5851 cells fits.
    static constexpr int kOpenListCapacity = 5120;

    void Initialize();
    void Dispose();
    [[nodiscard]] bool Initialized() const { return __minHeap.Capacity() > 0; }

    /// Appends the path from the end cell back to the start cell (cell centres) to `results`.
    /// In one cell: `StartIsEnd`, with `fillPointIsStartIsEnd` appending `starPos` itself.
    PathFindOut FindPath(const GridNative& grid, eng::Vector2 starPos, eng::Vector2 endPos,
                         std::vector<eng::Vector2>& results, bool fillPointIsStartIsEnd);
    /// The untouched (`Unused`) neighbours of `node`, straight ones first, as copies with their step length.
    void FillNeighbors(const GridNative& grid, const Node& node, std::vector<Node>& neighbors) const;

private:
    // Fills the fixed neighbour slots; returns how many.
    int Neighbors(const GridNative& grid, const Node& node, std::array<Node, 8>& out) const;

    std::array<eng::Vector2Int, 4> __neighbour4Sides{};
    std::array<eng::Vector2Int, 4> __neighbour8Sides{};
    NativeMinHeap<int32_t> __minHeap;
};

}  // namespace wendle
