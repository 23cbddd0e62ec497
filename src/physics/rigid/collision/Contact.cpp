// Contact: creation by shape kinds, manifold updates with carried impulses, time of impact.
#include "physics/rigid/collision/Contact.h"

#include "physics/rigid/Body.h"
#include "physics/rigid/collision/CircleShape.h"
#include "physics/rigid/collision/Collision.h"
#include "physics/rigid/collision/ContactListener.h"
#include "physics/rigid/collision/EdgeShape.h"
#include "physics/rigid/collision/PolygonShape.h"
#include "physics/rigid/Fixture.h"

namespace wendle::FixPhy {

namespace {

// Turns a pair of fixtures into a contact by looking up their shape kinds in a compile-time table,
// which also fixes the order in which the fixtures are stored. The static casts depend on that
// order, because an evaluate routine expects its shape kinds in the registered sequence. Update
// then runs the stored routine on the bodies' current transforms, carries impulses over by point
// id, refreshes the touch flag and notifies the listener. ComputeTOI works separately on given
// sweeps and leaves the contact unchanged.
const CircleShape& AsCircle(const Fixture& f) { return static_cast<const CircleShape&>(*f.GetShape()); }
const PolygonShape& AsPolygon(const Fixture& f) { return static_cast<const PolygonShape&>(*f.GetShape()); }
const EdgeShape& AsEdge(const Fixture& f) { return static_cast<const EdgeShape&>(*f.GetShape()); }

// The narrow-phase routine of each contact kind.
void CircleContactEvaluate(Manifold& m, const Fixture& a, const Fixture& b) {
    Collision::CollideCircles(m, AsCircle(a), a.GetBody()->GetXForm(), AsCircle(b), b.GetBody()->GetXForm());
}
// Requires the polygon in a and the circle in b; the cast is unchecked, and Create guarantees the
// order by swapping when needed.
void PolyAndCircleContactEvaluate(Manifold& m, const Fixture& a, const Fixture& b) {
    Collision::CollidePolygonAndCircle(m, AsPolygon(a), a.GetBody()->GetXForm(), AsCircle(b), b.GetBody()->GetXForm());
}
void PolygonContactEvaluate(Manifold& m, const Fixture& a, const Fixture& b) {
    Collision::CollidePolygons(m, AsPolygon(a), a.GetBody()->GetXForm(), AsPolygon(b), b.GetBody()->GetXForm());
}

void EdgeAndCircleContactEvaluate(Manifold& m, const Fixture& a, const Fixture& b) {
    Collision::CollideEdgeAndCircle(m, AsEdge(a), a.GetBody()->GetXForm(), AsCircle(b), b.GetBody()->GetXForm());
}
void PolyAndEdgeContactEvaluate(Manifold& m, const Fixture& a, const Fixture& b) {
    Collision::CollidePolyAndEdge(m, AsPolygon(a), a.GetBody()->GetXForm(), AsEdge(b), b.GetBody()->GetXForm());
}

// The create and destroy functions of each contact kind.
Contact* CircleContactCreate(Fixture* a, Fixture* b) { return new Contact(a, b, &CircleContactEvaluate); }
Contact* PolyAndCircleContactCreate(Fixture* a, Fixture* b) { return new Contact(a, b, &PolyAndCircleContactEvaluate); }
Contact* PolygonContactCreate(Fixture* a, Fixture* b) { return new Contact(a, b, &PolygonContactEvaluate); }
Contact* EdgeAndCircleContactCreate(Fixture* a, Fixture* b) { return new Contact(a, b, &EdgeAndCircleContactEvaluate); }
Contact* PolyAndEdgeContactCreate(Fixture* a, Fixture* b) { return new Contact(a, b, &PolyAndEdgeContactEvaluate); }
void ContactDestroy(Contact* contact) { delete contact; }

}  // namespace

constexpr void Contact::AddType(Registers& registers, Contact* (*createFcn)(Fixture*, Fixture*),
                                void (*destroyFcn)(Contact*), ShapeType type1, ShapeType type2) {
    const auto i1 = static_cast<size_t>(type1);
    const auto i2 = static_cast<size_t>(type2);
    registers[i1][i2] = ContactRegister{createFcn, destroyFcn, true};
    // Without this test a pair of equal kinds would overwrite its own entry with Primary false,
    // and Create would swap its fixtures for no reason.
    if (type1 != type2) {
        registers[i2][i1] = ContactRegister{createFcn, destroyFcn, false};
    }
}

constexpr Contact::Registers Contact::InitializeRegisters() {
    // Value initialisation leaves unregistered pairs with null functions, which is how Create
    // recognises edge against edge.
    Registers registers{};
    AddType(registers, &CircleContactCreate, &ContactDestroy, ShapeType::CircleShape, ShapeType::CircleShape);
    AddType(registers, &PolyAndCircleContactCreate, &ContactDestroy, ShapeType::PolygonShape, ShapeType::CircleShape);
    AddType(registers, &PolygonContactCreate, &ContactDestroy, ShapeType::PolygonShape, ShapeType::PolygonShape);
    AddType(registers, &EdgeAndCircleContactCreate, &ContactDestroy, ShapeType::EdgeShape, ShapeType::CircleShape);
    AddType(registers, &PolyAndEdgeContactCreate, &ContactDestroy, ShapeType::PolygonShape, ShapeType::EdgeShape);
    return registers;
}

namespace {
constexpr Contact::Registers s_registers = Contact::InitializeRegisters();
}  // namespace

Contact::Contact(Fixture* fixtureA, Fixture* fixtureB, CollideShapeFunction collide)
    : _fixtureA(fixtureA), _fixtureB(fixtureB), _collide(collide) {
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) {
        _flags |= NonSolid;
    }
    // Continuous collision runs for pairs with a static body or a bullet; two ordinary
    // dynamic bodies are left to the discrete step.
    const Body* bodyA = fixtureA->GetBody();
    const Body* bodyB = fixtureB->GetBody();
    // Slow needs all four conditions: a bullet against an ordinary dynamic body does not get it,
    // and neither does any pair with a static body.
    if (!bodyA->IsStatic() && !bodyB->IsStatic() && !bodyA->IsBullet() && !bodyB->IsBullet()) {
        _flags |= Slow;
    }
    // Each node names the body on the opposite side, so walking one body's list yields its
    // neighbours. Prev and Next stay null here; the constructor links nothing.
    _nodeA.Contact = this;
    _nodeA.Other = fixtureB->GetBody();
    _nodeB.Contact = this;
    _nodeB.Other = fixtureA->GetBody();
}

// The result is allocated with new and has to be released through Destroy.
Contact* Contact::Create(Fixture* fixtureA, Fixture* fixtureB) {
    const auto t1 = static_cast<size_t>(fixtureA->GetType());
    const auto t2 = static_cast<size_t>(fixtureB->GetType());
    if (t1 >= ShapeKinds || t2 >= ShapeKinds) {
        return nullptr;
    }
    const ContactRegister& entry = s_registers[t1][t2];
    if (entry.CreateFcn == nullptr) {
        return nullptr;
    }
    // The contact's fixture A may be the caller's B: circle and polygon arrive as (circle,
    // polygon) but are stored as (polygon, circle). Read the order back from the contact rather
    // than assuming it.
    return entry.Primary ? entry.CreateFcn(fixtureA, fixtureB) : entry.CreateFcn(fixtureB, fixtureA);
}

void Contact::Destroy(Contact* contact) {
    if (contact == nullptr) {
        return;
    }
    // The kinds are read from the fixtures, so both must still exist when their contact is
    // destroyed.
    const auto t1 = static_cast<size_t>(contact->_fixtureA->GetType());
    const auto t2 = static_cast<size_t>(contact->_fixtureB->GetType());
    s_registers[t1][t2].DestroyFcn(contact);
}

void Contact::Evaluate() { _collide(_manifold, *_fixtureA, *_fixtureB); }

void Contact::Update(ContactListener* listener) {
    // The copy must be taken before Evaluate, which writes the new points over the same manifold.
    const Manifold oldManifold = _manifold.Clone();
    Evaluate();
    // A point with the same features as last step keeps its impulses, for warm starting.
    for (int32_t i = 0; i < _manifold.PointCount; ++i) {
        ManifoldPoint& mp = _manifold.Points[static_cast<size_t>(i)];
        // Clearing is needed because the circle routines do not touch the impulses, so a new point
        // could otherwise keep the values left in its slot.
        mp.NormalImpulse = 0;
        mp.TangentImpulse = 0;
        for (int32_t j = 0; j < oldManifold.PointCount; ++j) {
            const ManifoldPoint& old = oldManifold.Points[static_cast<size_t>(j)];
            if (old.ID.Key() == mp.ID.Key()) {
                mp.NormalImpulse = old.NormalImpulse;
                mp.TangentImpulse = old.TangentImpulse;
                break;
            }
        }
    }
    // Has to be read before the flag changes below; begin and end are detected from the
    // difference.
    const bool wasTouching = IsTouching();
    const bool touching = _manifold.PointCount > 0;
    if (touching) {
        _flags |= Touch;
    } else {
        _flags &= ~static_cast<uint32_t>(Touch);
    }
    // Impulses and the touch flag are already up to date at this point, so running without a
    // listener loses only the notifications.
    if (listener == nullptr) {
        return;
    }
    if (!wasTouching && touching) {
        listener->BeginContact(this);
    }
    if (wasTouching && !touching) {
        listener->EndContact(this);
    }
    // Sensors report begin and end but not PreSolve. On the first touching step BeginContact comes
    // before PreSolve.
    if (touching && IsSolid()) {
        listener->PreSolve(this, oldManifold);
    }
}

int64_t Contact::ComputeTOI(const Sweep& sweepA, const Sweep& sweepB) const {
    TOIInput input;
    input.SweepA = sweepA;
    input.SweepB = sweepB;
    // The radius is measured about the centre the sweep rotates around, so sweepA must belong to
    // the body of the stored fixture A, even after a swap in Create.
    input.SweepRadiusA = _fixtureA->ComputeSweepRadius(sweepA.LocalCenter);
    input.SweepRadiusB = _fixtureB->ComputeSweepRadius(sweepB.LocalCenter);
    input.Tolerance = Settings::LinearSlop / 4;
    return Collision::TimeOfImpact(input, *_fixtureA->GetShape(), *_fixtureB->GetShape());
}

}  // namespace wendle::FixPhy
