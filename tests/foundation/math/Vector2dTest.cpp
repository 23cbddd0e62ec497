// Vector2d: construction, lengths, products, operators, interpolation, rotation, conversions and text.
#include <any>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/math/Vector2d.h"
#include "MathPrinters.h"

namespace wendle {
namespace {

// Fixes the exact integer results of Vector2d, down to the last raw unit. Components are 64-bit
// integers with 1,000,000 standing for 1, so the expected values depend on where a calculation
// truncates, wraps or divides by the scale, and the cases are picked to show that. Many operations
// come in a static, a returning and an in-place form; these are run on the same input to keep them
// in step. kMin and kMax serve the overflow cases.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kOne = FixedMath::One;

TEST(Vector2dTest, ConstructorsConvertEachForm) {
    EXPECT_EQ(Vector2d(1.5F, -0.25F), Vector2d(1'500'000, -250'000));
    EXPECT_EQ(Vector2d(123.456F, 0.0F).x, 123'456'000);   // single-precision product
    EXPECT_EQ(Vector2d(2.5e-6, 1.0), Vector2d(2, kOne));  // ties to even
    EXPECT_EQ(Vector2d(eng::Vector2(0.5F, 2.0F)), Vector2d(500'000, 2'000'000));
    // The third component, 9, is dropped.
    EXPECT_EQ(Vector2d(eng::Vector3(0.5F, 2.0F, 9.0F)), Vector2d(500'000, 2'000'000));
    EXPECT_EQ(Vector2d(IntVec2(3, -4)), Vector2d(3'000'000, -4'000'000));
    // The expected product is widened first, because -2,147,483,648 × 1,000,000 would overflow 32
    // bits.
    EXPECT_EQ(Vector2d(IntVec2::MinValue).x, int64_t{INT32_MIN} * kOne);
}

TEST(Vector2dTest, IndexerReachesTwoComponentsOnly) {
    Vector2d v(7, 9);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[1], 9);
    v[1] = 5;
    v[0] = -1;
    EXPECT_EQ(v, Vector2d(-1, 5));
    // Reading through a const reference selects the const indexer, which has to check its bounds
    // as well.
    const Vector2d& cv = v;
    for (int bad : {2, -1, 100}) {
        EXPECT_THROW((void)v[bad], std::out_of_range) << bad;
        EXPECT_THROW((void)cv[bad], std::out_of_range) << bad;
    }
}

TEST(Vector2dTest, SettersAndZeroTests) {
    Vector2d v;
    EXPECT_TRUE(v.IsZero());
    EXPECT_FALSE(v.NotZero());
    // One component other than zero is enough, so a test of x alone would fail here.
    v.Set(0, 3);
    EXPECT_FALSE(v.IsZero());
    EXPECT_TRUE(v.NotZero());
    v.Set(4);
    EXPECT_EQ(v, Vector2d(4, 4));
    v.SetZero();
    EXPECT_EQ(v, Vector2d::Zero);
}

TEST(Vector2dTest, LengthsCarryThreeDecimals) {
    struct Case {
        Vector2d v;
        int64_t magnitude, sqr;
    };
    // The squared length is the raw sum of squares divided by the scale: 1,500,000² / 1,000,000 =
    // 2,250,000. The length keeps three decimals, so the root of 2, 1.41421, becomes 1,414,000 and
    // not 1,414,213.
    const Case cases[] = {
        {{500, 0}, 0, 0},  // below 0.001
        {{999, 0}, 0, 0},  // the raw square 998,001 is still below the scale
        {{1'000, 0}, 1'000, 1},
        {{1'500'000, 0}, 1'500'000, 2'250'000},
        {{kOne, kOne}, 1'414'000, 2'000'000},
        {{3'000'000, -4'000'000}, 5'000'000, 25'000'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.Magnitude(), c.magnitude) << c.v.x << ", " << c.v.y;
        EXPECT_EQ(c.v.SqrMagnitude(), c.sqr) << c.v.x << ", " << c.v.y;
        // The fast form is the bare sum of squares, with neither root nor division. New cases need
        // a length below about 3,037 units, or this sum no longer fits in 64 bits.
        EXPECT_EQ(c.v.FastMagnitude(), c.v.x * c.v.x + c.v.y * c.v.y);
    }
    const Vector2d a(1'000'000, 1'000'000);
    const Vector2d b(4'000'000, 5'000'000);
    // The points differ by (3, 4), so the distance is 5 in either direction.
    EXPECT_EQ(a.Distance(b), 5'000'000);
    EXPECT_EQ(Vector2d::Distance(b, a), 5'000'000);
    EXPECT_EQ(a.SqrDistance(b), 25'000'000);
    EXPECT_EQ(Vector2d::SqrDistance(a, b), 25'000'000);
    EXPECT_EQ(a.FastDistance(b), 25'000'000'000'000);
    EXPECT_EQ(a.FastDistance(4'000'000, 5'000'000), 25'000'000'000'000);
}

TEST(Vector2dTest, NormalisationKeepsUnitAndZeroVectors) {
    EXPECT_EQ(Vector2d::Zero.Normalized(), Vector2d::Zero);
    EXPECT_EQ(Vector2d(500, 0).Normalized(), Vector2d::Zero);  // too short to have a length
    EXPECT_EQ(Vector2d(3'000'000, 4'000'000).Normalized(), Vector2d(600'000, 800'000));

    // Normalize changes the vector and returns the length it had before, or passes it out through
    // the reference argument as below.
    Vector2d unit = Vector2d::Right;
    EXPECT_EQ(unit.Normalize(), kOne);
    EXPECT_EQ(unit, Vector2d::Right);
    // The two forms differ for a vector whose length truncates to 0: Normalized returns zero,
    // whereas the in-place call leaves the components alone and reports 0.
    Vector2d shortOne(500, 0);
    EXPECT_EQ(shortOne.Normalize(), 0);
    EXPECT_EQ(shortOne, Vector2d(500, 0)) << "in place, a vector without a length stays as it is";
    Vector2d v(3'000'000, -4'000'000);
    int64_t mag = 0;
    v.Normalize(mag);
    EXPECT_EQ(mag, 5'000'000);
    EXPECT_EQ(v, Vector2d(600'000, -800'000));

    Vector2d w(3'000'000, 4'000'000);
    // The target length is raw too: a vector of length 5 brought to 10 doubles its components.
    // Below, a target of 1,000 gives 3,000,000 × 1,000 / 5,000,000 = 600.
    w.NormalizeTo(10'000'000);
    EXPECT_EQ(w, Vector2d(6'000'000, 8'000'000));
    Vector2d zero;
    zero.NormalizeTo(10'000'000);
    EXPECT_EQ(zero, Vector2d::Zero);
    EXPECT_EQ(Vector2d(3'000'000, 4'000'000).GetNormalizeTo(1'000), Vector2d(600, 800));
    EXPECT_EQ(Vector2d::Zero.GetNormalizeTo(1'000), Vector2d::Zero);

    // a = y + x / 2 = 5,500,000; x = 3e12 / a = 545,454, then × 0.894454 truncated (likewise y).
    Vector2d fast(3'000'000, 4'000'000);
    fast.FastNormalize();
    EXPECT_EQ(fast, Vector2d(487'883, 650'511));
}

TEST(Vector2dTest, ProductsDivideOnceBySixDigits) {
    const Vector2d a(1'500'000, 2'000'000);
    const Vector2d b(2'000'000, -1'000'000);
    // 1.5 × 2 + 2 × -1 = 1.
    EXPECT_EQ(a.Dot(b), 1'000'000);
    EXPECT_EQ(Vector2d::Dot(a, b), 1'000'000);
    EXPECT_EQ(Vector2d(kOne, 0).AbsDot(Vector2d(-2'000'000, 0)), 2'000'000);
    EXPECT_EQ(Vector2d(1, 0).Dot(Vector2d(999'999, 0)), 0);  // one truncation of the whole sum
    // The products are added before the division: 500,000 + 500,000 is exactly one scale unit.
    // Dividing each product first would give 0 + 0.
    EXPECT_EQ(Vector2d(1, 1).Dot(Vector2d(500'000, 500'000)), 1);

    // Positive when the second vector lies counterclockwise from the first; swapping the operands
    // flips the sign.
    EXPECT_EQ(Vector2d::Right.Cross(Vector2d::Up), kOne);
    EXPECT_EQ(Vector2d::Cross(Vector2d::Up, Vector2d::Right), -kOne);
    const Vector2d c(1'000'000, 2'000'000);
    // With a scalar the order matters too: vector by scalar gives (y × s, -x × s), scalar by
    // vector gives (-s × y, s × x).
    EXPECT_EQ(c.Cross(int64_t{2'000'000}), Vector2d(4'000'000, -2'000'000));
    EXPECT_EQ(Vector2d::Cross(c, int64_t{2'000'000}), Vector2d(4'000'000, -2'000'000));
    EXPECT_EQ(Vector2d::Cross(int64_t{2'000'000}, c), Vector2d(-4'000'000, 2'000'000));
    EXPECT_EQ(Vector2dExt::Cross(2'000'000, c), Vector2d(-4'000'000, 2'000'000));

    EXPECT_EQ(Vector2d(kOne, -3).FixMul(500'000), Vector2d(500'000, -1));  // -1.5 truncates toward zero
    EXPECT_EQ(Vector2dExt::FixMul(500'000, Vector2d(kOne, -3)), Vector2d(500'000, -1));
    EXPECT_EQ(c.FixScale(500'000, 3'000'000), Vector2d(500'000, 6'000'000));
    EXPECT_EQ(c.FixScale(Vector2d(500'000, 3'000'000)), Vector2d(500'000, 6'000'000));
    EXPECT_EQ(Vector2d(1'000'000, 3'000'000).FixDiv(2'000'000), Vector2d(500'000, 1'500'000));
    // Division by zero is defined to give the zero vector, as it is for the / operator below.
    EXPECT_EQ(c.FixDiv(0), Vector2d::Zero);
    // kMin stays negative, because 2^63 is one more than the largest 64-bit value.
    EXPECT_EQ(Vector2d(-3, kMin).Abs(), Vector2d(3, kMin));
}

TEST(Vector2dTest, OperatorsWorkOnRawComponents) {
    const Vector2d a(5, -7);
    EXPECT_EQ(a + Vector2d(1, 1), Vector2d(6, -6));
    EXPECT_EQ(a - Vector2d(1, 1), Vector2d(4, -8));
    EXPECT_EQ(-a, Vector2d(-5, 7));
    EXPECT_EQ(a * 3, Vector2d(15, -21));
    EXPECT_EQ(3 * a, Vector2d(15, -21));
    // Division truncates toward zero, so -7 / 2 is -3, while the shift below turns the same -7
    // into -4. The two are not interchangeable for negative components.
    EXPECT_EQ(a / 2, Vector2d(2, -3));
    EXPECT_EQ(a / 0, Vector2d::Zero);
    // The true quotient, 2^63, doesn't fit in 64 bits. A plain signed division here is undefined
    // in C++, so the expected result is the wrapped value.
    EXPECT_EQ(Vector2d(kMin, 0) / -1, Vector2d(kMin, 0));  // no trap
    EXPECT_EQ(Vector2d(kMax, 1) + Vector2d(1, 0), Vector2d(kMin, 1));
    EXPECT_EQ(a >> 1, Vector2d(2, -4));  // arithmetic shift rounds toward minus infinity
    EXPECT_EQ(a << 2, Vector2d(20, -28));
    EXPECT_EQ(a << 64, a);  // the count is taken modulo 64
    // Only the lowest bit survives and becomes the sign bit, so -1 and 1 end up the same.
    EXPECT_EQ(Vector2d(-1, 1) << 63, Vector2d(kMin, kMin));
    EXPECT_TRUE(a == Vector2d(5, -7));
    // Each of these two lines differs in one component only, so an inequality that looked at x or
    // y alone would fail.
    EXPECT_TRUE(a != Vector2d(5, 7));
    EXPECT_TRUE(a != Vector2d(4, -7));

    // True needs both the held type and the value to match; an int64_t and an empty any compare as
    // unequal and don't throw.
    EXPECT_TRUE(a.Equals(std::any(Vector2d(5, -7))));
    EXPECT_FALSE(a.Equals(std::any(Vector2d(5, 7))));
    EXPECT_FALSE(a.Equals(std::any(int64_t{5})));
    EXPECT_FALSE(a.Equals(std::any()));

    Vector2d m(1, 2);
    m.Add(Vector2d(10, 20));
    EXPECT_EQ(m, Vector2d(11, 22));
    m.Subtract(Vector2d(1, 30));
    EXPECT_EQ(m, Vector2d(10, -8));
}

TEST(Vector2dTest, MinMaxAndClampPerComponent) {
    EXPECT_EQ(Vector2d::Min(Vector2d(1, 9), Vector2d(5, -2)), Vector2d(1, -2));
    EXPECT_EQ(Vector2d::Max(Vector2d(1, 9), Vector2d(5, -2)), Vector2d(5, 9));
    struct Case {
        Vector2d v, min, max, out;
    };
    // In the crossed case x becomes min(5, 1) = 1 and then max(1, 10) = 10, while y becomes min(5,
    // 3) = 3 and stays there.
    const Case cases[] = {
        {{5, 5}, {0, 0}, {10, 10}, {5, 5}},
        {{-5, 15}, {0, 0}, {10, 10}, {0, 10}},
        {{5, 5}, {10, 0}, {1, 3}, {10, 3}},  // crossed bounds: the min is applied last and wins
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.Clamp(c.min, c.max), c.out);
        EXPECT_EQ(Vector2d::Clamp(c.v, c.min, c.max), c.out);
    }
}

TEST(Vector2dTest, LerpLimitsTheAmountAndLerpNoClampDoesNot) {
    const Vector2d src(0, 10);
    const Vector2d target(1'000'000, 2'000'010);
    struct Case {
        int64_t t;
        Vector2d clamped, free;
    };
    // The first row falls just short of the end: y = 10 + 2,000,000 × 999,999 / 1,000,000 =
    // 2,000,008. The last two rows leave the range 0 to 1, where the clamped form stops at an end
    // point and the free one runs on, for instance to 10 - 2,000,000 = -1,999,990.
    const Case cases[] = {
        {999'999, {999'999, 2'000'008}, {999'999, 2'000'008}},
        {1'000'000, target, target},
        {0, src, src},
        {500'000, {500'000, 1'000'010}, {500'000, 1'000'010}},
        {2'000'000, target, {2'000'000, 4'000'010}},
        {-1'000'000, src, {-1'000'000, -1'999'990}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vector2d::Lerp(src, target, c.t), c.clamped) << c.t;
        EXPECT_EQ(src.Lerped(target, c.t), c.clamped) << c.t;
        // The in-place forms overwrite their start, so each one gets a fresh copy of src.
        Vector2d a = src;
        a.Lerp(target, c.t);
        EXPECT_EQ(a, c.clamped) << c.t;
        Vector2d b = src;
        b.Lerp(target.x, target.y, c.t);
        EXPECT_EQ(b, c.clamped) << c.t;

        EXPECT_EQ(Vector2d::LerpNoClamp(src, target, c.t), c.free) << c.t;
        EXPECT_EQ(src.LerpedNoClamp(target, c.t), c.free) << c.t;
        Vector2d d = src;
        d.LerpNoClamp(target, c.t);
        EXPECT_EQ(d, c.free) << c.t;
        Vector2d e = src;
        e.LerpNoClamp(target.x, target.y, c.t);
        EXPECT_EQ(e, c.free) << c.t;
    }
}

TEST(Vector2dTest, RotationUsesTheRootCosine) {
    EXPECT_EQ(Vector2d::CreateRotation(0), Vector2d(kOne, 0));
    // The sine keeps six decimals but the cosine only three: 0.540302 comes out as 540,000.
    EXPECT_EQ(Vector2d::CreateRotation(1'000'000), Vector2d(540'000, 841'471));
    // A quarter turn gives 1,000,004, slightly more than 1, so rotated vectors may grow by a few
    // raw units.
    EXPECT_EQ(Vector2d::Right.Rotated(1'570'796), Vector2d(0, 1'000'004));
    Vector2d r = Vector2d::Right;
    r.Rotate(1'570'796);
    EXPECT_EQ(r, Vector2d(0, 1'000'004));

    const Vector2d v(1'000'000, 2'000'000);
    // x' = 1 × 0 - 2 × 1 = -2 and y' = 1 × 1 + 2 × 0 = 1.
    EXPECT_EQ(v.Rotated(0, kOne), Vector2d(-2'000'000, 1'000'000));  // a quarter turn by (cos, sin)
    EXPECT_EQ(v.Rotated(Vector2d(0, kOne)), Vector2d(-2'000'000, 1'000'000));
    Vector2d w = v;
    w.Rotate(0, kOne);
    EXPECT_EQ(w, Vector2d(-2'000'000, 1'000'000));
    // Returns exactly to v because a cosine of 0 and a sine of 1 lose nothing to truncation; other
    // angles need not come back to the same raw values.
    w.RotateInverse(0, kOne);
    EXPECT_EQ(w, v);

    Vector2d q(3, 4);
    q.RotateRight();
    // A right turn maps (x, y) to (y, -x) and a left turn to (-y, x). Neither multiplies by the
    // scale, so small raw values stay exact.
    EXPECT_EQ(q, Vector2d(4, -3));
    EXPECT_EQ(Vector2d(3, 4).rotatedRight(), Vector2d(4, -3));
    EXPECT_EQ(Vector2d(3, 4).rotatedLeft(), Vector2d(-4, 3));
    EXPECT_EQ(Vector2d(3, 4).ToDirection(), Vector2d(4, 3));
    EXPECT_EQ(Vector2d(3, 4).ToRotation(), Vector2d(4, 3));
    // The angle is an approximation: a quarter of pi would be 785,398. The expected number is the
    // method's own result, not the mathematical one.
    EXPECT_EQ(Vector2d(kOne, kOne).ToAngle(), 789'546);
    EXPECT_EQ(Vector2d(-kOne, 0).ToAngle(), FixedMath::Pi);
}

TEST(Vector2dTest, ReflectionAboutAnAxis) {
    Vector2d v(kOne, kOne);
    // The part along the axis stays and the part across it flips, as in 2 × (v · axis) × axis - v,
    // so x survives here and y changes sign.
    v.Reflect(Vector2d::Right);
    EXPECT_EQ(v, Vector2d(kOne, -kOne));
    EXPECT_EQ(Vector2d(kOne, kOne).Reflected(Vector2d::Up), Vector2d(-kOne, kOne));
    Vector2d p(2'000'000, 0);
    p.Reflect(0, kOne, 3'000'000);  // x' = 2 × 0 - 2, y' = 2 × 3 - 0
    EXPECT_EQ(p, Vector2d(-2'000'000, 6'000'000));
}

TEST(Vector2dTest, FloatConversionsDivideInTheirOwnPrecision) {
    const Vector2d v(1'500'000, -250'000);
    EXPECT_EQ(v.ToVector2(), eng::Vector2(1.5F, -0.25F));
    EXPECT_EQ(v.ToVector3(2.0F), eng::Vector3(1.5F, -0.25F, 2.0F));
    // The names give the order of the components: Xzy puts the argument in the middle and y last.
    // Xyy repeats y, multiplied by the argument: -0.25 × 2 = -0.5, with a factor of 1 by default.
    EXPECT_EQ(v.ToVector3Xzy(2.0F), eng::Vector3(1.5F, 2.0F, -0.25F));
    EXPECT_EQ(v.ToVector3Xyy(2.0F), eng::Vector3(1.5F, -0.25F, -0.5F));
    EXPECT_EQ(v.ToVector3Xyy(), eng::Vector3(1.5F, -0.25F, -0.25F));
    EXPECT_EQ(v.ToVector3xypp(2.0F, 4.0F), eng::Vector3(1.5F, -0.25F, 2.0F));
    // The third component is passed on raw and is not scaled: 7 stays 7.
    EXPECT_EQ(v.ToVector3d(7), Vector3d(1'500'000, -250'000, 7));
    EXPECT_EQ(v.ToVector3d(), Vector3d(1'500'000, -250'000, 0));
    // 16,777,217 has no float: the single-precision division rounds it first, the double one does not.
    const Vector2d big(16'777'217, 0);
    EXPECT_EQ(big.ToVector2().x, 16.777216F);
    // Floats near 16.8 lie about 0.0000019 apart, so this literal and the one above are neighbours
    // and the choice of precision shows.
    EXPECT_EQ(big.ToVector3Xyy().x, 16.7772179F);
    EXPECT_NE(big.ToVector2().x, big.ToVector3Xyy().x);
}

TEST(Vector2dTest, TextRoundsToTwoPlacesAwayFromZero) {
    struct Case {
        Vector2d v;
        const char* text;
    };
    // Trailing zeros are dropped, and a negative value that rounds to nothing prints as 0 without
    // a minus sign.
    const Case cases[] = {
        {{1'500'000, -250'000}, "(1.5, -0.25)"},
        {{5'000, -5'000}, "(0.01, -0.01)"},  // midpoints away from zero
        {{4'999, -4'999}, "(0, 0)"},
        {{2'000'000, 0}, "(2, 0)"},
        {{123'456'789, -1}, "(123.46, 0)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.ToString(), c.text);
    }
}

TEST(Vector2dTest, HashesWrapAndKeepTheirSign) {
    // x is weighted by 31 and y by 7: 31 + 7 = 38. The state hash keeps the sign, so an x of -1
    // gives -31.
    EXPECT_EQ(Vector2d(1, 1).GetLongHashCode(), 38);
    EXPECT_EQ(Vector2d(-1, 0).GetStateHash(), -31);
    EXPECT_EQ(Vector2d(0, 2).GetStateHash(), 14);
    // kMax × 31 wraps to 2^63 - 31; 2^63 is 2 modulo 2^31 - 1.
    EXPECT_EQ(Vector2d(kMax, 0).GetLongHashCode(), 9'223'372'036'854'775'777);
    // Continues from the wrapped value: 2 - 31 = -29, which modulo 2,147,483,647 is 2,147,483,618.
    EXPECT_EQ(Vector2d(kMax, 0).GetStateHash(), 2'147'483'618);
}

}  // namespace
}  // namespace wendle
