// ShapeArc: placement and the ray cast against the arc's middle line.
#include "physics/grid/ShapeArc.h"

#include "physics/grid/ShapeCircle.h"
#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapeFreeList.h"

namespace wendle {

using F = FixedMath;
using wrapping::Add;
using wrapping::Mul;
using wrapping::Neg;
using wrapping::Sub;

// Places a circular band in the world and casts rays against its middle line. InitShape or
// DuplicateShape sets the scale 1 sizes; UpdateTransform then derives the scaled sizes, rotation
// and bounding box, so it has to run after them and before a query. The ray cast takes the full
// circle's hits and keeps one that lies in the opening.
ShapeArc* ShapeArc::Alloc() { return ShapeFreeList<ShapeArc>::Get().Alloc(); }

void ShapeArc::RecycleSelf() { ShapeFreeList<ShapeArc>::Get().Recycle(this); }

int64_t ShapeArc::BoundRaidus() const { return Add(Radius, HalfExt); }

void ShapeArc::InitShape(const ShapeDefine& sd) {
    if (const auto* def = dynamic_cast<const ShapeArcDefine*>(sd.Meta.get())) {
        BaseRadius = def->Radius;
        BaseHalfExt = def->HalfExt;
        ExtNoScale = def->ExtNoScale;
        Rad = def->Rad;
        CosHalfRad = F::FixCos(Rad / 2);
        SinHalfRad = F::FixSin(Rad / 2);
    }
}

void ShapeArc::DuplicateShape(const CollisionShape& cs) {
    if (const auto* other = dynamic_cast<const ShapeArc*>(&cs)) {
        BaseRadius = other->BaseRadius;
        BaseHalfExt = other->BaseHalfExt;
        ExtNoScale = other->ExtNoScale;
        Rad = other->Rad;
        CosHalfRad = other->CosHalfRad;
        SinHalfRad = other->SinHalfRad;
    }
}

void ShapeArc::UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) {
    Pos = pos;
    Radius = F::FixMul(BaseRadius, scale);
    HalfExt = ExtNoScale ? BaseHalfExt : F::FixMul(BaseHalfExt, scale);
    // Angle and Rot change together, so an unchanged angle can skip the rotation; their defaults,
    // 0 and Right, already agree.
    if (angle != Angle) {
        Angle = angle;
        Rot = Vector2d::CreateRotation(angle);
    }
    // The box spans the whole circle out to the outer edge, whatever the opening, so turning the
    // arc does not change it.
    const int64_t side = Mul(Add(HalfExt, Radius), int64_t{2});
    Aabb = AABB2d::FromCenterSize(pos, Vector2d(side, side));
}

bool ShapeArc::RayCast(const RayCastInput& input, RayCastOutput& output) const {
    output.Distance = 0;
    int64_t t0 = 0;
    int64_t t1 = 0;
    if (!ShapeCircle::RayCastCircle(Pos, Radius, input, t0, t1)) {
        return false;
    }
    const int64_t h = Rad / 2;
    const auto inOpening = [&](int64_t t) {
        const Vector2d p = input.StartPos + input.Direction.FixMul(t);
        // The difference is wrapped to within half a turn before the compare: facing 170 degrees,
        // a point at -170 gives -340, which wraps to 20 and passes a half opening of 30.
        return F::Abs(F::Repeat(Sub((p - Pos).ToAngle(), Angle), F::TwoPi, Neg(F::Pi))) <= h;
    };
    if (inOpening(t0)) {
        output.Distance = t0;
        return true;
    }
    // RayCastCircle caps t1 at MaxDistance, so an equal value may be the ray's end instead of a
    // point on the circle.
    if (t1 < input.MaxDistance && inOpening(t1)) {
        output.Distance = t1;
        return true;
    }
    return false;
}

bool ShapeArc::RectTest(const Vector2d&, const Vector2d&, const Vector2d&, const Vector2d&) const { return true; }

}  // namespace wendle
