// An axis-aligned ellipse, for area searches stretched along one axis (iso views of circles).
#pragma once

#include "engine/math/Vector2.h"

namespace wendle {

/// An ellipse whose edge is inside it.
struct Ellipse {
    eng::Vector2 center;  ///< centre point
    float radiusX = 0;    ///< half extent along x
    float radiusY = 0;    ///< half extent along y

    /// (dx / radiusX)^2 + (dy / radiusY)^2 <= 1, computed as the sum of the squared offsets over
    /// the squared radii.
    [[nodiscard]] constexpr bool Contains(eng::Vector2 p) const {
        const float dx = p.x - center.x;
        const float dy = p.y - center.y;
        return dx * dx / (radiusX * radiusX) + dy * dy / (radiusY * radiusY) <= 1.0f;
    }
};

}  // namespace wendle
