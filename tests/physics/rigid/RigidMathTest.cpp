// RigidMath: full-precision lengths and unit vectors, and rotations smooth through every angle.
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "physics/rigid/RigidMath.h"

namespace wendle::FixPhy {
namespace {

constexpr int64_t kOne = FixedMath::One;

TEST(RigidMathTest, LengthsKeepEveryRawDigit) {
    EXPECT_EQ(RigidMath::Length(Vector2d(3'000, 4'000)), 5'000);
    // Magnitude keeps three decimals and would give 0 here.
    EXPECT_EQ(Vector2d(300, 400).Magnitude(), 0);
    EXPECT_EQ(RigidMath::Length(Vector2d(300, 400)), 500);
    Vector2d v(0, 7'000);
    EXPECT_EQ(RigidMath::Normalize(v), 7'000);
    EXPECT_EQ(v, Vector2d(0, kOne));
    Vector2d zero;
    EXPECT_EQ(RigidMath::Normalize(zero), 0);
    EXPECT_EQ(zero, Vector2d::Zero);
    // Past the precise range it falls back to Magnitude instead of wrapping, on both sides and
    // for the smallest value, whose absolute value is itself.
    for (const Vector2d& far :
         {Vector2d(3'000'000'000'000, 0), Vector2d(0, -3'000'000'000'000),
          Vector2d(std::numeric_limits<int64_t>::min(), 0), Vector2d(5, std::numeric_limits<int64_t>::min())}) {
        EXPECT_EQ(RigidMath::Length(far), far.Magnitude()) << far.x << ", " << far.y;
    }
}

TEST(RigidMathTest, RootIsTheFoundationsIntegerRootEverywhere) {
    // Around every square, where a double root could round across the integer, around powers
    // of two, at the top of the range and on a seeded spread of values.
    std::vector<int64_t> values = {
        -5, 0, 1, 2, 3, 4, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max() - 1};
    for (const int64_t r : {int64_t{1}, int64_t{1'000}, int64_t{1'000'000}, int64_t{94'906'265}, int64_t{3'037'000'499},
                            int64_t{2'147'483'647}, int64_t{1} << 31, int64_t{3'037'000'498}}) {
        for (const int64_t d : {int64_t{-1}, int64_t{0}, int64_t{1}}) {
            values.push_back(r * r + d);
        }
    }
    for (int bit = 1; bit < 63; ++bit) {
        values.push_back((int64_t{1} << bit) - 1);
        values.push_back(int64_t{1} << bit);
    }
    std::mt19937_64 rng(302);
    for (int i = 0; i < 100'000; ++i) {
        values.push_back(static_cast<int64_t>(rng() >> (1 + i % 62)));
    }
    for (const int64_t n : values) {
        ASSERT_EQ(RigidMath::Root(n), FixedMath::IntSqrt(n)) << n;
    }
}

TEST(RigidMathTest, RotationIsOddAndSmoothThroughZero) {
    EXPECT_EQ(RigidMath::Rotation(0), Mat2d::Identity());
    EXPECT_EQ(RigidMath::Rotation(FixedMath::PiOver2), Mat2d(0, -kOne, kOne, 0));
    EXPECT_EQ(RigidMath::Rotation(FixedMath::Pi), Mat2d(-kOne, 0, 0, -kOne));
    const struct {
        int64_t angle;
        int64_t sine;
    } rows[] = {{628, 628}, {-628, -628}, {523'598, 499'999}, {-2'617'994, -500'000}, {1'570'796 + 6'283'184, kOne}};
    for (const auto& row : rows) {
        const Mat2d r = RigidMath::Rotation(row.angle);
        EXPECT_NEAR(r.v21, row.sine, 3) << row.angle;
        EXPECT_EQ(r.v12, -r.v21) << row.angle;
        // Unit rows within a few raw units.
        EXPECT_NEAR(r.v11 * r.v11 + r.v21 * r.v21, kOne * kOne, 4 * kOne) << row.angle;
    }
    // Mat2d::Set folds negative angles through π: just below 0 its sine is about 0.007 off.
    EXPECT_LT(Mat2d(int64_t{-628}).v21, -7'000);
    EXPECT_EQ(RigidMath::Rotation(-628).v21, -RigidMath::Rotation(628).v21);
}

}  // namespace
}  // namespace wendle::FixPhy
