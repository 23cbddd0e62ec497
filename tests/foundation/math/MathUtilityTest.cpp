// MathUtility: the prime table, bit tricks, typed clamps and extremes, and the geometry tests.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "foundation/math/MathUtility.h"
#include "MathPrinters.h"

namespace wendle {
namespace {

using MU = MathUtility;
constexpr int64_t kOne = FixedMath::One;

// Trial division, kept independent of the table it checks. Stopping at d × d > n is enough,
// because a composite number has a divisor no larger than its square root.
bool IsPrime(int32_t n) {
    if (n < 2) {
        return false;
    }
    for (int32_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

TEST(MathUtilityTest, PrimeTableHoldsEveryPrimeBelowFiveThousand) {
    // Must end the test on a mismatch: front and back on an empty table would be undefined.
    ASSERT_EQ(MU::PrimAry.size(), 669U);
    EXPECT_EQ(MU::PrimAry.front(), 2);
    EXPECT_EQ(MU::PrimAry.back(), 4'999);
    size_t next = 0;
    for (int32_t n = 2; n < 5'000; ++n) {
        if (IsPrime(n)) {
            // Guards the index on the next line, since a table that is too short would otherwise
            // be read past its end. The counter moves only when a prime is found, so the table
            // must also be in ascending order.
            ASSERT_LT(next, MU::PrimAry.size());
            EXPECT_EQ(MU::PrimAry[next++], n);
        }
    }
    EXPECT_EQ(next, MU::PrimAry.size());
}

TEST(MathUtilityTest, PowersOfTwo) {
    struct Case {
        uint32_t in, next;
        bool power;
    };
    // The next power is strictly greater than the input, so 8 gives 16 and not 8. From 0x80000000
    // upwards the answer would be 2^32, which 32 bits can't hold, and the result is 0. Zero itself
    // is not a power of two.
    const Case cases[] = {
        {0, 1, false},
        {1, 2, true},
        {5, 8, false},
        {8, 16, true},
        {64, 128, true},
        {65, 128, false},
        {0x7FFF'FFFF, 0x8000'0000, false},
        {0x4000'0000, 0x8000'0000, true},
        {0x8000'0000, 0, true},
        {0xFFFF'FFFF, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MU::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(MU::IsPowerOfTwo(c.in), c.power) << c.in;
    }
}

TEST(MathUtilityTest, TypedClampsLetTheMinimumWin) {
    EXPECT_EQ(MU::Clamp(5, 10, 1), 10);  // v ≤ min comes first
    EXPECT_EQ(MU::Clamp(10, 1, 10), 10);
    EXPECT_EQ(MU::Clamp(-3, -5, 5), -3);
    // Both values lie beyond 32 bits, so a detour through a 32-bit type would turn them into 0 and
    // be noticed.
    EXPECT_EQ(MU::Clamp(int64_t{1} << 40, int64_t{0}, int64_t{1} << 35), int64_t{1} << 35);
    EXPECT_EQ(MU::Clamp(uint32_t{0xFFFF'FFFF}, uint32_t{1}, uint32_t{7}), 7U);
    // The braces give the arguments their exact type, so the 16-bit form is meant here and not the
    // int one.
    EXPECT_EQ(MU::Clamp(int16_t{-300}, int16_t{-200}, int16_t{200}), -200);
    EXPECT_EQ(MU::Clamp(uint16_t{60'000}, uint16_t{5}, uint16_t{50'000}), 50'000);
}

TEST(MathUtilityTest, MinMaxAndAbsPerType) {
    EXPECT_EQ(MU::Min(-1, 2), -1);
    EXPECT_EQ(MU::Max(uint32_t{1}, uint32_t{0xFFFF'FFFF}), 0xFFFF'FFFFU);
    EXPECT_EQ(MU::Min(int64_t{-5}, int64_t{3}), -5);
    EXPECT_EQ(MU::Max(uint64_t{1} << 63, uint64_t{3}), uint64_t{1} << 63);
    EXPECT_EQ(MU::Min(1.5F, -2.0F), -2.0F);
    EXPECT_EQ(MU::Max(1.5, -2.0), 1.5);
    // A NaN in the second place wins: the comparison with it is false.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(MU::Min(nan, 1.0F), 1.0F);
    EXPECT_TRUE(std::isnan(MU::Min(1.0F, nan)));
    EXPECT_EQ(MU::Max(nan, 1.0F), 1.0F);
    EXPECT_TRUE(std::isnan(MU::Max(1.0F, nan)));

    EXPECT_EQ(MU::Abs(-7), 7);
    // The lowest value has no positive counterpart: 2,147,483,648 is one more than the 32-bit
    // maximum, so the negation wraps back to itself. Callers can't assume a result of zero or
    // more.
    EXPECT_EQ(MU::Abs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(MU::Abs(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(MU::Abs(-2.5F), 2.5F);
    EXPECT_EQ(MU::Abs(-2.5), 2.5);
    EXPECT_TRUE(std::signbit(MU::Abs(-0.0)));  // -0 is not below 0, so it stays as it is

    std::string a = "a";
    std::string b = "b";
    MU::Swap(a, b);
    EXPECT_EQ(a, "b");
    EXPECT_EQ(b, "a");
}

// The offset from the centre is turned and then added back, so y below is 1,000,000 + 1,000,004.
TEST(MathUtilityTest, RotatePointAboutACentre) {
    // d = (1, 0); cos(PiOver2) = FixSin(0) = 0 and sin = 1,000,004.
    EXPECT_EQ(MU::RotatePointAtPoint(Vector2d(2 * kOne, kOne), Vector2d(kOne, kOne), FixedMath::PiOver2),
              Vector2d(kOne, 2'000'004));
    // A point on its own centre has a zero offset, so the angle makes no difference.
    EXPECT_EQ(MU::RotatePointAtPoint(Vector2d(3, 4), Vector2d(3, 4), 1'000'000), Vector2d(3, 4));
}

// The sign tells the side when looking from p1 to p2: negative on the left, positive on the right,
// zero on the line, even beyond the segment's end as with x = 5.
TEST(MathUtilityTest, SideOfALine) {
    const Vector2d p1(0, 0);
    const Vector2d p2(kOne, 0);
    EXPECT_EQ(MU::EvaluatePointToLine(Vector2d(5 * kOne, 0), p1, p2), 0);
    EXPECT_LT(MU::EvaluatePointToLine(Vector2d(0, kOne), p1, p2), 0);
    EXPECT_GT(MU::EvaluatePointToLine(Vector2d(0, -kOne), p1, p2), 0);
    // Matches the cross product of (0, 3) with the direction (1, 0): 0 × 0 - 3 × 1 = -3.
    EXPECT_EQ(MU::EvaluatePointToLine(Vector2d(0, 3 * kOne), p1, p2), -3 * kOne);
}

TEST(MathUtilityTest, PointInTriangleCountsTheEdges) {
    const Vector2d p1(0, 0);
    const Vector2d p2(4 * kOne, 0);
    const Vector2d p3(0, 4 * kOne);
    struct Case {
        Vector2d p;
        bool inside;
    };
    // The slanted edge is the line x + y = 4: (2, 2) lies on it and counts as inside, while (3, 3)
    // adds up to 6 and is outside. The corners count as inside too.
    const Case cases[] = {
        {p1, true},
        {p2, true},
        {p3, true},
        {{kOne, kOne}, true},
        {{2 * kOne, 0}, true},         // on an edge
        {{2 * kOne, 2 * kOne}, true},  // on the slanted edge
        {{-kOne, kOne}, false},        // just outside the edge from p3 to p1
        {{3 * kOne, 3 * kOne}, false},
        {{kOne, -kOne}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MU::IsPointInTriangle(c.p, p1, p2, p3), c.inside) << c.p.x << ", " << c.p.y;
    }
}

TEST(MathUtilityTest, CircleAgainstSegmentUsesTheClosestPoint) {
    const Vector2d a(0, 0);
    const Vector2d b(10 * kOne, 0);
    struct Case {
        Vector2d p;
        int64_t radius;
        Vector2d p1, p2;
        bool hit;
    };
    // The point (5, 2) is nearest to (5, 0), at distance 2, so a radius one raw unit smaller
    // misses. With both ends equal there is no direction to project on; the distance from (3, 4)
    // to that point is 5, which a radius of 4.9 doesn't reach.
    const Case cases[] = {
        {{5 * kOne, 2 * kOne}, 2 * kOne, a, b, true},  // touching counts
        {{5 * kOne, 2 * kOne}, 1'999'999, a, b, false},
        {{12 * kOne, 0}, 2 * kOne, a, b, true},        // beyond p2: distance to p2
        {{-3 * kOne, 0}, 2 * kOne, a, b, false},       // before p1: distance to p1
        {{3 * kOne, 4 * kOne}, 5 * kOne, a, a, true},  // a point segment: distance to p1
        {{3 * kOne, 4 * kOne}, 4'900'000, a, a, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MU::IsCircleIntersectLineSeg(c.p, c.radius, c.p1, c.p2), c.hit) << c.p.x << ", " << c.p.y;
    }
}

}  // namespace
}  // namespace wendle
