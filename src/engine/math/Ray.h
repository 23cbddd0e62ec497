// A half-line from an origin along a direction, as cameras cast them through screen points.
#pragma once

#include "engine/math/Vector3.h"

namespace eng {

/// The points origin + d x direction for d >= 0; `direction` has length 1 (or is zero for no ray).
struct Ray {
    Vector3 origin;     ///< where the ray starts
    Vector3 direction;  ///< unit direction

    Ray() = default;
    /// A ray from `o` along `d`, which is made unit length.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}

    /// The point `distance` along the ray.
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
