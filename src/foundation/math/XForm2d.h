// XForm2d: a 2-D fixed-point transform, a position and a rotation matrix.
#pragma once

#include <cstdint>

#include "foundation/math/Mat2d.h"
#include "foundation/math/Vector2d.h"

namespace wendle {

/// A placement in the plane: a point is first turned by `R`, then moved by `Position`. Each row
/// of a product is summed in raw values and divided by 10^6 once, as Mat2d does.
struct XForm2d {
    Vector2d Position;  ///< the translation
    Mat2d R;            ///< the rotation

    constexpr XForm2d() = default;
    /// The transform of a position and a rotation matrix.
    constexpr XForm2d(const Vector2d& position, const Mat2d& r) : Position(position), R(r) {}

    /// Position and rotation matrix as given.
    constexpr void Set(const Vector2d& position, const Mat2d& r) {
        Position = position;
        R = r;
    }
    /// Position and the rotation by `angle` (micro-radians).
    void Set(const Vector2d& position, int64_t angle) {
        Position = position;
        R.Set(angle);
    }
    /// No translation, no rotation.
    constexpr void SetIdentity() { *this = Identity(); }
    /// No translation, no rotation.
    [[nodiscard]] static constexpr XForm2d Identity() { return {Vector2d::Zero, Mat2d::Identity()}; }
    /// The angle of the rotation (FixAtan2 of its first column).
    [[nodiscard]] int64_t GetAngle() const { return R.GetAngle(); }

    /// Position + R × v.
    [[nodiscard]] constexpr Vector2d FixMul(const Vector2d& v) const { return Position + R.FixMul(v); }
    /// The inverse transform of v: Rᵀ × (v − Position).
    [[nodiscard]] constexpr Vector2d FixMulT(const Vector2d& v) const { return R.FixMulT(v - Position); }

    /// Both parts equal.
    [[nodiscard]] constexpr bool operator==(const XForm2d&) const = default;
};

}  // namespace wendle
