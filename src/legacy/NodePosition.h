// NodePosition: one cell of the legacy engine's path grid.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace wendle::legacy {

/// A grid cell by column and row.
struct NodePosition {
    int32_t x = 0;  ///< cell column
    int32_t y = 0;  ///< cell row

    constexpr NodePosition() = default;
    constexpr NodePosition(int32_t xv, int32_t yv) : x(xv), y(yv) {}
    /// The cell of a grid point, each coordinate truncated toward zero.
    NodePosition(float xv, float yv) : x(static_cast<int32_t>(xv)), y(static_cast<int32_t>(yv)) {}
    explicit NodePosition(eng::Vector2 p) : NodePosition(p.x, p.y) {}

    /// The cell's low corner as a grid point.
    operator eng::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    friend constexpr bool operator==(NodePosition a, NodePosition b) { return a.x == b.x && a.y == b.y; }
};

}  // namespace wendle::legacy
