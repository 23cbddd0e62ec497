// PulleyJoint: the rope inequality and the two side limits.
#include "physics/rigid/joints/PulleyJoint.h"

#include "physics/rigid/joints/JointMath.h"
#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;
using JM = JointMath;

// Computes a rope over two ground points as up to three one-sided constraints: the shared rope,
// then a largest length for each side. InitVelocityConstraints measures both sides, decides which
// constraints are active, and prepares directions, effective masses and carried-over impulses.
// SolveVelocityConstraints and SolvePositionConstraints rely on those states and masses, so it
// must run first in a step. A constraint that is slack at that point is skipped by both solvers
// until the next initialisation. Impulses pull an anchor towards its ground point, and the
// accumulated values are kept from going below zero.
void PulleyJointDef::Initialize(Body* body1, Body* body2, const Vector2d& groundAnchor1, const Vector2d& groundAnchor2,
                                const Vector2d& anchor1, const Vector2d& anchor2, int64_t ratio) {
    Body1 = body1;
    Body2 = body2;
    GroundAnchor1 = groundAnchor1;
    GroundAnchor2 = groundAnchor2;
    LocalAnchor1 = body1->GetLocalPoint(anchor1);
    LocalAnchor2 = body2->GetLocalPoint(anchor2);
    Length1 = RigidMath::Length(anchor1 - groundAnchor1);
    Length2 = RigidMath::Length(anchor2 - groundAnchor2);
    Ratio = ratio;
    // The rope total weights side 2 by the ratio. With lengths 5 and 4 and ratio 2 it is 13, so
    // side 1 may reach 13 - 2 × 2 = 9 and side 2 (13 - 2) / 2 = 5.5.
    const int64_t c = Length1 + FM::FixMul(ratio, Length2);
    MaxLength1 = c - FM::FixMul(ratio, PulleyJoint::MinPulleyLength);
    // The division needs a positive ratio; any other ratio gives a largest length of 0 here.
    MaxLength2 = ratio > 0 ? FM::FixDiv(c - PulleyJoint::MinPulleyLength, ratio) : 0;
}

// The definition's largest lengths are cut down to what the rope permits: with a total of 13 and
// ratio 2, a requested 20 for side 1 becomes 9. The initializers read _constant, so it must stay
// declared before both largest lengths in the class.
PulleyJoint::PulleyJoint(const PulleyJointDef& def)
    : Joint(def),
      _groundAnchor1(def.GroundAnchor1),
      _groundAnchor2(def.GroundAnchor2),
      _localAnchor1(def.LocalAnchor1),
      _localAnchor2(def.LocalAnchor2),
      _constant(def.Length1 + FM::FixMul(def.Ratio, def.Length2)),
      _ratio(def.Ratio),
      _maxLength1(FM::Min(def.MaxLength1, _constant - FM::FixMul(def.Ratio, MinPulleyLength))),
      _maxLength2(def.Ratio > 0 ? FM::Min(def.MaxLength2, FM::FixDiv(_constant - MinPulleyLength, def.Ratio))
                                : def.MaxLength2) {}

Vector2d PulleyJoint::GetAnchor1() const { return _body1->GetWorldPoint(_localAnchor1); }
Vector2d PulleyJoint::GetAnchor2() const { return _body2->GetWorldPoint(_localAnchor2); }
int64_t PulleyJoint::GetLength1() const { return RigidMath::Length(GetAnchor1() - _groundAnchor1); }
int64_t PulleyJoint::GetLength2() const { return RigidMath::Length(GetAnchor2() - _groundAnchor2); }

void PulleyJoint::InitVelocityConstraints(const TimeStep& step) {
    CacheBodies();
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    // Each vector runs from the ground point to the body's anchor, so a positive speed along it
    // lengthens that side.
    _u1 = b1._sweep.C + r1 - _groundAnchor1;
    _u2 = b2._sweep.C + r2 - _groundAnchor2;
    const int64_t length1 = RigidMath::Length(_u1);
    const int64_t length2 = RigidMath::Length(_u2);
    // A side no longer than the slop has no dependable direction. A zero vector avoids dividing by
    // a tiny length and makes every impulse along it zero.
    _u1 = length1 > Settings::LinearSlop ? _u1.FixDiv(length1) : Vector2d::Zero;
    _u2 = length2 > Settings::LinearSlop ? _u2.FixDiv(length2) : Vector2d::Zero;

    // This is the rope left over: positive means slack, while exactly zero already counts as taut.
    // A slack rope drops its stored impulse so that warm starting cannot pull with it.
    const int64_t c = _constant - length1 - FM::FixMul(_ratio, length2);
    _state = c > 0 ? LimitState::InactiveLimit : LimitState::AtUpperLimit;
    if (_state == LimitState::InactiveLimit) {
        _force = 0;
    }
    _limitState1 = length1 < _maxLength1 ? LimitState::InactiveLimit : LimitState::AtUpperLimit;
    if (_limitState1 == LimitState::InactiveLimit) {
        _limitForce1 = 0;
    }
    _limitState2 = length2 < _maxLength2 ? LimitState::InactiveLimit : LimitState::AtUpperLimit;
    if (_limitState2 == LimitState::InactiveLimit) {
        _limitForce2 = 0;
    }

    const int64_t cr1u1 = r1.Cross(_u1);
    const int64_t cr2u2 = r2.Cross(_u2);
    // The response of one side to a unit pull along its rope: the inverse mass plus the turning
    // caused by the arm.
    const int64_t side1 = _invMass1 + FM::FixMul(_invI1, JM::Sq(cr1u1));
    const int64_t side2 = _invMass2 + FM::FixMul(_invI2, JM::Sq(cr2u2));
    _limitMass1 = JM::InverseOrZero(side1);
    _limitMass2 = JM::InverseOrZero(side2);
    // The ratio enters squared because it scales both the impulse on body 2 and the speed measured
    // there. With ratio 2 and both sides equal to 1, the sum is 1 + 4 = 5 and the mass 0.2.
    _pulleyMass = JM::InverseOrZero(side1 + FM::FixMul(JM::Sq(_ratio), side2));

    if (step.WarmStarting) {
        // Stored impulses grow with the step length, so they are rescaled when it changes. This
        // comes after the resets above, so only active constraints are replayed.
        _force = FM::FixMul(step.DtRatio, _force);
        _limitForce1 = FM::FixMul(step.DtRatio, _limitForce1);
        _limitForce2 = FM::FixMul(step.DtRatio, _limitForce2);
        JM::ApplyVelocityImpulse(b1, _invMass1, _invI1, r1, -_u1.FixMul(_force + _limitForce1));
        JM::ApplyVelocityImpulse(b2, _invMass2, _invI2, r2, -_u2.FixMul(FM::FixMul(_ratio, _force) + _limitForce2));
    } else {
        // Without warm starting the accumulators must restart at zero, since the solver clamps the
        // running totals.
        _force = 0;
        _limitForce1 = 0;
        _limitForce2 = 0;
    }
}

// Solves the rope first and then each side limit, each one reading the velocities left by the one
// before. Directions and masses stay those of the initialisation.
void PulleyJoint::SolveVelocityConstraints(const TimeStep&) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const Vector2d r1 = JM::Arm(b1, _localAnchor1);
    const Vector2d r2 = JM::Arm(b2, _localAnchor2);
    if (_state == LimitState::AtUpperLimit) {
        // The rope only pulls: its accumulated impulse stays non-negative.
        const int64_t cdot =
            -_u1.Dot(JM::PointVelocity(b1, r1)) - FM::FixMul(_ratio, _u2.Dot(JM::PointVelocity(b2, r2)));
        const int64_t old = _force;
        // The total is clamped, not the increment, so a later pass may take back earlier pull.
        // With a total of 3 and a correction of -5 the total becomes 0 and -3 is applied.
        _force = FM::Max(0, old - FM::FixMul(_pulleyMass, cdot));
        const int64_t impulse = _force - old;
        JM::ApplyVelocityImpulse(b1, _invMass1, _invI1, r1, -_u1.FixMul(impulse));
        JM::ApplyVelocityImpulse(b2, _invMass2, _invI2, r2, -_u2.FixMul(FM::FixMul(_ratio, impulse)));
    }
    if (_limitState1 == LimitState::AtUpperLimit) {
        const int64_t cdot = -_u1.Dot(JM::PointVelocity(b1, r1));
        const int64_t old = _limitForce1;
        _limitForce1 = FM::Max(0, old - FM::FixMul(_limitMass1, cdot));
        JM::ApplyVelocityImpulse(b1, _invMass1, _invI1, r1, -_u1.FixMul(_limitForce1 - old));
    }
    if (_limitState2 == LimitState::AtUpperLimit) {
        const int64_t cdot = -_u2.Dot(JM::PointVelocity(b2, r2));
        const int64_t old = _limitForce2;
        _limitForce2 = FM::Max(0, old - FM::FixMul(_limitMass2, cdot));
        JM::ApplyVelocityImpulse(b2, _invMass2, _invI2, r2, -_u2.FixMul(_limitForce2 - old));
    }
}

// Corrects positions directly and reports whether the errors found on entry to each correction
// were below the slop. The argument is not used.
bool PulleyJoint::SolvePositionConstraints(int64_t) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    int64_t linearError = 0;
    // Arm, direction and length are measured afresh from the current pose, because earlier
    // corrections move the bodies.
    const auto side = [](Body& b, const Vector2d& local, const Vector2d& ground, Vector2d& r, Vector2d& u) {
        r = JM::Arm(b, local);
        u = b._sweep.C + r - ground;
        const int64_t length = RigidMath::Length(u);
        u = length > Settings::LinearSlop ? u.FixDiv(length) : Vector2d::Zero;
        return length;
    };
    Vector2d r1, r2, u1, u2;
    if (_state == LimitState::AtUpperLimit) {
        const int64_t length1 = side(b1, _localAnchor1, _groundAnchor1, r1, u1);
        const int64_t length2 = side(b2, _localAnchor2, _groundAnchor2, r2, u2);
        int64_t c = _constant - length1 - FM::FixMul(_ratio, length2);
        linearError = FM::Max(linearError, -c);
        // Only stretch beyond the slop is corrected, and at most the largest correction per call.
        // With a slop of 5 and c = -12, -7 remains before the cap; slack gives 0.
        c = FM::Clamp(c + Settings::LinearSlop, -Settings::MaxLinearCorrection, 0);
        const int64_t impulse = -FM::FixMul(_pulleyMass, c);
        JM::ApplyPositionImpulse(b1, _invMass1, _invI1, r1, -u1.FixMul(impulse));
        JM::ApplyPositionImpulse(b2, _invMass2, _invI2, r2, -u2.FixMul(FM::FixMul(_ratio, impulse)));
    }
    if (_limitState1 == LimitState::AtUpperLimit) {
        // The rope correction may just have moved body 1, so its side is measured again.
        const int64_t length1 = side(b1, _localAnchor1, _groundAnchor1, r1, u1);
        int64_t c = _maxLength1 - length1;
        linearError = FM::Max(linearError, -c);
        c = FM::Clamp(c + Settings::LinearSlop, -Settings::MaxLinearCorrection, 0);
        JM::ApplyPositionImpulse(b1, _invMass1, _invI1, r1, -u1.FixMul(-FM::FixMul(_limitMass1, c)));
    }
    if (_limitState2 == LimitState::AtUpperLimit) {
        const int64_t length2 = side(b2, _localAnchor2, _groundAnchor2, r2, u2);
        int64_t c = _maxLength2 - length2;
        linearError = FM::Max(linearError, -c);
        c = FM::Clamp(c + Settings::LinearSlop, -Settings::MaxLinearCorrection, 0);
        JM::ApplyPositionImpulse(b2, _invMass2, _invI2, r2, -u2.FixMul(-FM::FixMul(_limitMass2, c)));
    }
    return linearError < Settings::LinearSlop;
}

}  // namespace wendle::FixPhy
