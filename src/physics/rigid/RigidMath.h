// RigidMath: the vector helpers the rigid-body world adds to the foundation's fixed point.
#pragma once

#include <cmath>
#include <cstdint>

#include "foundation/math/FixedMath.h"
#include "foundation/math/Mat2d.h"
#include "foundation/math/Vector2d.h"

namespace wendle::FixPhy {

/// Lengths and unit vectors at full raw precision. Vector2d::Magnitude keeps three decimals,
/// which turns the normal of a 0.01-long gap 10 % off; these root the raw square instead and
/// fall back to Magnitude only where the raw square would leave 64 bits.
struct RigidMath {
    RigidMath() = delete;

    /// Components up to this size square and sum inside 64 bits.
    static constexpr int64_t PreciseLimit = 2'000'000'000;

    /// floor(sqrt(n)), 0 for n < 1: the same root as FixedMath::IntSqrt. The solver takes a root
    /// for every rotation it applies, and Newton's steps divide several times; here a double
    /// root (exact for the squares of integers, off by at most one elsewhere) is corrected to
    /// the exact floor, so the result is the same integer on every machine.
    [[nodiscard]] static int64_t Root(int64_t n) {
        if (n < 1) {
            return 0;
        }
        const auto u = static_cast<uint64_t>(n);
        auto r = static_cast<uint64_t>(std::sqrt(static_cast<double>(u)));
        // r ≤ 3,037,000,500, so r × r and (r + 1) × (r + 1) fit in 64 unsigned bits.
        while (r * r > u) {
            --r;
        }
        while ((r + 1) * (r + 1) <= u) {
            ++r;
        }
        return static_cast<int64_t>(r);
    }

    /// The length of v.
    [[nodiscard]] static int64_t Length(const Vector2d& v) {
        // Compared on both sides: the absolute value of the smallest value is itself.
        if (v.x > PreciseLimit || v.x < -PreciseLimit || v.y > PreciseLimit || v.y < -PreciseLimit) {
            return v.Magnitude();
        }
        return Root(v.x * v.x + v.y * v.y);
    }
    /// Scales v to length One in place and returns the length it had; a zero vector stays zero.
    static int64_t Normalize(Vector2d& v) {
        const int64_t length = Length(v);
        if (length == 0) {
            v.SetZero();
            return 0;
        }
        v = v.FixDiv(length);
        return length;
    }
    /// v scaled to length One; the zero vector for a zero vector.
    [[nodiscard]] static Vector2d Normalized(Vector2d v) {
        Normalize(v);
        return v;
    }
    /// The rotation matrix of an angle, smooth and odd around every angle. Mat2d::Set takes its
    /// sine from FixSin, which folds negative angles through π: just below 0 it is off by
    /// about 0.007 and its cosine keeps three decimals, so a body turning through 0 would jump
    /// by 0.7 % of its size. Here the angle is brought into (-π, π] and each value comes from
    /// FixSin only on [0, π/4], where its series is exact to a few raw units, the other one
    /// from the full-precision root.
    [[nodiscard]] static Mat2d Rotation(int64_t angle) {
        int64_t a = FixedMath::Repeat(angle, FixedMath::TwoPi, -FixedMath::Pi);  // [-π, π)
        const bool negative = a < 0;
        a = wrapping::Abs(a);
        const bool back = a > FixedMath::PiOver2;  // the second quadrant mirrors the first
        if (back) {
            a = FixedMath::Pi - a;
        }
        int64_t s = 0;
        int64_t c = 0;
        constexpr int64_t squareOne = FixedMath::One * FixedMath::One;
        if (a <= FixedMath::PiOver2 / 2) {
            s = FixedMath::Clamp(FixedMath::FixSin(a), 0, FixedMath::One);
            c = Root(squareOne - s * s);
        } else {
            c = FixedMath::Clamp(FixedMath::FixSin(FixedMath::PiOver2 - a), 0, FixedMath::One);
            s = Root(squareOne - c * c);
        }
        if (back) {
            c = -c;
        }
        if (negative) {
            s = -s;
        }
        return {c, -s, s, c};
    }
    /// The unit vector turned a quarter clockwise from v: (v.y, -v.x).
    [[nodiscard]] static constexpr Vector2d Perp(const Vector2d& v) { return v.rotatedRight(); }
};

}  // namespace wendle::FixPhy
