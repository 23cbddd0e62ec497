// ShapeSector: the circular sector shape.
#pragma once

#include <cstdint>

#include "foundation/math/FixedMath.h"
#include "physics/grid/CollisionShape.h"

namespace wendle {

/// A sector with its apex at Pos, facing Angle, of full opening Rad. P1 and P2 are the world
/// ends of its straight edges at Angle - Rad / 2 and Angle + Rad / 2.
class ShapeSector final : public CollisionShape {
public:
    int64_t BaseRadius = FixedMath::Half;  ///< radius at scale 1
    int64_t Rad = 0;                       ///< full opening angle
    int64_t Radius = 0;                    ///< scaled radius
    int64_t Angle = 0;                     ///< facing angle, the middle of the opening
    Vector2d P1;                           ///< end of the edge at Angle - Rad / 2
    Vector2d P2;                           ///< end of the edge at Angle + Rad / 2

    /// A shape from the free list, or a new one.
    [[nodiscard]] static ShapeSector* Alloc();

    [[nodiscard]] ShapeType GetShapeType() const override { return ShapeType::Sector; }
    /// Radius of the bounding circle (sic).
    [[nodiscard]] int64_t BoundRaidus() const override;
    void RecycleSelf() override;
    void InitShape(const ShapeDefine& sd) override;
    void DuplicateShape(const CollisionShape& cs) override;
    void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) override;
    /// The curved part, else the straight edge the ray crosses; a ray whose direction is
    /// parallel to that edge misses.
    bool RayCast(const RayCastInput& input, RayCastOutput& output) const override;
    /// Always true.
    [[nodiscard]] bool RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                                const Vector2d& axisY) const override;
};

}  // namespace wendle
