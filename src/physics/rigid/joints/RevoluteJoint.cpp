// RevoluteJoint: the point constraint as a 2 × 2 block, the angle limit and the motor.
#include "physics/rigid/joints/RevoluteJoint.h"

#include "physics/rigid/joints/JointMath.h"
#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;
using JM = JointMath;

namespace {

// The mass matrix of a point constraint with arms r1, r2.
Mat2d PointMass(int64_t m1, int64_t i1, const Vector2d& r1, int64_t m2, int64_t i2, const Vector2d& r2) {
    // Each entry tells how fast the anchors separate along one axis per unit impulse. With both
    // inverse masses and i1 equal to 1, r1 = (0, 2) and r2 = 0, k11 is 1 + 1 + 4 = 6 but k22 only
    // 2, because an impulse along x also turns body 1.
    const int64_t k11 = m1 + m2 + FM::FixMul(i1, JM::Sq(r1.y)) + FM::FixMul(i2, JM::Sq(r2.y));
    const int64_t k12 = -FM::FixMul(i1, FM::FixMul(r1.x, r1.y)) - FM::FixMul(i2, FM::FixMul(r2.x, r2.y));
    const int64_t k22 = m1 + m2 + FM::FixMul(i1, JM::Sq(r1.x)) + FM::FixMul(i2, JM::Sq(r2.x));
    return {k11, k12, k12, k22};
}

}  // namespace

void RevoluteJointDef::Initialize(Body* body1, Body* body2, const Vector2d& anchor) {
    Body1 = body1;
    Body2 = body2;
    LocalAnchor1 = body1->GetLocalPoint(anchor);
    LocalAnchor2 = body2->GetLocalPoint(anchor);
    // Subtracting this difference later makes the joint angle count from the present pose, so the
    // limits are relative to it.
    ReferenceAngle = body2->GetAngle() - body1->GetAngle();
}

RevoluteJoint::RevoluteJoint(const RevoluteJointDef& def)
    : Joint(def),
      _localAnchor1(def.LocalAnchor1),
      _localAnchor2(def.LocalAnchor2),
      _enableMotor(def.EnableMotor),
      _maxMotorTorque(def.MaxMotorTorque),
      _motorSpeed(def.MotorSpeed),
      _enableLimit(def.EnableLimit),
      _referenceAngle(def.ReferenceAngle),
      _lowerAngle(def.LowerAngle),
      _upperAngle(def.UpperAngle) {}

Vector2d RevoluteJoint::GetAnchor1() const { return _body1->GetWorldPoint(_localAnchor1); }
Vector2d RevoluteJoint::GetAnchor2() const { return _body2->GetWorldPoint(_localAnchor2); }
int64_t RevoluteJoint::GetJointAngle() const { return _body2->_sweep.A - _body1->_sweep.A - _referenceAngle; }

// Prepares the step: masses from the current arms, the limit state from the current angle, then
// the warm start. Both solvers use the limit state chosen here, so this has to run before them.
void RevoluteJoint::InitVelocityConstraints(const TimeStep& step) {
    CacheBodies();
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    _pivotMass = PointMass(_invMass1, _invI1, r1, _invMass2, _invI2, r2).GetInverse();
    // The motor and the limit both act on the relative angle alone, so they share this mass.
    _motorMass = JM::InverseOrZero(_invI1 + _invI2);
    if (!_enableMotor) {
        _motorForce = 0;
    }
    if (_enableLimit) {
        const int64_t angle = GetJointAngle();
        LimitState state = LimitState::InactiveLimit;
        // A range narrower than twice the slop is treated as a locked angle. It is tested first,
        // since otherwise the angle would flip between the lower and upper states.
        if (FM::Abs(_upperAngle - _lowerAngle) < 2 * Settings::AngularSlop) {
            state = LimitState::EqualLimits;
        } else if (angle <= _lowerAngle) {
            state = LimitState::AtLowerLimit;
        } else if (angle >= _upperAngle) {
            state = LimitState::AtUpperLimit;
        }
        // The stored impulse is reused only while the same limit stays active. One built up at the
        // lower limit has the opposite sign to what the upper limit may apply.
        if (state != _limitState || state == LimitState::InactiveLimit) {
            _limitForce = 0;
        }
        _limitState = state;
    } else {
        _limitForce = 0;
        _limitState = LimitState::InactiveLimit;
    }
    if (step.WarmStarting) {
        // Rescaled impulses from the previous step give the solver a closer start. Body 1 receives
        // the opposite of what body 2 receives, here and in the solvers.
        _pivotForce = _pivotForce.FixMul(step.DtRatio);
        _motorForce = FM::FixMul(step.DtRatio, _motorForce);
        _limitForce = FM::FixMul(step.DtRatio, _limitForce);
        JM::ApplyVelocityImpulse(b1, _invMass1, _invI1, r1, -_pivotForce);
        JM::ApplyVelocityImpulse(b2, _invMass2, _invI2, r2, _pivotForce);
        b1._angularVelocity -= FM::FixMul(_invI1, _motorForce + _limitForce);
        b2._angularVelocity += FM::FixMul(_invI2, _motorForce + _limitForce);
    } else {
        _pivotForce.SetZero();
        _motorForce = 0;
        _limitForce = 0;
    }
}

void RevoluteJoint::SolveVelocityConstraints(const TimeStep& step) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    // With equal limits the angle is locked, so the motor is left out rather than fighting the
    // limit.
    if (_enableMotor && _limitState != LimitState::EqualLimits) {
        const int64_t cdot = b2._angularVelocity - b1._angularVelocity - _motorSpeed;
        // Torque times step length bounds the whole step's impulse, not one pass. With torque 10
        // and a step of 0.02 the bound is 0.2; a total of 0.15 asked to grow by 0.1 stops at 0.2,
        // and 0.05 is applied.
        const int64_t maxImpulse = FM::FixMul(step.Dt, _maxMotorTorque);
        const int64_t old = _motorForce;
        _motorForce = FM::Clamp(old - FM::FixMul(_motorMass, cdot), -maxImpulse, maxImpulse);
        const int64_t impulse = _motorForce - old;
        b1._angularVelocity -= FM::FixMul(_invI1, impulse);
        b2._angularVelocity += FM::FixMul(_invI2, impulse);
    }
    if (_enableLimit && _limitState != LimitState::InactiveLimit) {
        const int64_t cdot = b2._angularVelocity - b1._angularVelocity;
        int64_t impulse = -FM::FixMul(_motorMass, cdot);
        const int64_t old = _limitForce;
        // The lower limit may only push the angle up and the upper only down, while equal limits
        // hold both ways. At the lower limit, a total of 0.2 with a new -0.5 ends at 0, so -0.2 is
        // applied.
        if (_limitState == LimitState::AtLowerLimit) {
            _limitForce = FM::Max(old + impulse, 0);
        } else if (_limitState == LimitState::AtUpperLimit) {
            _limitForce = FM::Min(old + impulse, 0);
        } else {
            _limitForce = old + impulse;
        }
        impulse = _limitForce - old;
        b1._angularVelocity -= FM::FixMul(_invI1, impulse);
        b2._angularVelocity += FM::FixMul(_invI2, impulse);
    }
    // The point constraint comes last, so it sees the spins changed by motor and limit and has the
    // final say in each pass.
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    const Vector2d cdot = JM::PointVelocity(b2, r2) - JM::PointVelocity(b1, r1);
    const Vector2d impulse = _pivotMass.FixMul(-cdot);
    // No clamp is needed, since the pivot may push or pull in any direction; the total is kept for
    // warm starting.
    _pivotForce = _pivotForce + impulse;
    JM::ApplyVelocityImpulse(b1, _invMass1, _invI1, r1, -impulse);
    JM::ApplyVelocityImpulse(b2, _invMass2, _invI2, r2, impulse);
}

bool RevoluteJoint::SolvePositionConstraints(int64_t) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    int64_t angularError = 0;
    if (_enableLimit && _limitState != LimitState::InactiveLimit) {
        const int64_t angle = GetJointAngle();
        int64_t c = 0;
        if (_limitState == LimitState::EqualLimits) {
            // A locked angle is corrected towards the lower limit from either side, without
            // leaving the slop.
            c = FM::Clamp(angle - _lowerAngle, -Settings::MaxAngularCorrection, Settings::MaxAngularCorrection);
            angularError = FM::Abs(c);
        } else if (_limitState == LimitState::AtLowerLimit) {
            c = angle - _lowerAngle;
            angularError = -c;
            // Leaving the slop uncorrected keeps the contact with the limit from flickering. With
            // a slop of 2 and the angle 7 below the limit, c goes from -7 to -5, or less if the
            // cap is smaller.
            c = FM::Clamp(c + Settings::AngularSlop, -Settings::MaxAngularCorrection, 0);
        } else {
            c = angle - _upperAngle;
            angularError = c;
            c = FM::Clamp(c - Settings::AngularSlop, 0, Settings::MaxAngularCorrection);
        }
        // The correction is shared by inverse inertia. With 1 and 3 the mass is 0.25, so c = -0.4
        // gives 0.1: body 1 turns by -0.1, body 2 by 0.3, and the angle rises by 0.4.
        const int64_t impulse = -FM::FixMul(_motorMass, c);
        b1._sweep.A -= FM::FixMul(_invI1, impulse);
        b2._sweep.A += FM::FixMul(_invI2, impulse);
        // The transforms must follow the new angles before the arms are taken below.
        b1.SynchronizeTransform();
        b2.SynchronizeTransform();
    }
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    const Vector2d c = (b2._sweep.C + r2) - (b1._sweep.C + r1);
    const int64_t positionError = RigidMath::Length(c);
    // The matrix is rebuilt because the angle correction may have turned the arms since the
    // initialisation.
    const Vector2d impulse = PointMass(_invMass1, _invI1, r1, _invMass2, _invI2, r2).Solve(-c);
    JM::ApplyPositionImpulse(b1, _invMass1, _invI1, r1, -impulse);
    JM::ApplyPositionImpulse(b2, _invMass2, _invI2, r2, impulse);
    // Both errors were measured before their corrections, so success means the pose was already
    // within the slop on entry to each.
    return positionError <= Settings::LinearSlop && angularError <= Settings::AngularSlop;
}

}  // namespace wendle::FixPhy
