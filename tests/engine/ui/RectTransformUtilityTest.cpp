// Screen points into interface rectangles: placements, scales, turns and the rects that cannot take a point.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

// Converts screen points into a rectangle's local coordinates and checks the results against
// worked positions, mostly by mapping them back to the screen as well. Rectangles are placed by
// their centre in pixels through the UI fixture, then scaled or turned before the conversion. A
// rectangle that the screen sees as a mere line has no answer, and the result is then an empty
// optional. The tests that loop destroy their rectangle and run a frame before the next case.
class RectTransformUtilityTest : public ::testing::Test, public test::UiFixture {};

TEST_F(RectTransformUtilityTest, APointPlacedThroughTheLocalPositionLandsOnItsPixel) {
    struct Case {
        std::string what;
        Vector2 centre;    // where the rect's pivot sits on the screen
        Vector3 scale;     // the rect's own scale
        Vector3 euler;     // the rect's own turn
        Vector2 screen;    // the pixel asked for
        Vector2 expected;  // its local point
    };
    // The local point is the pixel's offset from the pivot with the turn and the scale undone.
    // Scaled up: (450, 320) - (400, 300) = (50, 20), divided by (2, 4), gives (25, 5). Turned a
    // quarter: the offset (0, 50) turns back to (50, 0). A depth scale of zero does no harm, since
    // the point lies on the rect's own plane.
    const std::vector<Case> cases = {
        {"at the screen centre", {400, 300}, {1, 1, 1}, {0, 0, 0}, {450, 320}, {50, 20}},
        {"its own pivot", {100, 80}, {1, 1, 1}, {0, 0, 0}, {100, 80}, {0, 0}},
        {"scaled up", {400, 300}, {2, 4, 1}, {0, 0, 0}, {450, 320}, {25, 5}},
        {"mirrored", {400, 300}, {-1, 1, 1}, {0, 0, 0}, {450, 320}, {-50, 20}},
        {"flat in depth", {400, 300}, {1, 1, 0}, {0, 0, 0}, {450, 320}, {50, 20}},
        {"turned a quarter in the screen", {400, 300}, {1, 1, 1}, {0, 0, 90}, {400, 350}, {50, 0}},
        {"left of and below the screen", {10, 10}, {1, 1, 1}, {0, 0, 0}, {-30, -5}, {-40, -15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* parent = MakeRect("parent", nullptr, c.centre, {200, 100});
        parent->SetLocalScale(c.scale);
        parent->SetLocalEulerAngles(c.euler);
        const std::optional<Vector2> local =
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, c.screen);
        ASSERT_TRUE(local.has_value());
        EXPECT_NEAR(local->x, c.expected.x, 1e-3f);
        EXPECT_NEAR(local->y, c.expected.y, 1e-3f);
        // What the conversion is for: a child set to that local position shows at the pixel.
        RectTransform* child = MakeRect("child", &parent->GameObject(), {0, 0}, {10, 10});
        child->SetLocalPosition({local->x, local->y, 0});
        EXPECT_NEAR(child->position().x, c.screen.x, 1e-3f);
        EXPECT_NEAR(child->position().y, c.screen.y, 1e-3f);
        // A plain destroy takes effect at the end of a frame, so the frame is needed to clear the
        // parent and its child before the next case.
        Destroy(&parent->GameObject());
        h.Frame();
    }
}

TEST_F(RectTransformUtilityTest, ARectInsideAScaledParentMeasuresInItsOwnUnits) {
    RectTransform* outer = MakeRect("outer", nullptr, {400, 300}, {400, 400});
    outer->SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* inner =
        MakeRect("inner", &outer->GameObject(), {300, 300}, {100, 100});  // 200 units left of the pivot
    // The pixel is (10, 20) from the inner pivot, and the outer scale of 0.5 makes one pixel two
    // units, hence (20, 40). The rect's own scale is 1, so ignoring its parent would give (10,
    // 20).
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*inner, {310, 320});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 20, 1e-3f);
    EXPECT_NEAR(local->y, 40, 1e-3f);
}

TEST_F(RectTransformUtilityTest, ARectTiltedOutOfTheScreenTakesThePointOnItsPlane) {
    RectTransform* rect = MakeRect("tilted", nullptr, {400, 300}, {200, 200});
    // The cosine of 60 degrees is 0.5, so the 20 pixels above the pivot stand for 40 units along
    // the tilted y axis. The turn is about x, which leaves the 30 pixels across as 30 units.
    rect->SetLocalEulerAngles({60, 0, 0});  // its y axis shrinks to half on the screen
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {430, 320});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 30, 1e-3f);
    EXPECT_NEAR(local->y, 40, 1e-2f);
    const Vector3 back = rect->TransformPoint({local->x, local->y, 0});
    EXPECT_NEAR(back.x, 430, 1e-2f);
    EXPECT_NEAR(back.y, 320, 1e-2f);
}

// With no extent in one direction, the rect covers a line on the screen: many local points share a
// pixel there and other pixels have none. Undoing the scale would mean dividing by zero, so
// callers must check the optional before using it.
TEST_F(RectTransformUtilityTest, ARectThatCannotMapPointsBackGivesNone) {
    struct Case {
        std::string what;
        Vector3 scale;
        Vector3 euler;
    };
    const std::vector<Case> cases = {
        {"scaled to nothing across", {0, 1, 1}, {0, 0, 0}},
        {"scaled to nothing upwards", {1, 0, 1}, {0, 0, 0}},
        {"edge-on to the screen", {1, 1, 1}, {0, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rect = MakeRect("rect", nullptr, {400, 300}, {100, 100});
        rect->SetLocalScale(c.scale);
        rect->SetLocalEulerAngles(c.euler);
        EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {410, 310}).has_value());
        Destroy(&rect->GameObject());
        h.Frame();
    }
}

}  // namespace
}  // namespace eng
