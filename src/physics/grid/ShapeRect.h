// ShapeRect: the oriented rectangle shape.
#pragma once

#include <cstdint>

#include "physics/grid/CollisionShape.h"

namespace wendle {

/// A rectangle of half size BaseHalfSize at scale 1, turned by Angle. The axes are recomputed
/// only when the angle changes, and always describe Angle (also across recycling).
class ShapeRect final : public CollisionShape {
public:
    Vector2d BaseHalfSize = Vector2d::Half;  ///< half width and height at scale 1
    Vector2d HalfSize;                       ///< scaled half size
    int64_t Angle = 0;                       ///< the angle the axes were made for
    Vector2d AxisX = Vector2d::Right;        ///< unit x axis of the turned rectangle
    Vector2d AxisY = Vector2d::Up;           ///< unit y axis

    /// A shape from the free list, or a new one.
    [[nodiscard]] static ShapeRect* Alloc();

    [[nodiscard]] ShapeType GetShapeType() const override { return ShapeType::Rect; }
    /// Radius of the bounding circle (sic).
    [[nodiscard]] int64_t BoundRaidus() const override;
    void RecycleSelf() override;
    void InitShape(const ShapeDefine& sd) override;
    void DuplicateShape(const CollisionShape& cs) override;
    void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) override;
    bool RayCast(const RayCastInput& input, RayCastOutput& output) const override;
    [[nodiscard]] bool RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                                const Vector2d& axisY) const override;
    bool KeepPointInShape(Vector2d& pos, int64_t radius) const override;
    [[nodiscard]] bool CircleTest(const Vector2d& pos, int64_t radius) const override;
    [[nodiscard]] bool SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dirFrom,
                                  const Vector2d& dirTo) const override;
    /// A face's unit normal beside a face, the offset from the centre in a corner region.
    [[nodiscard]] Vector2d GetNormalizeDir(const Vector2d& pos) const override;
    /// The entry or exit of the line through the rectangle's sides (slabs); pos itself for a
    /// direction that has no component in the rectangle's frame.
    [[nodiscard]] Vector2d GetRayCastPos(const Vector2d& pos, const Vector2d& dir, bool min) const override;

    /// Radius of the rectangle (axes, half size) projected on the unit `axis`.
    [[nodiscard]] static int64_t GetProjectionRadius(const Vector2d& axis, const Vector2d& axisX, const Vector2d& axisY,
                                                     const Vector2d& halfSize);
    /// This rectangle's projection radius on `axis`.
    [[nodiscard]] int64_t GetProjectionRadius(const Vector2d& axis) const {
        return GetProjectionRadius(axis, AxisX, AxisY, HalfSize);
    }
    /// v turned into the rectangle's frame (by -Angle).
    [[nodiscard]] Vector2d ToLocal(const Vector2d& v) const { return v.Rotated(AxisX.x, wrapping::Neg(AxisX.y)); }
};

}  // namespace wendle
