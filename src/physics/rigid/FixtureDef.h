// FixtureDef: the values a fixture is created from, with one derived record per shape kind.
#pragma once

#include <any>
#include <array>
#include <cstdint>

#include "foundation/math/Vector2d.h"
#include "physics/rigid/collision/FilterData.h"
#include "physics/rigid/collision/Shape.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

/// The common values of a fixture; Type names the derived record the object really is.
struct FixtureDef {
    ShapeType Type = ShapeType::ShapeTypeCount;  ///< shape kind; the base record makes none
    std::any UserData;                           ///< owner's value
    int64_t Friction = 200'000;                  ///< friction coefficient
    int64_t Restitution = 0;                     ///< bounciness
    int64_t Density = 0;                         ///< mass per area
    bool IsSensor = false;                       ///< reports contacts without responding
    FilterData Filter;                           ///< collision filter

    virtual ~FixtureDef() = default;

protected:
    FixtureDef() = default;
    explicit FixtureDef(ShapeType type) : Type(type) {}
    FixtureDef(const FixtureDef&) = default;
    FixtureDef& operator=(const FixtureDef&) = default;
};

/// A circle fixture.
struct CircleDef : FixtureDef {
    CircleDef() : FixtureDef(ShapeType::CircleShape) {}
    Vector2d LocalPosition;      ///< centre in body coordinates
    int64_t Radius = 1'000'000;  ///< radius
};

/// A convex polygon fixture (counter-clockwise vertices).
struct PolygonDef : FixtureDef {
    PolygonDef() : FixtureDef(ShapeType::PolygonShape) {}
    int32_t VertexCount = 0;                                        ///< vertices in use
    std::array<Vector2d, Settings::MaxPolygonVertices> Vertices{};  ///< body coordinates

    /// The box of half sizes hx, hy about the origin.
    void SetAsBox(int64_t hx, int64_t hy) {
        VertexCount = 4;
        Vertices[0] = {-hx, -hy};
        Vertices[1] = {hx, -hy};
        Vertices[2] = {hx, hy};
        Vertices[3] = {-hx, hy};
    }
};

/// An edge fixture: a segment from Vertex1 to Vertex2.
struct EdgeDef : FixtureDef {
    EdgeDef() : FixtureDef(ShapeType::EdgeShape) {}
    Vector2d Vertex1;  ///< body coordinates
    Vector2d Vertex2;  ///< body coordinates
};

}  // namespace wendle::FixPhy
