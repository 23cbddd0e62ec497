// FixedMathUtility: line equations, distances and conversions to and from integer pairs.
#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/math/FixedMathUtility.h"
#include "MathPrinters.h"

namespace wendle {
namespace {

constexpr int64_t kOne = FixedMath::One;

TEST(FixedMathUtilityTest, LineThroughAPointAndItsDistances) {
    int64_t a = 0;
    int64_t b = 0;
    int64_t c = 0;
    FixedMathUtility::GetLineAbc(Vector2d(kOne, 2 * kOne), Vector2d(kOne, kOne), a, b, c);  // y = x + 1
    EXPECT_EQ(a, kOne);
    EXPECT_EQ(b, -kOne);
    EXPECT_EQ(c, kOne);
    EXPECT_EQ(FixedMathUtility::PointLineDistance(Vector2d(kOne, 2 * kOne), a, b, c), 0);
    // The root of 2 carries three decimals: 1e12 / 1,414,000 truncated.
    EXPECT_EQ(FixedMathUtility::PointLineDistance(Vector2d(0, 0), a, b, c), 707'213);
    EXPECT_EQ(FixedMathUtility::PointLineDistance(Vector2d(0, 2 * kOne), a, b, c), -707'213);  // the other side
    EXPECT_EQ(FixedMathUtility::PointLineDistance(Vector2d(0, 0), 0, 0, kOne), 0);             // no line: zero divisor
}

TEST(FixedMathUtilityTest, ConversionsToPairsTakeFloors) {
    EXPECT_EQ(FixedMathUtility::ToIntVec2(Vector2d(1'500'000, -500'000)), IntVec2(1, -1));
    EXPECT_EQ(FixedMathUtility::ToIntVec2(Vector2d(-1, 2 * kOne)), IntVec2(-1, 2));
    EXPECT_EQ(FixedMathUtility::ToShortVec2(Vector2d(-1, 3'999'999)), ShortVec2(-1, 3));
    EXPECT_EQ(FixedMathUtility::ToShortVec2(Vector2d(70'000 * kOne, 0)), ShortVec2(4'464, 0));  // 16 bits of 70,000
    EXPECT_EQ(FixedMathUtility::ToVector2D(IntVec2(3, -4)), Vector2d(3 * kOne, -4 * kOne));
    EXPECT_EQ(FixedMathUtility::ToVector2D(ShortVec2(-32'768, 2)), Vector2d(-32'768 * kOne, 2 * kOne));
}

}  // namespace
}  // namespace wendle
