// The second grid search and the shared-list front over it.
#include "ecs/pathfind/AStarPath2D.h"

#include <cmath>
#include <cstdlib>

#include "ecs/pathfind/AStartPathProxy.h"
#include "ecs/pathfind/GridCut.h"
#include "engine/core/GlobalState.h"

namespace wendle {

// Searches a weighted grid for a path and hands it out through a list shared by all callers. The
// grid front clears that list and gives the search to `detail::CutAndFind` as a callback. A search
// between two different cells resets the grid's nodes, then pops nodes from the open list and
// pushes their unused neighbours until one of them is the end, and follows the parent links back.
// Its working state lives in the searcher and in the grid's own nodes, so two searches must not
// overlap on either.
AStarPath2D::AStarPath2D()
    : mNeighbour4Sides{eng::Vector2Int(-1, 0), eng::Vector2Int(1, 0), eng::Vector2Int(0, 1), eng::Vector2Int(0, -1)},
      mNeighbour8Sides{eng::Vector2Int(-1, -1), eng::Vector2Int(-1, 1), eng::Vector2Int(1, -1), eng::Vector2Int(1, 1)},
      mOpenList(5120),
      manhattanCache(5120) {}

// Returns the member cache, which the next call overwrites. Its entries are copies of the grid's
// nodes: the step length is set on the copy alone, while changes to a node must go through
// `grid.Item`.
const std::vector<Node>& AStarPath2D::GetNeighbors(IGrid& grid, const Node& node) {
    mNeighborCache.clear();
    const eng::Vector2Int size = grid.MapSize();
    const auto visit = [&](eng::Vector2Int d, float step) {
        const int32_t x = int32_t{node.x} + d.x;
        const int32_t y = int32_t{node.y} + d.y;
        if (x < 0 || y < 0 || x >= size.x || y >= size.y) {
            return;
        }
        Node m = grid.GetNode(x, y);
        // Nodes already waiting or used are left out, so each node is pushed at most once per
        // search and keeps the parent and `g` of the first node to reach it.
        if (m.state != PathfindingNodeState::Unused) {
            return;
        }
        m.distanceNeighbor = step;
        mNeighborCache.push_back(m);
    };
    for (const eng::Vector2Int d : mNeighbour4Sides) {
        visit(d, 1.0f);
    }
    // 1.44, not the square root of 2: the game's own diagonal step. Paths, and with them the
    // battles and their replays, turn on it.
    for (const eng::Vector2Int d : mNeighbour8Sides) {
        visit(d, 1.44f);
    }
    return mNeighborCache;
}

// The distance is cached per pair of node indices. From (2, 3) to (5, 1) it is 3 + 2 = 5.
int32_t AStarPath2D::GetManhattan(const Node& start, const Node& end) {
    const NodeIndexKey key{start.index, end.index};
    const auto it = manhattanCache.find(key);
    if (it != manhattanCache.end()) {
        return it->second;
    }
    const int32_t d = std::abs(int32_t{start.x} - int32_t{end.x}) + std::abs(int32_t{start.y} - int32_t{end.y});
    manhattanCache.emplace(key, d);
    return d;
}

void AStarPath2D::Dispose() {
    cacheResults.clear();
    mNeighborCache.clear();
    mOpenList.Clear();
}

PathFindOut AStarPath2D::FindPath(IGrid& grid, eng::Vector2 starPos, eng::Vector2 endPos,
                                  std::vector<eng::Vector2>& results, bool fillPointIsStartIsEnd) {
    mOpenList.Clear();
    const eng::Vector2Int size = grid.MapSize();
    // The cache is keyed by index alone, and an index can name another cell once the grid has a
    // different size.
    if (!(size == lastGridSize)) {
        manhattanCache.clear();
        lastGridSize = size;
    }
    int32_t sx = 0, sy = 0, s = 0, ex = 0, ey = 0, e = 0;
    grid.IsoToIndex(starPos, sx, sy, s);
    grid.IsoToIndex(endPos, ex, ey, e);
    if (s == e) {
        if (fillPointIsStartIsEnd) {
            results.push_back(starPos);
        }
        return {FindResult::StartIsEnd, 0};
    }
    const auto valid = [&](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < size.x && y < size.y; };
    // Both ends must lie on the grid before their nodes are fetched by index below.
    if (!valid(sx, sy) || !valid(ex, ey)) {
        eng::Logger::Write(eng::LogType::Warning, "AStarPath2D.FindPath: start or end off the grid; no path");
        return {FindResult::NoPath, 0};
    }
    // Marks from an earlier search would hide nodes from `GetNeighbors`, and an old parent link on
    // the start would lead the walk back past it.
    for (int32_t i = 0; i < grid.Total(); ++i) {
        Node& n = grid.Item(i);
        n.previousIndex = -1;
        n.state = PathfindingNodeState::Unused;
        n.g = 0;
    }
    const Node endNode = grid.Item(e);
    Node& start = grid.Item(s);
    start.g = static_cast<float>(start.cost);
    mOpenList.PushObj(s, static_cast<float>(start.cost + GetManhattan(start, endNode)));
    while (mOpenList.Count() > 0) {
        Node& n = grid.Item(mOpenList.PopObj());
        n.state = PathfindingNodeState::Used;
        const std::vector<Node>& neighbors = GetNeighbors(grid, n);
        for (const Node& copy : neighbors) {
            Node& m = grid.Item(copy.index);
            m.previousIndex = n.index;
            // The search ends as soon as the end is reached as a neighbour, without waiting for it
            // to be popped. Its parent link has to be set first, as the walk back begins there.
            if (copy.index == e) {
                // Walk back from the end; the wall kept is the first met, the one nearest the end.
                cacheResults.clear();
                int64_t wall = 0;
                int32_t at = e;
                for (;;) {
                    const Node& p = grid.Item(at);
                    cacheResults.push_back(grid.IndexToIso(at, true));
                    // Only the start has no parent, so this is where the walk back stops.
                    if (p.previousIndex == -1) {
                        break;
                    }
                    at = p.previousIndex;
                    const Node& q = grid.Item(at);
                    // Neither the end nor the start can be the wall: the end is never `q`, and the
                    // start has no parent. For a path start, A, B, end with walls at A and B, the
                    // one reported is B.
                    if (wall == 0 && q.previousIndex != -1 && q.isWall) {
                        wall = q.obstacle;
                    }
                }
                // The points are appended from the end to the start, after whatever the list
                // already holds.
                results.insert(results.end(), cacheResults.begin(), cacheResults.end());
                return {FindResult::Find, wall};
            }
            m.state = PathfindingNodeState::WaitingUse;
            // A diagonal step from a node with `g` 2 into a cell of cost 3 gives 1.44 + 2 + 3 =
            // 6.44; a distance of 5 still to go makes the priority 11.44.
            m.g = (copy.distanceNeighbor + n.g) + static_cast<float>(copy.cost);
            mOpenList.PushObj(copy.index, m.g + static_cast<float>(GetManhattan(copy, endNode)));
        }
    }
    return {FindResult::NoPath, 0};
}

namespace {

// Held through `eng::Global`, so the search buffers, the distance cache and the returned list
// outlive a single call.
struct PathUtilState {
    AStarPath2D aStarPath2D;
    std::vector<eng::Vector2> pathFindResults;
};

}  // namespace

// The returned reference is to the shared list, which the next call clears; points needed longer
// must be copied.
const std::vector<eng::Vector2>& AStarPathUtil::FindPath2D(IGrid& grid, eng::Vector2 isoStart, eng::Vector2 isoEnd,
                                                           bool /*drawLine*/, PathFindOut& result) {
    PathUtilState& st = eng::Global<PathUtilState>();
    st.pathFindResults.clear();
    result = detail::CutAndFind(
        grid.GridRect(), isoStart, isoEnd, st.pathFindResults,
        [&](eng::Vector2 a, eng::Vector2 b, std::vector<eng::Vector2>& list, bool fill) {
            return st.aStarPath2D.FindPath(grid, a, b, list, fill);
        },
        &AStarPathUtil::OffsetLittle);
    return st.pathFindResults;
}

// Uses the same shared list as the grid version, so a call to either one affects a result still
// held from the other.
const std::vector<eng::Vector2>& AStarPathUtil::FindPath2D(eng::Vector2 isoStart, eng::Vector2 isoEnd,
                                                           PathFindOut& result) {
    PathUtilState& st = eng::Global<PathUtilState>();
    result = AStartPathProxy::FindPathWithNoGrid(isoStart, isoEnd, st.pathFindResults);
    return st.pathFindResults;
}

// Moves the point 0.1 toward the centre: from (0, 0) with the centre at (3, 4), the length is 5
// and the result (0.06, 0.08).
eng::Vector2 AStarPathUtil::OffsetLittle(eng::Vector2 point, eng::Vector2 center) {
    const eng::Vector2 d = center - point;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A point practically on the centre has no direction to move in, and dividing by its length
    // would not give a usable one.
    if (len <= 0.00001f) {
        return point;
    }
    return point + d / len * 0.1f;
}

}  // namespace wendle
