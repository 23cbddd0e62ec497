// CircleShape: a circle of the rigid-body world.
#pragma once

#include "physics/rigid/collision/Shape.h"

namespace wendle::FixPhy {

/// A circle: its centre in body coordinates, its radius in `_radius`.
class CircleShape final : public Shape {
public:
    CircleShape(const Vector2d& position, int64_t radius)
        : Shape(ShapeType::CircleShape, radius), _position(position) {}

    [[nodiscard]] const Vector2d& GetLocalPosition() const { return _position; }

    [[nodiscard]] bool TestPoint(const XForm2d& xf, const Vector2d& p) const override;
    bool TestSegment(const XForm2d& xf, int64_t& lambda, Vector2d& normal, const Segment& segment,
                     int64_t maxLambda) const override;
    void ComputeAABB(AABB& aabb, const XForm2d& xf) const override;
    /// Mass at the given density; the parameter name is kept as designed (sic).
    void ComputeMass(MassData& massData, int64_t denstity) const override;
    int64_t ComputeSubmergedArea(const Vector2d& normal, int64_t offset, const XForm2d& xf, Vector2d& c) const override;
    [[nodiscard]] int64_t ComputeSweepRadius(const Vector2d& pivot) const override;
    [[nodiscard]] int32_t GetSupport(const Vector2d&) const override { return 0; }
    [[nodiscard]] Vector2d GetVertex(int32_t) const override { return _position; }
    [[nodiscard]] int32_t VertexCount() const override { return 1; }

private:
    Vector2d _position;  ///< centre in body coordinates
};

}  // namespace wendle::FixPhy
