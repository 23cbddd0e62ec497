// MathUtility: rotation of a point about another.
#include "foundation/math/MathUtility.h"

namespace wendle {

// Turns the offset from `center` by (c, -s; s, c), the matrix `Mat2d::Set` builds, then adds
// `center` back.
Vector2d MathUtility::RotatePointAtPoint(const Vector2d& point, const Vector2d& center, int64_t angle) {
    using wrapping::Add;
    using wrapping::Sub;
    const Vector2d d = point - center;
    const int64_t c = FixedMath::FixCos(angle);
    const int64_t s = FixedMath::FixSin(angle);
    // For center (1, 1) and point (3, 1), d is (2, 0); a quarter turn gives about (1, 3).
    return {Sub(Add(center.x, FixedMath::FixMul(d.x, c)), FixedMath::FixMul(d.y, s)),
            Add(Add(center.y, FixedMath::FixMul(d.x, s)), FixedMath::FixMul(d.y, c))};
}

}  // namespace wendle
