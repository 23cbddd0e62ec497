// AABB2d: corners from a centre, size and centre, union, strict overlap and containment.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/math/AABB2d.h"
#include "MathPrinters.h"

namespace wendle {
namespace {

AABB2d Box(int64_t x0, int64_t y0, int64_t x1, int64_t y1) { return {Vector2d(x0, y0), Vector2d(x1, y1)}; }

TEST(AABB2dTest, SizeExtentsAndCentre) {
    const AABB2d b = Box(-3, 0, 0, 1);
    EXPECT_EQ(b.Size(), Vector2d(3, 1));
    EXPECT_EQ(b.Extents(), b.Size());        // the full size, not half of it
    EXPECT_EQ(b.Center(), Vector2d(-1, 0));  // halved toward zero
    EXPECT_EQ(b.GetPerimeter(), 8);
    EXPECT_EQ(AABB2d::FromCenterSize(Vector2d(10, 10), Vector2d(4, 5)), Box(8, 8, 12, 12));
    EXPECT_EQ(AABB2d::FromCenterSize(Vector2d(0, 0), Vector2d(-3, -3)), Box(1, 1, -1, -1));  // half (-1, -1)
}

TEST(AABB2dTest, CombineMakesTheUnion) {
    const AABB2d a = Box(0, 0, 2, 2);
    const AABB2d b = Box(-1, 1, 1, 5);
    EXPECT_EQ(AABB2d::CombineFrom(a, b), Box(-1, 0, 2, 5));
    AABB2d c;
    c.Combine(a, b);
    EXPECT_EQ(c, Box(-1, 0, 2, 5));
    AABB2d d = a;
    d.Combine(Box(5, -3, 6, 1));
    EXPECT_EQ(d, Box(0, -3, 6, 2));
}

TEST(AABB2dTest, OverlapIsStrictAndContainmentCountsEdges) {
    const AABB2d box = Box(0, 0, 10, 10);
    struct Case {
        AABB2d other;
        bool overlap, contained;
    };
    const Case cases[] = {
        {box, true, true},                    // a box contains itself
        {Box(10, 0, 20, 10), false, false},   // sharing an edge is no overlap
        {Box(10, 10, 20, 20), false, false},  // nor is sharing a corner
        {Box(9, 9, 20, 20), true, false},
        {Box(2, 2, 8, 8), true, true},
        {Box(0, 2, 10, 8), true, true},  // touching edges from inside
        {Box(11, 0, 20, 10), false, false},
        {Box(-5, -5, 15, 15), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.TestOverlap(c.other), c.overlap);
        EXPECT_EQ(c.other.TestOverlap(box), c.overlap);
        EXPECT_EQ(box.Contains(c.other), c.contained);
    }
    // The test subtracts raw values: across the whole range the difference wraps and the boxes
    // count as apart.
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    EXPECT_FALSE(Box(0, 0, kMax, 10).TestOverlap(Box(kMin, 0, 5, 10)));
}

}  // namespace
}  // namespace wendle
