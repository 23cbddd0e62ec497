// An axis-aligned rectangle by its minimum and maximum coordinates, half open on its far edges.
#pragma once

#include "engine/math/Vector2.h"

namespace wendle {

/// The area xMin <= x < xMax, yMin <= y < yMax (selection rectangles, arena areas).
struct Rectangle {
    float xMin = 0;  ///< left edge (inside)
    float yMin = 0;  ///< bottom edge (inside)
    float xMax = 0;  ///< right edge (outside)
    float yMax = 0;  ///< top edge (outside)

    constexpr Rectangle() = default;
    /// The rectangle from corner `lt` (minimum) to corner `rt` (maximum), taken as given.
    constexpr Rectangle(eng::Vector2 lt, eng::Vector2 rt) : xMin(lt.x), yMin(lt.y), xMax(rt.x), yMax(rt.y) {}

    /// Inside, the left and bottom edges included and the right and top edges not.
    [[nodiscard]] constexpr bool Contains(eng::Vector2 p) const {
        return xMin <= p.x && p.x < xMax && yMin <= p.y && p.y < yMax;
    }
};

}  // namespace wendle
