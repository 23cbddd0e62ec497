// The axis-aligned box of a KD-tree cell.
#pragma once

#include "engine/math/Vector2.h"

namespace wendle {

/// A box from `min` to `max`.
struct KDBounds {
    eng::Vector2 min;  ///< lower corner
    eng::Vector2 max;  ///< upper corner

    [[nodiscard]] eng::Vector2 Size() const { return max - min; }
    /// The point of the box nearest to `p`: each coordinate clamped into [min, max].
    [[nodiscard]] eng::Vector2 ClosestPoint(eng::Vector2 p) const {
        return {p.x < min.x ? min.x : (p.x > max.x ? max.x : p.x), p.y < min.y ? min.y : (p.y > max.y ? max.y : p.y)};
    }
};

/// Coordinate `axis` (0: x, 1: y) of `v`.
[[nodiscard]] inline float& AxisOf(eng::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
[[nodiscard]] inline float AxisOf(const eng::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

/// Squared distance between `a` and `b`, each product rounded to single precision before the sum.
[[nodiscard]] inline float SqrDistance(eng::Vector2 a, eng::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float xx = dx * dx;
    const float yy = dy * dy;
    return xx + yy;
}

}  // namespace wendle
