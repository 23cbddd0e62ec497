// EdgeShape: a line segment of the rigid-body world, chainable into outlines.
#pragma once

#include <cstdint>

#include "physics/rigid/collision/Shape.h"

namespace wendle::FixPhy {

/// A segment from _v1 to _v2 in body coordinates with a polygon's skin. Edges may be chained
/// into loops (SetPrevEdge, SetNextEdge); the corner values describe the joint with the
/// neighbour at each end.
class EdgeShape final : public Shape {
public:
    EdgeShape(const Vector2d& v1, const Vector2d& v2);

    [[nodiscard]] const Vector2d& GetVertex1() const { return _v1; }
    [[nodiscard]] const Vector2d& GetVertex2() const { return _v2; }
    [[nodiscard]] int64_t GetLength() const { return _length; }
    [[nodiscard]] const Vector2d& GetNormalVector() const { return _normal; }
    [[nodiscard]] const Vector2d& GetDirectionVector() const { return _direction; }
    [[nodiscard]] EdgeShape* GetPrevEdge() const { return _prevEdge; }
    [[nodiscard]] EdgeShape* GetNextEdge() const { return _nextEdge; }
    [[nodiscard]] bool Corner1IsConvex() const { return _cornerConvex1; }
    [[nodiscard]] bool Corner2IsConvex() const { return _cornerConvex2; }
    /// Joins the edge ending at this one's first vertex.
    void SetPrevEdge(EdgeShape* edge, const Vector2d& cornerDir, bool convex);
    /// Joins the edge starting at this one's second vertex.
    void SetNextEdge(EdgeShape* edge, const Vector2d& cornerDir, bool convex);

    /// A segment has no inside.
    [[nodiscard]] bool TestPoint(const XForm2d&, const Vector2d&) const override { return false; }
    bool TestSegment(const XForm2d& xf, int64_t& lambda, Vector2d& normal, const Segment& segment,
                     int64_t maxLambda) const override;
    void ComputeAABB(AABB& aabb, const XForm2d& xf) const override;
    /// A segment has no mass; the parameter name is kept as designed (sic).
    void ComputeMass(MassData& massData, int64_t denstity) const override;
    /// A segment has no area.
    int64_t ComputeSubmergedArea(const Vector2d& normal, int64_t offset, const XForm2d& xf, Vector2d& c) const override;
    [[nodiscard]] int64_t ComputeSweepRadius(const Vector2d& pivot) const override;
    [[nodiscard]] int32_t GetSupport(const Vector2d& d) const override { return _v1.Dot(d) >= _v2.Dot(d) ? 0 : 1; }
    [[nodiscard]] Vector2d GetVertex(int32_t index) const override { return index == 0 ? _v1 : _v2; }
    [[nodiscard]] int32_t VertexCount() const override { return 2; }

private:
    Vector2d _v1;
    Vector2d _v2;
    int64_t _length = 0;
    Vector2d _normal;      ///< unit normal, the direction turned a quarter clockwise
    Vector2d _direction;   ///< unit direction from _v1 to _v2
    Vector2d _cornerDir1;  ///< towards the previous edge
    Vector2d _cornerDir2;  ///< towards the next edge
    bool _cornerConvex1 = false;
    bool _cornerConvex2 = false;
    EdgeShape* _nextEdge = nullptr;
    EdgeShape* _prevEdge = nullptr;
};

}  // namespace wendle::FixPhy
