// CollisionTester: the narrow phase - the table of shape-pair tests that give the first shape's
// separating offset and a contact point, and the query-circle tests of the searches.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/math/Vector2d.h"
#include "physics/grid/ShapeType.h"

namespace wendle {

class CollisionShape;
class ShapeAnnulus;
class ShapeArc;
class ShapeCircle;
class ShapePoint;
class ShapePolygon;
class ShapeRect;
class ShapeSector;

/// Static tests between two shapes. Every value is raw fixed point; the tests keep no state
/// and allocate nothing. Pairs without a table entry (rectangle-polygon, rectangle-sector, the
/// annulus with a polygon, sector, point or arc, and every pair among polygons, sectors,
/// points and arcs) never touch.
class CollisionTester {
public:
    CollisionTester() = delete;

    /// A test's result.
    struct CollisionOutput {
        Vector2d CollisionOffset;  ///< how the first shape moves to separate ((0, 0) for a sector)
        Vector2d CollisionPos;     ///< world contact point; some tests leave it, so clear it first
    };

    /// A pair test: (first shape, second shape, output) -> contact (sic).
    using CollsionTestDelegate = bool (*)(const CollisionShape& first, const CollisionShape& second,
                                          CollisionOutput& output);
    /// The dispatch table indexed by the two kinds; an empty cell never touches.
    using Table = std::array<std::array<CollsionTestDelegate, 7>, 7>;  // (sic)

    /// The separation direction when two centres coincide: (1, 0).
    static constexpr Vector2d DefaultCollisionDir{FixedMath::One, 0};

    /// The process's table, filled with the twelve pair tests on first use.
    [[nodiscard]] static Table& TestCollisionDelg();
    /// Stores `test` under (type1, type2) and (type2, type1); kinds outside 0..6 are ignored.
    /// The delegate type keeps its spelling (sic).
    static void SetTestCollisionDelg(ShapeType type1, ShapeType type2, CollsionTestDelegate test);

    /// Whether s1 and s2 touch; the lower kind runs first, and a swapped pair negates the offset.
    [[nodiscard]] static bool GetCollisionOffset(const CollisionShape& s1, const CollisionShape& s2,
                                                 CollisionOutput& output);
    /// A query circle against one shape (radius 0 for a shape that tests its centre only):
    /// rectangles, circles and annuli answer, every other kind gives false.
    [[nodiscard]] static bool TestCollision(const Vector2d& center, int64_t radius, const CollisionShape& shape,
                                            CollisionOutput& output);

    // ---- the pair tests; the first shape has the lower kind ----

    static bool TestCollisionRectRect(const ShapeRect& a, const ShapeRect& b, CollisionOutput& output);
    static bool TestCollisionRectCircle(const ShapeRect& rect, const ShapeCircle& circle, CollisionOutput& output);
    static bool TestCollisionRectAnnulus(const ShapeRect& rect, const ShapeAnnulus& annulus, CollisionOutput& output);
    static bool TestCollisionRectPoint(const ShapeRect& rect, const ShapePoint& point, CollisionOutput& output);
    static bool TestCollisionRectArc(const ShapeRect& rect, const ShapeArc& arc, CollisionOutput& output);
    static bool TestCollisionCircleCircle(const ShapeCircle& a, const ShapeCircle& b, CollisionOutput& output);
    static bool TestCollisionCircleAnnulus(const ShapeCircle& circle, const ShapeAnnulus& annulus,
                                           CollisionOutput& output);
    static bool TestCollisionCirclePolygon(const ShapeCircle& circle, const ShapePolygon& polygon,
                                           CollisionOutput& output);
    static bool TestCollisionCircleSector(const ShapeCircle& circle, const ShapeSector& sector,
                                          CollisionOutput& output);
    static bool TestCollisionCirclePoint(const ShapeCircle& circle, const ShapePoint& point, CollisionOutput& output);
    static bool TestCollisionCircleArc(const ShapeCircle& circle, const ShapeArc& arc, CollisionOutput& output);
    static bool TestCollisionAnnulusAnnulus(const ShapeAnnulus& a, const ShapeAnnulus& b, CollisionOutput& output);

    // ---- query circle (centre, radius) against one shape; the offset moves the query circle ----

    static bool TestCollisionCircle(const Vector2d& center, int64_t radius, const ShapeCircle& shape,
                                    CollisionOutput& output);
    static bool TestCollisionRect(const Vector2d& center, int64_t radius, const ShapeRect& shape,
                                  CollisionOutput& output);
    static bool TestCollisionAnnulus(const Vector2d& center, int64_t radius, const ShapeAnnulus& shape,
                                     CollisionOutput& output);
};

}  // namespace wendle
