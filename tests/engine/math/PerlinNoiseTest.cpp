// Gradient noise: bounds, lattice values, continuity, periodicity and hostile coordinates.
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/math/PerlinNoise.h"

namespace eng {
namespace {

// Samples PerlinNoise over grids and at chosen points to check properties of the noise rather than
// a stored picture of it. Range and variety come from a wide sweep, smoothness from pairs of close
// samples, and the period from points moved by 256 along one axis. The last test feeds coordinates
// that have no usable fraction or are not finite.
TEST(PerlinNoiseTest, StaysWithinZeroAndOneAndVaries) {
    std::set<int> buckets;  // tenths reached
    for (int i = 0; i < 400; ++i) {
        for (int j = 0; j < 40; ++j) {
            const float v = PerlinNoise(i * 0.37f - 50, j * 0.61f + 3);
            // A NaN result fails this comparison and ends the test before the cast to int below,
            // which has no defined result for NaN.
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            buckets.insert(static_cast<int>(v * 10));
        }
    }
    EXPECT_GE(buckets.size(), 6u) << "noise that does not vary is no noise";
}

TEST(PerlinNoiseTest, IsHalfOnTheLatticeAndSmoothBetween) {
    for (float x : {0.0f, 1.0f, -3.0f, 17.0f}) {
        for (float y : {0.0f, 5.0f, -9.0f}) {
            EXPECT_FLOAT_EQ(PerlinNoise(x, y), 0.5f) << x << "," << y;
        }
    }
    // Small steps give small changes (no jumps at cell borders).
    for (float x = -2.0f; x < 2.0f; x += 0.01f) {
        // The sweep crosses the cell borders at -1, 0 and 1. A step of 0.001 may change the value
        // by less than 0.01, so a jump at a border fails.
        EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, 0.3f) - PerlinNoise(x, 0.3f)), 0.01f) << x;
    }
}

TEST(PerlinNoiseTest, RepeatsEvery256AndIsTheSameEachCall) {
    const float points[][2] = {{0.25f, 0.75f}, {3.5f, -1.25f}, {-100.3f, 42.1f}};
    for (const auto& p : points) {
        const float v = PerlinNoise(p[0], p[1]);
        EXPECT_EQ(PerlinNoise(p[0], p[1]), v);
        // Adding 256 can round the coordinate, as with -100.3, so the results are compared with a
        // tolerance. The repeated call above has the same input and must match exactly.
        EXPECT_NEAR(PerlinNoise(p[0] + 256, p[1]), v, 1e-4f);
        EXPECT_NEAR(PerlinNoise(p[0], p[1] - 256), v, 1e-4f);
    }
    EXPECT_NE(PerlinNoise(0.25f, 0.75f), PerlinNoise(0.75f, 0.25f)) << "the axes are not symmetric";
}

TEST(PerlinNoiseTest, CoordinatesThatAreNoNumberOrHugeStayInRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN and infinity on one axis act as coordinate 0 there, while the other axis still counts.
    EXPECT_EQ(PerlinNoise(nan, 0.4f), PerlinNoise(0, 0.4f));
    EXPECT_EQ(PerlinNoise(0.4f, inf), PerlinNoise(0.4f, 0));
    for (float big : {3e9f, -3e9f, 1e30f, std::numeric_limits<float>::max()}) {
        const float v = PerlinNoise(big, big);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

}  // namespace
}  // namespace eng
