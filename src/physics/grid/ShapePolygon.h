// ShapePolygon: the convex polygon shape, built on a shared ShapePolygonDefine.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/FixedMath.h"
#include "physics/grid/CollisionShape.h"
#include "physics/grid/PolygonEdgeInfo.h"

namespace wendle {

class ShapePolygonDefine;

/// A convex polygon: the definition's corners and edges turned by Angle and scaled by Scale,
/// relative to Pos. It answers only through the pair tests; a polygon without a definition
/// has a box of no extent and no points.
class ShapePolygon final : public CollisionShape {
public:
    ShapePolygonDefine* Def = nullptr;   ///< shared definition (not owned); none when not built from one
    std::vector<Vector2d> Points;        ///< the definition's points turned and scaled
    std::vector<PolygonEdgeInfo> Edges;  ///< the definition's edges turned and scaled
    int64_t Scale = FixedMath::One;      ///< last scale
    int64_t Angle = 0;                   ///< the angle Rot was made for
    Vector2d Rot = Vector2d::Right;      ///< (cos, sin) of Angle

    /// A shape from the free list, or a new one.
    [[nodiscard]] static ShapePolygon* Alloc();

    [[nodiscard]] ShapeType GetShapeType() const override { return ShapeType::Polygon; }
    /// The definition's radius times Scale; 0 without a definition (sic).
    [[nodiscard]] int64_t BoundRaidus() const override;
    void RecycleSelf() override;
    /// Takes the record of sd when it is a polygon definition (computing its edges when
    /// needed) and sizes Points and Edges to it.
    void InitShape(const ShapeDefine& sd) override;
    /// Shares the other polygon's definition and sizes Points and Edges to it.
    void DuplicateShape(const CollisionShape& cs) override;
    void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) override;

private:
    void SizeArrays();
    void UpdatePointsEdge();
};

}  // namespace wendle
