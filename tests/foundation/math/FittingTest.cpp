// Fitting: least-squares lines, the flat fallback and the input checks.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/Fitting.h"

namespace wendle {
namespace {

struct Fit {
    float a, b;
};

Fit OfPoints(const std::vector<eng::Vector2>& points) {
    Fit f{-1, -1};
    Fitting::Compute(points, f.a, f.b);
    return f;
}

TEST(FittingTest, FitsALineOrFallsBackToTheFirstValue) {
    struct Case {
        std::vector<eng::Vector2> points;
        float a, b;
    };
    const Case cases[] = {
        {{{0, 1}, {1, 3}, {2, 5}}, 2, 1},
        {{{1, 2}, {1, 4}}, 0, 2},        // one x only: den is 0
        {{{5, 7}}, 0, 7},                // a single point
        {{{0, 1}, {0.0005F, 2}}, 0, 1},  // den 2.5e-7 is below the threshold
        {{{-1, 4}, {1, 0}, {3, -4}}, -2, 2},
    };
    for (const Case& c : cases) {
        const Fit f = OfPoints(c.points);
        EXPECT_EQ(f.a, c.a);
        EXPECT_EQ(f.b, c.b);
        // The array form gives the same.
        std::vector<float> xs;
        std::vector<float> ys;
        for (const eng::Vector2& p : c.points) {
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
        float a = -1;
        float b = -1;
        Fitting::Compute(xs, ys, static_cast<int>(xs.size()), a, b);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
    const Fit steep = OfPoints({{0, 1}, {0.01F, 2}});  // den 1e-4 is above it
    EXPECT_NEAR(steep.a, 100.0F, 0.01F);
    EXPECT_NEAR(steep.b, 1.0F, 1e-4F);
}

TEST(FittingTest, ArrayFormReadsOnlyTheFirstCountPoints) {
    const std::vector<float> xs = {0, 1, 2, 100};
    const std::vector<float> ys = {1, 3, 5, -50};
    float a = -1;
    float b = -1;
    Fitting::Compute(xs, ys, 3, a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    Fitting::Compute(xs, ys, 0, a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    Fitting::Compute({}, ys, -4, a, b);  // no point is read beyond the first y
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(FittingTest, MissingPointsAreRefused) {
    float a = 0;
    float b = 0;
    const std::vector<float> three = {1, 2, 3};
    EXPECT_THROW(Fitting::Compute(three, {}, 0, a, b), std::out_of_range);
    EXPECT_THROW(Fitting::Compute(three, three, 4, a, b), std::out_of_range);
    EXPECT_THROW(Fitting::Compute(std::vector<float>{1}, three, 2, a, b), std::out_of_range);
    EXPECT_THROW(Fitting::Compute(std::vector<eng::Vector2>{}, a, b), std::out_of_range);
}

}  // namespace
}  // namespace wendle
