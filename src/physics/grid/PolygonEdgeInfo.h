// PolygonEdgeInfo: one edge of a convex polygon as its outward normal and the polygon's extent on it.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle {

/// The unit outward normal of an edge and the smallest and largest Dot of the polygon's
/// points with it, relative to the polygon's reference point.
struct PolygonEdgeInfo {
    Vector2d Normal;      ///< unit outward normal
    int64_t ProjMin = 0;  ///< smallest projection of a point
    int64_t ProjMax = 0;  ///< largest projection of a point
};

}  // namespace wendle
