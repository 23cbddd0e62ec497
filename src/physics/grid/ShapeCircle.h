// ShapeCircle: the disc shape.
#pragma once

#include <cstdint>

#include "foundation/math/FixedMath.h"
#include "physics/grid/CollisionShape.h"

namespace wendle {

/// A disc of radius BaseRadius at scale 1.
class ShapeCircle final : public CollisionShape {
public:
    int64_t BaseRadius = FixedMath::Half;  ///< radius at scale 1
    int64_t Radius = 0;                    ///< scaled radius

    /// A shape from the free list, or a new one.
    [[nodiscard]] static ShapeCircle* Alloc();
    /// Sets the base radius.
    void InitCircle(int64_t radius) { BaseRadius = radius; }

    [[nodiscard]] ShapeType GetShapeType() const override { return ShapeType::Circle; }
    /// Radius of the bounding circle (sic).
    [[nodiscard]] int64_t BoundRaidus() const override;
    void RecycleSelf() override;
    void InitShape(const ShapeDefine& sd) override;
    /// Takes the other circle's scaled Radius as this one's base radius.
    void DuplicateShape(const CollisionShape& cs) override;
    void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) override;
    /// A ray starting inside reports 0; a tangent ray misses.
    bool RayCast(const RayCastInput& input, RayCastOutput& output) const override;
    [[nodiscard]] bool RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                                const Vector2d& axisY) const override;
    bool KeepPointInShape(Vector2d& pos, int64_t radius) const override;
    /// Touching counts.
    [[nodiscard]] bool CircleTest(const Vector2d& pos, int64_t radius) const override;
    [[nodiscard]] bool SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dirFrom,
                                  const Vector2d& dirTo) const override;

    /// The circle ray cast's entry t0 and exit t1 (t1 capped at MaxDistance); false for a miss.
    [[nodiscard]] static bool RayCastCircle(const Vector2d& center, int64_t radius, const RayCastInput& input,
                                            int64_t& t0, int64_t& t1);
};

}  // namespace wendle
