// Position: a body's centre and angle as the solver works on them.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle::FixPhy {

/// Working position of one body in an island.
struct Position {
    Vector2d x;     ///< centre of mass
    int64_t a = 0;  ///< angle
};

}  // namespace wendle::FixPhy
