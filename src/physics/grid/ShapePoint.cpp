// ShapePoint: placement and the point's query tests.
#include "physics/grid/ShapePoint.h"

#include "foundation/math/MathUtility.h"
#include "physics/grid/ShapeFreeList.h"

namespace wendle {

using F = FixedMath;
using wrapping::Sub;

// Places a point shape and answers whether that point lies in a query rectangle, circle or sector.
// UpdateTransform stores the position, and the tests read only Pos, so they answer for the last
// placement; scale and angle have no effect.
ShapePoint* ShapePoint::Alloc() { return ShapeFreeList<ShapePoint>::Get().Alloc(); }

void ShapePoint::RecycleSelf() { ShapeFreeList<ShapePoint>::Get().Recycle(this); }

int64_t ShapePoint::BoundRaidus() const { return 0; }

void ShapePoint::UpdateTransform(const Vector2d& pos, int64_t, int64_t) {
    Pos = pos;
    Aabb = AABB2d::FromCenterSize(pos, Vector2d::Zero);
}

bool ShapePoint::RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                          const Vector2d& axisY) const {
    const Vector2d v = Pos - pos;
    // Both comparisons are strict, so a point on the border is outside and a half size of 0
    // matches nothing.
    return F::Abs(v.Dot(axisX)) < halfSize.x && F::Abs(v.Dot(axisY)) < halfSize.y;
}

bool ShapePoint::CircleTest(const Vector2d& pos, int64_t radius) const {
    return (pos - Pos).SqrMagnitude() <= F::FixSquare(radius);
}

bool ShapePoint::SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dirFrom, const Vector2d& dirTo) const {
    if ((pos - Pos).SqrMagnitude() > F::FixSquare(radius)) {
        return false;
    }
    const Vector2d b = pos + dirFrom.FixMul(radius);
    const Vector2d c = pos + dirTo.FixMul(radius);
    // The edges run from pos to b and from c back to pos, so the same sign on both means between
    // them; points on an edge count.
    return MathUtility::EvaluatePointToLine(Pos, pos, b) <= 0 && MathUtility::EvaluatePointToLine(Pos, c, pos) <= 0;
}

}  // namespace wendle
