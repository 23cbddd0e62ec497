// The float-to-integer conversion that saturates, and the trigonometry front.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/FloatMath.h"

namespace {

// Checks number conversion and trigonometry against exact expected values. Truncation runs one
// table through the double form and, where the value survives narrowing, through the float form
// too. Sine and cosine are compared for equality with the standard library's double result
// narrowed to float, so even a difference in the last bit fails.
TEST(FloatMathTest, TruncationGoesTowardZeroAndSaturates) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        double in;
        int32_t out;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {1.9, 1},
        {-1.9, -1},
        {2147483520.0, 2147483520},
        {3e9, INT32_MAX},
        {-3e9, INT32_MIN},
        {inf, INT32_MAX},
        {-inf, INT32_MIN},
        {std::nan(""), 0},
        {-2147483648.0, INT32_MIN},
        {2147483647.0, INT32_MAX},
        {2147483646.5, 2147483646},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::TruncToInt(c.in), c.out) << c.in;
        // A float cannot hold 2147483646.5: it rounds to 2147483648, which would saturate to
        // INT32_MAX instead of giving 2147483646. NaN is let in separately because it never equals
        // itself.
        if (static_cast<double>(static_cast<float>(c.in)) == c.in || std::isnan(c.in)) {
            EXPECT_EQ(eng::TruncToInt(static_cast<float>(c.in)), c.out) << c.in << " as a float";
        }
    }
    // This fails to compile if the float form stops being usable in constant expressions.
    static_assert(eng::TruncToInt(-7.5f) == -7);
}

TEST(FloatMathTest, TrigonometryIsTheDoublePrecisionValueRoundedOnce) {
    const float angles[] = {0.0f, 0.5f, -1.25f, 3.14159265f, 100.0f, 1e-20f};
    for (float a : angles) {
        EXPECT_EQ(eng::Sin(a), static_cast<float>(std::sin(static_cast<double>(a)))) << a;
        EXPECT_EQ(eng::Cos(a), static_cast<float>(std::cos(static_cast<double>(a)))) << a;
    }
    struct Case {
        float y, x, expected;
    } cases[] = {{0, 1, 0}, {1, 0, 1.57079637f}, {0, -1, 3.14159274f}, {-1, -1, -2.3561945f}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(eng::Atan2(c.y, c.x), c.expected) << c.y << "," << c.x;
    }
    EXPECT_TRUE(std::isnan(eng::Sin(NAN)));
}

}  // namespace
