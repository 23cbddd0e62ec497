// RigidMath: the vector helpers the rigid-body world adds to the foundation's fixed point.
#pragma once

#include <cstdint>

#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"

namespace wendle::FixPhy {

/// Lengths and unit vectors at full raw precision. Vector2d::Magnitude keeps three decimals,
/// which turns the normal of a 0.01-long gap 10 % off; these root the raw square instead and
/// fall back to Magnitude only where the raw square would leave 64 bits.
struct RigidMath {
    RigidMath() = delete;

    /// Components up to this size square and sum inside 64 bits.
    static constexpr int64_t PreciseLimit = 2'000'000'000;

    /// The length of v.
    [[nodiscard]] static constexpr int64_t Length(const Vector2d& v) {
        if (wrapping::Abs(v.x) > PreciseLimit || wrapping::Abs(v.y) > PreciseLimit) {
            return v.Magnitude();
        }
        return FixedMath::IntSqrt(v.x * v.x + v.y * v.y);
    }
    /// Scales v to length One in place and returns the length it had; a zero vector stays zero.
    static constexpr int64_t Normalize(Vector2d& v) {
        const int64_t length = Length(v);
        if (length == 0) {
            v.SetZero();
            return 0;
        }
        v = v.FixDiv(length);
        return length;
    }
    /// v scaled to length One; the zero vector for a zero vector.
    [[nodiscard]] static constexpr Vector2d Normalized(Vector2d v) {
        Normalize(v);
        return v;
    }
    /// The unit vector turned a quarter clockwise from v: (v.y, -v.x).
    [[nodiscard]] static constexpr Vector2d Perp(const Vector2d& v) { return v.rotatedRight(); }
};

}  // namespace wendle::FixPhy
