// Sweep: interpolated transforms and advancing the start time.
#include "physics/rigid/Sweep.h"

#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

// Places a body at a fraction of its sweep by blending centre and angle, and shortens the sweep
// from the front, keeping its end.
void Sweep::GetTransform(XForm2d& xf, int64_t alpha) const {
    const int64_t rest = FixedMath::One - alpha;
    xf.Position = C0.FixMul(rest) + C.FixMul(alpha);
    const int64_t angle = wrapping::Add(FixedMath::FixMul(rest, A0), FixedMath::FixMul(alpha, A));
    xf.R = RigidMath::Rotation(angle);
    // The sweep follows the centre of mass, so the rotated LocalCenter is taken off to get the
    // body origin; xf.R must be set first.
    xf.Position = xf.Position - xf.R.FixMul(LocalCenter);
}

void Sweep::Advance(int64_t t) {
    if (T0 < t && Settings::Epsilon < FixedMath::One - T0) {
        // alpha is a share of the remaining sweep: T0 = 0.5 and t = 0.75 give 0.25 / 0.5 = 0.5.
        const int64_t alpha = FixedMath::FixDiv(t - T0, FixedMath::One - T0);
        const int64_t rest = FixedMath::One - alpha;
        C0 = C0.FixMul(rest) + C.FixMul(alpha);
        A0 = wrapping::Add(FixedMath::FixMul(rest, A0), FixedMath::FixMul(alpha, A));
        T0 = t;
    }
}

}  // namespace wendle::FixPhy
