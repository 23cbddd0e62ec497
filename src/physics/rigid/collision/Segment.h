// Segment: a line segment from P1 to P2, the query of ray casts.
#pragma once

#include "foundation/math/Vector2d.h"

namespace wendle::FixPhy {

/// A directed segment; a point on it is P1 + lambda × (P2 - P1) with lambda in [0, One].
struct Segment {
    Vector2d P1;  ///< start
    Vector2d P2;  ///< end
};

}  // namespace wendle::FixPhy
