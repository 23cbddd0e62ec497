// CollisionTester: the dispatch table and the twelve shape-pair tests, transcribed step by step
// on raw fixed-point values, and the three query-circle tests.
#include "physics/grid/CollisionTester.h"

#include <algorithm>
#include <limits>

#include "engine/core/GlobalState.h"
#include "foundation/math/FixedMath.h"
#include "foundation/math/MathUtility.h"
#include "physics/grid/CollisionShape.h"
#include "physics/grid/ShapeAnnulus.h"
#include "physics/grid/ShapeArc.h"
#include "physics/grid/ShapeCircle.h"
#include "physics/grid/ShapePoint.h"
#include "physics/grid/ShapePolygon.h"
#include "physics/grid/ShapeRect.h"
#include "physics/grid/ShapeSector.h"

namespace wendle {

using F = FixedMath;
using wrapping::Add;
using wrapping::Neg;
using wrapping::Sub;
using Output = CollisionTester::CollisionOutput;

namespace {

// sq(x), d2(v), sqrt(x), len(v) and "v to L" of the tests' notation.
int64_t Sq(int64_t x) { return F::FixSquare(x); }
int64_t D2(const Vector2d& v) { return v.SqrMagnitude(); }
int64_t Root(int64_t x) { return F::FixSqrt(x); }
int64_t Len(const Vector2d& v) { return v.Magnitude(); }
// A negative length turns the result against v. The tests rely on this: with v pointing from the
// first shape to the second, a negative overlap pushes the first one away.
Vector2d To(const Vector2d& v, int64_t length) { return v.GetNormalizeTo(length); }

// The contact point between the two centres, weighted by the bound radii.
Vector2d Weighted(const CollisionShape& s1, const CollisionShape& s2) {
    // With bound radii 2 and 6 and centres 8 apart, the factor is 0.25 and the point lies 2 from
    // the first centre.
    const int64_t r1 = s1.BoundRaidus();
    return s1.Pos.Lerped(s2.Pos, F::FixDiv(r1, Add(r1, s2.BoundRaidus())));
}

// How far q lies beyond each pair of a rectangle's sides (negative inside), with its
// coordinates in the rectangle's axes.
struct Beyond {
    int64_t px = 0;
    int64_t py = 0;
    int64_t bx = 0;
    int64_t by = 0;
};
// For half size (4, 2) and a point at (5, -1) in the rectangle's axes, bx = 1 and by = -1: outside
// the x sides by 1 and inside the y sides by 1. px and py keep the sign, which tells the side.
Beyond BeyondSides(const ShapeRect& rect, const Vector2d& q) {
    const Vector2d d = q - rect.Pos;
    Beyond b;
    b.px = d.Dot(rect.AxisX);
    b.py = d.Dot(rect.AxisY);
    b.bx = Sub(F::Abs(b.px), rect.HalfSize.x);
    b.by = Sub(F::Abs(b.py), rect.HalfSize.y);
    return b;
}

// Gives every pair test the one signature the table stores. The casts are unchecked, so a test may
// only sit in the slots of its own two kinds and must receive the shapes in the order A, B.
template <class A, class B, bool (*Test)(const A&, const B&, Output&)>
bool Cast(const CollisionShape& first, const CollisionShape& second, Output& output) {
    return Test(static_cast<const A&>(first), static_cast<const B&>(second), output);
}

struct TesterTable {
    // Starts out all null. A pair without a test, such as annulus with point, stays null and is
    // reported as no contact.
    CollisionTester::Table cells{};
    TesterTable() {
        using T = CollisionTester;
        using S = ShapeType;
        // Fills both orders with the same function, although it expects its shapes in one order
        // only. GetCollisionOffset swaps the arguments for the mirrored slot, so the first kind
        // named in each call must not have the higher enum value.
        const auto set = [this](S a, S b, CollisionTester::CollsionTestDelegate test) {
            cells[static_cast<size_t>(a)][static_cast<size_t>(b)] = test;
            cells[static_cast<size_t>(b)][static_cast<size_t>(a)] = test;
        };
        set(S::Rect, S::Rect, &Cast<ShapeRect, ShapeRect, &T::TestCollisionRectRect>);
        set(S::Rect, S::Circle, &Cast<ShapeRect, ShapeCircle, &T::TestCollisionRectCircle>);
        set(S::Rect, S::Annulus, &Cast<ShapeRect, ShapeAnnulus, &T::TestCollisionRectAnnulus>);
        set(S::Rect, S::Point, &Cast<ShapeRect, ShapePoint, &T::TestCollisionRectPoint>);
        set(S::Rect, S::Arc, &Cast<ShapeRect, ShapeArc, &T::TestCollisionRectArc>);
        set(S::Circle, S::Circle, &Cast<ShapeCircle, ShapeCircle, &T::TestCollisionCircleCircle>);
        set(S::Circle, S::Annulus, &Cast<ShapeCircle, ShapeAnnulus, &T::TestCollisionCircleAnnulus>);
        set(S::Circle, S::Polygon, &Cast<ShapeCircle, ShapePolygon, &T::TestCollisionCirclePolygon>);
        set(S::Circle, S::Sector, &Cast<ShapeCircle, ShapeSector, &T::TestCollisionCircleSector>);
        set(S::Circle, S::Point, &Cast<ShapeCircle, ShapePoint, &T::TestCollisionCirclePoint>);
        set(S::Circle, S::Arc, &Cast<ShapeCircle, ShapeArc, &T::TestCollisionCircleArc>);
        set(S::Annulus, S::Annulus, &Cast<ShapeAnnulus, ShapeAnnulus, &T::TestCollisionAnnulusAnnulus>);
    }
};

}  // namespace

// Hands out the table itself, so a change through SetTestCollisionDelg is seen by the pair tests
// that follow.
CollisionTester::Table& CollisionTester::TestCollisionDelg() { return eng::Global<TesterTable>().cells; }

// The test is called with the lower kind first, whichever way round the types are given here. A
// null test switches the pair off.
void CollisionTester::SetTestCollisionDelg(ShapeType type1, ShapeType type2, CollsionTestDelegate test) {
    if (!IsShapeKind(type1) || !IsShapeKind(type2)) {
        return;
    }
    Table& t = TestCollisionDelg();
    t[static_cast<size_t>(type1)][static_cast<size_t>(type2)] = test;
    t[static_cast<size_t>(type2)][static_cast<size_t>(type1)] = test;
}

// Finds the test for the two kinds and returns the offset that moves s1 out of s2. The output has
// meaning only after true, because some tests write to it before they find a gap.
bool CollisionTester::GetCollisionOffset(const CollisionShape& s1, const CollisionShape& s2, Output& output) {
    const ShapeType a = s1.GetShapeType();
    const ShapeType b = s2.GetShapeType();
    // Kinds outside the known range would index past the table, so they are turned away first.
    if (!IsShapeKind(a) || !IsShapeKind(b)) {
        return false;
    }
    const CollsionTestDelegate test = TestCollisionDelg()[static_cast<size_t>(a)][static_cast<size_t>(b)];
    if (!test) {
        return false;
    }
    if (b >= a) {
        return test(s1, s2, output);
    }
    if (!test(s2, s1, output)) {
        return false;
    }
    // The test saw s2 as the first shape, so its offset moves s2. Negated it moves s1: (2, 0)
    // becomes (-2, 0). The contact point is a world position and needs no change.
    output.CollisionOffset = -output.CollisionOffset;
    return true;
}

// Query counterpart of the pair tests: the offset moves the query circle, not the shape. Kinds
// other than rectangle, circle and annulus never report contact.
bool CollisionTester::TestCollision(const Vector2d& center, int64_t radius, const CollisionShape& shape,
                                    Output& output) {
    // A shape tested by its centre alone meets the query as a point, so the query's radius drops
    // to 0.
    const int64_t r = shape.OnlyTestCenter ? 0 : radius;
    switch (shape.GetShapeType()) {
        case ShapeType::Rect:
            return TestCollisionRect(center, r, static_cast<const ShapeRect&>(shape), output);
        case ShapeType::Circle:
            return TestCollisionCircle(center, r, static_cast<const ShapeCircle&>(shape), output);
        case ShapeType::Annulus:
            return TestCollisionAnnulus(center, r, static_cast<const ShapeAnnulus&>(shape), output);
        default:
            return false;
    }
}

// ---- circles, points and annuli ----

bool CollisionTester::TestCollisionCircleCircle(const ShapeCircle& a, const ShapeCircle& b, Output& output) {
    const int64_t r = a.OnlyTestCenter ? 0 : Add(a.Radius, b.Radius);
    const Vector2d v = b.Pos - a.Pos;
    const int64_t q = D2(v);
    // Comparing squares spares the root for circles that miss. Circles that just touch are not in
    // contact.
    if (q >= Sq(r)) {
        return false;
    }
    // Equal centres give no direction to separate along, so a fixed one is used with the full sum
    // of the radii.
    if (v.IsZero()) {
        output.CollisionOffset = DefaultCollisionDir.FixMul(r);
        output.CollisionPos = a.Pos;
        return true;
    }
    // With radii 3 and 2 and b lying 4 to the right of a, the length is 4 - 5 = -1 and the offset
    // (-1, 0) moves a left until the circles touch.
    output.CollisionOffset = To(v, Sub(Root(q), r));
    output.CollisionPos = Weighted(a, b);
    return true;
}

bool CollisionTester::TestCollisionCirclePoint(const ShapeCircle& circle, const ShapePoint& point, Output& output) {
    const int64_t r = point.OnlyTestCenter ? 0 : circle.Radius;
    const Vector2d v = point.Pos - circle.Pos;
    const int64_t q = D2(v);
    if (q >= Sq(r)) {
        return false;
    }
    if (v.IsZero()) {
        output.CollisionOffset = DefaultCollisionDir.FixMul(r);
        return true;
    }
    // Only the circle's radius counts, so the offset moves the circle until the point lies on its
    // rim.
    output.CollisionOffset = To(v, Sub(Root(q), r));
    output.CollisionPos = point.Pos;
    return true;
}

bool CollisionTester::TestCollisionCircleAnnulus(const ShapeCircle& circle, const ShapeAnnulus& annulus,
                                                 Output& output) {
    const int64_t r = circle.Radius;
    const int64_t ro = annulus.OutterRadius;
    const int64_t ri = annulus.InnerRadius;
    const int64_t a = Add(r, ro);
    const Vector2d v = annulus.Pos - circle.Pos;
    const int64_t q = D2(v);
    if (q >= Sq(a)) {
        return false;
    }
    // Only a circle no larger than the hole can be in it; a larger one is handled like a circle
    // against a full disc.
    if (ri >= r) {
        if (Sq(Sub(ri, r)) >= q) {
            return false;  // wholly inside the hole
        }
        // The middle of the ring decides the way out. With outer radius 10, inner radius 6 and
        // circle radius 2, a centre 5 away gets 5 + 2 - 6 = +1 towards the middle, while one 9
        // away gets 9 - 12 = -3 and leaves outwards.
        if (q < Sq(Add(ro, ri) / 2)) {
            // Nearer the hole than the outer rim: back into the hole, towards the centre.
            output.CollisionOffset = To(v, Sub(Add(Root(q), r), ri));
            output.CollisionPos = annulus.Pos - v.Normalized().FixMul(ro);
            return true;
        }
    }
    // Reached with equal centres only when the circle is larger than the hole; a smaller one has
    // already returned as lying in it.
    if (v.IsZero()) {
        output.CollisionOffset = DefaultCollisionDir.FixMul(a);
        output.CollisionPos = circle.Pos;
        return true;
    }
    output.CollisionOffset = To(v, Sub(Root(q), a));
    output.CollisionPos = Weighted(circle, annulus);
    return true;
}

// Either ring may lie in the other's hole, so both cases are tried before the two are separated as
// full discs. In all cases the offset moves s1.
bool CollisionTester::TestCollisionAnnulusAnnulus(const ShapeAnnulus& s1, const ShapeAnnulus& s2, Output& output) {
    const int64_t ro1 = s1.OutterRadius;
    const int64_t ri1 = s1.InnerRadius;
    const int64_t ro2 = s2.OutterRadius;
    const int64_t ri2 = s2.InnerRadius;
    const int64_t a = Add(ro1, ro2);
    const Vector2d v = s2.Pos - s1.Pos;
    const int64_t q = D2(v);
    if (q >= Sq(a)) {
        return false;
    }
    if (ri1 < ro2 && ri2 >= ro1) {
        // s1 fits into the hole of s2.
        if (Sq(Sub(ri2, ro1)) >= q) {
            return false;
        }
        if (q < Sq(Add(ro2, ri2) / 2)) {
            output.CollisionOffset = To(v, Sub(Add(Root(q), ro1), ri2));
            output.CollisionPos = Weighted(s1, s2);
            return true;
        }
    }
    if (ri1 >= ro2) {
        // s2 fits into the hole of s1.
        if (Sq(Sub(ri1, ro2)) >= q) {
            return false;
        }
        if (q < Sq(Add(ro1, ri1) / 2)) {
            // s1 moves towards s2 so that its hole takes s2 in again. With a hole of 8, an s2 of
            // outer radius 3 and a distance of 6, the length is 6 + 3 - 8 = 1, which leaves the
            // distance 5 = 8 - 3.
            output.CollisionOffset = To(v, Sub(Add(Root(q), ro2), ri1));
            output.CollisionPos = Weighted(s1, s2);
            return true;
        }
    }
    // The shapes are pushed apart outwards here, so the holes no longer matter and the sum of the
    // outer radii is the target distance.
    output.CollisionOffset = v.IsZero() ? DefaultCollisionDir.FixMul(a) : To(v, Sub(Root(q), a));
    output.CollisionPos = Weighted(s1, s2);
    return true;
}

// ---- rectangles ----

bool CollisionTester::TestCollisionRectCircle(const ShapeRect& rect, const ShapeCircle& circle, Output& output) {
    const int64_t r = rect.OnlyTestCenter ? 0 : circle.Radius;
    const Beyond b = BeyondSides(rect, circle.Pos);
    // A gap of the radius or more on one axis already separates the two, whatever the other axis
    // says.
    if (b.bx >= r || b.by >= r) {
        return false;
    }
    if (b.bx <= 0 || b.by <= 0) {
        // Within one pair of sides: across the side of the smaller overlap.
        output.CollisionOffset = b.bx >= b.by ? rect.AxisX.FixMul(F::SignBy(Sub(b.bx, r), b.px))
                                              : rect.AxisY.FixMul(F::SignBy(Sub(b.by, r), b.py));
        // The offset points from the circle into the rectangle, so this is the circle's deepest
        // point.
        output.CollisionPos = circle.Pos + output.CollisionOffset.Normalized().FixMul(r);
        return true;
    }
    // Beyond both pairs of sides the nearest part of the rectangle is a corner, so its distance
    // decides, not the sides.
    if (Add(Sq(b.bx), Sq(b.by)) >= Sq(r)) {
        return false;
    }
    output.CollisionPos = rect.Pos + rect.AxisX.FixMul(F::SignBy(rect.HalfSize.x, b.px)) +
                          rect.AxisY.FixMul(F::SignBy(rect.HalfSize.y, b.py));
    if (b.bx >= b.by) {
        // Slides along one axis until the corner lies on the circle. With radius 5 and bx = by =
        // 3, the root is 4 and the shift 3 - 4 = -1; after it bx is 4, and 16 + 9 = 25 just
        // touches.
        output.CollisionOffset = rect.AxisX.FixMul(F::SignBy(Sub(b.bx, Root(Sub(Sq(r), Sq(b.by)))), b.px));
    } else {
        output.CollisionOffset = rect.AxisY.FixMul(F::SignBy(Sub(b.by, Root(Sub(Sq(r), Sq(b.bx)))), b.py));
    }
    return true;
}

bool CollisionTester::TestCollisionRectAnnulus(const ShapeRect& rect, const ShapeAnnulus& annulus, Output& output) {
    const int64_t ro = annulus.OutterRadius;
    const int64_t ri = annulus.InnerRadius;
    const Beyond b = BeyondSides(rect, annulus.Pos);
    if (b.bx >= ro || b.by >= ro) {
        return false;
    }
    // For the hole the rectangle is taken as the circle through its corners, so it fits at any
    // rotation.
    const int64_t h = Len(rect.HalfSize);
    bool placed = false;
    if (ri >= h) {
        // The rectangle fits into the hole.
        const Vector2d v = annulus.Pos - rect.Pos;
        const int64_t q2 = D2(v);
        const int64_t e = Sub(ri, h);
        if (Sq(e) >= q2) {
            return false;
        }
        // With outer radius 12, inner radius 10 and h = 5, the free distance e is 5. Centres 6
        // apart are past it but nearer the hole than the rim, so the rectangle moves 6 - 5 = 1
        // back towards the annulus centre.
        if (q2 <= Sq(Add(ro, ri) / 2)) {
            output.CollisionOffset = To(v, Sub(Root(q2), e));
            placed = true;
        }
    }
    if (!placed) {
        if (b.bx <= 0 || b.by <= 0) {
            // The larger of bx and by marks the shallower overlap and so the shorter way out. The
            // sign is chosen so that the rectangle moves away from the annulus centre.
            output.CollisionOffset = b.bx < b.by ? rect.AxisY.FixMul(b.py < 0 ? Sub(ro, b.by) : Sub(b.by, ro))
                                                 : rect.AxisX.FixMul(b.px < 0 ? Sub(ro, b.bx) : Sub(b.bx, ro));
        } else {
            if (Add(Sq(b.bx), Sq(b.by)) >= Sq(ro)) {
                return false;
            }
            if (b.bx < b.by) {
                const int64_t t = Root(Sub(Sq(ro), Sq(b.bx)));
                output.CollisionOffset = rect.AxisY.FixMul(b.py < 0 ? Sub(t, b.by) : Sub(b.by, t));
            } else {
                const int64_t t = Root(Sub(Sq(ro), Sq(b.by)));
                output.CollisionOffset = rect.AxisX.FixMul(b.px < 0 ? Sub(t, b.bx) : Sub(b.bx, t));
            }
        }
    }
    output.CollisionPos = Weighted(rect, annulus);
    return true;
}

bool CollisionTester::TestCollisionRectPoint(const ShapeRect& rect, const ShapePoint& point, Output& output) {
    const Beyond b = BeyondSides(rect, point.Pos);
    if (b.bx >= 0 || b.by >= 0) {
        return false;  // on the outline counts as outside
    }
    // Both values are negative here, and the one closer to 0 belongs to the nearest side. For half
    // size (5, 2) and a point at (2, 1), bx = -3 and by = -1, so the rectangle moves 1 down its y
    // axis and the point ends on its side.
    output.CollisionOffset =
        b.bx < b.by ? rect.AxisY.FixMul(F::SignBy(b.by, b.py)) : rect.AxisX.FixMul(F::SignBy(b.bx, b.px));
    output.CollisionPos = point.Pos;
    return true;
}

// Separating axis test over the four side directions. One axis without overlap proves a gap and
// ends the test; otherwise the axis of least overlap gives the offset. Two upright squares of half
// size 2 with centres (3, 1) apart overlap by 1 in x and 3 in y, so a moves by (-1, 0).
bool CollisionTester::TestCollisionRectRect(const ShapeRect& a, const ShapeRect& b, Output& output) {
    const Vector2d v = b.Pos - a.Pos;
    const Vector2d hxA = a.AxisX.FixMul(a.HalfSize.x);
    const Vector2d hyA = a.AxisY.FixMul(a.HalfSize.y);
    const Vector2d hxB = b.AxisX.FixMul(b.HalfSize.x);
    const Vector2d hyB = b.AxisY.FixMul(b.HalfSize.y);
    int64_t best = 0;
    Vector2d axis;
    Vector2d point;
    // The corner of a rectangle (centre, half axes) that lies furthest against `dir`.
    const auto corner = [](const Vector2d& center, const Vector2d& hx, const Vector2d& hy, const Vector2d& dir) {
        // Each half axis that points along dir is subtracted and the others are added, which leads
        // to the corner furthest back.
        const Vector2d p = hx.Dot(dir) > 0 ? center - hx : center + hx;
        return hy.Dot(dir) > 0 ? p - hy : p + hy;
    };
    // An axis whose overlap s (negative) beats the best so far becomes the separating axis,
    // turned to point from a to b. The contact point is the corner of the other rectangle that
    // reaches furthest into the one owning the axis: b's corner against the axis for a's axes,
    // a's corner along it for b's axes.
    const auto consider = [&](const Vector2d& n, int64_t s, bool axisOfA, bool first) {
        // best starts at 0, which no negative overlap can beat, so the first axis has to be taken
        // unconditionally. The strict comparison keeps the earlier axis on a tie.
        if (first || s > best) {
            best = s;
            axis = v.Dot(n) < 0 ? -n : n;
            point = axisOfA ? corner(b.Pos, hxB, hyB, axis) : corner(a.Pos, hxA, hyA, -axis);
        }
    };
    // Distance of the centres along the axis, less a's half size and the reach of b's two half
    // axes. Negative means overlap; 0 means touching and counts as separate.
    int64_t s = Sub(Sub(Sub(F::Abs(v.Dot(a.AxisX)), a.HalfSize.x), F::Abs(hxB.Dot(a.AxisX))), F::Abs(hyB.Dot(a.AxisX)));
    if (s >= 0) {
        return false;
    }
    consider(a.AxisX, s, true, true);
    s = Sub(Sub(Sub(F::Abs(v.Dot(a.AxisY)), a.HalfSize.y), F::Abs(hxB.Dot(a.AxisY))), F::Abs(hyB.Dot(a.AxisY)));
    if (s >= 0) {
        return false;
    }
    consider(a.AxisY, s, true, false);
    s = Sub(Sub(Sub(F::Abs(v.Dot(b.AxisX)), b.HalfSize.x), F::Abs(hxA.Dot(b.AxisX))), F::Abs(hyA.Dot(b.AxisX)));
    if (s >= 0) {
        return false;
    }
    consider(b.AxisX, s, false, false);
    // The same sum as for the axes before, with the reach of a taken from GetProjectionRadius.
    s = Sub(Sub(F::Abs(v.Dot(b.AxisY)), b.HalfSize.y), a.GetProjectionRadius(b.AxisY));
    if (s >= 0) {
        return false;
    }
    consider(b.AxisY, s, false, false);
    // best is negative and axis points from a to b, so the product pushes a away from b.
    output.CollisionOffset = axis.FixMul(best);
    output.CollisionPos = point;
    return true;
}

// Samples the rectangle at its centre and four corners. For samples within the arc's angle it
// keeps the closest signed distance from the arc's radius on the inner and the outer side.
bool CollisionTester::TestCollisionRectArc(const ShapeRect& rect, const ShapeArc& arc, Output& output) {
    // The two markers are exact negatives of each other, so the sums below that compare an inner
    // with an outer distance also work while one side is still empty.
    constexpr int64_t kNone = std::numeric_limits<int64_t>::min() + 1;
    constexpr int64_t kNoneOuter = std::numeric_limits<int64_t>::max();
    const int64_t r = arc.Radius;
    const int64_t h = arc.HalfExt;
    const Vector2d v = rect.Pos - arc.Pos;
    const auto cosine = [&arc](const Vector2d& w) {
        const int64_t len = Len(w);
        // A vector shorter than 257 raw units is treated as lying along Rot, which avoids dividing
        // by a tiny or zero length.
        return len >= 257 ? F::FixDiv(w.Dot(arc.Rot), len) : F::One;
    };
    int64_t inner = kNone;
    int64_t outer = kNoneOuter;
    if (cosine(v) >= arc.CosHalfRad) {
        const int64_t e = Sub(Len(v), r);
        (e <= 0 ? inner : outer) = e;
    }
    Vector2d candidate = v;
    const Vector2d hx = rect.AxisX.FixMul(rect.HalfSize.x);
    const Vector2d hy = rect.AxisY.FixMul(rect.HalfSize.y);
    for (const Vector2d& w : {v + hx + hy, v + hx - hy, v - hx + hy, v - hx - hy}) {
        const int64_t e = Sub(Len(w), r);
        if (e <= 0 && e > inner && cosine(w) > arc.CosHalfRad) {
            // e is not positive here, so a sum above 0 means this corner is closer to the radius
            // than the best outer sample and becomes the contact point.
            if (Add(e, outer) > 0) {
                candidate = w;
            }
            inner = e;
        }
        if (e > 0 && e < outer && cosine(w) > arc.CosHalfRad) {
            if (Add(e, inner) < 0) {
                candidate = w;
            }
            outer = e;
        }
    }
    // No contact needs both: no sample within the thickness h, and all samples on one side. With h
    // = 1, a lone outer sample at 3 misses, but samples at -2 and 3 count as contact because the
    // rectangle spans the arc.
    if (inner < Neg(h) && outer > h && (inner == kNone || outer == kNoneOuter)) {
        return false;
    }
    output.CollisionPos = arc.Pos + candidate;
    // The length is the rectangle's bound radius, not a measured overlap, and the direction runs
    // from the rectangle to the arc's centre.
    output.CollisionOffset = To(v, Neg(rect.BoundRaidus()));
    return true;
}

// ---- polygons, sectors and arcs ----

bool CollisionTester::TestCollisionCirclePolygon(const ShapeCircle& circle, const ShapePolygon& polygon,
                                                 Output& output) {
    // Compares the circle with the polygon along every edge normal and keeps the smallest push
    // that clears one of them. The output is written as better pushes turn up, so it may hold a
    // partial result when a later edge returns false.
    const int64_t r = circle.Radius;
    const Vector2d v = circle.Pos - polygon.Pos;
    int64_t best = std::numeric_limits<int64_t>::max();
    output.CollisionOffset = Vector2d::Zero;
    output.CollisionPos = Vector2d::Zero;
    const size_t edges = std::min(polygon.Points.size(), polygon.Edges.size());
    for (size_t i = 0; i < edges; ++i) {
        const PolygonEdgeInfo& e = polygon.Edges[i];
        const Vector2d& n = e.Normal;
        // Measured from the polygon's position, so h compares directly with the edge's ProjMin and
        // ProjMax; the circle covers h - r to h + r.
        const int64_t h = n.Dot(v);
        if (Sub(h, r) >= e.ProjMax) {
            return false;
        }
        // The push along the normal past the far end. With the polygon from -2 to 2, h = 1 and r =
        // 2, this is 2 - (-1) = 3 and the opposite push is 3 - (-2) = 5, so 3 wins.
        const int64_t g = Sub(e.ProjMax, Sub(h, r));
        if (g < best) {
            best = g;
            output.CollisionOffset = n.FixMul(g);
            // The middle of the overlap: in the same numbers it runs from -1 to 2, and the point
            // lies at 1 + (1.5 - 2) = 0.5 along the normal.
            output.CollisionPos = circle.Pos + To(n, Sub(g / 2, r));
        }
        if (e.ProjMin >= Add(h, r)) {
            return false;
        }
        const int64_t g2 = Sub(Add(h, r), e.ProjMin);
        if (g2 < best) {
            best = g2;
            output.CollisionOffset = n.FixMul(Neg(g2));
            output.CollisionPos = circle.Pos + To(n, Sub(r, g2 / 2));
        }
    }
    return true;
}

bool CollisionTester::TestCollisionCircleSector(const ShapeCircle& circle, const ShapeSector& sector, Output& output) {
    const int64_t r = circle.Radius;
    const Vector2d& c = circle.Pos;
    const int64_t l = Len(c - sector.Pos);
    if (Add(r, sector.Radius) < l) {
        return false;
    }
    // The second edge is passed from P2 to the apex, the reverse of the first, so that a positive
    // value means the outer side for both.
    const bool outside = MathUtility::EvaluatePointToLine(c, sector.Pos, sector.P1) > 0 ||
                         MathUtility::EvaluatePointToLine(c, sector.P2, sector.Pos) > 0;
    if (outside) {
        Vector2d end;
        // Outside the angle the circle can still reach over a straight edge, so it has to cut one
        // of them. If it cuts both, the first decides the contact point.
        if (MathUtility::IsCircleIntersectLineSeg(c, r, sector.Pos, sector.P1)) {
            end = sector.P1;
        } else if (MathUtility::IsCircleIntersectLineSeg(c, r, sector.Pos, sector.P2)) {
            end = sector.P2;
        } else {
            return false;
        }
        output.CollisionPos = (c + sector.Pos + end) / 3;
    } else {
        output.CollisionPos = (c + sector.Pos) / 2;
    }
    // This pair reports contact without a push, so neither shape is separated by it.
    output.CollisionOffset = Vector2d::Zero;
    return true;
}

bool CollisionTester::TestCollisionCircleArc(const ShapeCircle& circle, const ShapeArc& arc, Output& output) {
    const int64_t r = circle.Radius;
    const int64_t big = arc.Radius;
    const int64_t h = arc.HalfExt;
    const Vector2d v = circle.Pos - arc.Pos;
    const int64_t l = Len(v);
    // The arc is a band from big - h to big + h, widened by the circle's radius on both sides.
    if (Add(Add(big, h), r) < l || l < Sub(Sub(big, h), r)) {
        return false;
    }
    // A circle centred on the arc's centre has no direction; it gets cosine 0 instead of a
    // division by zero.
    const int64_t c = l == 0 ? 0 : F::FixDiv(v.Dot(arc.Rot), l);
    if (c < arc.CosHalfRad) {
        return false;
    }
    output.CollisionPos = arc.Pos + To(v, big < l ? Add(big, h) : Sub(big, h));
    // The push runs outwards even from the inner side of the band. With big 10, h 1 and r 2, a
    // centre 12 away moves by 1 and one 9 away by 4.
    output.CollisionOffset = To(v, Sub(Add(Add(big, h), r), l));
    return true;
}

// ---- query circles ----

bool CollisionTester::TestCollisionCircle(const Vector2d& center, int64_t radius, const ShapeCircle& shape,
                                          Output& output) {
    const int64_t r = Add(radius, shape.Radius);
    const Vector2d v = shape.Pos - center;
    const int64_t q = D2(v);
    if (q >= Sq(r)) {
        return false;
    }
    // CollisionPos stays as it was here and in the rectangle query.
    // CollisionManager::TestCollision reads the offset alone.
    output.CollisionOffset = v.IsZero() ? DefaultCollisionDir.FixMul(r) : To(v, Sub(Root(q), r));
    return true;
}

bool CollisionTester::TestCollisionRect(const Vector2d& center, int64_t radius, const ShapeRect& shape,
                                        Output& output) {
    const int64_t r = radius;
    const Beyond b = BeyondSides(shape, center);
    if (b.bx >= r || b.by >= r) {
        return false;
    }
    if (b.bx <= 0 || b.by <= 0) {
        // The signs are opposite to those of the rectangle and circle pair, because here the
        // circle moves. For half size (4, 2), radius 3 and a centre at (6, 1), it is pushed 3 - 2
        // = 1 outwards along x.
        output.CollisionOffset = b.bx < b.by ? shape.AxisY.FixMul(b.py < 0 ? Sub(b.by, r) : Sub(r, b.by))
                                             : shape.AxisX.FixMul(b.px < 0 ? Sub(b.bx, r) : Sub(r, b.bx));
        return true;
    }
    if (Add(Sq(b.bx), Sq(b.by)) >= Sq(r)) {
        return false;
    }
    if (b.bx < b.by) {
        // Distance the centre needs from this side for the circle just to touch the corner; what
        // is missing becomes the push.
        const int64_t t = Root(Sub(Sq(r), Sq(b.bx)));
        output.CollisionOffset = shape.AxisY.FixMul(b.py < 0 ? Sub(b.by, t) : Sub(t, b.by));
    } else {
        const int64_t t = Root(Sub(Sq(r), Sq(b.by)));
        output.CollisionOffset = shape.AxisX.FixMul(b.px < 0 ? Sub(b.bx, t) : Sub(t, b.bx));
    }
    return true;
}

bool CollisionTester::TestCollisionAnnulus(const Vector2d& center, int64_t radius, const ShapeAnnulus& shape,
                                           Output& output) {
    const int64_t r = radius;
    const int64_t ro = shape.OutterRadius;
    const int64_t ri = shape.InnerRadius;
    const int64_t a = Add(r, ro);
    const Vector2d v = shape.Pos - center;
    const int64_t q = D2(v);
    if (q >= Sq(a)) {
        return false;
    }
    // The same choice between hole and outer rim as for a circle collider, with the query circle
    // as the shape that moves.
    if (ri >= r) {
        if (Sq(Sub(ri, r)) >= q) {
            return false;
        }
        if (q < Sq(Add(ro, ri) / 2)) {
            output.CollisionOffset = To(v, Sub(Add(Root(q), r), ri));
            output.CollisionPos = shape.Pos - v.Normalized().FixMul(ro);
            return true;
        }
    }
    if (v.IsZero()) {
        output.CollisionOffset = DefaultCollisionDir.FixMul(a);
        output.CollisionPos = center;
        return true;
    }
    output.CollisionOffset = To(v, Sub(Root(q), a));
    // With a radius of 0 the factor is 0 and the contact point is the query's centre.
    output.CollisionPos = center.Lerped(shape.Pos, F::FixDiv(r, Add(r, shape.BoundRaidus())));
    return true;
}

}  // namespace wendle
