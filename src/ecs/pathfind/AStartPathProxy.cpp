// The navigation system's path finder (sic).
#include "ecs/pathfind/AStartPathProxy.h"

#include <cmath>

#include "ecs/pathfind/GridCut.h"

namespace wendle {

// Guards the grid search with an initialized flag and a grid check, and passes requests through
// the border cut, which calls back into the search with points inside the grid. Repeated
// Initialize or Uninitialize calls do nothing more.
void AStartPathProxy::Initialize() {
    if (!initialized) {
        aStarPath.Initialize();
    }
    initialized = true;
}

void AStartPathProxy::Uninitialize() {
    if (initialized) {
        aStarPath.Dispose();
    }
    initialized = false;
}

PathFindOut AStartPathProxy::FindPath2D(eng::Vector2 isoStart, eng::Vector2 isoEnd,
                                        std::vector<eng::Vector2>& pathNodes) {
    pathNodes.clear();
    if (!initialized || !gridAvailable || grid.nodes == nullptr) {
        return {FindResult::NoPath, 0};
    }
    return detail::CutAndFind(
        grid.rect, isoStart, isoEnd, pathNodes,
        [this](eng::Vector2 a, eng::Vector2 b, std::vector<eng::Vector2>& list, bool fill) {
            return aStarPath.FindPath(grid, a, b, list, fill);
        },
        &AStartPathProxy::OffsetLittle);
}

PathFindOut AStartPathProxy::FindPathWithNoGrid(eng::Vector2 isoStart, eng::Vector2 isoEnd,
                                                std::vector<eng::Vector2>& pathNodes) {
    pathNodes.assign({isoEnd, isoStart});
    // Each axis is tested alone: an offset of (0.15, 0.15) is near although its length is about
    // 0.21. Both points are listed either way.
    const bool near = std::fabs(isoStart.x - isoEnd.x) < 0.2f && std::fabs(isoStart.y - isoEnd.y) < 0.2f;
    return {near ? FindResult::StartIsEnd : FindResult::Find, 0};
}

eng::Vector2 AStartPathProxy::OffsetLittle(eng::Vector2 point, eng::Vector2 center) {
    const eng::Vector2 d = center - point;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Needs two different points, as their distance divides. With centre (5, 5), border point (10,
    // 5) becomes (9.9, 5), off the excluded right edge.
    return point + d / len * 0.1f;
}

}  // namespace wendle
