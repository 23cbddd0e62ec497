// FixedMath: deterministic arithmetic on fixed-point numbers held as 64-bit integers scaled by
// 1,000,000 (angles in micro-radians), giving the same bits on every device.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/math/WrappingInt.h"

namespace wendle {

/// The fixed-point toolkit. A fixed value is a plain `int64_t` raw value (value × 1,000,000).
/// Sums and products wrap modulo 2^64, divisions truncate toward zero, a zero divisor gives a
/// 0 quotient (the remainder is the dividend), and nothing raises an error. Floating point
/// appears only in the explicit conversions.
struct FixedMath {
    FixedMath() = delete;

    static constexpr int64_t One = 1'000'000;       ///< 1.0; the scale
    static constexpr int64_t SqrtOne = 1'000;       ///< square root of the scale
    static constexpr int64_t CeilOfOne = 999'999;   ///< One - 1, for ceilings and floors
    static constexpr int64_t Zero = 0;              ///< 0.0
    static constexpr int64_t Half = 500'000;        ///< 0.5
    static constexpr int64_t Two = 2'000'000;       ///< 2.0
    static constexpr int64_t Pi = 3'141'592;        ///< pi, truncated
    static constexpr int64_t TwoPi = 6'283'184;     ///< 2 × Pi
    static constexpr int64_t PiOver2 = 1'570'796;   ///< Pi / 2
    static constexpr int64_t TenDegrees = 173'600;  ///< ten degrees as the game stores it
    static constexpr int64_t Epsilon = 256;         ///< smallest meaningful difference
    static constexpr int64_t Rad2Deg = 57'295'791;  ///< degrees per radian as stored
    static constexpr int64_t Deg2Rad = 17'453;      ///< radians per degree
    static constexpr int64_t ExpBase = 2'718'282;   ///< e
    static constexpr int64_t AtanParam = 280'000;   ///< 0.28, coefficient of the arctangent approximation
    static constexpr float OneF = 1'000'000.0F;     ///< the scale in single precision
    static constexpr double OneD = 1'000'000.0;     ///< the scale in double precision

    // ---- conversions ----

    /// v × One (wrapping).
    [[nodiscard]] static constexpr int64_t LongToFix(int64_t v) { return wrapping::Mul(v, One); }
    /// v × One.
    [[nodiscard]] static constexpr int64_t IntToFix(int32_t v) { return int64_t{v} * One; }
    /// v × One in double precision rounded to nearest, ties to even; outside the 64-bit range
    /// it saturates, and NaN gives 0.
    [[nodiscard]] static int64_t DoubleToFix(double v);
    /// v × One formed in single precision, then rounded as DoubleToFix rounds.
    [[nodiscard]] static int64_t FloatToFix(float v);
    /// numerator × One / denominator.
    [[nodiscard]] static constexpr int64_t Create(int64_t numerator, int64_t denominator) {
        return wrapping::Div(wrapping::Mul(numerator, One), denominator);
    }
    /// Decimal text ("-1.5", "2") to a fixed value. Malformed text gives false and 0. The
    /// fraction keeps its first six digits, so long fractions truncate instead of wrapping.
    [[nodiscard]] static bool TryParse(std::string_view s, int64_t& result);
    /// f / One truncated toward zero.
    [[nodiscard]] static constexpr int64_t FixToLong(int64_t f) { return f / One; }
    /// f / One truncated toward zero, as 32 bits.
    [[nodiscard]] static constexpr int32_t FixToInt(int64_t f) { return static_cast<int32_t>(f / One); }
    /// f / 1,000,000.0 in double precision, then narrowed.
    [[nodiscard]] static float FixToFloat(int64_t f) { return static_cast<float>(static_cast<double>(f) / OneD); }
    /// f / 1,000,000.0.
    [[nodiscard]] static double FixToDouble(int64_t f) { return static_cast<double>(f) / OneD; }
    /// The value rounded to four decimals, midpoints away from zero, without trailing zeros
    /// ("1.5", "-0.0002", "3"). Rounds the exact decimal of the raw value, not a double.
    [[nodiscard]] static std::string FixGetString(int64_t f);
    /// Radians to degrees: rad × 180,000,000 / 3,141,592.
    [[nodiscard]] static constexpr int64_t FixRad2Deg(int64_t rad) {
        return wrapping::Mul(rad, int64_t{180'000'000}) / Pi;
    }
    /// Degrees to radians: the argument holds degrees despite its name (sic).
    [[nodiscard]] static constexpr int64_t FixDeg2Rad(int64_t rad) { return wrapping::Mul(rad, Pi) / 180'000'000; }

    // ---- arithmetic ----

    /// The scaled product f1 × f2 / One (full 64-bit product, one truncating division).
    [[nodiscard]] static constexpr int64_t FixMul(int64_t f1, int64_t f2) { return wrapping::Mul(f1, f2) / One; }
    /// The same value without forming the full product, for operands whose product overflows.
    [[nodiscard]] static constexpr int64_t FixMulSafe(int64_t f1, int64_t f2);
    /// f1 × One / f2; 0 for a zero divisor.
    [[nodiscard]] static constexpr int64_t FixDiv(int64_t f1, int64_t f2) {
        return wrapping::Div(wrapping::Mul(f1, One), f2);
    }
    /// f1 × One / f2 for large f1, splitting so that the scaling does not overflow.
    [[nodiscard]] static constexpr int64_t FixDivSafe(int64_t f1, int64_t f2);
    /// 1 / v: 10^12 / v.
    [[nodiscard]] static constexpr int64_t FixInv(int64_t v) { return wrapping::Div(int64_t{1'000'000'000'000}, v); }
    /// f1 modulo f2: the truncated remainder, plus f2 when it is negative.
    [[nodiscard]] static constexpr int64_t FixMod(int64_t f1, int64_t f2) {
        const int64_t r = wrapping::Rem(f1, f2);
        return r < 0 ? wrapping::Add(r, f2) : r;
    }
    /// floor(sqrt(n)) of a raw integer; 0 for n < 1. Shared by every root of the fixed-point code.
    [[nodiscard]] static constexpr int64_t IntSqrt(int64_t n);
    /// Square root with three decimals: root(f1) × 1,000; 0 for f1 < 1.
    [[nodiscard]] static constexpr int64_t FixSqrt(int64_t f1) { return f1 < 1 ? 0 : IntSqrt(f1) * SqrtOne; }
    /// f1 × f1 without rescaling (scale 10^12), for comparisons.
    [[nodiscard]] static constexpr int64_t FastSquare(int64_t f1) { return wrapping::Mul(f1, f1); }
    /// f1 × f1 / One.
    [[nodiscard]] static constexpr int64_t FixSquare(int64_t f1) { return wrapping::Mul(f1, f1) / One; }
    /// e^f by squaring the integer part and a series for the fraction; the largest 64-bit
    /// value above 29,852,760.
    [[nodiscard]] static int64_t FixExp(int64_t f);
    /// Natural logarithm; the smallest 64-bit value for f1 < 1.
    [[nodiscard]] static int64_t FixLog(int64_t f1);
    /// Logarithm of f1 to base f2: FixLog(f1) × One / FixLog(f2).
    [[nodiscard]] static int64_t FixLog(int64_t f1, int64_t f2);
    /// f1^f2 = FixExp(FixMul(FixLog(f1), f2)).
    [[nodiscard]] static int64_t FixPow(int64_t f1, int64_t f2);
    /// |f1| (the smallest value stays itself).
    [[nodiscard]] static constexpr int64_t Abs(int64_t f1) { return wrapping::Abs(f1); }
    /// The smaller of the two.
    [[nodiscard]] static constexpr int64_t Min(int64_t f1, int64_t f2) { return f1 < f2 ? f1 : f2; }
    /// The larger of the two.
    [[nodiscard]] static constexpr int64_t Max(int64_t f1, int64_t f2) { return f1 > f2 ? f1 : f2; }
    /// min when f1 < min, else max when f1 > max, else f1 (min wins when the bounds cross).
    [[nodiscard]] static constexpr int64_t Clamp(int64_t f1, int64_t min, int64_t max) {
        return f1 < min ? min : (f1 > max ? max : f1);
    }
    /// f1 limited to [0, One].
    [[nodiscard]] static constexpr int64_t FixClamp01(int64_t f1) { return f1 < 0 ? 0 : (f1 >= One ? One : f1); }
    /// `to` when t > 999,999, `from` when t < 1, else ((One - t) × from + t × to) / One.
    [[nodiscard]] static constexpr int64_t FixLerp(int64_t from, int64_t to, int64_t t) {
        if (t > CeilOfOne) {
            return to;
        }
        if (t < 1) {
            return from;
        }
        return wrapping::Add(wrapping::Mul(One - t, from), wrapping::Mul(t, to)) / One;
    }
    /// 1, -1 or 0.
    [[nodiscard]] static constexpr int32_t Sign(int64_t f1) { return f1 > 0 ? 1 : (f1 < 0 ? -1 : 0); }
    /// -val when s < 0, else val.
    [[nodiscard]] static constexpr int64_t SignBy(int64_t val, int64_t s) { return s < 0 ? wrapping::Neg(val) : val; }
    /// -val when s < 0, else val (32-bit sign).
    [[nodiscard]] static constexpr int64_t SignedBy(int64_t val, int32_t s) { return s < 0 ? wrapping::Neg(val) : val; }
    /// v wrapped into [offset, offset + length).
    [[nodiscard]] static constexpr int64_t Repeat(int64_t v, int64_t length, int64_t offset = 0);

    // ---- rounding ----

    /// floor(f1 + 0.5) as a raw value: -0.5 gives 0, -1.5 gives -1.
    [[nodiscard]] static constexpr int64_t FixRound(int64_t f1) {
        return (f1 >= 0 ? wrapping::Add(f1, Half) : wrapping::Add(f1, int64_t{-499'999})) / One * One;
    }
    /// Halves away from zero, as a 32-bit integer: -0.5 gives -1.
    [[nodiscard]] static constexpr int32_t FixRoundToInt(int64_t f1) {
        return static_cast<int32_t>(f1 >= 0 ? wrapping::Add(f1, Half) / One
                                            : wrapping::Neg(wrapping::Sub(Half, f1) / One));
    }
    /// The ceiling as a raw value.
    [[nodiscard]] static constexpr int64_t FixCeil(int64_t f1) { return CeilQuotient(f1) * One; }
    /// The ceiling as a 32-bit integer.
    [[nodiscard]] static constexpr int32_t FixCeilToInt(int64_t f1) { return static_cast<int32_t>(CeilQuotient(f1)); }
    /// The floor as a raw value.
    [[nodiscard]] static constexpr int64_t FixFloor(int64_t f1) { return FloorQuotient(f1) * One; }
    /// The floor as a 32-bit integer.
    [[nodiscard]] static constexpr int32_t FixFloorToInt(int64_t f1) { return static_cast<int32_t>(FloorQuotient(f1)); }
    /// The part above the floor, in [0, One): -0.3 gives 0.7.
    [[nodiscard]] static constexpr int64_t FixFractionalPart(int64_t f) {
        if (f < 0) {
            f = f % One + One;
        }
        return f % One;
    }

    // ---- trigonometry (micro-radians) ----

    /// Sine by range reduction and a five-term series (FixSin(Pi) is -6,926).
    [[nodiscard]] static int64_t FixSin(int64_t theta);
    /// FixSin(PiOver2 - theta).
    [[nodiscard]] static int64_t FixCos(int64_t theta) { return FixSin(wrapping::Sub(PiOver2, theta)); }
    /// s = FixSin(theta); c from s by a root (three decimals), signed by theta's quadrant.
    static void FixSinCos(int64_t theta, int64_t& s, int64_t& c);
    /// The non-negative cosine matching a sine, with three decimals; 0 for |sin| ≥ One.
    [[nodiscard]] static constexpr int64_t FixSinToCos(int64_t sin) {
        const int64_t sq = wrapping::Mul(sin, sin);
        return sq > 999'999'999'999 ? 0 : IntSqrt(One - sq / One) * SqrtOne;
    }
    /// s × One / c from FixSinCos; 0 where c is 0.
    [[nodiscard]] static int64_t FixTan(int64_t theta);
    /// The angle of (x, y) by a rational approximation, in (-Pi, Pi].
    [[nodiscard]] static int64_t FixAtan2(int64_t y, int64_t x);
    /// FixAtan2(tangent, One).
    [[nodiscard]] static int64_t FixAtan(int64_t tangent) { return FixAtan2(tangent, One); }
    /// Arcsine; saturates at ±PiOver2 outside [-One, One].
    [[nodiscard]] static int64_t FixAsin(int64_t y);
    /// Arccosine; Pi for arguments below -One, 0 above One.
    [[nodiscard]] static int64_t FixAcos(int64_t x);

private:
    [[nodiscard]] static constexpr int64_t CeilQuotient(int64_t f1) {
        return f1 >= 0 ? wrapping::Add(f1, CeilOfOne) / One : f1 / One;
    }
    [[nodiscard]] static constexpr int64_t FloorQuotient(int64_t f1) {
        return f1 >= 0 ? f1 / One : wrapping::Sub(f1, CeilOfOne) / One;
    }
};

constexpr int64_t FixedMath::FixMulSafe(int64_t f1, int64_t f2) {
    using namespace wrapping;
    if (f1 == 0 || f2 == 0) {
        return 0;
    }
    // Split the larger operand into whole and fractional parts so no product leaves 64 bits.
    if (Div(f1, f2) != 0) {
        const int64_t i = f1 / One;
        const int64_t r = f1 - i * One;
        return Add(Mul(i, f2), Mul(r, f2) / One);
    }
    const int64_t i = f2 / One;
    const int64_t r = f2 - i * One;
    return Add(Mul(i, f1), Mul(r, f1) / One);
}

constexpr int64_t FixedMath::FixDivSafe(int64_t f1, int64_t f2) {
    using namespace wrapping;
    constexpr int64_t bound = 4'611'686'018'427;  // 2^62 / One: above it f1 × One may overflow
    if (f1 < -bound || (f1 >= bound + 1 && f2 >= bound + 1)) {
        return Div(f1, f2 / One);
    }
    if (f1 >= bound + 1) {
        const int64_t q = Div(f1, f2);
        const int64_t r = Sub(f1, Mul(q, f2));
        return Add(Mul(q, One), Div(Mul(r, One), f2));
    }
    return Div(Mul(f1, One), f2);
}

constexpr int64_t FixedMath::IntSqrt(int64_t n) {
    if (n < 1) {
        return 0;
    }
    // Newton's steps from a power of two at or above the root: from any start at or above
    // it, stepping while the guess falls ends exactly on floor(sqrt(n)). This start needs far
    // fewer steps than n / 2 + 1 and lands on the same root.
    const auto u = static_cast<uint64_t>(n);
    uint64_t g = uint64_t{1} << ((std::bit_width(u) + 1) / 2);
    uint64_t y = (g + u / g) >> 1;
    while (y < g) {
        g = y;
        y = (g + u / g) >> 1;
    }
    return static_cast<int64_t>(g);
}

constexpr int64_t FixedMath::Repeat(int64_t v, int64_t length, int64_t offset) {
    using namespace wrapping;
    int64_t d = Sub(v, offset);
    if (d < 0) {
        d = Sub(d, Mul(Sub(Div(d, length), int64_t{1}), length));
    }
    return Add(Rem(d, length), offset);
}

namespace detail {
/// The decimal text of raw / 1,000,000 rounded to `places` decimals (0 to 6), midpoints away
/// from zero, without trailing zeros: the game's default number format.
[[nodiscard]] std::string RoundedFixText(int64_t raw, int places);
}  // namespace detail

}  // namespace wendle
