// The game's grid A* search.
#include "ecs/pathfind/AStarPath2DNative.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace wendle {

// Runs an A* search on the nodes of a grid snapshot and lists the path from the end cell back to
// the start. Initialize sets the neighbour offsets and the open list; FindPath calls it when that
// list has no capacity. A search resets the scratch fields of the nodes, then pops cells and links
// each untouched neighbour to the cell that discovered it. As that scratch lives in the grid, two
// searches must not run on the same nodes at once.
void AStarPath2DNative::Initialize() {
    __neighbour4Sides = {eng::Vector2Int(-1, 0), eng::Vector2Int(1, 0), eng::Vector2Int(0, 1), eng::Vector2Int(0, -1)};
    __neighbour8Sides = {eng::Vector2Int(-1, -1), eng::Vector2Int(-1, 1), eng::Vector2Int(1, -1),
                         eng::Vector2Int(1, 1)};
    __minHeap = NativeMinHeap<int32_t>(kOpenListCapacity);
}

void AStarPath2DNative::Dispose() { __minHeap.Dispose(); }

int AStarPath2DNative::Neighbors(const GridNative& grid, const Node& node, std::array<Node, 8>& out) const {
    int n = 0;
    const auto visit = [&](eng::Vector2Int d, float step) {
        const int32_t x = int32_t{node.x} + d.x;
        const int32_t y = int32_t{node.y} + d.y;
        // The index alone would not catch a step over a side edge: with 10 columns, cell (-1, 2)
        // gives 19, which is cell (9, 1).
        if (x < 0 || y < 0 || x >= grid.mapSize.x || y >= grid.mapSize.y) {
            return;
        }
        const Node& m = grid.nodes[x + y * grid.mapSize.x];
        if (m.state != PathfindingNodeState::Unused) {
            return;
        }
        out[static_cast<size_t>(n)] = m;
        // The step length goes into the copy only; the node in the grid keeps its value.
        out[static_cast<size_t>(n)].distanceNeighbor = step;
        ++n;
    };
    for (const eng::Vector2Int d : __neighbour4Sides) {
        visit(d, 1.0f);
    }
    // 1.44, not the square root of 2: the game's own diagonal step. Paths, and with them the
    // battles and their replays, turn on it.
    for (const eng::Vector2Int d : __neighbour8Sides) {
        visit(d, 1.44f);
    }
    return n;
}

void AStarPath2DNative::FillNeighbors(const GridNative& grid, const Node& node, std::vector<Node>& neighbors) const {
    neighbors.clear();
    std::array<Node, 8> slots;
    const int n = Neighbors(grid, node, slots);
    neighbors.assign(slots.begin(), slots.begin() + n);
}

PathFindOut AStarPath2DNative::FindPath(const GridNative& grid, eng::Vector2 starPos, eng::Vector2 endPos,
                                        std::vector<eng::Vector2>& results, bool fillPointIsStartIsEnd) {
    if (!Initialized()) {
        Initialize();
    }
    // A search that finds its end returns with cells still queued, so the list has to be emptied
    // here.
    __minHeap.Clear();
    int32_t sx = 0, sy = 0, s = 0, ex = 0, ey = 0, e = 0;
    grid.IsoToIndex(starPos, sx, sy, s);
    grid.IsoToIndex(endPos, ex, ey, e);
    if (s == e) {
        if (fillPointIsStartIsEnd) {
            results.push_back(starPos);
        }
        return {FindResult::StartIsEnd, 0};
    }
    const auto valid = [&](int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < grid.mapSize.x && y < grid.mapSize.y;
    };
    if (grid.nodes == nullptr || !valid(sx, sy) || !valid(ex, ey)) {
        // A point off the grid has no cell to search from; reading past the nodes would be worse.
        eng::Logger::Write(eng::LogType::Warning, "AStarPath2DNative.FindPath: start or end off the grid; no path");
        return {FindResult::NoPath, 0};
    }
    Node* nodes = grid.nodes;
    // Only the scratch of the last search is reset; cost, wall flag and obstacle tag are inputs
    // and stay.
    for (int32_t i = 0; i < grid.total; ++i) {
        nodes[i].previousIndex = -1;
        nodes[i].state = PathfindingNodeState::Unused;
        nodes[i].g = 0;
    }
    Node& start = nodes[s];
    start.g = static_cast<float>(start.cost);
    __minHeap.Push(s, static_cast<float>(start.cost + std::abs(sx - ex) + std::abs(sy - ey)));
    std::array<Node, 8> neighbors;
    while (!__minHeap.IsEmpty()) {
        Node& n = nodes[__minHeap.Pop()];
        // Marked before its neighbours are taken, so the start is never rediscovered and keeps the
        // previousIndex of -1 that ends the walk back.
        n.state = PathfindingNodeState::Used;
        const int count = Neighbors(grid, n, neighbors);
        for (int k = 0; k < count; ++k) {
            const Node& copy = neighbors[static_cast<size_t>(k)];
            Node& m = nodes[copy.index];
            m.previousIndex = n.index;
            if (copy.index == e) {
                // Walk back from the end; the wall kept is the last met, the one nearest the start.
                int64_t wall = 0;
                int32_t at = e;
                for (;;) {
                    const Node& p = nodes[at];
                    results.push_back({(static_cast<float>(p.x) + 0.5f) * grid.gridSize + grid.anchor.x,
                                       (static_cast<float>(p.y) + 0.5f) * grid.gridSize + grid.anchor.y});
                    if (p.previousIndex == -1) {
                        break;
                    }
                    at = p.previousIndex;
                    const Node& q = nodes[at];
                    // The start cell is left out by its previousIndex of -1, and the end cell
                    // because the test comes after the first step back.
                    if (q.previousIndex != -1 && q.isWall) {
                        wall = q.obstacle;
                    }
                }
                return {FindResult::Find, wall};
            }
            m.state = PathfindingNodeState::WaitingUse;
            // With no costs, start (0, 0) and end (3, 2), cell (1, 1) gets g 1.44 and priority
            // 1.44 + 3 = 4.44, while (1, 0) gets 1 + 4 = 5. Regrouping the float sum could change
            // its last bit, and with it the order of close cells.
            m.g = (copy.distanceNeighbor + n.g) + static_cast<float>(copy.cost);
            __minHeap.Push(copy.index,
                           m.g + static_cast<float>(std::abs(int32_t{copy.x} - ex) + std::abs(int32_t{copy.y} - ey)));
        }
    }
    return {FindResult::NoPath, 0};
}

}  // namespace wendle
