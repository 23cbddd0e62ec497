// CollisionShape: the base of the seven collision shape kinds, with the geometric questions
// every kind answers for the collision world, the pair tests and the searches.
#pragma once

#include <cstdint>

#include "foundation/math/AABB2d.h"
#include "foundation/math/Vector2d.h"
#include "physics/grid/RayCastInput.h"
#include "physics/grid/ShapeType.h"

namespace wendle {

class ShapeDefine;

/// One collider's extent. A shape comes from its kind's free list (`Alloc`), is configured
/// (`InitShape`, `DuplicateShape` or its base fields), placed by `UpdateTransform` and given
/// back by `RecycleSelf`. A recycled shape keeps every value, so its next owner configures it
/// again. World values are valid only after the first `UpdateTransform`. All values are raw
/// fixed point (1,000,000 = 1.0, angles in micro-radians). Used on one thread only.
class CollisionShape {
public:
    Vector2d Pos;                 ///< world position of the reference point (centre; a sector's apex)
    AABB2d Aabb;                  ///< world bounding box, set by UpdateTransform
    bool OnlyTestCenter = false;  ///< tests treat this shape as its reference point alone

    CollisionShape() = default;
    CollisionShape(const CollisionShape&) = delete;
    CollisionShape& operator=(const CollisionShape&) = delete;
    virtual ~CollisionShape() = default;

    /// The kind (the design's `ShapeType` property).
    [[nodiscard]] virtual ShapeType GetShapeType() const = 0;
    /// Radius of the bounding circle about Pos (sic).
    [[nodiscard]] virtual int64_t BoundRaidus() const = 0;
    /// Gives the shape back to its kind's free list; the caller no longer uses it.
    virtual void RecycleSelf() = 0;
    /// Reads the kind's record held by `sd` (the caller chose the kind from its Type).
    virtual void InitShape(const ShapeDefine& sd);
    /// Copies the base values of `cs`, a shape of the same kind.
    virtual void DuplicateShape(const CollisionShape& cs);
    /// Places the shape: Pos = pos and the square box of side 2 × BoundRaidus about it.
    virtual void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle);
    /// Whether the ray meets the shape, with the t of the first contact in output.Distance.
    virtual bool RayCast(const RayCastInput& input, RayCastOutput& output) const;
    /// Whether the oriented query rectangle (centre, half size, unit axes) overlaps the shape.
    [[nodiscard]] virtual bool RectTest(const Vector2d& pos, const Vector2d& halfSize, const Vector2d& axisX,
                                        const Vector2d& axisY) const;
    /// CircleTest(pos, 0).
    [[nodiscard]] virtual bool PointTest(const Vector2d& pos) const;
    /// Moves pos so that a circle of `radius` about it lies inside the shape; true when it moved.
    virtual bool KeepPointInShape(Vector2d& pos, int64_t radius) const;
    /// Whether the query circle overlaps the shape.
    [[nodiscard]] virtual bool CircleTest(const Vector2d& pos, int64_t radius) const;
    /// Whether the query sector (apex, radius, counter-clockwise from dirFrom to dirTo) overlaps the shape.
    [[nodiscard]] virtual bool SectorTest(const Vector2d& pos, int64_t radius, const Vector2d& dirFrom,
                                          const Vector2d& dirTo) const;
    /// The outward direction at a point outside or on the shape: pos - Pos (not normalised).
    [[nodiscard]] virtual Vector2d GetNormalizeDir(const Vector2d& pos) const;
    /// Where the line pos + t × dir meets the bounding circle: the entry when `min`, else the
    /// exit; pos itself for a direction shorter than one raw unit squared.
    [[nodiscard]] virtual Vector2d GetRayCastPos(const Vector2d& pos, const Vector2d& dir, bool min) const;

    /// Whether `point` lies in the sector (apex pos, radius, from dirFrom counter-clockwise to dirTo).
    [[nodiscard]] static bool IsPointInSector(const Vector2d& point, const Vector2d& pos, int64_t radius,
                                              const Vector2d& dirFrom, const Vector2d& dirTo);
};

/// Gives a shape back to its free list when the holder goes.
struct ShapeRecycler {
    void operator()(CollisionShape* shape) const {
        if (shape) {
            shape->RecycleSelf();
        }
    }
};

}  // namespace wendle
