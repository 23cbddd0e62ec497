// ShapeArc: the band along a circular arc.
#pragma once

#include <cstdint>

#include "foundation/math/FixedMath.h"
#include "physics/grid/CollisionShape.h"

namespace wendle {

/// A band of half width HalfExt along the arc of radius Radius about Pos, facing Angle, of
/// full opening Rad. Rot is recomputed only when the angle changes.
class ShapeArc final : public CollisionShape {
public:
    int64_t BaseRadius = FixedMath::Half;  ///< radius of the middle line at scale 1
    int64_t BaseHalfExt = 0;               ///< half the band's width
    bool ExtNoScale = false;               ///< the width does not scale
    int64_t Rad = 0;                       ///< full opening angle
    int64_t CosHalfRad = 0;                ///< cosine of Rad / 2
    int64_t SinHalfRad = 0;                ///< sine of Rad / 2
    int64_t Radius = 0;                    ///< scaled radius
    int64_t HalfExt = 0;                   ///< scaled half width
    int64_t Angle = 0;                     ///< facing angle
    Vector2d Rot = Vector2d::Right;        ///< (cos, sin) of Angle

    /// A shape from the free list, or a new one.
    [[nodiscard]] static ShapeArc* Alloc();

    [[nodiscard]] ShapeType GetShapeType() const override { return ShapeType::Arc; }
    /// Radius of the bounding circle (sic).
    [[nodiscard]] int64_t BoundRaidus() const override;
    void RecycleSelf() override;
    void InitShape(const ShapeDefine& sd) override;
    void DuplicateShape(const CollisionShape& cs) override;
    void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) override;
    /// The middle line where it lies in the opening: the entry, else the exit before MaxDistance.
    bool RayCast(const RayCastInput& input, RayCastOutput& output) const override;
    /// Always true.
    [[nodiscard]] bool RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                                const Vector2d& axisY) const override;
};

}  // namespace wendle
