// ShapeAnnulus: the ring shape.
#pragma once

#include <cstdint>

#include "foundation/math/FixedMath.h"
#include "physics/grid/CollisionShape.h"

namespace wendle {

/// A ring about Pos: its middle line's radius and half its width at scale 1. The angle plays no part.
class ShapeAnnulus final : public CollisionShape {
public:
    int64_t BaseRadius = 0;                      ///< radius of the middle line
    int64_t BaseHalfExt = 0;                     ///< half the ring's width
    bool ExtNoScale = false;                     ///< the width does not scale
    int64_t BaseOutterRadius = FixedMath::Half;  ///< unused (sic)
    int64_t BaseInnerRadius = FixedMath::Half;   ///< unused
    int64_t OutterRadius = FixedMath::Half;      ///< world outer radius (sic)
    int64_t InnerRadius = FixedMath::Half;       ///< world inner radius

    /// A shape from the free list, or a new one.
    [[nodiscard]] static ShapeAnnulus* Alloc();

    [[nodiscard]] ShapeType GetShapeType() const override { return ShapeType::Annulus; }
    /// Radius of the bounding circle (sic).
    [[nodiscard]] int64_t BoundRaidus() const override;
    void RecycleSelf() override;
    void InitShape(const ShapeDefine& sd) override;
    void DuplicateShape(const CollisionShape& cs) override;
    void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) override;
    /// Compares raw squares: strictly below (radius + OutterRadius)²; the hole plays no part.
    [[nodiscard]] bool CircleTest(const Vector2d& pos, int64_t radius) const override;
};

}  // namespace wendle
