// Shape: the base of the rigid-body world's convex shapes (circle, polygon, edge).
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"
#include "foundation/math/XForm2d.h"
#include "physics/rigid/collision/AABB.h"
#include "physics/rigid/collision/MassData.h"
#include "physics/rigid/collision/Segment.h"

namespace wendle::FixPhy {

/// The kind of a shape; it picks the narrow-phase routine of a pair.
enum class ShapeType : int32_t {
    CircleShape = 0,
    PolygonShape = 1,
    EdgeShape = 2,
    ShapeTypeCount = 3,
};

/// A convex shape in body coordinates with a skin `_radius` around its core.
class Shape {
public:
    virtual ~Shape() = default;

    [[nodiscard]] ShapeType GetType() const { return _type; }
    [[nodiscard]] int64_t GetRadius() const { return _radius; }

    /// p (world) lies inside the shape placed by xf.
    [[nodiscard]] virtual bool TestPoint(const XForm2d& xf, const Vector2d& p) const = 0;
    /// Where the segment, cut at maxLambda, first enters the shape: lambda and the world normal
    /// there. False when it misses or starts inside.
    virtual bool TestSegment(const XForm2d& xf, int64_t& lambda, Vector2d& normal, const Segment& segment,
                             int64_t maxLambda) const = 0;
    /// The world box of the shape placed by xf, skin included.
    virtual void ComputeAABB(AABB& aabb, const XForm2d& xf) const = 0;
    /// Mass, centre and inertia about the body origin at the given density; the parameter name is kept as designed
    /// (sic).
    virtual void ComputeMass(MassData& massData, int64_t denstity) const = 0;
    /// The area of the shape below the surface {p : normal · p = offset} and its centroid c.
    virtual int64_t ComputeSubmergedArea(const Vector2d& normal, int64_t offset, const XForm2d& xf,
                                         Vector2d& c) const = 0;
    /// The largest distance of the core from `pivot` (body coordinates).
    [[nodiscard]] virtual int64_t ComputeSweepRadius(const Vector2d& pivot) const = 0;
    /// The index of the core vertex farthest along d (body coordinates).
    [[nodiscard]] virtual int32_t GetSupport(const Vector2d& d) const = 0;
    /// The core vertex farthest along d.
    [[nodiscard]] Vector2d GetSupportVertex(const Vector2d& d) const { return GetVertex(GetSupport(d)); }
    /// Core vertex `index` (0 for a circle's centre).
    [[nodiscard]] virtual Vector2d GetVertex(int32_t index) const = 0;
    /// The number of core vertices.
    [[nodiscard]] virtual int32_t VertexCount() const = 0;

protected:
    Shape(ShapeType type, int64_t radius) : _type(type), _radius(radius) {}

    ShapeType _type;  ///< kind
    int64_t _radius;  ///< skin radius (the whole radius of a circle)
};

}  // namespace wendle::FixPhy
