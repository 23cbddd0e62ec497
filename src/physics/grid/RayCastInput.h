// RayCastInput and RayCastOutput: the ray a shape is asked about and the distance it answers.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle {

/// The ray StartPos + t × Direction for 0 ≤ t ≤ MaxDistance (Direction of unit length).
struct RayCastInput {
    bool IgnoreStart = false;  ///< a rectangle does not report a ray that starts inside it
    Vector2d StartPos;         ///< where the ray starts
    Vector2d Direction;        ///< unit direction
    int64_t MaxDistance = 0;   ///< the farthest t looked at
};

/// What a ray cast found.
struct RayCastOutput {
    int64_t Distance = 0;  ///< t of the first contact along the ray
};

}  // namespace wendle
