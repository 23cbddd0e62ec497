// Bound2d: halving by arithmetic shift, and moving one corner while the other stays.
#include <gtest/gtest.h>

#include "foundation/math/Bound2d.h"
#include "MathPrinters.h"

namespace wendle {
namespace {

TEST(Bound2dTest, SizeIsHalvedTowardMinusInfinity) {
    struct Case {
        Vector2d size, extents, sizeBack;
    };
    const Case cases[] = {
        {{3, 3}, {1, 1}, {2, 2}},
        {{-3, -3}, {-2, -2}, {-4, -4}},
        {{4, -4}, {2, -2}, {4, -4}},
    };
    for (const Case& c : cases) {
        // Extents hold half the size, so the low bit of an odd size is lost: 3 >> 1 is 1 and reads
        // back as 2, while -3 >> 1 is -2 and reads back as -4. The constructor and the Size setter
        // must halve alike.
        const Bound2d b(Vector2d(10, 20), c.size);
        EXPECT_EQ(b.Extents, c.extents);
        EXPECT_EQ(b.Size(), c.sizeBack);
        Bound2d s;
        s.Size(c.size);
        EXPECT_EQ(s.Extents, c.extents);
    }
    const Bound2d b(Vector2d(10, 20), Vector2d(4, 6));
    EXPECT_EQ(b.Min(), Vector2d(8, 17));
    EXPECT_EQ(b.Max(), Vector2d(12, 23));
}

TEST(Bound2dTest, FromMinMax) {
    const Bound2d b = Bound2d::FromMinMax(Vector2d(0, 0), Vector2d(4, 2));
    EXPECT_EQ(b.Center, Vector2d(2, 1));
    EXPECT_EQ(b.Extents, Vector2d(2, 1));
    // Sum and difference are halved separately: the centre is -3 >> 1 = -2 and the extent 3 >> 1 =
    // 1, so the box spans -3 to -1 and the upper corner at 0 is not kept.
    const Bound2d odd = Bound2d::FromMinMax(Vector2d(-3, 0), Vector2d(0, 0));
    EXPECT_EQ(odd.Center, Vector2d(-2, 0));  // -3 >> 1
    EXPECT_EQ(odd.Extents, Vector2d(1, 0));
}

TEST(Bound2dTest, MovingOneCornerKeepsTheOther) {
    Bound2d b(Vector2d(0, 0), Vector2d(4, 4));  // corners (-2, -2) and (2, 2)
    b.Min(Vector2d(-4, 0));
    EXPECT_EQ(b.Center, Vector2d(-1, 1));
    EXPECT_EQ(b.Extents, Vector2d(3, 1));
    EXPECT_EQ(b.Min(), Vector2d(-4, 0));
    EXPECT_EQ(b.Max(), Vector2d(2, 2));

    Bound2d odd(Vector2d(0, 0), Vector2d(4, 4));
    odd.Min(Vector2d(-3, 0));  // an odd move loses its last unit downward
    EXPECT_EQ(odd.Min(), Vector2d(-4, 0));
    EXPECT_EQ(odd.Max(), Vector2d(2, 2));

    Bound2d m(Vector2d(0, 0), Vector2d(4, 4));
    // Half the move, 3 >> 1 = 1, goes to both centre and extent, so the maximum rises by 2 to 4
    // and the minimum stays at -2.
    m.Max(Vector2d(5, 2));
    EXPECT_EQ(m.Center, Vector2d(1, 0));
    EXPECT_EQ(m.Extents, Vector2d(3, 2));
    EXPECT_EQ(m.Min(), Vector2d(-2, -2));
    EXPECT_EQ(m.Max(), Vector2d(4, 2));
}

}  // namespace
}  // namespace wendle
