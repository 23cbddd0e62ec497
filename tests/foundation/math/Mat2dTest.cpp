// Mat2d: construction, columns and rows, determinant, inverse, solve and products.
#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/math/Mat2d.h"
#include "MathPrinters.h"

namespace wendle {
namespace {

// Checks Mat2d against small matrices whose results can be worked out by hand. Entries are raw
// fixed-point integers with 1,000,000 standing for 1, given row by row; Values scales whole
// numbers up to that form. Tests of storage and layout use tiny raw numbers such as 1 to 9, while
// tests that multiply or divide use scaled ones, because products are divided by the scale again
// and tiny raw factors would truncate to 0.
constexpr int64_t kOne = FixedMath::One;

// The matrix of four values (not raw) given row by row.
Mat2d Values(int64_t a11, int64_t a12, int64_t a21, int64_t a22) {
    return {a11 * kOne, a12 * kOne, a21 * kOne, a22 * kOne};
}

TEST(Mat2dTest, ConstructionByColumnsRowsAndAngle) {
    // The two vectors are columns, so (1, 2) and (3, 4) read row by row as 1 3 / 2 4.
    const Mat2d byColumns(Vector2d(1, 2), Vector2d(3, 4));
    EXPECT_EQ(byColumns, Mat2d(1, 3, 2, 4));
    EXPECT_EQ(byColumns.Col1(), Vector2d(1, 2));
    EXPECT_EQ(byColumns.Col2(), Vector2d(3, 4));
    EXPECT_EQ(byColumns.Row1(), Vector2d(1, 3));
    EXPECT_EQ(byColumns.Row2(), Vector2d(2, 4));
    // The rotation takes sine and cosine from FixSinCos.
    EXPECT_EQ(Mat2d(FixedMath::PiOver2), Mat2d(0, -1'000'004, 1'000'004, 0));
    EXPECT_EQ(Mat2d(int64_t{0}), Mat2d::Identity());

    Mat2d m;
    m.Set(5, 6, 7, 8);
    EXPECT_EQ(m, Mat2d(5, 6, 7, 8));
    m.Set(Vector2d(1, 2), Vector2d(3, 4));
    EXPECT_EQ(m, byColumns);
    m.Set(1'000'000);
    EXPECT_EQ(m, Mat2d(540'000, -841'471, 841'471, 540'000));
    m.SetIdentity();
    EXPECT_EQ(m, Mat2d(kOne, 0, 0, kOne));
    // The column and row setters below overwrite all four entries between them, so nothing of the
    // identity is left to hide a swapped index.
    m.Col1(Vector2d(9, 8));
    m.Col2(Vector2d(7, 6));
    EXPECT_EQ(m, Mat2d(9, 7, 8, 6));
    m.Row1(Vector2d(1, 2));
    m.Row2(Vector2d(3, 4));
    EXPECT_EQ(m, Mat2d(1, 2, 3, 4));
}

TEST(Mat2dTest, DeterminantAndAngle) {
    EXPECT_EQ(Values(2, 1, 1, 1).Det(), kOne);
    EXPECT_EQ(Values(1, 2, 2, 4).Det(), 0);
    EXPECT_EQ(Mat2d(1, 1, 1'999'999, 1).Det(), -1);  // two separate truncations: 0 - 1
    EXPECT_EQ(Mat2d::Identity().GetAngle(), 0);
    EXPECT_EQ(Values(0, -1, 1, 0).GetAngle(), FixedMath::PiOver2);
}

TEST(Mat2dTest, InverseOfRegularAndSingularMatrices) {
    struct Case {
        Mat2d m, inverse;
    };
    // With a determinant of 1 the inverse swaps the diagonal and negates the rest: 2 1 / 1 1
    // becomes 1 -1 / -1 2.
    const Case cases[] = {
        {Mat2d::Identity(), Mat2d::Identity()},
        {Values(2, 1, 1, 1), Values(1, -1, -1, 2)},
        {Values(2, 0, 0, 4), Mat2d(500'000, 0, 0, 250'000)},
        {Values(1, 2, 2, 4), Mat2d()},  // singular: all zeros
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.m.GetInverse(), c.inverse);
    }
}

TEST(Mat2dTest, SolveAndProducts) {
    // Solves 2x + y = 3 and x + y = 2, giving x = y = 1. A singular matrix yields the zero vector,
    // in line with its all-zero inverse.
    EXPECT_EQ(Values(2, 1, 1, 1).Solve(Vector2d(3 * kOne, 2 * kOne)), Vector2d(kOne, kOne));
    EXPECT_EQ(Values(2, 0, 0, 4).Solve(Vector2d(kOne, kOne)), Vector2d(500'000, 250'000));
    EXPECT_EQ(Values(1, 2, 2, 4).Solve(Vector2d(kOne, kOne)), Vector2d::Zero);
    const Mat2d m = Values(1, 2, 3, 4);
    // FixMul sums along the rows, 1 + 2 and 3 + 4; FixMulT uses the transpose and sums along the
    // columns, 1 + 3 and 2 + 4.
    EXPECT_EQ(m.FixMul(Vector2d(kOne, kOne)), Vector2d(3 * kOne, 7 * kOne));
    EXPECT_EQ(m.FixMulT(Vector2d(kOne, kOne)), Vector2d(4 * kOne, 6 * kOne));
    EXPECT_EQ(m + Values(1, 1, 1, 1), Values(2, 3, 4, 5));
}

}  // namespace
}  // namespace wendle
