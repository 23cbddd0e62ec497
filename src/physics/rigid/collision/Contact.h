// Contact: the touching state of two fixtures, their manifold and the registry of pair kinds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "physics/rigid/collision/Manifold.h"
#include "physics/rigid/collision/Shape.h"
#include "physics/rigid/Sweep.h"

namespace wendle::FixPhy {

class Body;
class Contact;
class ContactListener;
class Fixture;

/// A contact in one body's contact list.
struct ContactEdge {
    Body* Other = nullptr;               ///< the other body
    FixPhy::Contact* Contact = nullptr;  ///< the contact
    ContactEdge* Prev = nullptr;         ///< previous edge of the body
    ContactEdge* Next = nullptr;         ///< next edge of the body
};

/// The narrow-phase routine of one pair of shape kinds.
using CollideShapeFunction = void (*)(Manifold& manifold, const Fixture& fixtureA, const Fixture& fixtureB);

/// How the registry makes and unmakes the contact of one pair of shape kinds.
struct ContactRegister {
    Contact* (*CreateFcn)(Fixture*, Fixture*) = nullptr;  ///< makes the contact
    void (*DestroyFcn)(Contact*) = nullptr;               ///< unmakes it
    bool Primary = false;                                 ///< the kinds are in the registered order
};

/// Two fixtures whose boxes overlap. Its manifold is re-evaluated every step and carries the
/// accumulated impulses of points that persist.
class Contact {
public:
    enum CollisionFlags : uint32_t {
        NonSolid = 1,  ///< a sensor is involved
        Slow = 2,      ///< no continuous collision
        Island = 4,    ///< already in the island being built
        Toi = 8,       ///< _toi is valid
        Touch = 16,    ///< the manifold has points
    };

    Contact(Fixture* fixtureA, Fixture* fixtureB, CollideShapeFunction collide);
    Contact(const Contact&) = delete;
    Contact& operator=(const Contact&) = delete;
    ~Contact() = default;

    /// The contact of two fixtures by their shape kinds (swapped when the registry says so);
    /// null when no routine handles the pair.
    static Contact* Create(Fixture* fixtureA, Fixture* fixtureB);
    static void Destroy(Contact* contact);

    /// Re-evaluates the manifold, keeps the impulses of persisting points and tells the
    /// listener what began, ended or is about to be solved.
    void Update(ContactListener* listener);
    /// The manifold from the fixtures' current transforms.
    void Evaluate();
    /// The fraction of the sweeps at which the two fixtures first touch.
    [[nodiscard]] int64_t ComputeTOI(const Sweep& sweepA, const Sweep& sweepB) const;

    [[nodiscard]] Manifold* GetManifold() { return &_manifold; }
    [[nodiscard]] const Manifold* GetManifold() const { return &_manifold; }
    [[nodiscard]] Fixture* GetFixtureA() const { return _fixtureA; }
    [[nodiscard]] Fixture* GetFixtureB() const { return _fixtureB; }
    [[nodiscard]] Contact* GetNext() const { return _next; }
    [[nodiscard]] bool IsSolid() const { return (_flags & NonSolid) == 0; }
    [[nodiscard]] bool IsTouching() const { return (_flags & Touch) != 0; }

    /// The number of shape kinds, the registry's side.
    static constexpr size_t ShapeKinds = static_cast<size_t>(ShapeType::ShapeTypeCount);
    /// The registry: one entry per pair of shape kinds.
    using Registers = std::array<std::array<ContactRegister, ShapeKinds>, ShapeKinds>;
    /// The registry in its fixed order: circle-circle, polygon-circle, polygon-polygon,
    /// edge-circle, polygon-edge (two edges never collide). It is
    /// built at compile time, so it is the same table in every process and after every reset.
    [[nodiscard]] static constexpr Registers InitializeRegisters();
    /// Stores the routines of a pair of kinds, and the same routines for the reverse pair.
    static constexpr void AddType(Registers& registers, Contact* (*createFcn)(Fixture*, Fixture*),
                                  void (*destroyFcn)(Contact*), ShapeType type1, ShapeType type2);

private:
    // The world's lists, flags and time of impact are the contact manager's and the world's.
    friend class ContactManager;
    friend class World;

    uint32_t _flags = 0;                      ///< CollisionFlags
    Contact* _prev = nullptr;                 ///< world's contact list
    Contact* _next = nullptr;                 ///< world's contact list
    ContactEdge _nodeA;                       ///< in body A's list
    ContactEdge _nodeB;                       ///< in body B's list
    Fixture* _fixtureA = nullptr;             ///< first fixture
    Fixture* _fixtureB = nullptr;             ///< second fixture
    Manifold _manifold;                       ///< the contact points
    int64_t _toi = 0;                         ///< time of impact when Toi is set
    int32_t toiEvents_ = 0;                   ///< times it was the step's earliest impact so far
    CollideShapeFunction _collide = nullptr;  ///< the narrow-phase routine (`CollideShapeFunction`)
};

}  // namespace wendle::FixPhy
