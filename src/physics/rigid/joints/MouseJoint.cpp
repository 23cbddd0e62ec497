// MouseJoint: the soft point constraint towards the target, capped at MaxForce.
#include "physics/rigid/joints/MouseJoint.h"

#include "physics/rigid/joints/JointMath.h"

namespace wendle::FixPhy {

using FM = FixedMath;
using JM = JointMath;

// Pulls one point of body 2 towards a world target through a damped spring, solved as a
// two-dimensional velocity constraint. The grabbed point is the one lying under the target at
// construction, which is why Body2 must be non-null by then. Each step's init call derives the
// softness, the matrix and the position bias that the velocity passes read; body 1 is never moved.
MouseJoint::MouseJoint(const MouseJointDef& def)
    : Joint(def),
      _localAnchor(def.Body2->GetLocalPoint(def.Target)),
      _target(def.Target),
      _maxForce(def.MaxForce),
      _frequencyHz(def.FrequencyHz),
      _dampingRatio(def.DampingRatio) {}

void MouseJoint::SetTarget(const Vector2d& target) {
    _body2->WakeUp();
    _target = target;
}

Vector2d MouseJoint::GetAnchor2() const { return _body2->GetWorldPoint(_localAnchor); }

void MouseJoint::InitVelocityConstraints(const TimeStep& step) {
    CacheBodies();
    Body& b = *_body2;
    // Must precede the matrix, whose diagonal includes _gamma.
    JM::Soft(b.GetMass(), _frequencyHz, _dampingRatio, step.Dt, _gamma, _beta);
    const Vector2d r = JM::Arm(b, _localAnchor);
    const int64_t m = _invMass2;
    const int64_t i = _invI2;
    // With r = (2, 0), m = 1, i = 0.5 and no softness, k11 is 1 and k22 is 3: a pull across the
    // arm also turns the body, so it meets less resistance.
    const int64_t k11 = m + FM::FixMul(i, JM::Sq(r.y)) + _gamma;
    const int64_t k12 = -FM::FixMul(i, FM::FixMul(r.x, r.y));
    const int64_t k22 = m + FM::FixMul(i, JM::Sq(r.x)) + _gamma;
    _mass = Mat2d(k11, k12, k12, k22).GetInverse();
    c_ = (b._sweep.C + r - _target).FixMul(_beta);
    if (step.WarmStarting) {
        _impulse = _impulse.FixMul(step.DtRatio);
        JM::ApplyVelocityImpulse(b, m, i, r, _impulse);
    } else {
        _impulse.SetZero();
    }
}

void MouseJoint::SolveVelocityConstraints(const TimeStep& step) {
    Body& b = *_body2;
    const Vector2d r = JM::Arm(b, _localAnchor);
    const Vector2d cdot = JM::PointVelocity(b, r);
    // The bias feeds the position error back as a velocity: beta is a share per step.
    Vector2d impulse = _mass.FixMul(-(cdot + c_.FixMul(step.Inv_Dt) + _impulse.FixMul(_gamma)));
    const Vector2d old = _impulse;
    _impulse = _impulse + impulse;
    const int64_t maxImpulse = FM::FixMul(step.Dt, _maxForce);
    const int64_t length = _impulse.Magnitude();
    // Caps the accumulated vector and keeps its direction: (3, 4) has length 5, so a cap of 2.5
    // leaves (1.5, 2). Only the change from the old total is applied.
    if (length > maxImpulse) {
        _impulse = _impulse.GetNormalizeTo(maxImpulse);
    }
    impulse = _impulse - old;
    JM::ApplyVelocityImpulse(b, _invMass2, _invI2, r, impulse);
}

}  // namespace wendle::FixPhy
