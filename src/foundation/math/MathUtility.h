// MathUtility: typed clamps, minima, maxima and absolute values, bit tricks on 32-bit values,
// the primes below 5,000, and the fixed-point geometry tests of the sector and rectangle queries.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"

namespace wendle {

namespace detail {
// The primes below `limit` in ascending order, by a sieve at compile time.
template <int N, int Limit>
consteval std::array<int32_t, N> PrimesBelow() {
    std::array<bool, Limit> composite{};
    std::array<int32_t, N> primes{};
    int n = 0;
    for (int i = 2; i < Limit; ++i) {
        if (composite[static_cast<size_t>(i)]) {
            continue;
        }
        primes[static_cast<size_t>(n++)] = i;
        for (int j = i * i; j < Limit; j += i) {
            composite[static_cast<size_t>(j)] = true;
        }
    }
    if (n != N) {
        throw "prime count";  // not a constant expression: the table size is wrong
    }
    return primes;
}
}  // namespace detail

/// Static helpers of the legacy engine and the collision library.
struct MathUtility {
    MathUtility() = delete;

    /// The 669 primes below 5,000, ascending (2, 3, 5, ... 4,999).
    static constexpr std::array<int32_t, 669> PrimAry = detail::PrimesBelow<669, 5000>();

    /// The smallest power of two strictly above x (8 gives 16, 0 gives 1); 0 from 2^31 up.
    [[nodiscard]] static constexpr uint32_t NextPowerOfTwo(uint32_t x) {
        x |= x >> 1;
        x |= x >> 2;
        x |= x >> 4;
        x |= x >> 8;
        x |= x >> 16;
        return x + 1;
    }
    /// Exactly one bit set (0 is not a power of two).
    [[nodiscard]] static constexpr bool IsPowerOfTwo(uint32_t x) { return x != 0 && (x & (x - 1)) == 0; }

    /// min when v ≤ min, else max when v ≥ max, else v.
    [[nodiscard]] static constexpr int64_t Clamp(int64_t v, int64_t min, int64_t max) { return ClampOf(v, min, max); }
    /// min when v ≤ min, else max when v ≥ max, else v.
    [[nodiscard]] static constexpr int32_t Clamp(int32_t v, int32_t min, int32_t max) { return ClampOf(v, min, max); }
    /// min when v ≤ min, else max when v ≥ max, else v.
    [[nodiscard]] static constexpr uint32_t Clamp(uint32_t v, uint32_t min, uint32_t max) {
        return ClampOf(v, min, max);
    }
    /// min when v ≤ min, else max when v ≥ max, else v.
    [[nodiscard]] static constexpr int16_t Clamp(int16_t v, int16_t min, int16_t max) { return ClampOf(v, min, max); }
    /// min when v ≤ min, else max when v ≥ max, else v.
    [[nodiscard]] static constexpr uint16_t Clamp(uint16_t v, uint16_t min, uint16_t max) {
        return ClampOf(v, min, max);
    }

    /// The smaller.
    [[nodiscard]] static constexpr int32_t Min(int32_t f1, int32_t f2) { return f1 < f2 ? f1 : f2; }
    /// The smaller.
    [[nodiscard]] static constexpr uint32_t Min(uint32_t f1, uint32_t f2) { return f1 < f2 ? f1 : f2; }
    /// The smaller.
    [[nodiscard]] static constexpr int64_t Min(int64_t f1, int64_t f2) { return f1 < f2 ? f1 : f2; }
    /// The smaller.
    [[nodiscard]] static constexpr uint64_t Min(uint64_t f1, uint64_t f2) { return f1 < f2 ? f1 : f2; }
    /// f1 when f1 ≤ f2, else f2 (so a NaN second argument wins).
    [[nodiscard]] static constexpr float Min(float f1, float f2) { return f1 <= f2 ? f1 : f2; }
    /// f1 when f1 ≤ f2, else f2.
    [[nodiscard]] static constexpr double Min(double f1, double f2) { return f1 <= f2 ? f1 : f2; }
    /// The larger.
    [[nodiscard]] static constexpr int32_t Max(int32_t f1, int32_t f2) { return f1 > f2 ? f1 : f2; }
    /// The larger.
    [[nodiscard]] static constexpr uint32_t Max(uint32_t f1, uint32_t f2) { return f1 > f2 ? f1 : f2; }
    /// The larger.
    [[nodiscard]] static constexpr int64_t Max(int64_t f1, int64_t f2) { return f1 > f2 ? f1 : f2; }
    /// The larger.
    [[nodiscard]] static constexpr uint64_t Max(uint64_t f1, uint64_t f2) { return f1 > f2 ? f1 : f2; }
    /// f1 when f1 ≥ f2, else f2 (so a NaN second argument wins).
    [[nodiscard]] static constexpr float Max(float f1, float f2) { return f1 >= f2 ? f1 : f2; }
    /// f1 when f1 ≥ f2, else f2.
    [[nodiscard]] static constexpr double Max(double f1, double f2) { return f1 >= f2 ? f1 : f2; }

    /// v when v ≥ 0, else -v (the smallest value stays itself).
    [[nodiscard]] static constexpr int32_t Abs(int32_t v) { return wrapping::Abs(v); }
    /// v when v ≥ 0, else -v (the smallest value stays itself).
    [[nodiscard]] static constexpr int64_t Abs(int64_t v) { return wrapping::Abs(v); }
    /// v when v ≥ 0, else -v.
    [[nodiscard]] static constexpr float Abs(float v) { return v >= 0 ? v : -v; }
    /// v when v ≥ 0, else -v.
    [[nodiscard]] static constexpr double Abs(double v) { return v >= 0 ? v : -v; }

    /// Exchanges the two.
    template <class T>
    static constexpr void Swap(T& t1, T& t2) {
        std::swap(t1, t2);
    }

    /// `point` turned about `center` by `angle`, each product truncated separately.
    [[nodiscard]] static Vector2d RotatePointAtPoint(const Vector2d& point, const Vector2d& center, int64_t angle);
    /// Zero on the line through p1 and p2; its sign tells the side of p.
    [[nodiscard]] static constexpr int64_t EvaluatePointToLine(const Vector2d& p, const Vector2d& p1,
                                                               const Vector2d& p2) {
        using wrapping::Add;
        using wrapping::Sub;
        return Add(Add(Sub(FixedMath::FixMul(p2.x, p1.y), FixedMath::FixMul(p1.x, p2.y)),
                       FixedMath::FixMul(Sub(p2.y, p1.y), p.x)),
                   FixedMath::FixMul(Sub(p1.x, p2.x), p.y));
    }
    /// Whether p lies in the triangle; a point on an edge counts as inside.
    [[nodiscard]] static constexpr bool IsPointInTriangle(const Vector2d& p, const Vector2d& p1, const Vector2d& p2,
                                                          const Vector2d& p3) {
        const int64_t e1 = EvaluatePointToLine(p, p1, p2);
        const int64_t e2 = EvaluatePointToLine(p, p2, p3);
        if (Opposite(e1, e2)) {
            return false;
        }
        return !Opposite(e2, EvaluatePointToLine(p, p3, p1));
    }
    /// Whether the circle about p reaches the segment p1-p2; touching counts.
    [[nodiscard]] static constexpr bool IsCircleIntersectLineSeg(const Vector2d& p, int64_t radius, const Vector2d& p1,
                                                                 const Vector2d& p2) {
        const Vector2d v = p - p1;
        Vector2d dir = p2 - p1;
        const int64_t len = dir.Normalize();
        const int64_t d = v.Dot(dir);
        const Vector2d q = d < 1 ? p1 : (d >= len ? p2 : p1 + dir.FixMul(d));
        return (p - q).SqrMagnitude() <= FixedMath::FixSquare(radius);
    }

private:
    template <class T>
    [[nodiscard]] static constexpr T ClampOf(T v, T min, T max) {
        return v <= min ? min : (v >= max ? max : v);
    }
    // Strictly opposite signs (a zero is on both sides).
    [[nodiscard]] static constexpr bool Opposite(int64_t a, int64_t b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }
};

}  // namespace wendle
