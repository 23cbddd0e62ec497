// FixedMathUtility: line equations and conversions between fixed-point vectors and integer pairs.
#pragma once

#include <cstdint>

#include "foundation/datatype/PackedVec2.h"
#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"

namespace wendle {

/// Static helpers over Vector2d and the integer pairs.
struct FixedMathUtility {
    FixedMathUtility() = delete;

    /// The line a·x + b·y + c = 0 through p0 along dir: a = dir.y, b = -dir.x,
    /// c = (dir.x p0.y - dir.y p0.x) / 10^6.
    static constexpr void GetLineAbc(const Vector2d& p0, const Vector2d& dir, int64_t& a, int64_t& b, int64_t& c) {
        a = dir.y;
        b = wrapping::Neg(dir.x);
        c = wrapping::Sub(wrapping::Mul(dir.x, p0.y), wrapping::Mul(dir.y, p0.x)) / FixedMath::One;
    }
    /// The signed distance of `point` from the line a·x + b·y + c = 0.
    [[nodiscard]] static constexpr int64_t PointLineDistance(const Vector2d& point, int64_t a, int64_t b, int64_t c) {
        using wrapping::Add;
        return FixedMath::FixDiv(Add(Add(FixedMath::FixMul(a, point.x), c), FixedMath::FixMul(b, point.y)),
                                 FixedMath::FixSqrt(Add(FixedMath::FixMul(a, a), FixedMath::FixMul(b, b))));
    }
    /// The floors of the components.
    [[nodiscard]] static constexpr IntVec2 ToIntVec2(const Vector2d& vec) {
        return {FixedMath::FixFloorToInt(vec.x), FixedMath::FixFloorToInt(vec.y)};
    }
    /// The floors of the components, taken to 16 bits.
    [[nodiscard]] static constexpr ShortVec2 ToShortVec2(const Vector2d& vec) {
        return {static_cast<int16_t>(FixedMath::FixFloorToInt(vec.x)),
                static_cast<int16_t>(FixedMath::FixFloorToInt(vec.y))};
    }
    /// Each integer × 1,000,000.
    [[nodiscard]] static constexpr Vector2d ToVector2D(const IntVec2& vec) { return Vector2d(vec); }
    /// Each integer × 1,000,000.
    [[nodiscard]] static constexpr Vector2d ToVector2D(const ShortVec2& vec) {
        return {int64_t{vec.x} * FixedMath::One, int64_t{vec.y} * FixedMath::One};
    }
};

}  // namespace wendle
