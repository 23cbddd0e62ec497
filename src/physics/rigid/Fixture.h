// Fixture: one shape attached to a body, with its material, filter and broad-phase proxy.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <utility>

#include "physics/rigid/collision/FilterData.h"
#include "physics/rigid/collision/Shape.h"

namespace wendle::FixPhy {

class Body;
class BroadPhase;
struct FixtureDef;

/// A shape on a body. The broad phase holds one proxy per fixture, with the fixture as its
/// user data. Fixtures are made and destroyed only through their body.
class Fixture {
    friend class Body;

public:
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    /// Moves the proxy to the union of the boxes at two transforms; false when there is no
    /// proxy or the union leaves the world box.
    bool Synchronize(BroadPhase& broadPhase, const XForm2d& transform1, const XForm2d& transform2);
    /// Re-creates the proxy so that its pairs are filtered again.
    void RefilterProxy(BroadPhase& broadPhase, const XForm2d& xf);

    /// The shape's mass at the fixture's density.
    void ComputeMass(MassData& massData) const { _shape->ComputeMass(massData, Density); }
    /// The shape's sweep radius about a body point.
    [[nodiscard]] int64_t ComputeSweepRadius(const Vector2d& pivot) const { return _shape->ComputeSweepRadius(pivot); }
    /// The submerged area and its centroid c at the body's transform.
    int64_t ComputeSubmergedArea(const Vector2d& normal, int64_t offset, Vector2d& c) const;
    /// The point lies inside the shape at the body's transform.
    [[nodiscard]] bool TestPoint(const Vector2d& p) const;
    /// Where the segment enters the shape at the body's transform.
    bool TestSegment(int64_t& lambda, Vector2d& normal, const Segment& segment, int64_t maxLambda) const;

    [[nodiscard]] ShapeType GetType() const { return _type; }
    [[nodiscard]] bool IsSensor() const { return _isSensor; }
    [[nodiscard]] Body* GetBody() const { return _body; }
    [[nodiscard]] const Shape* GetShape() const { return _shape.get(); }
    [[nodiscard]] Fixture* GetNext() const { return _next; }
    [[nodiscard]] uint16_t GetProxyId() const { return _proxyId; }
    /// The collision filter; a new one takes effect when the world refilters the fixture.
    [[nodiscard]] const FilterData& GetFilterData() const { return Filter; }
    void SetFilterData(const FilterData& filter) { Filter = filter; }
    [[nodiscard]] const std::any& GetUserData() const { return UserData; }
    void SetUserData(std::any userData) { UserData = std::move(userData); }
    [[nodiscard]] int64_t GetFriction() const { return Friction; }
    void SetFriction(int64_t friction) { Friction = friction; }
    [[nodiscard]] int64_t GetRestitution() const { return Restitution; }
    void SetRestitution(int64_t restitution) { Restitution = restitution; }
    /// Mass per area; the body's mass follows at its next SetMassFromShapes.
    [[nodiscard]] int64_t GetDensity() const { return Density; }
    void SetDensity(int64_t density) { Density = density; }

private:
    Fixture() = default;
    ~Fixture() = default;

    /// Builds the shape from the definition and, when its box at xf lies in the world box,
    /// its proxy. False (nothing built) for a definition of no known kind or a bad polygon.
    bool Create(BroadPhase& broadPhase, Body* body, const XForm2d& xf, const FixtureDef& def);
    /// Removes the proxy and the shape.
    void Destroy(BroadPhase& broadPhase);

    ShapeType _type = ShapeType::ShapeTypeCount;  ///< the shape's kind
    bool _isSensor = false;                       ///< reports contacts without responding
    uint16_t _proxyId = 65535;                    ///< broad-phase proxy, Invalid when none
    Body* _body = nullptr;                        ///< owner
    std::unique_ptr<Shape> _shape;                ///< the shape in body coordinates
    Fixture* _next = nullptr;                     ///< next fixture of the body
    FilterData Filter;                            ///< collision filter
    std::any UserData;                            ///< owner's value
    int64_t Friction = 0;                         ///< friction coefficient
    int64_t Restitution = 0;                      ///< bounciness
    int64_t Density = 0;                          ///< mass per area
};

}  // namespace wendle::FixPhy
