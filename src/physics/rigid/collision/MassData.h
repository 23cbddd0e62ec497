// MassData: the mass, centre of mass and rotational inertia of a shape or body.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle::FixPhy {

/// Mass properties in body coordinates; I is about the body origin for a shape.
struct MassData {
    int64_t Mass = 0;  ///< mass
    Vector2d Center;   ///< centre of mass
    int64_t I = 0;     ///< rotational inertia
};

}  // namespace wendle::FixPhy
