// CollisionShape: the behaviour every kind starts from and the point-in-sector test.
#include "physics/grid/CollisionShape.h"

#include "foundation/math/FixedMath.h"

namespace wendle {

using F = FixedMath;
using wrapping::Mul;
using wrapping::Neg;
using wrapping::Sub;

// The base versions do nothing or report no contact, so a kind that does not override a test
// simply never matches it.
void CollisionShape::InitShape(const ShapeDefine&) {}

void CollisionShape::DuplicateShape(const CollisionShape&) {}

void CollisionShape::UpdateTransform(const Vector2d& pos, int64_t, int64_t) {
    Pos = pos;
    const int64_t side = Mul(BoundRaidus(), int64_t{2});
    Aabb = AABB2d::FromCenterSize(pos, Vector2d(side, side));
}

bool CollisionShape::RayCast(const RayCastInput&, RayCastOutput& output) const {
    output.Distance = 0;
    return false;
}

bool CollisionShape::RectTest(const Vector2d&, const Vector2d&, const Vector2d&, const Vector2d&) const {
    return false;
}

bool CollisionShape::PointTest(const Vector2d& pos) const { return CircleTest(pos, 0); }

bool CollisionShape::KeepPointInShape(Vector2d&, int64_t) const { return true; }

bool CollisionShape::CircleTest(const Vector2d&, int64_t) const { return false; }

bool CollisionShape::SectorTest(const Vector2d&, int64_t, const Vector2d&, const Vector2d&) const { return false; }

Vector2d CollisionShape::GetNormalizeDir(const Vector2d& pos) const { return pos - Pos; }

// Solves the line against the bounding circle with half the linear coefficient, which drops the
// usual factors 2 and 4. For a circle of radius 5 at the origin, pos (-10, 0) and dir (1, 0): b =
// -10, disc = 25, s = 5, so t is 5 for the entry (-5, 0) and 15 for the exit (5, 0).
Vector2d CollisionShape::GetRayCastPos(const Vector2d& pos, const Vector2d& dir, bool min) const {
    const int64_t a = dir.SqrMagnitude();
    if (a < 1) {
        return pos;
    }
    const Vector2d m = pos - Pos;
    const int64_t r = BoundRaidus();
    const int64_t b = wrapping::Add(F::FixMul(dir.x, m.x), F::FixMul(dir.y, m.y));
    // A line that misses the circle has a negative value here; raised to 0, it yields the point of
    // the line closest to the centre.
    const int64_t disc = F::Max(0, Sub(F::FixSquare(b), F::FixMul(a, Sub(m.SqrMagnitude(), F::FixSquare(r)))));
    const int64_t s = F::FixSqrt(disc);
    const int64_t t = min ? F::FixDiv(Sub(Neg(b), s), a) : F::FixDiv(Sub(s, b), a);
    return pos + dir.FixMul(t);
}

bool CollisionShape::IsPointInSector(const Vector2d& point, const Vector2d& pos, int64_t radius,
                                     const Vector2d& dirFrom, const Vector2d& dirTo) {
    const Vector2d v = point - pos;
    if (v.SqrMagnitude() > F::FixSquare(radius)) {
        return false;
    }
    // Both half-plane tests must hold, which describes sectors of up to half a turn. Points on the
    // edges and the apex itself count as inside.
    return v.Cross(dirFrom) <= 0 && v.Cross(dirTo) >= 0;
}

}  // namespace wendle
