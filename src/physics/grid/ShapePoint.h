// ShapePoint: the point shape.
#pragma once

#include <cstdint>

#include "physics/grid/CollisionShape.h"

namespace wendle {

/// A point at Pos, with a box of no extent.
class ShapePoint final : public CollisionShape {
public:
    /// A shape from the free list, or a new one.
    [[nodiscard]] static ShapePoint* Alloc();

    [[nodiscard]] ShapeType GetShapeType() const override { return ShapeType::Point; }
    /// Radius of the bounding circle (sic).
    [[nodiscard]] int64_t BoundRaidus() const override;
    void RecycleSelf() override;
    void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) override;
    /// Strictly inside the query rectangle.
    [[nodiscard]] bool RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                                const Vector2d& axisY) const override;
    /// Within the query circle (touching counts); so PointTest is an exact match.
    [[nodiscard]] bool CircleTest(const Vector2d& pos, int64_t radius) const override;
    [[nodiscard]] bool SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dirFrom,
                                  const Vector2d& dirTo) const override;
};

}  // namespace wendle
