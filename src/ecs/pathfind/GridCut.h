// The steps shared by both grid searches for a request whose start or end lies off the grid:
// cut the straight line at the grid border and search between the cut points.
#pragma once

#include <vector>

#include "ecs/core/mathtool.h"
#include "ecs/pathfind/FindResult.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace wendle::detail {

/// Inside the rectangle, the right and top edges outside.
[[nodiscard]] inline bool InGridRect(const eng::Rect& r, eng::Vector2 p) {
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

[[nodiscard]] inline float LengthSq(eng::Vector2 v) { return v.x * v.x + v.y * v.y; }

/// `pathNodes` is cleared and filled from the end back to the start. `find(a, b, list, fill)`
/// runs the grid search; `offset(point, centre)` moves a border point into the grid.
template <class FindFn, class OffsetFn>
PathFindOut CutAndFind(const eng::Rect& rect, eng::Vector2 isoStart, eng::Vector2 isoEnd,
                       std::vector<eng::Vector2>& pathNodes, FindFn&& find, OffsetFn&& offset) {
    const bool startIn = InGridRect(rect, isoStart);
    const bool endIn = InGridRect(rect, isoEnd);
    if (startIn && endIn) {
        return find(isoStart, isoEnd, pathNodes, false);
    }
    const eng::Vector2 c = rect.center();
    // A segment through a corner hits both edges that meet there: such twin hits count once.
    const VectorArray4 raw = mathtool::lineIntersectRect(isoStart, isoEnd, rect);
    eng::Vector2 hits[4];
    int n = 0;
    for (int i = 0; i < raw.count && i < 4; ++i) {
        const eng::Vector2 p = raw.Get(i);
        bool twin = false;
        for (int k = 0; k < n; ++k) {
            if (LengthSq(hits[k] - p) < 1e-12f) {
                twin = true;
            }
        }
        if (!twin) {
            hits[n++] = p;
        }
    }
    if (n > 2) {
        eng::Logger::Write(eng::LogType::Error, "FindPath2D Intersections Error!!!!");
        return {FindResult::NoPath, 0};
    }
    if (n == 2) {
        const bool p0Nearer = LengthSq(isoStart - hits[0]) < LengthSq(isoStart - hits[1]);
        const eng::Vector2 a = offset(p0Nearer ? hits[0] : hits[1], c);
        const eng::Vector2 b = offset(p0Nearer ? hits[1] : hits[0], c);
        pathNodes.push_back(isoEnd);
        PathFindOut r = find(a, b, pathNodes, false);
        if (r.result == FindResult::StartIsEnd) {
            pathNodes.assign({isoEnd, b, a});
            r.result = FindResult::Find;
        }
        pathNodes.push_back(isoStart);
        return r;
    }
    if (n == 1 && (startIn || endIn)) {
        const eng::Vector2 p = offset(hits[0], c);
        if (startIn) {
            pathNodes.push_back(isoEnd);
            PathFindOut r = find(isoStart, p, pathNodes, true);
            if (r.result == FindResult::StartIsEnd) {
                pathNodes.assign({isoEnd, isoStart});
                r.result = FindResult::Find;
            }
            return r;
        }
        PathFindOut r = find(p, isoEnd, pathNodes, true);
        if (r.result == FindResult::StartIsEnd) {
            pathNodes.assign({isoEnd});
            r.result = FindResult::Find;
        }
        pathNodes.push_back(isoStart);
        return r;
    }
    // The line misses the grid (or only grazes a corner of it): straight from start to end.
    pathNodes.assign({isoEnd, isoStart});
    return {FindResult::Find, 0};
}

}  // namespace wendle::detail
