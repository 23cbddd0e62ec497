// XForm2d: identity, placement by an angle, the forward and inverse products and their rounding.
#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/math/XForm2d.h"
#include "MathPrinters.h"

namespace wendle {
namespace {

constexpr int64_t kOne = FixedMath::One;

TEST(XForm2dTest, IdentityAndSet) {
    XForm2d xf;
    EXPECT_EQ(xf.Position, Vector2d::Zero);
    EXPECT_EQ(xf.R, Mat2d());
    xf.SetIdentity();
    EXPECT_EQ(xf, XForm2d::Identity());
    EXPECT_EQ(xf.R, Mat2d::Identity());
    EXPECT_EQ(xf.GetAngle(), 0);

    xf.Set(Vector2d(3 * kOne, -2 * kOne), FixedMath::PiOver2);
    EXPECT_EQ(xf.Position, Vector2d(3 * kOne, -2 * kOne));
    EXPECT_EQ(xf.R, Mat2d(FixedMath::PiOver2));
    // The angle comes back through FixAtan2 of the matrix's first column.
    EXPECT_EQ(xf.GetAngle(), FixedMath::FixAtan2(xf.R.v21, xf.R.v11));

    xf.Set(Vector2d(1, 2), Mat2d(5, 6, 7, 8));
    EXPECT_EQ(xf, XForm2d(Vector2d(1, 2), Mat2d(5, 6, 7, 8)));
}

TEST(XForm2dTest, ProductsTurnThenMove) {
    const XForm2d xf(Vector2d(10 * kOne, 20 * kOne), Mat2d(0, -kOne, kOne, 0));  // a quarter turn
    EXPECT_EQ(xf.FixMul(Vector2d(kOne, 0)), Vector2d(10 * kOne, 21 * kOne));
    EXPECT_EQ(xf.FixMul(Vector2d(0, kOne)), Vector2d(9 * kOne, 20 * kOne));
    // The inverse undoes the forward product.
    EXPECT_EQ(xf.FixMulT(Vector2d(10 * kOne, 21 * kOne)), Vector2d(kOne, 0));
    EXPECT_EQ(xf.FixMulT(xf.FixMul(Vector2d(-3 * kOne, 7 * kOne))), Vector2d(-3 * kOne, 7 * kOne));
}

TEST(XForm2dTest, EachRowSumIsDividedOnce) {
    // Rows of 0.5: 0.5 × 1 raw + 0.5 × 1 raw sums to 1,000,000 raw before the one division,
    // so the result is 1 raw; two divisions would give 0.
    const XForm2d xf(Vector2d::Zero, Mat2d(FixedMath::Half, FixedMath::Half, FixedMath::Half, FixedMath::Half));
    EXPECT_EQ(xf.FixMul(Vector2d(1, 1)), Vector2d(1, 1));
    EXPECT_EQ(xf.FixMulT(Vector2d(1, 1)), Vector2d(1, 1));
    // Truncation toward zero on negative sums.
    EXPECT_EQ(xf.FixMul(Vector2d(-1, -2)), Vector2d(-1, -1));
}

}  // namespace
}  // namespace wendle
