// The second grid search, on any IGrid with a growing open list and a cache of cell distances.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ecs/core/MinHeap.h"
#include "ecs/pathfind/FindResult.h"
#include "ecs/pathfind/IGrid.h"
#include "ecs/pathfind/Node.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

/// A path search on a grid.
class IFindPath {
public:
    virtual ~IFindPath() = default;
    virtual PathFindOut FindPath(IGrid& grid, eng::Vector2 starPos, eng::Vector2 endPos,
                                 std::vector<eng::Vector2>& results, bool fillPointIsStartIsEnd) = 0;
};

/// An unordered pair of cell indices.
struct NodeIndexKey {
    int32_t start = 0;
    int32_t end = 0;
};

/// Keys are equal in either order; the hash is min * 100000 + max.
struct NodeIndexCompare {
    [[nodiscard]] bool operator()(const NodeIndexKey& a, const NodeIndexKey& b) const {
        return (a.start == b.start && a.end == b.end) || (a.start == b.end && a.end == b.start);
    }
    [[nodiscard]] size_t operator()(const NodeIndexKey& k) const {
        const int64_t lo = k.start < k.end ? k.start : k.end;
        const int64_t hi = k.start < k.end ? k.end : k.start;
        return static_cast<size_t>(lo * 100000 + hi);
    }
};

/// The search of `AStarPath2DNative` through `IGrid`; it reports the wall nearest the end.
class AStarPath2D final : public IFindPath {
public:
    AStarPath2D();

    PathFindOut FindPath(IGrid& grid, eng::Vector2 starPos, eng::Vector2 endPos, std::vector<eng::Vector2>& results,
                         bool fillPointIsStartIsEnd) override;
    /// The untouched neighbours of `node`, straight ones first (a list kept by the search).
    const std::vector<Node>& GetNeighbors(IGrid& grid, const Node& node);
    /// Manhattan distance in cells, through the cache.
    int32_t GetManhattan(const Node& start, const Node& end);
    void Dispose();

private:
    std::array<eng::Vector2Int, 4> mNeighbour4Sides;
    std::array<eng::Vector2Int, 4> mNeighbour8Sides;
    MinHeap<int32_t> mOpenList;
    std::vector<eng::Vector2> cacheResults;
    std::vector<Node> mNeighborCache;
    NodeIndexCompare nodeIndexCompare;
    std::unordered_map<NodeIndexKey, int32_t, NodeIndexCompare, NodeIndexCompare> manhattanCache;
    eng::Vector2Int lastGridSize;
};

/// The shared-list path search of the diagnostic tools; one search and one result list per process.
struct AStarPathUtil {
    /// The shared list, from the end back to the start; `drawLine` has no effect.
    static const std::vector<eng::Vector2>& FindPath2D(IGrid& grid, eng::Vector2 isoStart, eng::Vector2 isoEnd,
                                                       bool drawLine, PathFindOut& result);
    /// The shared list filled as by the no-grid search.
    static const std::vector<eng::Vector2>& FindPath2D(eng::Vector2 isoStart, eng::Vector2 isoEnd, PathFindOut& result);
    /// `point` moved 0.1 towards `center`; unchanged when they are 0.00001 apart or less.
    [[nodiscard]] static eng::Vector2 OffsetLittle(eng::Vector2 point, eng::Vector2 center);
    static void ClearDrawLine() {}
};

}  // namespace wendle
