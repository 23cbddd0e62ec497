// PrismaticJoint: the across-axis and angle block, the axis limit and the motor.
#include "physics/rigid/joints/PrismaticJoint.h"

#include "physics/rigid/joints/JointMath.h"
#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;
using JM = JointMath;

// Solves a sliding joint that also locks the relative angle. The across-axis row and the angle row
// are solved together as a 2×2 block, while the motor and the limit each act on a scalar row along
// the axis. InitVelocityConstraints must come first in a step: it caches inverse masses, axes,
// arms and the limit state and warm starts the velocities. The velocity passes build on those
// values, whereas the position passes take fresh geometry from SliderFrame and shift the sweeps
// directly. In _impulse, x is the across-axis part and y the angular part.
void PrismaticJointDef::Initialize(Body* body1, Body* body2, const Vector2d& anchor, const Vector2d& axis) {
    Body1 = body1;
    Body2 = body2;
    LocalAnchor1 = body1->GetLocalPoint(anchor);
    LocalAnchor2 = body2->GetLocalPoint(anchor);
    LocalAxis1 = body1->GetLocalVector(axis);
    ReferenceAngle = body2->GetAngle() - body1->GetAngle();
}

// The axis is normalized so that dot products with it are lengths and can be compared with the
// translation limits. The limits themselves are stored as given, without ordering them.
PrismaticJoint::PrismaticJoint(const PrismaticJointDef& def)
    : Joint(def),
      _localAnchor1(def.LocalAnchor1),
      _localAnchor2(def.LocalAnchor2),
      _localXAxis1(RigidMath::Normalized(def.LocalAxis1)),
      _refAngle(def.ReferenceAngle),
      _lowerTranslation(def.LowerTranslation),
      _upperTranslation(def.UpperTranslation),
      _maxMotorForce(def.MaxMotorForce),
      _motorSpeed(def.MotorSpeed),
      _enableLimit(def.EnableLimit),
      _enableMotor(def.EnableMotor) {
    _localYAxis1 = Vector2d::Cross(FM::One, _localXAxis1);
}

Vector2d PrismaticJoint::GetAnchor1() const { return _body1->GetWorldPoint(_localAnchor1); }
Vector2d PrismaticJoint::GetAnchor2() const { return _body2->GetWorldPoint(_localAnchor2); }

// Positive when anchor 2 lies ahead of anchor 1 along the axis, which turns with body 1.
int64_t PrismaticJoint::GetJointTranslation() const {
    return (GetAnchor2() - GetAnchor1()).Dot(_body1->GetWorldVector(_localXAxis1));
}

namespace {

// The step's geometry: axis, perpendicular and the arm terms from the current positions.
struct SliderFrame {
    Vector2d r1, r2, d, axis, perp;
    int64_t a1 = 0, a2 = 0, s1 = 0, s2 = 0;

    // Built from the bodies' current transforms and centres, so a frame is stale as soon as a body
    // moves. The arm terms need r1, r2, d and both axes to be set first.
    SliderFrame(const Body& b1, const Body& b2, const Vector2d& anchor1, const Vector2d& anchor2,
                const Vector2d& localX, const Vector2d& localY) {
        r1 = JM::Arm(b1, anchor1);
        r2 = JM::Arm(b2, anchor2);
        d = (b2.GetWorldCenter() + r2) - (b1.GetWorldCenter() + r1);
        axis = b1.GetWorldVector(localX);
        perp = b1.GetWorldVector(localY);
        // The moment arm for body 1 is measured at anchor 2, hence d + r1. With r1 = (0, 1), d =
        // (3, 0) and axis = (1, 0), a1 is 3 × 0 - 1 × 1 = -1.
        a1 = (d + r1).Cross(axis);
        a2 = r2.Cross(axis);
        s1 = (d + r1).Cross(perp);
        s2 = r2.Cross(perp);
    }
};

}  // namespace

void PrismaticJoint::InitVelocityConstraints(const TimeStep& step) {
    CacheBodies();
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const SliderFrame f(b1, b2, _localAnchor1, _localAnchor2, _localXAxis1, _localYAxis1);
    _axis = f.axis;
    _perp = f.perp;
    _a1 = f.a1;
    _a2 = f.a2;
    _s1 = f.s1;
    _s2 = f.s2;
    const int64_t m = _invMass1 + _invMass2;
    _motorMass = JM::InverseOrZero(m + FM::FixMul(_invI1, JM::Sq(_a1)) + FM::FixMul(_invI2, JM::Sq(_a2)));
    // The block for the across-axis and angle rows. With inverse masses 0 and 1, _invI1 = 0,
    // _invI2 = 0.5 and _s2 = 2, k11 is 3, k12 is 1 and k22 is 0.5. The non-zero k12 means that a
    // push across the axis also turns the bodies.
    const int64_t k11 = m + FM::FixMul(_invI1, JM::Sq(_s1)) + FM::FixMul(_invI2, JM::Sq(_s2));
    const int64_t k12 = FM::FixMul(_invI1, _s1) + FM::FixMul(_invI2, _s2);
    const int64_t k22 = _invI1 + _invI2;
    // Two bodies that cannot turn leave only the across-axis row.
    k_ = k22 == 0 ? Mat2d(k11, 0, 0, FM::One) : Mat2d(k11, k12, k12, k22);

    if (_enableLimit) {
        const int64_t translation = _axis.Dot(f.d);
        LimitState state = LimitState::InactiveLimit;
        // A range under two slops counts as one fixed position; checking it before the one-sided
        // cases keeps it held from both sides.
        if (FM::Abs(_upperTranslation - _lowerTranslation) < 2 * Settings::LinearSlop) {
            state = LimitState::EqualLimits;
        } else if (translation <= _lowerTranslation) {
            state = LimitState::AtLowerLimit;
        } else if (translation >= _upperTranslation) {
            state = LimitState::AtUpperLimit;
        }
        // Only an unchanged active limit keeps its impulse for warm starting; entering, leaving or
        // switching limits starts again from zero.
        if (state != _limitState || state == LimitState::InactiveLimit) {
            _limitImpulse = 0;
        }
        _limitState = state;
    } else {
        _limitState = LimitState::InactiveLimit;
        _limitImpulse = 0;
    }
    // Otherwise warm starting would go on applying the last impulse of a motor that is turned off.
    if (!_enableMotor) {
        _motorImpulse = 0;
    }
    if (step.WarmStarting) {
        _impulse = _impulse.FixMul(step.DtRatio);
        _motorImpulse = FM::FixMul(step.DtRatio, _motorImpulse);
        _limitImpulse = FM::FixMul(step.DtRatio, _limitImpulse);
        const int64_t axial = _motorImpulse + _limitImpulse;
        const Vector2d p = _perp.FixMul(_impulse.x) + _axis.FixMul(axial);
        // The angular part is added without an arm factor because it acts on rotation directly and
        // adds nothing to the linear impulse p.
        const int64_t l1 = FM::FixMul(_impulse.x, _s1) + _impulse.y + FM::FixMul(axial, _a1);
        const int64_t l2 = FM::FixMul(_impulse.x, _s2) + _impulse.y + FM::FixMul(axial, _a2);
        b1._linearVelocity = b1._linearVelocity - p.FixMul(_invMass1);
        b1._angularVelocity -= FM::FixMul(_invI1, l1);
        b2._linearVelocity = b2._linearVelocity + p.FixMul(_invMass2);
        b2._angularVelocity += FM::FixMul(_invI2, l2);
    } else {
        // The totals must match what has been applied to the velocities in this step, which is
        // nothing without warm starting.
        _impulse.SetZero();
        _motorImpulse = 0;
        _limitImpulse = 0;
    }
}

void PrismaticJoint::SolveVelocityConstraints(const TimeStep& step) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    // Takes an increment, not a total, and applies it in opposite senses to the two bodies so that
    // linear momentum is exchanged between them.
    const auto applyAxial = [&](int64_t impulse) {
        const Vector2d p = _axis.FixMul(impulse);
        b1._linearVelocity = b1._linearVelocity - p.FixMul(_invMass1);
        b1._angularVelocity -= FM::FixMul(_invI1, FM::FixMul(impulse, _a1));
        b2._linearVelocity = b2._linearVelocity + p.FixMul(_invMass2);
        b2._angularVelocity += FM::FixMul(_invI2, FM::FixMul(impulse, _a2));
    };
    const auto axialSpeed = [&]() {
        return _axis.Dot(b2._linearVelocity - b1._linearVelocity) + FM::FixMul(_a2, b2._angularVelocity) -
               FM::FixMul(_a1, b1._angularVelocity);
    };
    if (_enableMotor && _limitState != LimitState::EqualLimits) {
        const int64_t maxImpulse = FM::FixMul(step.Dt, _maxMotorForce);
        const int64_t old = _motorImpulse;
        // Clamping the total lets later passes withdraw earlier drive. With a cap of 10, an old
        // total of 10 and a wanted change of -4, the total is 6 and -4 is applied.
        _motorImpulse = FM::Clamp(old + FM::FixMul(_motorMass, _motorSpeed - axialSpeed()), -maxImpulse, maxImpulse);
        applyAxial(_motorImpulse - old);
    }

    // Read after the motor has acted, so the block also cancels any sideways motion and spin the
    // motor caused.
    const Vector2d cdot(_perp.Dot(b2._linearVelocity - b1._linearVelocity) + FM::FixMul(_s2, b2._angularVelocity) -
                            FM::FixMul(_s1, b1._angularVelocity),
                        b2._angularVelocity - b1._angularVelocity);
    // Solving both rows at once avoids one undoing the other through k12. The result is not
    // clamped, as these rows hold in both directions.
    const Vector2d df = k_.Solve(-cdot);
    _impulse = _impulse + df;
    const Vector2d p = _perp.FixMul(df.x);
    b1._linearVelocity = b1._linearVelocity - p.FixMul(_invMass1);
    b1._angularVelocity -= FM::FixMul(_invI1, FM::FixMul(df.x, _s1) + df.y);
    b2._linearVelocity = b2._linearVelocity + p.FixMul(_invMass2);
    b2._angularVelocity += FM::FixMul(_invI2, FM::FixMul(df.x, _s2) + df.y);

    if (_enableLimit && _limitState != LimitState::InactiveLimit) {
        const int64_t old = _limitImpulse;
        // The target speed along the axis is zero. At the upper limit, an old total of -1 with a
        // change of 3 gives 2, is cut to 0, and 1 is applied, so the limit never pushes the body
        // further out.
        int64_t total = old - FM::FixMul(_motorMass, axialSpeed());
        if (_limitState == LimitState::AtLowerLimit) {
            total = FM::Max(total, 0);
        } else if (_limitState == LimitState::AtUpperLimit) {
            total = FM::Min(total, 0);
        }
        _limitImpulse = total;
        applyAxial(total - old);
    }
}

bool PrismaticJoint::SolvePositionConstraints(int64_t) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const SliderFrame f(b1, b2, _localAnchor1, _localAnchor2, _localXAxis1, _localYAxis1);
    // The angle error is the relative angle's departure from the reference: body angles 0.5 and
    // 0.2 with a reference of 0.25 give 0.05.
    const Vector2d c1(f.perp.Dot(f.d), b2._sweep.A - b1._sweep.A - _refAngle);
    int64_t linearError = FM::Abs(c1.x);
    const int64_t angularError = FM::Abs(c1.y);

    int64_t c2 = 0;
    if (_enableLimit) {
        const int64_t translation = f.axis.Dot(f.d);
        if (FM::Abs(_upperTranslation - _lowerTranslation) < 2 * Settings::LinearSlop) {
            // Signed on both sides, since equal limits pull back from either direction; the cap
            // bounds how far one pass may move the bodies.
            c2 = FM::Clamp(translation - _lowerTranslation, -Settings::MaxLinearCorrection,
                           Settings::MaxLinearCorrection);
            linearError = FM::Max(linearError, FM::Abs(translation - _lowerTranslation));
        } else if (translation <= _lowerTranslation) {
            c2 = FM::Clamp(translation - _lowerTranslation + Settings::LinearSlop, -Settings::MaxLinearCorrection, 0);
            linearError = FM::Max(linearError, _lowerTranslation - translation);
        } else if (translation >= _upperTranslation) {
            // Mirrors the lower limit: with an upper limit of 2, a translation of 2.03 and a slop
            // of 0.01, c2 is at most 0.02, while linearError records the full 0.03.
            c2 = FM::Clamp(translation - _upperTranslation - Settings::LinearSlop, 0, Settings::MaxLinearCorrection);
            linearError = FM::Max(linearError, translation - _upperTranslation);
        }
    }

    const int64_t m = _invMass1 + _invMass2;
    const int64_t k11 = m + FM::FixMul(_invI1, JM::Sq(f.s1)) + FM::FixMul(_invI2, JM::Sq(f.s2));
    const int64_t k12 = FM::FixMul(_invI1, f.s1) + FM::FixMul(_invI2, f.s2);
    const int64_t k22 = _invI1 + _invI2;
    // When neither body can turn, the unit entry keeps the matrix solvable; the angular result
    // then has no effect because it is multiplied by zero inverse inertias.
    const Mat2d k = k22 == 0 ? Mat2d(k11, 0, 0, FM::One) : Mat2d(k11, k12, k12, k22);
    const Vector2d impulse = k.Solve(-c1);
    const int64_t axialMass =
        JM::InverseOrZero(m + FM::FixMul(_invI1, JM::Sq(f.a1)) + FM::FixMul(_invI2, JM::Sq(f.a2)));
    // The axial row is solved apart from the block, from the same starting positions; its impulse
    // is zero when no limit is exceeded beyond the slop.
    const int64_t axial = -FM::FixMul(axialMass, c2);

    const Vector2d p = f.perp.FixMul(impulse.x) + f.axis.FixMul(axial);
    const int64_t l1 = FM::FixMul(impulse.x, f.s1) + impulse.y + FM::FixMul(axial, f.a1);
    const int64_t l2 = FM::FixMul(impulse.x, f.s2) + impulse.y + FM::FixMul(axial, f.a2);
    b1._sweep.C = b1._sweep.C - p.FixMul(_invMass1);
    b1._sweep.A -= FM::FixMul(_invI1, l1);
    b2._sweep.C = b2._sweep.C + p.FixMul(_invMass2);
    b2._sweep.A += FM::FixMul(_invI2, l2);
    // The next SliderFrame reads the transforms, so they have to be brought up to date with both
    // sweeps here.
    b1.SynchronizeTransform();
    b2.SynchronizeTransform();
    // Both errors date from before the shift, so success means the bodies were already within
    // tolerance when the pass began.
    return linearError <= Settings::LinearSlop && angularError <= Settings::AngularSlop;
}

}  // namespace wendle::FixPhy
