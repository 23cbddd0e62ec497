// Wrapping integer helpers: overflow wraps and no division traps.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/math/WrappingInt.h"

namespace wendle::wrapping {
namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(WrappingIntTest, DivisionNeverTraps) {
    struct Case {
        int64_t a, b, quotient, remainder;
    };
    const Case cases[] = {
        {7, 2, 3, 1},        {-7, 2, -3, -1},      {7, -2, -3, 1},     {-7, -2, 3, -1},  // truncation, sign of dividend
        {5, 0, 0, 5},        {kMin, 0, 0, kMin},                                         // zero divisor
        {kMin, -1, kMin, 0}, {kMax, -1, -kMax, 0}, {kMin, 1, kMin, 0},                   // the trapping pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Div(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(Rem(c.a, c.b), c.remainder) << c.a << " % " << c.b;
    }
    EXPECT_EQ(Div(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(Rem(INT32_MIN, -1), 0);
    EXPECT_EQ(Div(uint32_t{7}, uint32_t{0}), 0U);
}

TEST(WrappingIntTest, OverflowWrapsModuloTheWidth) {
    EXPECT_EQ(Add(kMax, int64_t{1}), kMin);
    EXPECT_EQ(Sub(kMin, int64_t{1}), kMax);
    EXPECT_EQ(Mul(kMax, int64_t{2}), -2);
    EXPECT_EQ(Mul(int64_t{1} << 62, int64_t{4}), 0);
    EXPECT_EQ(Neg(kMin), kMin);
    EXPECT_EQ(Abs(kMin), kMin);
    EXPECT_EQ(Abs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(Abs(int64_t{-5}), 5);
    // Narrow types are not promoted into a signed int that could overflow.
    EXPECT_EQ(Mul(uint16_t{65535}, uint16_t{65535}), 1);
    EXPECT_EQ(Add(int8_t{127}, int8_t{1}), -128);
    EXPECT_EQ(Neg(int8_t{-128}), -128);
}

TEST(WrappingIntTest, ShiftsTakeTheCountModuloTheWidth) {
    EXPECT_EQ(Shl(int64_t{-1}, 63), kMin);
    EXPECT_EQ(Shl(int64_t{3}, 64), 3);  // 64 counts as 0
    EXPECT_EQ(Shl(int64_t{3}, 65), 6);
    EXPECT_EQ(Shl(int32_t{1}, 32), 1);
    EXPECT_EQ(Shr(int64_t{-3}, 1), -2);  // arithmetic: toward minus infinity
    EXPECT_EQ(Shr(kMin, 64), kMin);
    EXPECT_EQ(Shr(int64_t{-1}, 63), -1);
}

}  // namespace
}  // namespace wendle::wrapping
