// ShapeAnnulus: placement and the ring's circle query.
#include "physics/grid/ShapeAnnulus.h"

#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapeFreeList.h"

namespace wendle {

using F = FixedMath;
using wrapping::Add;
using wrapping::Sub;

ShapeAnnulus* ShapeAnnulus::Alloc() { return ShapeFreeList<ShapeAnnulus>::Get().Alloc(); }

void ShapeAnnulus::RecycleSelf() { ShapeFreeList<ShapeAnnulus>::Get().Recycle(this); }

int64_t ShapeAnnulus::BoundRaidus() const { return OutterRadius; }

// A null Meta or another kind of definition fails the cast and leaves the fields as they were.
// Only base values are set here; the radii and box wait for UpdateTransform.
void ShapeAnnulus::InitShape(const ShapeDefine& sd) {
    if (const auto* def = dynamic_cast<const ShapeAnnulusDefine*>(sd.Meta.get())) {
        BaseRadius = def->Radius;
        BaseHalfExt = def->HalfExt;
        ExtNoScale = def->ExtNoScale;
    }
}

// Copies the unscaled values but no placement, so the copy needs its own UpdateTransform.
void ShapeAnnulus::DuplicateShape(const CollisionShape& cs) {
    if (const auto* other = dynamic_cast<const ShapeAnnulus*>(&cs)) {
        BaseRadius = other->BaseRadius;
        BaseHalfExt = other->BaseHalfExt;
        ExtNoScale = other->ExtNoScale;
    }
}

void ShapeAnnulus::UpdateTransform(const Vector2d& pos, int64_t scale, int64_t) {
    Pos = pos;
    // With radius 10, half extent 2 and scale 2, the flag gives radii 22 and 18; without it the
    // thickness scales too, giving 24 and 16.
    if (ExtNoScale) {
        const int64_t r = F::FixMul(BaseRadius, scale);
        OutterRadius = Add(r, BaseHalfExt);
        InnerRadius = Sub(r, BaseHalfExt);
    } else {
        OutterRadius = F::FixMul(Add(BaseRadius, BaseHalfExt), scale);
        InnerRadius = F::FixMul(Sub(BaseRadius, BaseHalfExt), scale);
    }
    // Needs the new OutterRadius, so it follows both branches.
    Aabb = AABB2d(Pos - Vector2d(OutterRadius, OutterRadius), Pos + Vector2d(OutterRadius, OutterRadius));
}

// The comparison is strict: a circle that exactly reaches the outer edge gives false.
bool ShapeAnnulus::CircleTest(const Vector2d& pos, int64_t radius) const {
    return pos.FastDistance(Pos) < F::FastSquare(Add(radius, OutterRadius));
}

}  // namespace wendle
