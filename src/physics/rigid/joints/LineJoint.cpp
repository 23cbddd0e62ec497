// LineJoint: the across-axis row, the axis limit and the motor.
#include "physics/rigid/joints/LineJoint.h"

#include "physics/rigid/joints/JointMath.h"
#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;
using JM = JointMath;

// Solves a sliding joint as separate scalar rows: one across the axis, and one along it that the
// motor and the limit share. InitVelocityConstraints fixes the step's axes, arms, masses and limit
// state and reapplies the stored impulses; SolveVelocityConstraints then refines those impulses
// pass by pass. SolvePositionConstraints rebuilds the geometry from the current positions and
// moves the bodies directly, still using the inverse masses cached by the init call. No row acts
// on the relative angle, so body 2 turns freely. Impulses are positive when they push body 2 along
// the row's direction and body 1 against it.
void LineJointDef::Initialize(Body* body1, Body* body2, const Vector2d& anchor, const Vector2d& axis) {
    Body1 = body1;
    Body2 = body2;
    localAnchor1 = body1->GetLocalPoint(anchor);
    localAnchor2 = body2->GetLocalPoint(anchor);
    localAxis1 = body1->GetLocalVector(axis);
}

LineJoint::LineJoint(const LineJointDef& def)
    : Joint(def),
      _localAnchor1(def.localAnchor1),
      _localAnchor2(def.localAnchor2),
      _localXAxis1(RigidMath::Normalized(def.localAxis1)),
      _lowerTranslation(def.lowerTranslation),
      _upperTranslation(def.upperTranslation),
      _maxMotorForce(def.maxMotorForce),
      _motorSpeed(def.motorSpeed),
      _enableLimit(def.enableLimit),
      _enableMotor(def.enableMotor) {
    // Crossing a scalar with a vector turns it a quarter turn: an axis of (1, 0) gives (0, 1).
    // Both vectors are fixed in body 1 and so turn with it.
    _localYAxis1 = Vector2d::Cross(FM::One, _localXAxis1);
}

Vector2d LineJoint::GetAnchor1() const { return _body1->GetWorldPoint(_localAnchor1); }
Vector2d LineJoint::GetAnchor2() const { return _body2->GetWorldPoint(_localAnchor2); }

int64_t LineJoint::GetJointTranslation() const {
    return (GetAnchor2() - GetAnchor1()).Dot(_body1->GetWorldVector(_localXAxis1));
}

void LineJoint::InitVelocityConstraints(const TimeStep& step) {
    CacheBodies();
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    // Centre plus arm is an anchor's world position, so d runs from anchor 1 to anchor 2.
    const Vector2d d = (b2._sweep.C + r2) - (b1._sweep.C + r1);
    _axis = b1.GetWorldVector(_localXAxis1);
    _perp = b1.GetWorldVector(_localYAxis1);
    _a1 = (d + r1).Cross(_axis);
    _a2 = r2.Cross(_axis);
    // Body 1's arm reaches to body 2's anchor, not its own, because the axis turns with body 1.
    // With r1 = (1, 0), d = (2, 0) and perp = (0, 1), _s1 is 3.
    _s1 = (d + r1).Cross(_perp);
    _s2 = r2.Cross(_perp);
    const int64_t m = _invMass1 + _invMass2;
    // Effective mass of the axial row. Inverse masses 0 and 0.5, _invI1 = 0, _invI2 = 0.25 and _a2
    // = 2 sum to 0.5 + 0.25 × 4 = 1.5, giving about 0.667. If nothing can move the result is 0 and
    // the row yields no impulse.
    _motorMass = JM::InverseOrZero(m + FM::FixMul(_invI1, JM::Sq(_a1)) + FM::FixMul(_invI2, JM::Sq(_a2)));
    _perpMass = JM::InverseOrZero(m + FM::FixMul(_invI1, JM::Sq(_s1)) + FM::FixMul(_invI2, JM::Sq(_s2)));

    if (_enableLimit) {
        const int64_t translation = _axis.Dot(d);
        LimitState state = LimitState::InactiveLimit;
        // Tested first, since a nearly closed range would otherwise count as a one-sided limit and
        // let the body drift away from it.
        if (FM::Abs(_upperTranslation - _lowerTranslation) < 2 * Settings::LinearSlop) {
            state = LimitState::EqualLimits;
        } else if (translation <= _lowerTranslation) {
            state = LimitState::AtLowerLimit;
        } else if (translation >= _upperTranslation) {
            state = LimitState::AtUpperLimit;
        }
        // A stored impulse is valid only for the same active limit; carried from the lower to the
        // upper one it would have the wrong sign.
        if (state != _limitState || state == LimitState::InactiveLimit) {
            _limitImpulse = 0;
        }
        _limitState = state;
    } else {
        _limitState = LimitState::InactiveLimit;
        _limitImpulse = 0;
    }
    if (!_enableMotor) {
        _motorImpulse = 0;
    }
    if (step.WarmStarting) {
        // Stored impulses belong to the previous step's length. With DtRatio 0.5, an impulse of 4
        // restarts as 2, and the scaled value must be the one applied so that total and velocities
        // agree.
        _impulse = FM::FixMul(step.DtRatio, _impulse);
        _motorImpulse = FM::FixMul(step.DtRatio, _motorImpulse);
        _limitImpulse = FM::FixMul(step.DtRatio, _limitImpulse);
        const int64_t axial = _motorImpulse + _limitImpulse;
        const Vector2d p = _perp.FixMul(_impulse) + _axis.FixMul(axial);
        const int64_t l1 = FM::FixMul(_impulse, _s1) + FM::FixMul(axial, _a1);
        const int64_t l2 = FM::FixMul(_impulse, _s2) + FM::FixMul(axial, _a2);
        b1._linearVelocity = b1._linearVelocity - p.FixMul(_invMass1);
        b1._angularVelocity -= FM::FixMul(_invI1, l1);
        b2._linearVelocity = b2._linearVelocity + p.FixMul(_invMass2);
        b2._angularVelocity += FM::FixMul(_invI2, l2);
    } else {
        _impulse = 0;
        _motorImpulse = 0;
        _limitImpulse = 0;
    }
}

void LineJoint::SolveVelocityConstraints(const TimeStep& step) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const auto apply = [&](const Vector2d& dir, int64_t t1, int64_t t2, int64_t impulse) {
        const Vector2d p = dir.FixMul(impulse);
        b1._linearVelocity = b1._linearVelocity - p.FixMul(_invMass1);
        b1._angularVelocity -= FM::FixMul(_invI1, FM::FixMul(impulse, t1));
        b2._linearVelocity = b2._linearVelocity + p.FixMul(_invMass2);
        b2._angularVelocity += FM::FixMul(_invI2, FM::FixMul(impulse, t2));
    };
    const auto speed = [&](const Vector2d& dir, int64_t t1, int64_t t2) {
        return dir.Dot(b2._linearVelocity - b1._linearVelocity) + FM::FixMul(t2, b2._angularVelocity) -
               FM::FixMul(t1, b1._angularVelocity);
    };
    // With equal limits the slide is locked, and the motor would only work against the limit row.
    if (_enableMotor && _limitState != LimitState::EqualLimits) {
        const int64_t maxImpulse = FM::FixMul(step.Dt, _maxMotorForce);
        const int64_t old = _motorImpulse;
        // The running total is clamped, not the increment. With a cap of 5, an old total of 4 and
        // a wanted change of 3, the total becomes 5 and only 1 is applied.
        _motorImpulse =
            FM::Clamp(old + FM::FixMul(_motorMass, _motorSpeed - speed(_axis, _a1, _a2)), -maxImpulse, maxImpulse);
        apply(_axis, _a1, _a2, _motorImpulse - old);
    }
    const int64_t df = -FM::FixMul(_perpMass, speed(_perp, _s1, _s2));
    _impulse += df;
    apply(_perp, _s1, _s2, df);
    if (_enableLimit && _limitState != LimitState::InactiveLimit) {
        const int64_t old = _limitImpulse;
        // The limit may take back earlier push but not pull. At the lower limit, an old total of 2
        // with a change of -3 gives -1, is raised to 0, and -2 is applied.
        int64_t total = old - FM::FixMul(_motorMass, speed(_axis, _a1, _a2));
        if (_limitState == LimitState::AtLowerLimit) {
            total = FM::Max(total, 0);
        } else if (_limitState == LimitState::AtUpperLimit) {
            total = FM::Min(total, 0);
        }
        _limitImpulse = total;
        apply(_axis, _a1, _a2, total - old);
    }
}

bool LineJoint::SolvePositionConstraints(int64_t) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    const Vector2d d = (b2._sweep.C + r2) - (b1._sweep.C + r1);
    const Vector2d axis = b1.GetWorldVector(_localXAxis1);
    const Vector2d perp = b1.GetWorldVector(_localYAxis1);
    const int64_t c1 = perp.Dot(d);
    int64_t linearError = FM::Abs(c1);
    int64_t c2 = 0;
    if (_enableLimit) {
        const int64_t translation = axis.Dot(d);
        if (FM::Abs(_upperTranslation - _lowerTranslation) < 2 * Settings::LinearSlop) {
            c2 = FM::Clamp(translation - _lowerTranslation, -Settings::MaxLinearCorrection,
                           Settings::MaxLinearCorrection);
            linearError = FM::Max(linearError, FM::Abs(translation - _lowerTranslation));
        } else if (translation <= _lowerTranslation) {
            // Leaves a slop's depth uncorrected so that the limit stays in contact. With a lower
            // limit of 0, a translation of -0.05 and a slop of 0.01, c2 is -0.04, or the
            // correction cap if that is smaller in size. Within the slop c2 is 0.
            c2 = FM::Clamp(translation - _lowerTranslation + Settings::LinearSlop, -Settings::MaxLinearCorrection, 0);
            linearError = FM::Max(linearError, _lowerTranslation - translation);
        } else if (translation >= _upperTranslation) {
            c2 = FM::Clamp(translation - _upperTranslation - Settings::LinearSlop, 0, Settings::MaxLinearCorrection);
            linearError = FM::Max(linearError, translation - _upperTranslation);
        }
    }
    const int64_t a1 = (d + r1).Cross(axis);
    const int64_t a2 = r2.Cross(axis);
    const int64_t s1 = (d + r1).Cross(perp);
    const int64_t s2 = r2.Cross(perp);
    const int64_t m = _invMass1 + _invMass2;
    const int64_t perpImpulse =
        -FM::FixMul(JM::InverseOrZero(m + FM::FixMul(_invI1, JM::Sq(s1)) + FM::FixMul(_invI2, JM::Sq(s2))), c1);
    const int64_t axial =
        -FM::FixMul(JM::InverseOrZero(m + FM::FixMul(_invI1, JM::Sq(a1)) + FM::FixMul(_invI2, JM::Sq(a2))), c2);
    const Vector2d p = perp.FixMul(perpImpulse) + axis.FixMul(axial);
    const int64_t l1 = FM::FixMul(perpImpulse, s1) + FM::FixMul(axial, a1);
    const int64_t l2 = FM::FixMul(perpImpulse, s2) + FM::FixMul(axial, a2);
    b1._sweep.C = b1._sweep.C - p.FixMul(_invMass1);
    b1._sweep.A -= FM::FixMul(_invI1, l1);
    b2._sweep.C = b2._sweep.C + p.FixMul(_invMass2);
    b2._sweep.A += FM::FixMul(_invI2, l2);
    // Arms and world axes are read from the transforms, so both must follow the moved sweeps
    // before another pass or joint uses them.
    b1.SynchronizeTransform();
    b2.SynchronizeTransform();
    // The error was measured before this correction, so a pass that has just repaired a large
    // error still returns false.
    return linearError <= Settings::LinearSlop;
}

}  // namespace wendle::FixPhy
