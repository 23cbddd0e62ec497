// Vector2d: the 2-D fixed-point vector (raw components, value × 1,000,000) of positions,
// directions and rotations; Vector2dExt holds the operations written scalar first.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/datatype/PackedVec2.h"
#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector3d.h"

namespace wendle {

/// Two raw fixed-point components. Every operation follows FixedMath's rules: wrapping 64-bit
/// arithmetic, truncating division, a zero divisor giving 0, and one division by 10^6 per
/// scaled product. A vector used as a rotation holds (cosine, sine).
struct Vector2d {
    int64_t x = 0;  ///< first component, raw
    int64_t y = 0;  ///< second component, raw

    static const Vector2d Up;        ///< (0, 1)
    static const Vector2d Right;     ///< (1, 0)
    static const Vector2d Down;      ///< (0, -1)
    static const Vector2d Left;      ///< (-1, 0)
    static const Vector2d One;       ///< (1, 1)
    static const Vector2d Half;      ///< (0.5, 0.5)
    static const Vector2d Negative;  ///< (-1, -1)
    static const Vector2d Zero;      ///< (0, 0)

    // ---- construction and access ----

    constexpr Vector2d() = default;
    /// Raw components as passed (any integer types).
    constexpr Vector2d(std::integral auto xFixed, std::integral auto yFixed)
        : x(static_cast<int64_t>(xFixed)), y(static_cast<int64_t>(yFixed)) {}
    /// FloatToFix of each.
    Vector2d(float xFloat, float yFloat) : x(FixedMath::FloatToFix(xFloat)), y(FixedMath::FloatToFix(yFloat)) {}
    /// DoubleToFix of each.
    Vector2d(double xDoub, double yDoub) : x(FixedMath::DoubleToFix(xDoub)), y(FixedMath::DoubleToFix(yDoub)) {}
    /// FloatToFix of the engine vector's x and y.
    explicit Vector2d(const eng::Vector2& v) : Vector2d(v.x, v.y) {}
    /// FloatToFix of the engine vector's x and y (z is dropped).
    explicit Vector2d(const eng::Vector3& v) : Vector2d(v.x, v.y) {}
    /// Each integer × 1,000,000.
    constexpr explicit Vector2d(const IntVec2& v)
        : x(int64_t{v.x} * FixedMath::One), y(int64_t{v.y} * FixedMath::One) {}

    /// Component 0 (x) or 1 (y); std::out_of_range for any other index.
    [[nodiscard]] int64_t operator[](int index) const;
    /// Component 0 (x) or 1 (y) for writing; std::out_of_range for any other index.
    [[nodiscard]] int64_t& operator[](int index);

    /// Assigns both components.
    constexpr void Set(int64_t new_x, int64_t new_y) {
        x = new_x;
        y = new_y;
    }
    /// Assigns both components the same value.
    constexpr void Set(int64_t new_xy) { x = y = new_xy; }
    /// Both components 0.
    constexpr void SetZero() { x = y = 0; }
    /// Both components are 0.
    [[nodiscard]] constexpr bool IsZero() const { return x == 0 && y == 0; }
    /// At least one component is not 0.
    [[nodiscard]] constexpr bool NotZero() const { return x != 0 || y != 0; }

    // ---- length and normalisation (the raw square x² + y² is at scale 10^12) ----

    /// x² + y² unscaled.
    [[nodiscard]] constexpr int64_t FastMagnitude() const {
        return wrapping::Add(wrapping::Mul(x, x), wrapping::Mul(y, y));
    }
    /// (x² + y²) / 10^6.
    [[nodiscard]] constexpr int64_t SqrMagnitude() const { return FastMagnitude() / FixedMath::One; }
    /// The length with three decimals; 0 below 0.001.
    [[nodiscard]] constexpr int64_t Magnitude() const {
        const int64_t s = FastMagnitude();
        return s <= FixedMath::CeilOfOne ? 0 : FixedMath::IntSqrt(s / FixedMath::One) * FixedMath::SqrtOne;
    }
    /// This vector scaled to length One (itself when already of length One, Zero when of length 0).
    [[nodiscard]] constexpr Vector2d Normalized() const {
        Vector2d v = *this;
        if (v.Normalize() == 0) {
            return {};
        }
        return v;
    }
    /// Scales this vector to length One; returns the length it had. A vector of length 0 (shorter than 0.001) is
    /// left as it is.
    constexpr int64_t Normalize() {
        const int64_t m = Magnitude();
        if (m == FixedMath::One || m == 0) {
            return m;
        }
        x = wrapping::Mul(x, FixedMath::One) / m;
        y = wrapping::Mul(y, FixedMath::One) / m;
        return m;
    }
    /// Scales this vector to length One and stores the length it had in `mag`.
    constexpr void Normalize(int64_t& mag) { mag = Normalize(); }
    /// Scales this vector to length `mag`; nothing for a vector of length 0.
    constexpr void NormalizeTo(int64_t mag) {
        const int64_t m = Magnitude();
        if (m != 0) {
            x = wrapping::Mul(x, mag) / m;
            y = wrapping::Mul(y, mag) / m;
        }
    }
    /// This vector scaled to length `mag`; Zero for a vector of length 0.
    [[nodiscard]] constexpr Vector2d GetNormalizeTo(int64_t mag) const {
        const int64_t m = Magnitude();
        if (m == 0) {
            return {};
        }
        return {wrapping::Mul(x, mag) / m, wrapping::Mul(y, mag) / m};
    }
    /// An approximate normalisation in place, without a root.
    constexpr void FastNormalize() {
        const int64_t a = x > y ? wrapping::Add(x, y / 2) : wrapping::Add(y, x / 2);
        x = wrapping::Mul(wrapping::Div(wrapping::Mul(x, FixedMath::One), a), int64_t{894'454}) / FixedMath::One;
        y = wrapping::Mul(wrapping::Div(wrapping::Mul(y, FixedMath::One), a), int64_t{894'454}) / FixedMath::One;
    }
    /// Length of the difference, with three decimals.
    [[nodiscard]] constexpr int64_t Distance(const Vector2d& other) const { return (*this - other).Magnitude(); }
    /// Length of v - other, with three decimals.
    [[nodiscard]] static constexpr int64_t Distance(const Vector2d& v, const Vector2d& other) {
        return v.Distance(other);
    }
    /// Squared length of the difference, scaled.
    [[nodiscard]] constexpr int64_t SqrDistance(const Vector2d& other) const { return (*this - other).SqrMagnitude(); }
    /// Squared length of v - other, scaled.
    [[nodiscard]] static constexpr int64_t SqrDistance(const Vector2d& v, const Vector2d& other) {
        return v.SqrDistance(other);
    }
    /// dx² + dy² unscaled.
    [[nodiscard]] constexpr int64_t FastDistance(const Vector2d& other) const { return FastDistance(other.x, other.y); }
    /// dx² + dy² unscaled, to the point (otherX, otherY).
    [[nodiscard]] constexpr int64_t FastDistance(int64_t otherX, int64_t otherY) const {
        return Vector2d(wrapping::Sub(x, otherX), wrapping::Sub(y, otherY)).FastMagnitude();
    }

    // ---- products ----

    /// (x1 x2 + y1 y2) / 10^6.
    [[nodiscard]] constexpr int64_t Dot(const Vector2d& other) const {
        return wrapping::Add(wrapping::Mul(x, other.x), wrapping::Mul(y, other.y)) / FixedMath::One;
    }
    /// (x1 x2 + y1 y2) / 10^6.
    [[nodiscard]] static constexpr int64_t Dot(const Vector2d& v1, const Vector2d& v2) { return v1.Dot(v2); }
    /// |x1 x2 + y1 y2| / 10^6.
    [[nodiscard]] constexpr int64_t AbsDot(const Vector2d& other) const {
        return wrapping::Abs(wrapping::Add(wrapping::Mul(x, other.x), wrapping::Mul(y, other.y))) / FixedMath::One;
    }
    /// The scalar (x1 y2 - y1 x2) / 10^6.
    [[nodiscard]] constexpr int64_t Cross(const Vector2d& other) const {
        return wrapping::Sub(wrapping::Mul(x, other.y), wrapping::Mul(y, other.x)) / FixedMath::One;
    }
    /// The scalar (x1 y2 - y1 x2) / 10^6.
    [[nodiscard]] static constexpr int64_t Cross(const Vector2d& v1, const Vector2d& v2) { return v1.Cross(v2); }
    /// The vector (s y, -(s x)) / 10^6.
    [[nodiscard]] constexpr Vector2d Cross(int64_t s) const {
        return {wrapping::Mul(s, y) / FixedMath::One, wrapping::Neg(wrapping::Mul(s, x)) / FixedMath::One};
    }
    /// The vector (s v.y, -(s v.x)) / 10^6.
    [[nodiscard]] static constexpr Vector2d Cross(const Vector2d& v, int64_t s) { return v.Cross(s); }
    /// The vector (-(s a.y), s a.x) / 10^6.
    [[nodiscard]] static constexpr Vector2d Cross(int64_t s, const Vector2d& a) {
        return {wrapping::Neg(wrapping::Mul(s, a.y)) / FixedMath::One, wrapping::Mul(s, a.x) / FixedMath::One};
    }
    /// Each component scaled by the fixed value `mag`.
    [[nodiscard]] constexpr Vector2d FixMul(int64_t mag) const {
        return {wrapping::Mul(x, mag) / FixedMath::One, wrapping::Mul(y, mag) / FixedMath::One};
    }
    /// x scaled by sx and y by sy (fixed values).
    [[nodiscard]] constexpr Vector2d FixScale(int64_t sx, int64_t sy) const {
        return {wrapping::Mul(x, sx) / FixedMath::One, wrapping::Mul(y, sy) / FixedMath::One};
    }
    /// Per-component scale by the components of `s`.
    [[nodiscard]] constexpr Vector2d FixScale(const Vector2d& s) const { return FixScale(s.x, s.y); }
    /// Each component divided by the fixed value `div` (0 for a zero divisor).
    [[nodiscard]] constexpr Vector2d FixDiv(int64_t div) const {
        return {FixedMath::FixDiv(x, div), FixedMath::FixDiv(y, div)};
    }
    /// (|x|, |y|).
    [[nodiscard]] constexpr Vector2d Abs() const { return {wrapping::Abs(x), wrapping::Abs(y)}; }

    // ---- operators (raw component arithmetic, no rescale) ----

    [[nodiscard]] constexpr Vector2d operator+(const Vector2d& o) const {
        return {wrapping::Add(x, o.x), wrapping::Add(y, o.y)};
    }
    [[nodiscard]] constexpr Vector2d operator-(const Vector2d& o) const {
        return {wrapping::Sub(x, o.x), wrapping::Sub(y, o.y)};
    }
    [[nodiscard]] constexpr Vector2d operator-() const { return {wrapping::Neg(x), wrapping::Neg(y)}; }
    /// Raw components times an integer.
    [[nodiscard]] constexpr Vector2d operator*(int32_t s) const {
        return {wrapping::Mul(x, int64_t{s}), wrapping::Mul(y, int64_t{s})};
    }
    /// Raw components divided by an integer (0 for a zero divisor; the smallest value over -1 stays itself).
    [[nodiscard]] constexpr Vector2d operator/(int32_t d) const {
        return {wrapping::Div(x, int64_t{d}), wrapping::Div(y, int64_t{d})};
    }
    /// Arithmetic shift of each raw component (count taken modulo 64).
    [[nodiscard]] constexpr Vector2d operator>>(int32_t n) const { return {wrapping::Shr(x, n), wrapping::Shr(y, n)}; }
    /// Left shift of each raw component, wrapping (count taken modulo 64).
    [[nodiscard]] constexpr Vector2d operator<<(int32_t n) const { return {wrapping::Shl(x, n), wrapping::Shl(y, n)}; }
    /// Both components equal.
    [[nodiscard]] constexpr bool operator==(const Vector2d&) const = default;
    /// True only for a held Vector2d with equal components.
    [[nodiscard]] bool Equals(const std::any& other) const;
    /// Adds other in place.
    constexpr void Add(const Vector2d& other) { *this = *this + other; }
    /// Subtracts other in place.
    constexpr void Subtract(const Vector2d& other) { *this = *this - other; }

    /// Per-component minimum.
    [[nodiscard]] static constexpr Vector2d Min(const Vector2d& v1, const Vector2d& v2) {
        return {v1.x < v2.x ? v1.x : v2.x, v1.y < v2.y ? v1.y : v2.y};
    }
    /// Per-component maximum.
    [[nodiscard]] static constexpr Vector2d Max(const Vector2d& v1, const Vector2d& v2) {
        return {v1.x > v2.x ? v1.x : v2.x, v1.y > v2.y ? v1.y : v2.y};
    }
    /// Each component first limited to at most max, then raised to at least min (min wins
    /// when the bounds cross).
    [[nodiscard]] constexpr Vector2d Clamp(const Vector2d& min, const Vector2d& max) const {
        return Clamp(*this, min, max);
    }
    /// v clamped as the member Clamp does.
    [[nodiscard]] static constexpr Vector2d Clamp(const Vector2d& v, const Vector2d& min, const Vector2d& max) {
        int64_t cx = v.x > max.x ? max.x : v.x;
        int64_t cy = v.y > max.y ? max.y : v.y;
        cx = cx < min.x ? min.x : cx;
        cy = cy < min.y ? min.y : cy;
        return {cx, cy};
    }

    // ---- interpolation (t raw) ----

    /// target when t > 999,999, src when t < 1, else the blend per component.
    [[nodiscard]] static constexpr Vector2d Lerp(const Vector2d& src, const Vector2d& target, int64_t t) {
        if (t > FixedMath::CeilOfOne) {
            return target;
        }
        if (t < 1) {
            return src;
        }
        return LerpNoClamp(src, target, t);
    }
    /// Lerp from this vector.
    [[nodiscard]] constexpr Vector2d Lerped(const Vector2d& target, int64_t t) const { return Lerp(*this, target, t); }
    /// Lerp from this vector, in place.
    constexpr void Lerp(const Vector2d& target, int64_t t) { *this = Lerp(*this, target, t); }
    /// Lerp from this vector to (targetx, targety), in place.
    constexpr void Lerp(int64_t targetx, int64_t targety, int64_t t) {
        *this = Lerp(*this, Vector2d(targetx, targety), t);
    }
    /// ((One - t) src + t target) / One per component, for every t.
    [[nodiscard]] static constexpr Vector2d LerpNoClamp(const Vector2d& src, const Vector2d& target, int64_t t) {
        const int64_t s = wrapping::Sub(FixedMath::One, t);
        return {wrapping::Add(wrapping::Mul(s, src.x), wrapping::Mul(t, target.x)) / FixedMath::One,
                wrapping::Add(wrapping::Mul(s, src.y), wrapping::Mul(t, target.y)) / FixedMath::One};
    }
    /// LerpNoClamp from this vector.
    [[nodiscard]] constexpr Vector2d LerpedNoClamp(const Vector2d& target, int64_t t) const {
        return LerpNoClamp(*this, target, t);
    }
    /// LerpNoClamp from this vector, in place.
    constexpr void LerpNoClamp(const Vector2d& target, int64_t t) { *this = LerpNoClamp(*this, target, t); }
    /// LerpNoClamp from this vector to (targetx, targety), in place.
    constexpr void LerpNoClamp(int64_t targetx, int64_t targety, int64_t t) {
        *this = LerpNoClamp(*this, Vector2d(targetx, targety), t);
    }

    // ---- rotation (c and s raw cosine and sine) ----

    /// Rotates in place by `angle` (micro-radians), with the sine and cosine of FixSinCos.
    void Rotate(int64_t angle);
    /// This vector rotated by `angle`.
    [[nodiscard]] Vector2d Rotated(int64_t angle) const;
    /// Rotates in place by the given cosine and sine.
    constexpr void Rotate(int64_t cos, int64_t sin) { *this = Rotated(cos, sin); }
    /// This vector rotated by the given cosine and sine: ((c x - s y), (s x + c y)) / 10^6.
    [[nodiscard]] constexpr Vector2d Rotated(int64_t cos, int64_t sin) const {
        return {wrapping::Sub(wrapping::Mul(cos, x), wrapping::Mul(sin, y)) / FixedMath::One,
                wrapping::Add(wrapping::Mul(sin, x), wrapping::Mul(cos, y)) / FixedMath::One};
    }
    /// This vector rotated by a rotation vector (cos, sin).
    [[nodiscard]] constexpr Vector2d Rotated(const Vector2d& rotation) const { return Rotated(rotation.x, rotation.y); }
    /// Rotates in place by the inverse of (cos, sin).
    constexpr void RotateInverse(int64_t cos, int64_t sin) {
        const int64_t nx = wrapping::Add(wrapping::Mul(x, cos), wrapping::Mul(y, sin)) / FixedMath::One;
        const int64_t ny = wrapping::Sub(wrapping::Mul(y, cos), wrapping::Mul(x, sin)) / FixedMath::One;
        x = nx;
        y = ny;
    }
    /// A quarter turn clockwise in place: (x, y) becomes (y, -x).
    constexpr void RotateRight() { *this = rotatedRight(); }
    /// (y, -x).
    [[nodiscard]] constexpr Vector2d rotatedRight() const { return {y, wrapping::Neg(x)}; }
    /// (-y, x).
    [[nodiscard]] constexpr Vector2d rotatedLeft() const { return {wrapping::Neg(y), x}; }
    /// The rotation vector (c, s) of `angle` from FixSinCos.
    [[nodiscard]] static Vector2d CreateRotation(int64_t angle);
    /// FixAtan2(y, x).
    [[nodiscard]] int64_t ToAngle() const { return FixedMath::FixAtan2(y, x); }
    /// (y, x): the components swapped.
    [[nodiscard]] constexpr Vector2d ToDirection() const { return {y, x}; }
    /// (y, x): the components swapped.
    [[nodiscard]] constexpr Vector2d ToRotation() const { return {y, x}; }
    /// Reflects in place about the axis v: 2 (d v) - this, with d = this · v.
    constexpr void Reflect(const Vector2d& v) {
        const int64_t d = wrapping::Add(wrapping::Mul(x, v.x), wrapping::Mul(y, v.y)) / FixedMath::One;
        Reflect(v.x, v.y, d);
    }
    /// Reflects in place about (axisX, axisY) given the projection on it.
    constexpr void Reflect(int64_t axisX, int64_t axisY, int64_t projection) {
        x = wrapping::Sub(wrapping::Mul(int64_t{2}, wrapping::Mul(projection, axisX) / FixedMath::One), x);
        y = wrapping::Sub(wrapping::Mul(int64_t{2}, wrapping::Mul(projection, axisY) / FixedMath::One), y);
    }
    /// This vector reflected about v.
    [[nodiscard]] constexpr Vector2d Reflected(const Vector2d& v) const {
        Vector2d r = *this;
        r.Reflect(v);
        return r;
    }

    // ---- conversions and text ----

    /// The engine float vector (x / 10^6, y / 10^6) in single precision.
    [[nodiscard]] eng::Vector2 ToVector2() const;
    /// (x', y', z) with x', y' as in ToVector2.
    [[nodiscard]] eng::Vector3 ToVector3(float z = 0) const;
    /// (x', z, y') with x', y' as in ToVector2.
    [[nodiscard]] eng::Vector3 ToVector3Xzy(float z = 0) const;
    /// (x', y', y' × scale), x' and y' divided in double precision and narrowed.
    [[nodiscard]] eng::Vector3 ToVector3Xyy(float scale = 1) const;
    /// (x', y', x' px + y' py), divided as in ToVector3Xyy.
    [[nodiscard]] eng::Vector3 ToVector3xypp(float px, float py) const;
    /// The raw components with z.
    [[nodiscard]] constexpr Vector3d ToVector3d(int64_t z = 0) const { return {x, y, z}; }
    /// "(x', y')" with each value rounded to two decimals, midpoints away from zero, e.g. "(1.5, -0.25)".
    [[nodiscard]] std::string ToString() const;
    /// x × 31 + y × 7, wrapping.
    [[nodiscard]] constexpr int64_t GetLongHashCode() const {
        return wrapping::Add(wrapping::Mul(x, int64_t{31}), wrapping::Mul(y, int64_t{7}));
    }
    /// (x × 31 + y × 7) remainder 2,147,483,647, as 32 bits (negative for a negative sum).
    [[nodiscard]] constexpr int32_t GetStateHash() const {
        return static_cast<int32_t>(GetLongHashCode() % 2'147'483'647);
    }
};

inline constexpr Vector2d Vector2d::Up{0, FixedMath::One};
inline constexpr Vector2d Vector2d::Right{FixedMath::One, 0};
inline constexpr Vector2d Vector2d::Down{0, -FixedMath::One};
inline constexpr Vector2d Vector2d::Left{-FixedMath::One, 0};
inline constexpr Vector2d Vector2d::One{FixedMath::One, FixedMath::One};
inline constexpr Vector2d Vector2d::Half{FixedMath::Half, FixedMath::Half};
inline constexpr Vector2d Vector2d::Negative{-FixedMath::One, -FixedMath::One};
inline constexpr Vector2d Vector2d::Zero{0, 0};

/// Raw components times an integer, written scalar first.
[[nodiscard]] constexpr Vector2d operator*(int32_t s, const Vector2d& v) { return v * s; }

/// The Vector2d operations written with the scalar first.
struct Vector2dExt {
    Vector2dExt() = delete;
    /// The vector (-(s a.y), s a.x) / 10^6.
    [[nodiscard]] static constexpr Vector2d Cross(int64_t s, const Vector2d& a) { return Vector2d::Cross(s, a); }
    /// v1 scaled by the fixed value `mag`.
    [[nodiscard]] static constexpr Vector2d FixMul(int64_t mag, const Vector2d& v1) { return v1.FixMul(mag); }
};

}  // namespace wendle
