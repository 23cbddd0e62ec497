// PolygonShape: a convex polygon of the rigid-body world, with a thin skin.
#pragma once

#include <array>
#include <cstdint>

#include "physics/rigid/collision/Shape.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

/// A convex polygon with counter-clockwise vertices, the outward unit normal of each edge
/// (edge i runs from vertex i to vertex i + 1) and its centroid; its skin is PolygonRadius.
class PolygonShape final : public Shape {
public:
    PolygonShape() : Shape(ShapeType::PolygonShape, Settings::PolygonRadius) {}

    /// The polygon of `count` vertices (3 to MaxPolygonVertices, counter-clockwise, convex).
    /// False, with the shape left empty, for a count out of range or a zero-length edge.
    bool Set(const Vector2d* vertices, int32_t count);
    /// The box of half sizes hx, hy about the origin.
    void SetAsBox(int64_t hx, int64_t hy);
    /// The box of half sizes hx, hy about `center`, turned by `angle`.
    void SetAsBox(int64_t hx, int64_t hy, const Vector2d& center, int64_t angle);
    /// The two-sided segment from v1 to v2.
    void SetAsEdge(const Vector2d& v1, const Vector2d& v2);
    /// The area centroid of the vertices.
    [[nodiscard]] static Vector2d ComputeCentroid(const Vector2d* vertices, int32_t count);

    [[nodiscard]] const Vector2d& GetCentroid() const { return _centroid; }
    [[nodiscard]] const Vector2d* GetVertices() const { return _vertices.data(); }
    [[nodiscard]] const Vector2d* GetNormals() const { return _normals.data(); }

    [[nodiscard]] bool TestPoint(const XForm2d& xf, const Vector2d& p) const override;
    bool TestSegment(const XForm2d& xf, int64_t& lambda, Vector2d& normal, const Segment& segment,
                     int64_t maxLambda) const override;
    void ComputeAABB(AABB& aabb, const XForm2d& xf) const override;
    /// Mass at the given density; the parameter name is kept as designed (sic).
    void ComputeMass(MassData& massData, int64_t denstity) const override;
    int64_t ComputeSubmergedArea(const Vector2d& normal, int64_t offset, const XForm2d& xf, Vector2d& c) const override;
    [[nodiscard]] int64_t ComputeSweepRadius(const Vector2d& pivot) const override;
    [[nodiscard]] int32_t GetSupport(const Vector2d& d) const override;
    [[nodiscard]] Vector2d GetVertex(int32_t index) const override { return _vertices[static_cast<size_t>(index)]; }
    [[nodiscard]] int32_t VertexCount() const override { return _vertexCount; }

private:
    Vector2d _centroid;                                              ///< area centroid
    std::array<Vector2d, Settings::MaxPolygonVertices> _vertices{};  ///< counter-clockwise
    std::array<Vector2d, Settings::MaxPolygonVertices> _normals{};   ///< outward edge normals
    int32_t _vertexCount = 0;                                        ///< vertices in use
};

}  // namespace wendle::FixPhy
