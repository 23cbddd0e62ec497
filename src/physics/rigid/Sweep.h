// Sweep: the motion of a body's centre of mass over one step, for continuous collision.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"
#include "foundation/math/XForm2d.h"

namespace wendle::FixPhy {

/// The centre and angle at the sweep's start time T0 (C0, A0) and at the step's end (C, A).
struct Sweep {
    Vector2d LocalCenter;  ///< centre of mass in body coordinates
    Vector2d C0;           ///< world centre at T0
    Vector2d C;            ///< world centre at the end of the step
    int64_t A0 = 0;        ///< angle at T0
    int64_t A = 0;         ///< angle at the end of the step
    int64_t T0 = 0;        ///< start time as a fraction of the step

    /// The body transform at time `alpha` (0 = C0/A0, One = C/A), interpolated linearly.
    void GetTransform(XForm2d& xf, int64_t alpha) const;
    /// Moves the start of the sweep to time t, when t is later than T0 and T0 is not the end.
    void Advance(int64_t t);
};

}  // namespace wendle::FixPhy
