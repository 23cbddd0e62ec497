// Body: fixtures, mass, forces, sleeping and the transform of a rigid body.
#include "physics/rigid/Body.h"

#include "physics/rigid/BodyDef.h"
#include "physics/rigid/collision/Contact.h"
#include "physics/rigid/Fixture.h"
#include "physics/rigid/FixtureDef.h"
#include "physics/rigid/joints/Joint.h"
#include "physics/rigid/RigidMath.h"
#include "physics/rigid/World.h"

namespace wendle::FixPhy {

using FM = FixedMath;

// Keeps the state of a rigid body in two linked forms: `_xf` places the body origin, while
// `_sweep` tracks the centre of mass over a step. Whatever changes one must bring the other in
// line, through the local centre. Mass changes set the inverses first and then derive static or
// dynamic from them, refiltering the fixtures' proxies if the kind changed. Fixture, mass-data and
// placement calls do nothing while the world is locked. Forces and torques only accumulate here,
// whereas impulses change the velocities at once. A fixture that fails to synchronize freezes the
// whole body.
Body::Body(const BodyDef& def, World* world) : _world(world) {
    if (def.IsBullet) {
        _flags |= Bullet;
    }
    if (def.FixedRotation) {
        _flags |= FixedRotation;
    }
    if (def.AllowSleep) {
        _flags |= AllowSleep;
    }
    if (def.IsSleeping) {
        _flags |= Sleep;
    }
    // Must come before the sweep, whose world centre is computed through this transform.
    _xf.Set(def.Position, RigidMath::Rotation(def.Angle));
    _sweep.LocalCenter = def.MassData.Center;
    _sweep.T0 = FM::One;
    _sweep.A0 = _sweep.A = def.Angle;
    _sweep.C0 = _sweep.C = _xf.FixMul(_sweep.LocalCenter);
    _linearDamping = def.LinearDamping;
    _angularDamping = def.AngularDamping;
    _userData = def.UserData;

    _mass = def.MassData.Mass;
    if (_mass > 0) {
        _invMass = FM::FixInv(_mass);
    }
    // With fixed rotation the inertia stays 0, so its inverse does too and no torque can turn the
    // body.
    if ((_flags & FixedRotation) == 0) {
        I_ = def.MassData.I;
    }
    if (I_ > 0) {
        _invI = FM::FixInv(I_);
    }
    // Either inverse being non-zero is enough: a body with inertia but no mass still counts as
    // dynamic.
    _type = (_invMass == 0 && _invI == 0) ? BodyType::Static : BodyType::Dynamic;
    if (_type == BodyType::Dynamic) {
        _linearVelocity = def.LinearVelocity;
        _angularVelocity = def.AngularVelocity;
    }
}

// Each fixture is unlinked before it is deleted, and its proxies are taken out of the world's
// broad phase, which must therefore still exist.
Body::~Body() {
    while (_fixtureList != nullptr) {
        Fixture* f = _fixtureList;
        _fixtureList = f->_next;
        f->Destroy(_world->GetBroadPhase());
        delete f;
    }
}

Fixture* Body::CreateFixture(const FixtureDef& def) {
    if (_world->IsLocked()) {
        return nullptr;
    }
    auto* fixture = new Fixture();
    // A fixture that fails to build was never linked, so deleting it leaves the list and count
    // untouched.
    if (!fixture->Create(_world->GetBroadPhase(), this, _xf, def)) {
        delete fixture;
        return nullptr;
    }
    // The newest fixture becomes the list head. The mass is not recomputed here; SetMassFromShapes
    // takes the new fixture into account.
    fixture->_next = _fixtureList;
    _fixtureList = fixture;
    ++_fixtureCount;
    return fixture;
}

void Body::DestroyFixture(Fixture* fixture) {
    if (_world->IsLocked() || fixture == nullptr || fixture->_body != this) {
        return;
    }
    // Walking the links rather than the fixtures lets the head be removed in the same way as an
    // inner element.
    Fixture** link = &_fixtureList;
    while (*link != nullptr && *link != fixture) {
        link = &(*link)->_next;
    }
    if (*link == nullptr) {
        return;
    }
    *link = fixture->_next;
    fixture->Destroy(_world->GetBroadPhase());
    delete fixture;
    --_fixtureCount;
}

// Call it after both inverses are written, with the type saved from before the change; the
// comparison decides whether proxies need refiltering.
void Body::UpdateTypeAfterMassChange(BodyType oldType) {
    _type = (_invMass == 0 && _invI == 0) ? BodyType::Static : BodyType::Dynamic;
    if (_type != oldType) {
        // The pairs of a body that changed kind are filtered again (static pairs are dropped).
        for (Fixture* f = _fixtureList; f != nullptr; f = f->_next) {
            f->RefilterProxy(_world->GetBroadPhase(), _xf);
        }
    }
}

void Body::SetMass(const MassData& massData) {
    if (_world->IsLocked()) {
        return;
    }
    const BodyType oldType = _type;
    _invMass = 0;
    I_ = 0;
    _invI = 0;
    _mass = massData.Mass;
    if (_mass > 0) {
        _invMass = FM::FixInv(_mass);
    }
    if ((_flags & FixedRotation) == 0) {
        I_ = massData.I;
    }
    if (I_ > 0) {
        _invI = FM::FixInv(I_);
    }
    _sweep.LocalCenter = massData.Center;
    // The origin stays put while the centre of mass moves. Start and end of the sweep are set
    // together, so the shift does not look like motion.
    _sweep.C0 = _sweep.C = _xf.FixMul(_sweep.LocalCenter);
    UpdateTypeAfterMassChange(oldType);
}

void Body::SetMassFromShapes() {
    if (_world->IsLocked()) {
        return;
    }
    const BodyType oldType = _type;
    _mass = 0;
    _invMass = 0;
    I_ = 0;
    _invI = 0;
    Vector2d center;
    for (const Fixture* f = _fixtureList; f != nullptr; f = f->_next) {
        MassData massData;
        f->ComputeMass(massData);
        _mass += massData.Mass;
        // Sums centres weighted by mass, divided by the total below. Masses 1 at (0,0) and 3 at
        // (4,0) sum to (12,0), giving a centre of (3,0).
        center = center + massData.Center.FixMul(massData.Mass);
        I_ += massData.I;
    }
    if (_mass > 0) {
        _invMass = FM::FixInv(_mass);
        center = center.FixMul(_invMass);
    }
    if (I_ >= 1 && (_flags & FixedRotation) == 0) {
        // About the centre of mass instead of the body origin.
        I_ -= FM::FixMul(_mass, center.Dot(center));
        _invI = I_ > 0 ? FM::FixInv(I_) : 0;
    } else {
        I_ = 0;
        _invI = 0;
    }
    _sweep.LocalCenter = center;
    _sweep.C0 = _sweep.C = _xf.FixMul(_sweep.LocalCenter);
    UpdateTypeAfterMassChange(oldType);
}

bool Body::SetXForm(const Vector2d& position, int64_t angle) {
    if (_world->IsLocked()) {
        return true;
    }
    if (IsFrozen()) {
        return false;
    }
    // The new transform is stored before the range check, so a body that ends up frozen keeps the
    // new position.
    _xf.Set(position, RigidMath::Rotation(angle));
    _sweep.C0 = _sweep.C = _xf.FixMul(_sweep.LocalCenter);
    _sweep.A0 = _sweep.A = angle;
    bool inRange = true;
    for (Fixture* f = _fixtureList; f != nullptr; f = f->_next) {
        // Passing the same transform twice means a jump: the fixtures cover no path between the
        // old and new place.
        if (!f->Synchronize(_world->GetBroadPhase(), _xf, _xf)) {
            inRange = false;
            break;
        }
    }
    if (!inRange) {
        _flags |= Frozen;
        _linearVelocity.SetZero();
        _angularVelocity = 0;
        return false;
    }
    // Pair changes are buffered while proxies move; this processes them now instead of leaving
    // them to a later commit.
    _world->GetBroadPhase().Commit();
    return true;
}

void Body::ApplyForce(const Vector2d& force, const Vector2d& point) {
    if (IsSleeping()) {
        WakeUp();
    }
    _force = _force + force;
    // The torque is the arm from the centre of mass crossed with the force: an arm of (2,0) and a
    // force of (0,3) add 6. A force through the centre adds none.
    _torque = wrapping::Add(_torque, (point - _sweep.C).Cross(force));
}

void Body::ApplyTorque(int64_t torque) {
    if (IsSleeping()) {
        WakeUp();
    }
    _torque = wrapping::Add(_torque, torque);
}

void Body::ApplyImpulse(const Vector2d& impulse, const Vector2d& point) {
    if (IsSleeping()) {
        WakeUp();
    }
    // For a static body both inverses are 0, so the impulse changes neither velocity.
    _linearVelocity = _linearVelocity + impulse.FixMul(_invMass);
    _angularVelocity = wrapping::Add(_angularVelocity, FM::FixMul(_invI, (point - _sweep.C).Cross(impulse)));
}

void Body::WakeUp() {
    _flags &= ~static_cast<uint32_t>(Sleep);
    _sleepTime = 0;
}

// Pending force and torque are dropped along with the velocities, so a body woken later starts
// from rest.
void Body::PutToSleep() {
    _flags |= Sleep;
    _sleepTime = 0;
    _linearVelocity.SetZero();
    _angularVelocity = 0;
    _force.SetZero();
    _torque = 0;
}

void Body::SetStatic() {
    if (IsStatic()) {
        return;
    }
    const BodyType oldType = _type;
    _mass = _invMass = I_ = _invI = 0;
    _linearVelocity.SetZero();
    _angularVelocity = 0;
    UpdateTypeAfterMassChange(oldType);
}

void Body::SetBullet(bool flag) {
    if (flag) {
        _flags |= Bullet;
    } else {
        _flags &= ~static_cast<uint32_t>(Bullet);
    }
}

void Body::SetFixedRotation(bool flag) {
    if (flag) {
        _flags |= FixedRotation;
        I_ = 0;
        _invI = 0;
        _angularVelocity = 0;
    } else {
        _flags &= ~static_cast<uint32_t>(FixedRotation);
    }
}

void Body::AllowSleeping(bool flag) {
    if (flag) {
        _flags |= AllowSleep;
    } else {
        _flags &= ~static_cast<uint32_t>(AllowSleep);
        // A body that may no longer sleep must not stay asleep.
        WakeUp();
    }
}

Vector2d Body::GetLinearVelocityFromWorldPoint(const Vector2d& worldPoint) const {
    return _linearVelocity + Vector2d::Cross(_angularVelocity, worldPoint - _sweep.C);
}

// Rebuilds the transform at the sweep's start and pairs it with `_xf`, which must already hold the
// end. Stops at the first fixture that fails. Pair changes stay buffered, as nothing is committed
// here.
bool Body::SynchronizeFixtures() {
    XForm2d xf1;
    xf1.R = RigidMath::Rotation(_sweep.A0);
    xf1.Position = _sweep.C0 - xf1.R.FixMul(_sweep.LocalCenter);
    if (_fixtureList == nullptr) {
        return true;
    }
    for (Fixture* f = _fixtureList; f != nullptr; f = f->_next) {
        if (!f->Synchronize(_world->GetBroadPhase(), xf1, _xf)) {
            _flags |= Frozen;
            _linearVelocity.SetZero();
            _angularVelocity = 0;
            return false;
        }
    }
    return true;
}

void Body::SynchronizeTransform() {
    _xf.R = RigidMath::Rotation(_sweep.A);
    // Subtracts the rotated local centre to get back to the origin: unrotated, a centre at (5,5)
    // with local centre (1,0) puts the origin at (4,5).
    _xf.Position = _sweep.C - _xf.R.FixMul(_sweep.LocalCenter);
}

void Body::Advance(int64_t t) {
    _sweep.Advance(t);
    // Ending the sweep where it now starts drops the motion left after t.
    _sweep.C = _sweep.C0;
    _sweep.A = _sweep.A0;
    SynchronizeTransform();
}

bool Body::IsConnected(const Body* other) const {
    for (const JointEdge* jn = _jointList; jn != nullptr; jn = jn->Next) {
        if (jn->Other == other) {
            // The first joint found to `other` decides.
            return !jn->Joint->GetCollideConnected();
        }
    }
    return false;
}

}  // namespace wendle::FixPhy
