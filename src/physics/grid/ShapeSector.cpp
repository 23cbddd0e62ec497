// ShapeSector: placement and the sector ray cast through its curved part or a straight edge.
#include "physics/grid/ShapeSector.h"

#include "physics/grid/ShapeCircle.h"
#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapeFreeList.h"

namespace wendle {

using F = FixedMath;
using wrapping::Add;
using wrapping::Mul;
using wrapping::Neg;
using wrapping::Sub;

ShapeSector* ShapeSector::Alloc() { return ShapeFreeList<ShapeSector>::Get().Alloc(); }

void ShapeSector::RecycleSelf() { ShapeFreeList<ShapeSector>::Get().Recycle(this); }

int64_t ShapeSector::BoundRaidus() const { return Radius; }

void ShapeSector::InitShape(const ShapeDefine& sd) {
    if (const auto* def = dynamic_cast<const ShapeSectorDefine*>(sd.Meta.get())) {
        BaseRadius = def->Radius;
        Rad = def->Rad;
    }
}

void ShapeSector::DuplicateShape(const CollisionShape& cs) {
    if (const auto* other = dynamic_cast<const ShapeSector*>(&cs)) {
        BaseRadius = other->BaseRadius;
        Rad = other->Rad;
    }
}

void ShapeSector::UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) {
    Pos = pos;
    Radius = F::FixMul(BaseRadius, scale);
    Angle = angle;
    const int64_t half = Rad / 2;
    P1 = pos + Vector2d::CreateRotation(Sub(angle, half)).FixMul(Radius);
    P2 = pos + Vector2d::CreateRotation(Add(angle, half)).FixMul(Radius);
    const int64_t side = Mul(Radius, int64_t{2});
    Aabb = AABB2d::FromCenterSize(pos, Vector2d(side, side));
}

namespace {
// The angle of p seen from `center`, measured from `facing` and wrapped into [-Pi, Pi).
int64_t AngleFrom(const Vector2d& p, const Vector2d& center, int64_t facing) {
    return F::Repeat(Sub((p - center).ToAngle(), facing), F::TwoPi, Neg(F::Pi));
}
}  // namespace

bool ShapeSector::RayCast(const RayCastInput& input, RayCastOutput& output) const {
    output.Distance = 0;
    int64_t t0 = 0;
    int64_t t1 = 0;
    if (!ShapeCircle::RayCastCircle(Pos, Radius, input, t0, t1)) {
        return false;
    }
    const int64_t h = Rad / 2;
    const int64_t e0 = AngleFrom(input.StartPos + input.Direction.FixMul(t0), Pos, Angle);
    if (F::Abs(e0) <= h) {
        output.Distance = t0;
        return true;
    }
    const int64_t e1 = AngleFrom(input.StartPos + input.Direction.FixMul(t1), Pos, Angle);
    // Mirror both angles so that the entry lies on the negative side.
    const int64_t u0 = Neg(F::Abs(e0));
    const int64_t u1 = e0 <= 0 ? e1 : Neg(e1);
    Vector2d edge;
    if (Add(u0, F::Pi) < u1) {
        // The chord passes behind the apex: it can only cross the far edge.
        if (u1 > h) {
            return false;
        }
        edge = e0 <= 0 ? P2 : P1;
    } else {
        if (u1 < Neg(h)) {
            return false;
        }
        edge = e0 <= 0 ? P1 : P2;
    }
    const Vector2d q = edge - Pos;
    const Vector2d m = input.StartPos - Pos;
    const int64_t denom = q.Cross(input.Direction);
    if (denom == 0) {
        return false;  // the ray runs along the edge's line: no single crossing
    }
    output.Distance = F::FixDiv(m.Cross(q), denom);
    return true;
}

bool ShapeSector::RectTest(const Vector2d&, const Vector2d&, const Vector2d&, const Vector2d&) const { return true; }

}  // namespace wendle
