// ShapeCircle: placement, the circle ray cast and the disc's query tests.
#include "physics/grid/ShapeCircle.h"

#include "foundation/math/MathUtility.h"
#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapeFreeList.h"

namespace wendle {

using F = FixedMath;
using wrapping::Add;
using wrapping::Neg;
using wrapping::Sub;

// Places a disc in the world and answers ray, rectangle, circle and sector queries against it.
// UpdateTransform derives the scaled radius and box from BaseRadius, and the queries read those,
// so it has to run first. The ray maths sits in a static method that takes its own centre and
// radius, which lets other round shapes share it.
ShapeCircle* ShapeCircle::Alloc() { return ShapeFreeList<ShapeCircle>::Get().Alloc(); }

void ShapeCircle::RecycleSelf() { ShapeFreeList<ShapeCircle>::Get().Recycle(this); }

int64_t ShapeCircle::BoundRaidus() const { return Radius; }

void ShapeCircle::InitShape(const ShapeDefine& sd) {
    if (const auto* def = dynamic_cast<const ShapeCircleDefine*>(sd.Meta.get())) {
        BaseRadius = def->Radius;
    }
}

void ShapeCircle::DuplicateShape(const CollisionShape& cs) {
    if (const auto* other = dynamic_cast<const ShapeCircle*>(&cs)) {
        BaseRadius = other->Radius;
    }
}

void ShapeCircle::UpdateTransform(const Vector2d& pos, int64_t scale, int64_t) {
    Pos = pos;
    Radius = F::FixMul(BaseRadius, scale);
    Aabb = AABB2d(Pos - Vector2d(Radius, Radius), Pos + Vector2d(Radius, Radius));
}

bool ShapeCircle::RayCastCircle(const Vector2d& center, int64_t radius, const RayCastInput& input, int64_t& t0,
                                int64_t& t1) {
    const Vector2d m = input.StartPos - center;
    const int64_t b = m.Dot(input.Direction);
    // Solves the quadratic for a Direction of length 1. From (-5, 0) along (1, 0) at a circle of
    // radius 3 about the origin, b is -5, disc is 25 + 9 - 25 = 9 and s is 3, so the ray enters at
    // 2 and leaves at 8.
    const int64_t disc = Sub(Add(F::FixSquare(Neg(b)), F::FixSquare(radius)), m.SqrMagnitude());
    if (disc <= 0) {
        return false;
    }
    const int64_t s = F::FixSqrt(disc);
    t0 = F::Max(0, Sub(Neg(b), s));
    t1 = F::Min(input.MaxDistance, Sub(s, b));
    // Fails when the circle lies behind the start (t1 is negative, t0 is 0) or beyond MaxDistance
    // (t1 is capped below t0).
    return t1 >= t0;
}

bool ShapeCircle::RayCast(const RayCastInput& input, RayCastOutput& output) const {
    output.Distance = 0;
    int64_t t0 = 0;
    int64_t t1 = 0;
    if (!RayCastCircle(Pos, Radius, input, t0, t1)) {
        return false;
    }
    output.Distance = t0;
    return true;
}

bool ShapeCircle::RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                           const Vector2d& axisY) const {
    const Vector2d v = Pos - pos;
    // a and b are how far the centre lies outside the rectangle along each axis, negative within
    // its extent; the axes must have length 1.
    const int64_t a = Sub(F::Abs(v.Dot(axisX)), halfSize.x);
    const int64_t b = Sub(F::Abs(v.Dot(axisY)), halfSize.y);
    if (a >= Radius || b >= Radius) {
        return false;
    }
    // The centre is level with a side, so the nearest point is on that side or inside, and the
    // check above has settled the distance.
    if (a <= 0 || b <= 0) {
        return true;
    }
    // The nearest point is a corner here. Touching does not count: a = 3, b = 4 and Radius 5 give
    // 25 < 25, a miss.
    return Add(F::FixSquare(a), F::FixSquare(b)) < F::FixSquare(Radius);
}

bool ShapeCircle::KeepPointInShape(Vector2d& pos, int64_t radius) const {
    const Vector2d v = pos - Pos;
    // The whole circle of the given radius must fit, so its centre may go as far as r: with Radius
    // 10 and radius 2, a point 9 away is pulled back to 8.
    const int64_t r = Sub(Radius, radius);
    if (v.SqrMagnitude() <= F::FixSquare(r)) {
        return false;
    }
    pos = Pos + v.GetNormalizeTo(r);
    return true;
}

bool ShapeCircle::CircleTest(const Vector2d& pos, int64_t radius) const {
    return (pos - Pos).SqrMagnitude() <= F::FixSquare(Add(radius, Radius));
}

bool ShapeCircle::SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dirFrom,
                             const Vector2d& dirTo) const {
    if ((pos - Pos).SqrMagnitude() > F::FixSquare(Add(radius, Radius))) {
        return false;
    }
    const Vector2d b = pos + dirFrom.FixMul(radius);
    const Vector2d c = pos + dirTo.FixMul(radius);
    // The second edge is passed end first, so the inner side has the same sign for both. With the
    // centre between the edges, the distance check above is enough.
    if (MathUtility::EvaluatePointToLine(Pos, pos, b) <= 0 && MathUtility::EvaluatePointToLine(Pos, c, pos) <= 0) {
        return true;
    }
    // A centre outside the wedge can still reach into it across one of its straight edges.
    return MathUtility::IsCircleIntersectLineSeg(Pos, Radius, pos, b) ||
           MathUtility::IsCircleIntersectLineSeg(Pos, Radius, pos, c);
}

}  // namespace wendle
