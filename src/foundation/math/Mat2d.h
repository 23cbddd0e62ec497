// Mat2d: a 2 × 2 fixed-point matrix (rotations, inverses and small linear solves).
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"

namespace wendle {

/// Four raw fixed-point values row by row: (v11 v12) is the first row, column 1 is (v11, v21).
struct Mat2d {
    int64_t v11 = 0;  ///< row 1, column 1
    int64_t v12 = 0;  ///< row 1, column 2
    int64_t v21 = 0;  ///< row 2, column 1
    int64_t v22 = 0;  ///< row 2, column 2

    constexpr Mat2d() = default;
    /// The matrix of columns c1 and c2.
    constexpr Mat2d(const Vector2d& c1, const Vector2d& c2) { Set(c1, c2); }
    /// The matrix of rows (a11 a12) and (a21 a22).
    constexpr Mat2d(int64_t a11, int64_t a12, int64_t a21, int64_t a22) { Set(a11, a12, a21, a22); }
    /// The rotation by `angle` (micro-radians), from FixSinCos.
    explicit Mat2d(int64_t angle) { Set(angle); }

    /// Columns c1 and c2.
    constexpr void Set(const Vector2d& c1, const Vector2d& c2) {
        v11 = c1.x;
        v21 = c1.y;
        v12 = c2.x;
        v22 = c2.y;
    }
    /// Rows (a11 a12) and (a21 a22).
    constexpr void Set(int64_t a11, int64_t a12, int64_t a21, int64_t a22) {
        v11 = a11;
        v12 = a12;
        v21 = a21;
        v22 = a22;
    }
    /// The rotation by `angle`: (c, -s; s, c).
    void Set(int64_t angle);
    /// (One, 0; 0, One).
    constexpr void SetIdentity() { *this = Identity(); }
    /// (One, 0; 0, One).
    [[nodiscard]] static constexpr Mat2d Identity() { return {FixedMath::One, 0, 0, FixedMath::One}; }

    /// Column 1, (v11, v21).
    [[nodiscard]] constexpr Vector2d Col1() const { return {v11, v21}; }
    /// Sets column 1.
    constexpr void Col1(const Vector2d& v) {
        v11 = v.x;
        v21 = v.y;
    }
    /// Column 2, (v12, v22).
    [[nodiscard]] constexpr Vector2d Col2() const { return {v12, v22}; }
    /// Sets column 2.
    constexpr void Col2(const Vector2d& v) {
        v12 = v.x;
        v22 = v.y;
    }
    /// Row 1, (v11, v12).
    [[nodiscard]] constexpr Vector2d Row1() const { return {v11, v12}; }
    /// Sets row 1.
    constexpr void Row1(const Vector2d& v) {
        v11 = v.x;
        v12 = v.y;
    }
    /// Row 2, (v21, v22).
    [[nodiscard]] constexpr Vector2d Row2() const { return {v21, v22}; }
    /// Sets row 2.
    constexpr void Row2(const Vector2d& v) {
        v21 = v.x;
        v22 = v.y;
    }

    /// v11 v22 / 10^6 - v21 v12 / 10^6 (two truncating divisions).
    [[nodiscard]] constexpr int64_t Det() const {
        return wrapping::Sub(wrapping::Mul(v11, v22) / FixedMath::One, wrapping::Mul(v21, v12) / FixedMath::One);
    }
    /// FixAtan2(v21, v11): the angle of a rotation matrix.
    [[nodiscard]] int64_t GetAngle() const { return FixedMath::FixAtan2(v21, v11); }
    /// The inverse; all zeros for a singular matrix.
    [[nodiscard]] constexpr Mat2d GetInverse() const {
        const int64_t inv = InverseDet();
        return {wrapping::Mul(inv, v22) / FixedMath::One, wrapping::Neg(wrapping::Mul(inv, v12)) / FixedMath::One,
                wrapping::Neg(wrapping::Mul(inv, v21)) / FixedMath::One, wrapping::Mul(inv, v11) / FixedMath::One};
    }
    /// The x with this × x = b; the zero vector for a singular matrix.
    [[nodiscard]] constexpr Vector2d Solve(const Vector2d& b) const {
        using wrapping::Mul;
        using wrapping::Sub;
        const int64_t inv = InverseDet();
        const int64_t sx = Sub(Mul(b.x, v22) / FixedMath::One, Mul(b.y, v12) / FixedMath::One);
        const int64_t sy = Sub(Mul(b.y, v11) / FixedMath::One, Mul(b.x, v21) / FixedMath::One);
        return {Mul(sx, inv) / FixedMath::One, Mul(sy, inv) / FixedMath::One};
    }
    /// This × v.
    [[nodiscard]] constexpr Vector2d FixMul(const Vector2d& v) const {
        using wrapping::Add;
        using wrapping::Mul;
        return {Add(Mul(v11, v.x), Mul(v12, v.y)) / FixedMath::One, Add(Mul(v21, v.x), Mul(v22, v.y)) / FixedMath::One};
    }
    /// The transpose × v.
    [[nodiscard]] constexpr Vector2d FixMulT(const Vector2d& v) const {
        using wrapping::Add;
        using wrapping::Mul;
        return {Add(Mul(v11, v.x), Mul(v21, v.y)) / FixedMath::One, Add(Mul(v12, v.x), Mul(v22, v.y)) / FixedMath::One};
    }
    /// Element-wise sum.
    [[nodiscard]] constexpr Mat2d operator+(const Mat2d& o) const {
        return {wrapping::Add(v11, o.v11), wrapping::Add(v12, o.v12), wrapping::Add(v21, o.v21),
                wrapping::Add(v22, o.v22)};
    }
    /// All four values equal.
    [[nodiscard]] constexpr bool operator==(const Mat2d&) const = default;

private:
    // 10^12 / det: the reciprocal of the determinant as a fixed value, 0 when singular.
    [[nodiscard]] constexpr int64_t InverseDet() const { return FixedMath::FixInv(Det()); }
};

}  // namespace wendle
