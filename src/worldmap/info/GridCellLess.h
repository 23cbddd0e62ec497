// Ordering of world-map grid cells, so that the stores can key their maps by cell.
#pragma once

#include "engine/math/Vector2Int.h"

namespace wendle {

/// Row-major order: y first, then x.
struct GridCellLess {
    [[nodiscard]] bool operator()(eng::Vector2Int a, eng::Vector2Int b) const {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    }
};

}  // namespace wendle
