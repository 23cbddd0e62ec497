// Velocity: a body's linear and angular velocity as the solver works on them.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle::FixPhy {

/// Working velocity of one body in an island.
struct Velocity {
    Vector2d v;     ///< linear velocity
    int64_t w = 0;  ///< angular velocity
};

}  // namespace wendle::FixPhy
