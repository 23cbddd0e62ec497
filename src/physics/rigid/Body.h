// Body: a rigid body of the fixed-point world: transform, sweep, velocities, mass and lists.
#pragma once

#include <any>
#include <cstdint>

#include "foundation/math/XForm2d.h"
#include "physics/rigid/collision/MassData.h"
#include "physics/rigid/Sweep.h"

namespace wendle::FixPhy {

class Contact;
class ContactManager;
class ContactSolver;
class Controller;
class DistanceJoint;
class Fixture;
class GearJoint;
class Island;
class Joint;
class LineJoint;
class MouseJoint;
class PrismaticJoint;
class PulleyJoint;
class RevoluteJoint;
class World;
struct BodyDef;
struct JointMath;
struct ContactEdge;
struct ControllerEdge;
struct FixtureDef;
struct JointEdge;

/// Static bodies never move; dynamic bodies have mass.
enum class BodyType : int32_t {
    Static = 0,
    Dynamic = 1,
    MaxTypes = 2,
};

/// A rigid body. Bodies are made and destroyed only through their world. Its state is the
/// world's: the solver, the island, the contacts, the joints and the controllers' lists read and
/// write it directly (they are its friends), everyone else through the operations below.
class Body {
    friend class ContactManager;
    friend class ContactSolver;
    friend class Controller;
    friend class DistanceJoint;
    friend class GearJoint;
    friend class Island;
    friend class Joint;
    friend struct JointMath;
    friend class LineJoint;
    friend class MouseJoint;
    friend class PrismaticJoint;
    friend class PulleyJoint;
    friend class RevoluteJoint;
    friend class World;

public:
    /// State bits of a body.
    enum BodyFlags : uint32_t {
        Frozen = 2,          ///< left the world box; no longer simulated
        Island = 4,          ///< already in the island being built
        Sleep = 8,           ///< asleep
        AllowSleep = 16,     ///< may fall asleep
        Bullet = 32,         ///< continuous collision against dynamic bodies too
        FixedRotation = 64,  ///< never turns
    };

    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// A new fixture from the definition; null while the world is locked or for a bad definition.
    Fixture* CreateFixture(const FixtureDef& def);
    /// Removes one of the body's fixtures (not while the world is locked).
    void DestroyFixture(Fixture* fixture);
    /// Sets the mass properties directly (not while the world is locked).
    void SetMass(const MassData& massData);
    /// Sums the fixtures' mass properties into the body's (not while the world is locked).
    void SetMassFromShapes();
    /// Places the body and its sweep at a position and angle and moves its fixtures; false
    /// when it left the world box (it is then frozen).
    bool SetXForm(const Vector2d& position, int64_t angle);

    /// Wakes the body, then adds the force and its torque about the centre of mass.
    void ApplyForce(const Vector2d& force, const Vector2d& point);
    /// Wakes the body, then adds the torque.
    void ApplyTorque(int64_t torque);
    /// Wakes the body, then changes its velocities by the impulse at a world point.
    void ApplyImpulse(const Vector2d& impulse, const Vector2d& point);

    void WakeUp();
    void PutToSleep();
    /// Makes the body static: no mass, no velocity.
    void SetStatic();
    void SetBullet(bool flag);
    void SetFixedRotation(bool flag);
    void AllowSleeping(bool flag);

    [[nodiscard]] const XForm2d& GetXForm() const { return _xf; }
    [[nodiscard]] const Vector2d& GetPosition() const { return _xf.Position; }
    [[nodiscard]] int64_t GetAngle() const { return _sweep.A; }
    [[nodiscard]] const Vector2d& GetWorldCenter() const { return _sweep.C; }
    [[nodiscard]] const Vector2d& GetLocalCenter() const { return _sweep.LocalCenter; }
    [[nodiscard]] const Vector2d& GetLinearVelocity() const { return _linearVelocity; }
    void SetLinearVelocity(const Vector2d& v) { _linearVelocity = v; }
    [[nodiscard]] int64_t GetAngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(int64_t w) { _angularVelocity = w; }
    [[nodiscard]] int64_t GetMass() const { return _mass; }
    [[nodiscard]] int64_t GetInertia() const { return I_; }
    /// 1 / mass; 0 for a static body.
    [[nodiscard]] int64_t GetInverseMass() const { return _invMass; }
    /// 1 / inertia; 0 for a body that does not turn.
    [[nodiscard]] int64_t GetInverseInertia() const { return _invI; }
    /// The motion of the centre of mass over the last step.
    [[nodiscard]] const Sweep& GetSweep() const { return _sweep; }
    /// How long the body has been at rest.
    [[nodiscard]] int64_t GetSleepTime() const { return _sleepTime; }
    [[nodiscard]] const Vector2d& GetForce() const { return _force; }
    [[nodiscard]] int64_t GetTorque() const { return _torque; }
    [[nodiscard]] World* GetWorld() const { return _world; }
    [[nodiscard]] Body* GetNext() const { return _next; }
    [[nodiscard]] Fixture* GetFixtureList() const { return _fixtureList; }
    [[nodiscard]] JointEdge* GetJointList() const { return _jointList; }
    [[nodiscard]] ContactEdge* GetContactList() const { return _contactList; }
    [[nodiscard]] ControllerEdge* GetControllerList() const { return _controllerList; }

    [[nodiscard]] Vector2d GetWorldPoint(const Vector2d& localPoint) const { return _xf.FixMul(localPoint); }
    [[nodiscard]] Vector2d GetLocalPoint(const Vector2d& worldPoint) const { return _xf.FixMulT(worldPoint); }
    [[nodiscard]] Vector2d GetWorldVector(const Vector2d& localVector) const { return _xf.R.FixMul(localVector); }
    [[nodiscard]] Vector2d GetLocalVector(const Vector2d& worldVector) const { return _xf.R.FixMulT(worldVector); }
    /// The velocity of a world point moving with the body.
    [[nodiscard]] Vector2d GetLinearVelocityFromWorldPoint(const Vector2d& worldPoint) const;
    /// The velocity of a body point.
    [[nodiscard]] Vector2d GetLinearVelocityFromLocalPoint(const Vector2d& localPoint) const {
        return GetLinearVelocityFromWorldPoint(GetWorldPoint(localPoint));
    }

    [[nodiscard]] bool IsStatic() const { return _type == BodyType::Static; }
    [[nodiscard]] bool IsDynamic() const { return _type == BodyType::Dynamic; }
    [[nodiscard]] bool IsFrozen() const { return (_flags & Frozen) != 0; }
    [[nodiscard]] bool IsSleeping() const { return (_flags & Sleep) != 0; }
    [[nodiscard]] bool IsBullet() const { return (_flags & Bullet) != 0; }
    [[nodiscard]] bool IsAllowSleeping() const { return (_flags & AllowSleep) != 0; }
    [[nodiscard]] bool IsFixedRotation() const { return (_flags & FixedRotation) != 0; }

    /// Moves every fixture's proxy over the step's sweep; false (and the body frozen) when one
    /// left the world box.
    bool SynchronizeFixtures();
    /// The transform from the sweep's end.
    void SynchronizeTransform();
    /// Moves the sweep's start to time t and the body there.
    void Advance(int64_t t);
    /// A joint joins the two bodies and keeps them from colliding.
    [[nodiscard]] bool IsConnected(const Body* other) const;

private:
    Body(const BodyDef& def, World* world);
    ~Body();

    uint32_t _flags = 0;                        ///< BodyFlags
    BodyType _type = BodyType::Static;          ///< static or dynamic
    int32_t _islandIndex = 0;                   ///< index in the island being solved
    XForm2d _xf;                                ///< origin and rotation
    Sweep _sweep;                               ///< motion over the step
    Vector2d _linearVelocity;                   ///< of the centre of mass
    int64_t _angularVelocity = 0;               ///< turning speed
    Vector2d _force;                            ///< accumulated for the next step
    int64_t _torque = 0;                        ///< accumulated for the next step
    World* _world = nullptr;                    ///< owner
    Body* _prev = nullptr;                      ///< world's body list
    Body* _next = nullptr;                      ///< world's body list
    Fixture* _fixtureList = nullptr;            ///< the body's fixtures
    int32_t _fixtureCount = 0;                  ///< their number
    JointEdge* _jointList = nullptr;            ///< the body's joints
    ContactEdge* _contactList = nullptr;        ///< the body's contacts
    ControllerEdge* _controllerList = nullptr;  ///< controllers the body is attached to
    int64_t _mass = 0;                          ///< mass
    int64_t _invMass = 0;                       ///< 1 / mass, 0 for static bodies
    int64_t I_ = 0;                             ///< rotational inertia about the centre (`_I`)
    int64_t _invI = 0;                          ///< 1 / inertia, 0 when it does not turn
    int64_t _linearDamping = 0;                 ///< slows the linear velocity
    int64_t _angularDamping = 0;                ///< slows the angular velocity
    int64_t _sleepTime = 0;                     ///< time at rest
    std::any _userData;                         ///< owner's value

    void UpdateTypeAfterMassChange(BodyType oldType);
};

}  // namespace wendle::FixPhy
