// FixedMath: exact raw results of the conversions, arithmetic, rounding, roots, exponential,
// logarithm and trigonometry, including the odd values the game's algorithms give.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "foundation/math/FastRandom.h"
#include "foundation/math/FixedMath.h"

namespace wendle {
namespace {

using FM = FixedMath;
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

struct Unary {
    int64_t in;
    int64_t out;
};

TEST(FixedMathTest, ConversionsFromNumbersRoundAndSaturate) {
    EXPECT_EQ(FM::LongToFix(3), 3'000'000);
    // Unlike the floating-point conversions below, LongToFix does not saturate: the product
    // 9,223,372,036,855,000,000 is past kMax and comes back with 2^64 taken off.
    EXPECT_EQ(FM::LongToFix(9'223'372'036'855), -9'223'372'036'854'551'616);  // wraps past 2^63
    EXPECT_EQ(FM::IntToFix(-2), -2'000'000);
    // No 32-bit input can overflow here, since 2^31 × 10^6 is only about 2.1e15.
    EXPECT_EQ(FM::IntToFix(INT32_MIN), int64_t{INT32_MIN} * 1'000'000);

    struct Case {
        double in;
        int64_t out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Out-of-range values and infinities must be caught before the cast, because converting them
    // to int64_t is undefined in C++. 9.3e12 looks harmless but scales to 9.3e18, above kMax at
    // about 9.22e18. NaN compares false with both limits, so it needs its own result, 0.
    const Case doubles[] = {
        {2.5e-6, 2},
        {-2.5e-6, -2},
        {1.5, 1'500'000},
        {-0.25, -250'000},
        {0.0, 0},
        {1e300, kMax},
        {-1e300, kMin},
        {inf, kMax},
        {-inf, kMin},
        {9.3e12, kMax},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : doubles) {
        EXPECT_EQ(FM::DoubleToFix(c.in), c.out) << c.in;
    }
    // The product is formed in single precision: a double product would give 123,456,001.
    EXPECT_EQ(FM::FloatToFix(123.456F), 123'456'000);
    EXPECT_EQ(FM::FloatToFix(-0.5F), -500'000);
    EXPECT_EQ(FM::FloatToFix(1e30F), kMax);
    EXPECT_EQ(FM::FloatToFix(-std::numeric_limits<float>::infinity()), kMin);
    EXPECT_EQ(FM::FloatToFix(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(FixedMathTest, ConversionsToNumbersTruncate) {
    // These drop the fraction toward zero, so -1.5 gives -1, where FixFloorToInt gives -2.
    EXPECT_EQ(FM::FixToLong(-1'500'000), -1);
    EXPECT_EQ(FM::FixToLong(1'999'999), 1);
    EXPECT_EQ(FM::FixToInt(5'000'000'000'000'000), 705'032'704);  // 5e9 taken to 32 bits
    EXPECT_EQ(FM::FixToFloat(1'500'000), 1.5F);
    EXPECT_EQ(FM::FixToDouble(-250'000), -0.25);
    EXPECT_EQ(FM::Create(1, 3), 333'333);
    EXPECT_EQ(FM::Create(-7, 2), -3'500'000);
    // A zero denominator yields 0 instead of trapping, the same rule as FixDiv.
    EXPECT_EQ(FM::Create(5, 0), 0);
    EXPECT_EQ(FM::FixRad2Deg(FM::Pi), 180'000'000);
    EXPECT_EQ(FM::FixDeg2Rad(180'000'000), FM::Pi);
    EXPECT_EQ(FM::FixDeg2Rad(90'000'000), FM::PiOver2);
}

TEST(FixedMathTest, TextRoundsTheExactDecimalToFourPlaces) {
    struct Case {
        int64_t raw;
        const char* text;
    };
    // Ties go away from zero for both signs, and trailing zeros are dropped along with a bare
    // point. Rounding can carry into the whole part: 9.99995 becomes 10.0000 and prints as "10". A
    // value that rounds to nothing loses its minus sign too. kMin is listed because its magnitude
    // does not fit in int64_t.
    const Case cases[] = {
        {150, "0.0002"},  // a double would see 0.00014999... and give 0.0001
        {-150, "-0.0002"},
        {149, "0.0001"},
        {49, "0"},
        {-49, "0"},
        {1'500'000, "1.5"},
        {2'000'000, "2"},
        {-250'000, "-0.25"},
        {123'456'789, "123.4568"},
        {9'999'950, "10"},
        {kMin, "-9223372036854.7758"},
        {0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FM::FixGetString(c.raw), c.text) << c.raw;
    }
}

TEST(FixedMathTest, TryParseReadsDecimalText) {
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    };
    // Digits are required on both sides of a point, and a second point is refused. Decimals past
    // the sixth are cut, not rounded, so 0.0000005 reads as 0. A whole part beyond 64 bits fails
    // instead of wrapping.
    const Case cases[] = {
        {"1.5", true, 1'500'000},
        {"2", true, 2'000'000},
        {"-1.5", true, -1'500'000},
        {"-0.25", true, -250'000},  // the minus of "-0" still applies to the fraction
        {"-0.000001", true, -1},
        {"0.0000005", true, 0},
        {"0.12345678901234", true, 123'456},  // the first six digits; the scaled product would wrap
        {"1.2.3", false, 0},
        {"a.5", false, 0},
        {"1.x", false, 0},
        {"", false, 0},
        {".5", false, 0},
        {"1.", false, 0},
        {"12345678901234567890", false, 0},
    };
    for (const Case& c : cases) {
        // The 77 shows that a failed parse still writes the output: callers get 0, not their
        // earlier value.
        int64_t result = 77;
        EXPECT_EQ(FM::TryParse(c.text, result), c.ok) << c.text;
        EXPECT_EQ(result, c.value) << c.text;
    }
}

TEST(FixedMathTest, ArithmeticFollowsTheDivisionRules) {
    EXPECT_EQ(FM::FixMul(1'500'000, 2'000'000), 3'000'000);
    EXPECT_EQ(FM::FixMul(-1, 999'999), 0);  // one truncating division toward zero
    EXPECT_EQ(FM::FixDiv(5, 0), 0);
    EXPECT_EQ(FM::FixDiv(1'000'000, 3'000'000), 333'333);
    EXPECT_EQ(FM::FixInv(2'000'000), 500'000);
    EXPECT_EQ(FM::FixInv(0), 0);
    EXPECT_EQ(FM::FixSquare(1'500'000), 2'250'000);
    // FastSquare leaves out the division by 10^6, so its result carries a scale of 10^12 and may
    // only be compared with other values of that scale, not with FixSquare.
    EXPECT_EQ(FM::FastSquare(1'500'000), 2'250'000'000'000);
    // kMin has no positive counterpart in 64 bits, so Abs can return a negative number for this
    // one input.
    EXPECT_EQ(FM::Abs(kMin), kMin);
    EXPECT_EQ(FM::Abs(-3), 3);

    struct Mod {
        int64_t a, b, out;
    };
    // A negative remainder gets b added whatever the sign of b: -7 % 3 is -1 and becomes 2, but -7
    // % -3 is also -1 and becomes -4. A zero divisor hands back a, and kMin by -1 needs care
    // because the plain % overflows there.
    const Mod mods[] = {{-7, 3, 2}, {-7, -3, -4}, {7, -3, 1}, {7, 3, 1}, {kMin, -1, 0}, {5, 0, 5}};
    for (const Mod& m : mods) {
        EXPECT_EQ(FM::FixMod(m.a, m.b), m.out) << m.a << " mod " << m.b;
    }
}

TEST(FixedMathTest, SafeProductAndQuotientAvoidOverflow) {
    struct Case {
        int64_t a, b, out;
    };
    // Products whose full 64-bit product would overflow.
    const Case products[] = {
        {5'000'000'000, 4'000'000'000, 20'000'000'000'000},
        {-5'000'000'000, 4'000'000'000, -20'000'000'000'000},
        {4'000'000'000, 5'000'000'000, 20'000'000'000'000},  // the larger operand is split either way
        {1'500'000, 2'000'000, 3'000'000},
        {0, 9, 0},
        {9, 0, 0},
    };
    for (const Case& c : products) {
        EXPECT_EQ(FM::FixMulSafe(c.a, c.b), c.out) << c.a << " * " << c.b;
    }
    // Scaling f1 by 10^6 first would overflow in the large rows. Dividing first keeps the range,
    // and the remainder restores the digits: 10,000,000,000,001 / 3,000,000 is 3,333,333 with
    // 1,000,001 left, giving 3,333,333,000,000 + 333,333.
    const Case quotients[] = {
        {9'000'000'000'000'000, 3'000'000, 3'000'000'000'000'000},    // large f1, small f2
        {10'000'000'000'001, 3'000'000, 3'333'333'333'333},           // with a remainder
        {-9'000'000'000'000'000, 3'000'000, -3'000'000'000'000'000},  // below -bound
        {9'000'000'000'000'000, 6'000'000'000'000, 1'500'000'000},    // both large
        {1'000'000, 4'000'000, 250'000},                              // the plain form
        {5, 0, 0},
    };
    for (const Case& c : quotients) {
        EXPECT_EQ(FM::FixDivSafe(c.a, c.b), c.out) << c.a << " / " << c.b;
    }
}

TEST(FixedMathTest, ClampsLerpAndSigns) {
    EXPECT_EQ(FM::Clamp(5, 10, 1), 10);  // min wins when the bounds cross
    EXPECT_EQ(FM::Clamp(11, 1, 10), 10);
    EXPECT_EQ(FM::Clamp(4, 1, 10), 4);
    const Unary clamp01[] = {{-1, 0}, {5, 5}, {1'000'000, 1'000'000}, {2'000'000, 1'000'000}};
    for (const Unary& c : clamp01) {
        EXPECT_EQ(FM::FixClamp01(c.in), c.out) << c.in;
    }
    EXPECT_EQ(FM::FixLerp(0, 1'000'000, 999'999), 999'999);  // still interpolates
    EXPECT_EQ(FM::FixLerp(7, 3, 1'000'000), 3);              // the target exactly
    EXPECT_EQ(FM::FixLerp(7, 3, 0), 7);
    EXPECT_EQ(FM::FixLerp(0, 3, 500'000), 1);  // (500,000 × 3) / 10^6 truncated
    EXPECT_EQ(FM::Sign(5), 1);
    EXPECT_EQ(FM::Sign(-5), -1);
    EXPECT_EQ(FM::Sign(0), 0);
    EXPECT_EQ(FM::SignBy(5, -1), -5);
    // Zero counts as positive for SignBy, although Sign(0) is 0. The next check shows that
    // SignedBy flips the sign of its first argument when the second is negative, so two negatives
    // give a positive.
    EXPECT_EQ(FM::SignBy(5, 0), 5);
    EXPECT_EQ(FM::SignedBy(-5, -2), 5);
    EXPECT_EQ(FM::SignBy(kMin, -1), kMin);

    struct Rep {
        int64_t v, length, offset, out;
    };
    // The result lies in [offset, offset + length). For 2 with length 10 and offset 3, 2 - 3 = -1
    // wraps to 9, and adding the offset gives 12. An exact negative multiple gives 0, not the
    // length, and a zero length returns the value as it came.
    const Rep repeats[] = {{-1, 10, 0, 9}, {2, 10, 3, 12},  {-10, 10, 0, 0},
                           {25, 10, 0, 5}, {-21, 10, 0, 9}, {5, 0, 0, 5}};
    for (const Rep& r : repeats) {
        EXPECT_EQ(FM::Repeat(r.v, r.length, r.offset), r.out) << r.v << " in " << r.length << " from " << r.offset;
    }
}

TEST(FixedMathTest, RoundingToRawAndToIntegers) {
    struct Case {
        int64_t in;
        int64_t round, ceil, floor;
        int32_t roundInt, ceilInt, floorInt;
    };
    // Halves separate the two roundings: FixRound sends them upward, so -1.5 gives -1, while
    // FixRoundToInt sends them away from zero and gives -2. Replacing one by the other changes
    // results for negative halves only.
    const Case cases[] = {
        {1'500'000, 2'000'000, 2'000'000, 1'000'000, 2, 2, 1},
        {-500'000, 0, 0, -1'000'000, -1, 0, -1},  // FixRound gives 0 but FixRoundToInt -1
        {-1'500'000, -1'000'000, -1'000'000, -2'000'000, -2, -1, -2},
        {500'000, 1'000'000, 1'000'000, 0, 1, 1, 0},
        {1, 0, 1'000'000, 0, 0, 1, 0},
        {-1, 0, 0, -1'000'000, 0, 0, -1},
        {3'000'000, 3'000'000, 3'000'000, 3'000'000, 3, 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FM::FixRound(c.in), c.round) << c.in;
        EXPECT_EQ(FM::FixCeil(c.in), c.ceil) << c.in;
        EXPECT_EQ(FM::FixFloor(c.in), c.floor) << c.in;
        EXPECT_EQ(FM::FixRoundToInt(c.in), c.roundInt) << c.in;
        EXPECT_EQ(FM::FixCeilToInt(c.in), c.ceilInt) << c.in;
        EXPECT_EQ(FM::FixFloorToInt(c.in), c.floorInt) << c.in;
    }
    // The fraction is measured from the floor, so it is not negative: -0.3 lies 0.7 above -1.
    const Unary fractions[] = {{-300'000, 700'000}, {-1'000'000, 0}, {-1, 999'999}, {2'250'000, 250'000}, {0, 0}};
    for (const Unary& c : fractions) {
        EXPECT_EQ(FM::FixFractionalPart(c.in), c.out) << c.in;
    }
}

TEST(FixedMathTest, SquareRootKeepsThreeDecimals) {
    // The integer root of the raw value is multiplied by 1,000, the root of the scale. Raw
    // 2,000,000 has root 1,414 and gives 1,414,000, so results come in steps of 1,000. Negative
    // input gives 0.
    const Unary cases[] = {{0, 0},
                           {-5, 0},
                           {1, 1'000},
                           {3, 1'000},
                           {4, 2'000},
                           {999'999, 999'000},
                           {2'000'000, 1'414'000},
                           {1'000'000, 1'000'000},
                           {kMin, 0}};
    for (const Unary& c : cases) {
        EXPECT_EQ(FM::FixSqrt(c.in), c.out) << c.in;
    }
}

// The root as the game computes it: Newton's steps from n / 2 + 1.
int64_t ReferenceRoot(int64_t n) {
    // Needs n > 0, as 0 would lead to a division by zero in the loop. For n = 10, g starts at 6
    // and y is (1 + 6) >> 1 = 3; the next step gives 3 again, so the loop ends with 3.
    int64_t g = (n >> 1) + 1;
    int64_t y = (n / g + g) >> 1;
    // n = 1 leaves here, with g and y both 1 and n / 2 equal to 0.
    if (y > static_cast<int64_t>(static_cast<uint64_t>(n) >> 1)) {
        return g;
    }
    // The estimates come down from above, so the first step that fails to shrink marks the floor
    // of the root.
    do {
        g = y;
        y = (n / g + g) >> 1;
    } while (y < g);
    return g;
}

void ExpectSameRoot(int64_t n) {
    const int64_t r = FM::IntSqrt(n);
    ASSERT_EQ(r, ReferenceRoot(n)) << n;
    // The squares are unsigned because for kMax the root is 3,037,000,499 and the square of the
    // next number passes 2^63 - 1, though it still fits in 64 unsigned bits.
    const auto u = static_cast<uint64_t>(r);
    ASSERT_LE(u * u, static_cast<uint64_t>(n)) << n;
    ASSERT_GT((u + 1) * (u + 1), static_cast<uint64_t>(n)) << n;
}

TEST(FixedMathTest, IntegerRootMatchesTheGamesRootOnEdgesAndALargeSample) {
    for (int64_t n = 1; n <= 5'000; ++n) {
        ExpectSameRoot(n);
    }
    // Around every power of two and around perfect squares of every size, up to the largest value.
    for (int bit = 1; bit < 63; ++bit) {
        const int64_t p = int64_t{1} << bit;
        ExpectSameRoot(p - 1);
        ExpectSameRoot(p);
        ExpectSameRoot(p + 1);
    }
    // 3,037,000,499 is the largest number whose square fits in int64_t. Growth by half may step
    // over it, hence the separate check after the loop.
    for (int64_t k = 2; k <= 3'037'000'499; k = k * 3 / 2 + 1) {
        ExpectSameRoot(k * k - 1);
        ExpectSameRoot(k * k);
        ExpectSameRoot(k * k + 1);
    }
    ExpectSameRoot(3'037'000'499LL * 3'037'000'499LL);
    ExpectSameRoot(kMax);
    ExpectSameRoot(kMax - 1);
    // Values spread over every bit width.
    FastRandom random;
    random.InitSeed(12345);
    for (int i = 0; i < 300'000; ++i) {
        const int width = 1 + static_cast<int>(random.NextRandom() % 63);
        // The draw has 63 random bits. The shift keeps the lowest width of them, and setting the
        // top one makes the width exact and n at least 1, as ReferenceRoot needs.
        const int64_t n = (random.NextRandom() >> (63 - width)) | (int64_t{1} << (width - 1));
        ExpectSameRoot(n);
    }
}

TEST(FixedMathTest, SineKeepsTheSeriesValues) {
    // Results can leave the unit range: the sine of pi/2 is 1,000,004, so code that takes 1 - s²
    // or an arcsine from it must cope with a value just above one.
    const Unary cases[] = {
        {0, 0},
        {6'283'184, 0},
        {523'599, 500'000},
        {FM::Pi, -6'926},  // the series is not corrected near pi
        {FM::PiOver2, 1'000'004},
        {1'000'000, 841'471},
        {-1'000'000, -841'577},  // the fold of negative angles is not symmetric
    };
    for (const Unary& c : cases) {
        EXPECT_EQ(FM::FixSin(c.in), c.out) << c.in;
    }
    // Both cosines fit sin(pi/2 - x). Taking sin(x + pi/2) instead would give the -6,926 of the
    // sine at pi here.
    EXPECT_EQ(FM::FixCos(FM::PiOver2), 0);
    EXPECT_EQ(FM::FixCos(0), 1'000'004);
}

TEST(FixedMathTest, SineAndCosineTogetherGiveARootCosineSignedByQuadrant) {
    struct Case {
        int64_t theta, s, c;
    };
    // The cosine comes from the root of 1 - s²: for s = 841,471 that is 291,927 raw, with root
    // 540, hence 540,000. It therefore has three decimals and differs from FixCos, which gives
    // 1,000,004 at 0 where this gives 1,000,000.
    const Case cases[] = {
        {1'000'000, 841'471, 540'000},   {FM::Pi, -6'926, -999'000}, {FM::PiOver2, 1'000'004, 0},
        {-1'000'000, -841'577, 540'000}, {0, 0, 1'000'000},
    };
    for (const Case& c : cases) {
        int64_t s = 0;
        int64_t cs = 0;
        FM::FixSinCos(c.theta, s, cs);
        EXPECT_EQ(s, c.s) << c.theta;
        EXPECT_EQ(cs, c.c) << c.theta;
    }
    EXPECT_EQ(FM::FixSinToCos(-841'471), 540'000);  // never negative
    EXPECT_EQ(FM::FixSinToCos(1'000'000), 0);
    EXPECT_EQ(FM::FixTan(FM::PiOver2), 0);  // zero cosine
    EXPECT_EQ(FM::FixTan(0), 0);
}

TEST(FixedMathTest, ArctangentCoversFourQuadrants) {
    struct Case {
        int64_t y, x, angle;
    };
    // The angles fit z / (1 + 0.28 z²) below a ratio of 1 and pi/2 - z / (z² + 0.28) from there
    // on: for z = 1, 1,570,796 - 781,250 = 789,546. With x negative, pi is added or subtracted by
    // the sign of y. A zero x is answered without dividing.
    const Case cases[] = {
        {1'000'000, 1'000'000, 789'546},
        {1'000'000, -1'000'000, 2'352'046},
        {0, -1'000'000, 3'141'592},
        {0, 0, 0},
        {1, 0, 1'570'796},
        {-1, 0, -1'570'796},
        {500'000, 1'000'000, 467'289},
        {2'000'000, 1'000'000, 1'103'507},
        {-1'000'000, -1'000'000, -2'352'046},
        {-500'000, 1'000'000, -467'289},
        {500'000, -1'000'000, 2'674'303},
        {-500'000, -1'000'000, -2'674'303},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FM::FixAtan2(c.y, c.x), c.angle) << c.y << ", " << c.x;
    }
    EXPECT_EQ(FM::FixAtan(1'000'000), 789'546);
    // Huge ratios wrap instead of trapping: kMax × 10^6 wraps to -10^6, kMin × 10^6 to 0.
    EXPECT_EQ(FM::FixAtan2(kMax, 1), 2'352'046);
    EXPECT_EQ(FM::FixAtan2(kMin, -1), -3'141'592);
}

TEST(FixedMathTest, ArctangentOfASteepVectorStaysWithinPi) {
    // A ratio whose square leaves 64 bits: nearly straight up or down, a few raw units off the axis.
    struct Case {
        int64_t y, x, angle;
    };
    // For 999,999 over 1 the raw ratio is 999,999,000,000, whose square is near 10^24. The term
    // taken from pi/2 is then about 1/z, one raw unit. With 3,000,000 over 1,000 the square is
    // 9e18, just inside the range.
    const Case cases[] = {
        {999'999, 1, 1'570'795},          {999'999, -1, 1'570'797},      {-999'999, 1, -1'570'795},
        {1'000'000'000, -100, 1'570'796}, {3'000'000, 1'000, 1'570'463},  // z² still fits: the 64-bit formula
    };
    for (const Case& c : cases) {
        const int64_t a = FM::FixAtan2(c.y, c.x);
        EXPECT_EQ(a, c.angle) << c.y << ", " << c.x;
        EXPECT_LE(a, FM::Pi);
        EXPECT_GE(a, -FM::Pi);
    }
}

TEST(FixedMathTest, ArcsineAndArccosineSaturateOutsideTheUnitRange) {
    // Saturation matters because FixSin itself can return 1,000,004, which has no true arcsine.
    const Unary asin[] = {{2'000'000, FM::PiOver2}, {-2'000'000, -FM::PiOver2}, {1'000'000, FM::PiOver2}, {0, 0}};
    for (const Unary& c : asin) {
        EXPECT_EQ(FM::FixAsin(c.in), c.out) << c.in;
    }
    const Unary acos[] = {{-2'000'000, FM::Pi}, {2'000'000, 0}, {0, FM::PiOver2}, {-1'000'000, FM::Pi}, {1'000'000, 0}};
    for (const Unary& c : acos) {
        EXPECT_EQ(FM::FixAcos(c.in), c.out) << c.in;
    }
}

TEST(FixedMathTest, ExponentialSquaresTheWholePartAndSaturates) {
    // 29,852,760 is the last input whose result fits, and one raw unit more saturates to kMax. At
    // -30 the true value is far below one raw unit, so it becomes 0.
    const Unary cases[] = {
        {0, 1'000'000},
        {1'000'000, 2'718'282},
        {-1'000'000, 367'879},
        {2'000'000, 7'389'057},
        {29'852'760, 9'223'346'775'920'635'126},
        {29'852'761, kMax},
        {-30'000'000, 0},
        {kMin, 0},  // its negation is itself: no endless recursion
        {kMax, kMax},
    };
    for (const Unary& c : cases) {
        EXPECT_EQ(FM::FixExp(c.in), c.out) << c.in;
    }
    // Across the range the value stays close to the true exponential.
    for (int64_t f = -10'000'000; f <= 20'000'000; f += 370'001) {
        const double want = std::exp(static_cast<double>(f) / 1e6) * 1e6;
        // At -10 the expected value is only about 45 raw units, so the fixed 2 carries the
        // tolerance there; for large results the relative part does.
        EXPECT_NEAR(static_cast<double>(FM::FixExp(f)), want, want * 2e-5 + 2) << f;
    }
}

TEST(FixedMathTest, LogarithmReducesThenSumsTheSeries) {
    // Zero and negative input return kMin in place of minus infinity. The series is not symmetric:
    // 2 gives 693,152 but one half gives -693,147, so the log of an inverse need not be the exact
    // negation.
    const Unary cases[] = {
        {2'718'282, 1'000'000},
        {2'000'000, 693'152},
        {500'000, -693'147},
        {1, -13'815'510},
        {1'000'000, 0},
        {0, kMin},
        {-5, kMin},
    };
    for (const Unary& c : cases) {
        EXPECT_EQ(FM::FixLog(c.in), c.out) << c.in;
    }
    // Large arguments take the split division; the result stays close to the true logarithm.
    for (int64_t f : {int64_t{3}, int64_t{537'881}, int64_t{735'757}, int64_t{1'462'118}, int64_t{4'611'686'018'428},
                      int64_t{999'999'999'999'999}, kMax}) {
        const double want = std::log(static_cast<double>(f) / 1e6) * 1e6;
        EXPECT_NEAR(static_cast<double>(FM::FixLog(f)), want, 150) << f;
    }
    // The second argument is the base, and the result is a quotient of two logarithms. Base 1 has
    // logarithm 0, so FixDiv's zero rule supplies the answer in the next check.
    EXPECT_EQ(FM::FixLog(2'000'000, 2'000'000), 1'000'000);
    EXPECT_EQ(FM::FixLog(2'000'000, 1'000'000), 0);  // base 1: zero divisor
    EXPECT_EQ(FM::FixPow(FM::ExpBase, 2'000'000), 7'389'057);
    EXPECT_EQ(FM::FixPow(5'000'000, 0), 1'000'000);
}

}  // namespace
}  // namespace wendle
