// ShapeRect: placement, slab ray casts, separating-axis and corner tests of the oriented rectangle.
#include "physics/grid/ShapeRect.h"

#include <utility>

#include "foundation/math/FixedMath.h"
#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapeFreeList.h"

namespace wendle {

using F = FixedMath;
using wrapping::Add;
using wrapping::Mul;
using wrapping::Neg;
using wrapping::Sub;

namespace {
// Places an oriented rectangle and answers ray, overlap and containment queries against it.
// UpdateTransform derives the scaled half size, the axes and the box from the base size, and the
// queries read these, so a new base size counts only after the next placement. The queries mostly
// work in the rectangle's own frame, where the sides lie at plus and minus HalfSize.
constexpr int64_t kParallel = F::Epsilon;  // a frame component below this counts as parallel
}

ShapeRect* ShapeRect::Alloc() { return ShapeFreeList<ShapeRect>::Get().Alloc(); }

void ShapeRect::RecycleSelf() { ShapeFreeList<ShapeRect>::Get().Recycle(this); }

// Half the diagonal: a half size of 3 by 4 gives 5.
int64_t ShapeRect::BoundRaidus() const { return HalfSize.Magnitude(); }

void ShapeRect::InitShape(const ShapeDefine& sd) {
    if (const auto* def = dynamic_cast<const ShapeRectDefine*>(sd.Meta.get())) {
        // The definition holds the full size. A definition of another kind leaves the base size as
        // it was.
        BaseHalfSize = def->Size / 2;
    }
}

void ShapeRect::DuplicateShape(const CollisionShape& cs) {
    if (const auto* other = dynamic_cast<const ShapeRect*>(&cs)) {
        BaseHalfSize = other->BaseHalfSize;
    }
}

void ShapeRect::UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) {
    Pos = pos;
    HalfSize = BaseHalfSize.FixMul(scale);
    if (angle != Angle) {
        Angle = angle;
        AxisX = Vector2d::CreateRotation(angle);
        // A quarter turn of AxisX, (x, y) to (-y, x), so both axes come from one rotation and must
        // be updated together.
        AxisY = Vector2d(Neg(AxisX.y), AxisX.x);
    }
    const int64_t cx = F::Abs(AxisX.x);
    const int64_t cy = F::Abs(AxisX.y);
    // Each half extent sums what both half sides project on that world axis. After a quarter turn
    // cx is 0 and cy is 1, so a half size of 3 by 1 gives ex 1 and ey 3.
    const int64_t ex = Add(F::FixMul(cx, HalfSize.x), F::FixMul(cy, HalfSize.y));
    const int64_t ey = Add(F::FixMul(cy, HalfSize.x), F::FixMul(cx, HalfSize.y));
    Aabb = AABB2d::FromCenterSize(Pos, Vector2d(Mul(ex, int64_t{2}), Mul(ey, int64_t{2})));
}

bool ShapeRect::RayCast(const RayCastInput& input, RayCastOutput& output) const {
    output.Distance = 0;
    const Vector2d s = ToLocal(input.StartPos - Pos);
    // The direction in the rectangle's frame. All t values below are multiples of input.Direction,
    // so they are lengths only when it has unit length.
    const Vector2d d = ToLocal(input.StartPos + input.Direction - Pos) - s;
    const int64_t hx = HalfSize.x;
    const int64_t hy = HalfSize.y;
    int64_t tmin = 0;
    int64_t tmax = input.MaxDistance;
    bool insideX = false;
    if (F::Abs(d.x) < kParallel) {
        if (s.x < Neg(hx) || s.x > hx) {
            return false;
        }
        // The ray runs along y and x is already known to be within the sides, so y alone decides
        // whether the start is inside.
        if (input.IgnoreStart && Neg(hy) < s.y && s.y < hy) {
            return false;
        }
    } else {
        // Where the ray meets the two x sides: with hx 2, s.x -5 and d.x 1, t1 is 3 and t2 is 7. A
        // negative d.x reverses the order, hence the swap.
        int64_t t1 = F::FixDiv(Sub(Neg(hx), s.x), d.x);
        int64_t t2 = F::FixDiv(Sub(hx, s.x), d.x);
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // A negative t1 means the start is already past the near side, so the interval begins at
        // 0; its end is capped by MaxDistance.
        tmin = F::Max(t1, 0);
        tmax = F::Min(t2, input.MaxDistance);
        if (tmax < tmin) {
            return false;
        }
        // The interval is not empty here, so t1 below 0 means the start lies between the x sides.
        // It stays false for a ray parallel to y, whose inside start was settled above.
        insideX = input.IgnoreStart && t1 < 0;
    }
    if (F::Abs(d.y) < kParallel) {
        if (s.y < Neg(hy) || s.y > hy) {
            return false;
        }
        if (input.IgnoreStart && Neg(hx) < s.x && s.x < hx) {
            return false;
        }
        output.Distance = tmin;
        return true;
    }
    int64_t t1 = F::FixDiv(Sub(Neg(hy), s.y), d.y);
    int64_t t2 = F::FixDiv(Sub(hy, s.y), d.y);
    if (t1 > t2) {
        std::swap(t1, t2);
    }
    // The far y side is not checked yet, but if it lies behind the start the interval test below
    // returns false as well.
    if (input.IgnoreStart && t1 < 0 && insideX) {
        return false;
    }
    // The ray is inside only while between both pairs of sides, from the later entry to the
    // earlier exit. With x from 3 to 7, y from 5 to 9 hits at 5, while y from 8 to 9 misses.
    tmin = F::Max(tmin, t1);
    tmax = F::Min(tmax, t2);
    if (tmin > tmax) {
        return false;
    }
    output.Distance = tmin;
    return true;
}

int64_t ShapeRect::GetProjectionRadius(const Vector2d& axis, const Vector2d& axisX, const Vector2d& axisY,
                                       const Vector2d& halfSize) {
    // The absolute values select the corner farthest along the axis, whichever way the rectangle's
    // axes point.
    return Add(F::FixMul(F::Abs(axisX.Dot(axis)), halfSize.x), F::FixMul(F::Abs(axisY.Dot(axis)), halfSize.y));
}

bool ShapeRect::RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                         const Vector2d& axisY) const {
    const Vector2d v = pos - Pos;
    // On each axis: the distance of the centres less both projection radii; 0 or more separates.
    const auto separated = [&](const Vector2d& axis, int64_t ownHalf, int64_t otherRadius) {
        return Sub(Sub(F::Abs(v.Dot(axis)), ownHalf), otherRadius) >= 0;
    };
    // For two rectangles the four side directions are enough: if none shows a gap, they overlap.
    // On a rectangle's own axis its radius is simply its half size.
    if (separated(AxisX, HalfSize.x, GetProjectionRadius(AxisX, axisX, axisY, halfSize)) ||
        separated(AxisY, HalfSize.y, GetProjectionRadius(AxisY, axisX, axisY, halfSize)) ||
        separated(axisX, halfSize.x, GetProjectionRadius(axisX)) ||
        separated(axisY, halfSize.y, GetProjectionRadius(axisY))) {
        return false;
    }
    return true;
}

bool ShapeRect::KeepPointInShape(Vector2d& pos, int64_t radius) const {
    const Vector2d v = pos - Pos;
    // The limits for a circle's centre that keep the whole circle inside; this needs a radius no
    // larger than either half side.
    const int64_t hx = Sub(HalfSize.x, radius);
    const int64_t hy = Sub(HalfSize.y, radius);
    int64_t x = v.Dot(AxisX);
    int64_t y = v.Dot(AxisY);
    // False means the point was already within the limits and pos is untouched; true means pos was
    // rewritten.
    if (Neg(hx) <= x && x <= hx && Neg(hy) <= y && y <= hy) {
        return false;
    }
    x = F::Clamp(x, Neg(hx), hx);
    y = F::Clamp(y, Neg(hy), hy);
    pos = Pos + AxisX.FixMul(x) + AxisY.FixMul(y);
    return true;
}

bool ShapeRect::CircleTest(const Vector2d& pos, int64_t radius) const {
    const Vector2d v = pos - Pos;
    const int64_t a = Sub(F::Abs(v.Dot(AxisX)), HalfSize.x);
    const int64_t b = Sub(F::Abs(v.Dot(AxisY)), HalfSize.y);
    if (a >= radius || b >= radius) {
        return false;
    }
    // The centre is level with a side or inside, so the distance to a single side decides, and
    // that was checked above.
    if (a <= 0 || b <= 0) {
        return true;
    }
    // In a corner region the distance to the corner decides. With a 3, b 4 and radius 5 it
    // compares 25 < 25, so touching does not count.
    return Add(F::FixSquare(a), F::FixSquare(b)) < F::FixSquare(radius);
}

bool ShapeRect::SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dirFrom, const Vector2d& dirTo) const {
    if (IsPointInSector(Pos, pos, radius, dirFrom, dirTo)) {
        return true;
    }
    const Vector2d hx = AxisX.FixMul(HalfSize.x);
    const Vector2d hy = AxisY.FixMul(HalfSize.y);
    for (const Vector2d& corner : {Pos + (hx + hy), Pos - (hx + hy), Pos + (hx - hy), Pos - (hx - hy)}) {
        if (IsPointInSector(corner, pos, radius, dirFrom, dirTo)) {
            return true;
        }
    }
    const auto inside = [&](const Vector2d& p) {
        // The offset is reversed, which is harmless because only absolute values are compared.
        const Vector2d local = ToLocal(Pos - p);
        return F::Abs(local.x) <= HalfSize.x && F::Abs(local.y) <= HalfSize.y;
    };
    const Vector2d b = pos + dirFrom.FixMul(radius);
    const Vector2d c = pos + dirTo.FixMul(radius);
    return inside(pos) || inside(b) || inside(c);
}

Vector2d ShapeRect::GetNormalizeDir(const Vector2d& pos) const {
    const Vector2d v = pos - Pos;
    const int64_t x = v.Dot(AxisX);
    const int64_t y = v.Dot(AxisY);
    const int64_t ex = Sub(F::Abs(x), HalfSize.x);
    const int64_t ey = Sub(F::Abs(y), HalfSize.y);
    // The larger excess names the nearest side, also from inside. For half size 2 by 1 and local
    // point (1, 3), ex is -1 and ey is 2, so the result is AxisY. If both are positive the point
    // is in a corner region.
    if (ex < ey) {
        if (ex > 0) {
            return v;
        }
        return y < 0 ? -AxisY : AxisY;
    }
    if (ey > 0) {
        return v;
    }
    return x < 0 ? -AxisX : AxisX;
}

Vector2d ShapeRect::GetRayCastPos(const Vector2d& pos, const Vector2d& dir, bool min) const {
    const Vector2d s = ToLocal(pos - Pos);
    const Vector2d d = ToLocal(pos + dir - Pos) - s;
    if (d.IsZero()) {
        return pos;
    }
    const auto pick = [min](int64_t a, int64_t b) { return min ? F::Min(a, b) : F::Max(a, b); };
    int64_t t = 0;
    const auto ty = [&](int64_t& t1, int64_t& t2) {
        t1 = F::FixDiv(Sub(Neg(HalfSize.y), s.y), d.y);
        t2 = F::FixDiv(Sub(HalfSize.y, s.y), d.y);
    };
    if (F::Abs(d.x) <= kParallel) {
        int64_t ty1 = 0;
        int64_t ty2 = 0;
        ty(ty1, ty2);
        t = pick(ty1, ty2);
    } else {
        const int64_t tx1 = F::FixDiv(Sub(Neg(HalfSize.x), s.x), d.x);
        const int64_t tx2 = F::FixDiv(Sub(HalfSize.x, s.x), d.x);
        if (F::Abs(d.y) <= kParallel) {
            t = pick(tx1, tx2);
        } else {
            int64_t ty1 = 0;
            int64_t ty2 = 0;
            ty(ty1, ty2);
            // The entry is the later of the two near crossings, the exit the earlier of the two
            // far ones. t is not limited, so the result can lie behind pos, and a line that passes
            // the rectangle by still yields a point.
            t = min ? F::Max(F::Min(tx1, tx2), F::Min(ty1, ty2)) : F::Min(F::Max(tx1, tx2), F::Max(ty1, ty2));
        }
    }
    return pos + dir.FixMul(t);
}

}  // namespace wendle
