// DistanceJoint: the rod or spring constraint along the anchors' direction.
#include "physics/rigid/joints/DistanceJoint.h"

#include "physics/rigid/joints/JointMath.h"
#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;
using JM = JointMath;

// Holds two anchors at a set distance with impulses along the line between them.
// InitVelocityConstraints prepares the direction, effective mass and spring terms that
// SolveVelocityConstraints then uses and adds to, while SolvePositionConstraints works out its own
// from the moved bodies. The length set here is the current distance, so the joint starts without
// error.
void DistanceJointDef::Initialize(Body* body1, Body* body2, const Vector2d& anchor1, const Vector2d& anchor2) {
    Body1 = body1;
    Body2 = body2;
    LocalAnchor1 = body1->GetLocalPoint(anchor1);
    LocalAnchor2 = body2->GetLocalPoint(anchor2);
    Length = RigidMath::Length(anchor2 - anchor1);
}

DistanceJoint::DistanceJoint(const DistanceJointDef& def)
    : Joint(def),
      _localAnchor1(def.LocalAnchor1),
      _localAnchor2(def.LocalAnchor2),
      _frequencyHz(def.FrequencyHz),
      _dampingRatio(def.DampingRatio),
      _length(def.Length) {}

Vector2d DistanceJoint::GetAnchor1() const { return _body1->GetWorldPoint(_localAnchor1); }
Vector2d DistanceJoint::GetAnchor2() const { return _body2->GetWorldPoint(_localAnchor2); }

void DistanceJoint::InitVelocityConstraints(const TimeStep& step) {
    CacheBodies();
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    _u = (b2._sweep.C + r2) - (b1._sweep.C + r1);
    const int64_t length = RigidMath::Length(_u);
    if (length > Settings::LinearSlop) {
        _u = _u.FixDiv(length);
    } else {
        // Anchors this close give no reliable direction; a zero one makes the joint's velocity
        // impulses zero for this step.
        _u.SetZero();
    }
    const int64_t cr1u = r1.Cross(_u);
    const int64_t cr2u = r2.Cross(_u);
    // How easily the anchors move apart along _u, counting turning. Two inverse masses of 1 with
    // no lever arm give 2, hence an effective mass of 0.5.
    const int64_t invMass = _invMass1 + FM::FixMul(_invI1, JM::Sq(cr1u)) + _invMass2 + FM::FixMul(_invI2, JM::Sq(cr2u));
    _mass = JM::InverseOrZero(invMass);
    _gamma = 0;
    _bias = 0;
    if (_frequencyHz > 0) {
        int64_t beta = 0;
        // Soft needs the rigid mass, so it runs before _mass is replaced by the softened one.
        JM::Soft(_mass, _frequencyHz, _dampingRatio, step.Dt, _gamma, beta);
        _bias = FM::FixMul(length - _length, FM::FixMul(beta, step.Inv_Dt));
        _mass = JM::InverseOrZero(invMass + _gamma);
    }
    if (step.WarmStarting) {
        // Starts from the last step's impulse, scaled for a changed step length, so that fewer
        // iterations are needed.
        _impulse = FM::FixMul(step.DtRatio, _impulse);
        const Vector2d p = _u.FixMul(_impulse);
        JM::ApplyVelocityImpulse(b1, _invMass1, _invI1, r1, -p);
        JM::ApplyVelocityImpulse(b2, _invMass2, _invI2, r2, p);
    } else {
        _impulse = 0;
    }
}

void DistanceJoint::SolveVelocityConstraints(const TimeStep&) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    const int64_t cdot = _u.Dot(JM::PointVelocity(b2, r2) - JM::PointVelocity(b1, r1));
    // For a rod, bias and gamma are 0 and this cancels the relative speed: with mass 0.5 and speed
    // 2 the impulse is -1, and two unit masses end up moving alike. For a spring, the gamma term
    // lets it yield as the impulse builds up.
    const int64_t impulse = -FM::FixMul(_mass, cdot + _bias + FM::FixMul(_gamma, _impulse));
    _impulse += impulse;
    const Vector2d p = _u.FixMul(impulse);
    JM::ApplyVelocityImpulse(b1, _invMass1, _invI1, r1, -p);
    JM::ApplyVelocityImpulse(b2, _invMass2, _invI2, r2, p);
}

bool DistanceJoint::SolvePositionConstraints(int64_t) {
    if (_frequencyHz > 0) {
        return true;  // a spring has no position error to remove
    }
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    Vector2d d = (b2._sweep.C + r2) - (b1._sweep.C + r1);
    // Normalize makes d a unit vector in place and returns its former length. The direction is
    // taken afresh because the bodies have moved since _u was set.
    const int64_t length = RigidMath::Normalize(d);
    // The clamp bounds how far one pass may move the bodies when the error is large.
    const int64_t c = FM::Clamp(length - _length, -Settings::MaxLinearCorrection, Settings::MaxLinearCorrection);
    const int64_t cr1u = r1.Cross(d);
    const int64_t cr2u = r2.Cross(d);
    const int64_t mass =
        JM::InverseOrZero(_invMass1 + FM::FixMul(_invI1, JM::Sq(cr1u)) + _invMass2 + FM::FixMul(_invI2, JM::Sq(cr2u)));
    const Vector2d p = d.FixMul(-FM::FixMul(mass, c));
    JM::ApplyPositionImpulse(b1, _invMass1, _invI1, r1, -p);
    JM::ApplyPositionImpulse(b2, _invMass2, _invI2, r2, p);
    // Judges the error found at the start of this pass, not what is left after it.
    return FM::Abs(c) < Settings::LinearSlop;
}

}  // namespace wendle::FixPhy
