// The navigation system's path finder: the grid search with its snapshot of the current path grid (sic).
#pragma once

#include <vector>

#include "ecs/pathfind/AStarPath2DNative.h"
#include "ecs/pathfind/FindResult.h"
#include "ecs/pathfind/GridNative.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// The grid search behind the navigation agents (sic). Requests whose start or end lies off the
/// grid are cut at the grid border; lists run from the end back to the start.
struct AStartPathProxy {
    AStarPath2DNative aStarPath;
    GridNative grid;
    bool initialized = false;
    bool gridAvailable = false;

    void Initialize();
    void Uninitialize();
    /// Clears `pathNodes` and fills it; (`NoPath`, 0) and nothing without an initialized proxy and a grid.
    PathFindOut FindPath2D(eng::Vector2 isoStart, eng::Vector2 isoEnd, std::vector<eng::Vector2>& pathNodes);
    /// [isoEnd, isoStart]; `StartIsEnd` when both axes are closer than 0.2, else `Find`.
    static PathFindOut FindPathWithNoGrid(eng::Vector2 isoStart, eng::Vector2 isoEnd,
                                          std::vector<eng::Vector2>& pathNodes);
    /// `point` moved 0.1 towards `center`.
    [[nodiscard]] static eng::Vector2 OffsetLittle(eng::Vector2 point, eng::Vector2 center);
};

}  // namespace wendle
