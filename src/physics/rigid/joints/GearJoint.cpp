// GearJoint: the coupled coordinates as one Jacobian row.
#include "physics/rigid/joints/GearJoint.h"

#include "physics/rigid/joints/JointMath.h"
#include "physics/rigid/joints/PrismaticJoint.h"
#include "physics/rigid/joints/RevoluteJoint.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;
using JM = JointMath;

namespace {

// The joint's body 2, which the gear moves.
GearJointDef GearBase(const GearJointDef& def) {
    // The bodies named in the definition are replaced before the base constructor sees them. Both
    // joints are dereferenced unchecked, so they must not be null.
    GearJointDef base = def;
    base.Body1 = def.Joint1->GetBody2();
    base.Body2 = def.Joint2->GetBody2();
    return base;
}

// A joint's coordinate: the angle of a revolute joint, the translation of a prismatic one.
int64_t Coordinate(const RevoluteJoint* revolute, const PrismaticJoint* prismatic) {
    // Exactly one of the two pointers is expected to be set; with no revolute joint the prismatic
    // one is dereferenced.
    return revolute != nullptr ? revolute->GetJointAngle() : prismatic->GetJointTranslation();
}

}  // namespace

// Whatever is not a revolute joint is cast to a prismatic one, so no other type may be passed. The
// gear keeps pointers to both joints and reads them while solving, so they must outlive it.
GearJoint::GearJoint(const GearJointDef& def) : Joint(GearBase(def)), _ratio(def.Ratio) {
    if (def.Joint1->GetType() == JointType::RevoluteJoint) {
        _revolute1 = static_cast<RevoluteJoint*>(def.Joint1);
        _groundAnchor1 = _revolute1->_localAnchor1;
        _localAnchor1 = _revolute1->_localAnchor2;
    } else {
        _prismatic1 = static_cast<PrismaticJoint*>(def.Joint1);
        _groundAnchor1 = _prismatic1->_localAnchor1;
        _localAnchor1 = _prismatic1->_localAnchor2;
    }
    if (def.Joint2->GetType() == JointType::RevoluteJoint) {
        _revolute2 = static_cast<RevoluteJoint*>(def.Joint2);
        _groundAnchor2 = _revolute2->_localAnchor1;
        _localAnchor2 = _revolute2->_localAnchor2;
    } else {
        _prismatic2 = static_cast<PrismaticJoint*>(def.Joint2);
        _groundAnchor2 = _prismatic2->_localAnchor1;
        _localAnchor2 = _prismatic2->_localAnchor2;
    }
    // Has to come last, since it reads the joint pointers set above. The sum at creation is what
    // the gear holds: with ratio 2, coordinates 1 and 0.5 give 2, so when the first goes to 1.4
    // the second must go to 0.3.
    _constant = GetCoordinateSum();
}

Vector2d GearJoint::GetAnchor1() const { return _body1->GetWorldPoint(_localAnchor1); }
Vector2d GearJoint::GetAnchor2() const { return _body2->GetWorldPoint(_localAnchor2); }

int64_t GearJoint::GetCoordinateSum() const {
    return Coordinate(_revolute1, _prismatic1) + FM::FixMul(_ratio, Coordinate(_revolute2, _prismatic2));
}

// Builds the row j_ that maps the bodies' velocities to the rate of the coordinate sum, and the
// effective mass for it. Both solvers reuse these, so this must run first in each step.
void GearJoint::InitVelocityConstraints(const TimeStep& step) {
    CacheBodies();
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    j_.SetZero();
    int64_t k = 0;
    if (_revolute1 != nullptr) {
        // An angle changes only by turning, so the linear part keeps the zero set above.
        j_.Angular1 = FM::One;
        k += _invI1;
    } else {
        // The slide axis is stored in the frame of the prismatic joint's first body, so that body
        // turns it into world coordinates. The cross product below adds the sliding that turning
        // causes at the anchor.
        const Vector2d ug = _prismatic1->GetBody1()->GetWorldVector(_prismatic1->_localXAxis1);
        const Vector2d r = JM::Arm(b1, _localAnchor1);
        j_.Linear1 = ug;
        j_.Angular1 = r.Cross(ug);
        k += _invMass1 + FM::FixMul(_invI1, JM::Sq(j_.Angular1));
    }
    if (_revolute2 != nullptr) {
        j_.Angular2 = _ratio;
        // The ratio is squared because it scales both the measured speed and the impulse applied.
        k += FM::FixMul(JM::Sq(_ratio), _invI2);
    } else {
        const Vector2d ug = _prismatic2->GetBody1()->GetWorldVector(_prismatic2->_localXAxis1);
        const Vector2d r = JM::Arm(b2, _localAnchor2);
        j_.Linear2 = ug.FixMul(_ratio);
        j_.Angular2 = FM::FixMul(_ratio, r.Cross(ug));
        k += FM::FixMul(JM::Sq(_ratio), _invMass2) + FM::FixMul(_invI2, JM::Sq(j_.Angular2));
    }
    _mass = JM::InverseOrZero(k);
    if (step.WarmStarting) {
        // Reapplies the last step's total, scaled for a changed step length; without warm starting
        // the total begins again at 0.
        _force = FM::FixMul(step.DtRatio, _force);
        b1._linearVelocity = b1._linearVelocity + j_.Linear1.FixMul(FM::FixMul(_invMass1, _force));
        b1._angularVelocity += FM::FixMul(FM::FixMul(_invI1, _force), j_.Angular1);
        b2._linearVelocity = b2._linearVelocity + j_.Linear2.FixMul(FM::FixMul(_invMass2, _force));
        b2._angularVelocity += FM::FixMul(FM::FixMul(_invI2, _force), j_.Angular2);
    } else {
        _force = 0;
    }
}

void GearJoint::SolveVelocityConstraints(const TimeStep&) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const int64_t cdot = j_.Compute(b1._linearVelocity, b1._angularVelocity, b2._linearVelocity, b2._angularVelocity);
    // Drives the rate of the sum to zero. Two revolute joints with ratio 2 and unit inverse
    // inertias give k = 1 + 4 = 5; for angular speeds 1 and 0 the impulse is -0.2, leaving 0.8 and
    // -0.4, and 0.8 - 2 × 0.4 = 0.
    const int64_t impulse = -FM::FixMul(_mass, cdot);
    _force += impulse;
    b1._linearVelocity = b1._linearVelocity + j_.Linear1.FixMul(FM::FixMul(_invMass1, impulse));
    b1._angularVelocity += FM::FixMul(FM::FixMul(_invI1, impulse), j_.Angular1);
    b2._linearVelocity = b2._linearVelocity + j_.Linear2.FixMul(FM::FixMul(_invMass2, impulse));
    b2._angularVelocity += FM::FixMul(FM::FixMul(_invI2, impulse), j_.Angular2);
}

bool GearJoint::SolvePositionConstraints(int64_t) {
    Body& b1 = *_body1;
    Body& b2 = *_body2;
    const int64_t c = GetCoordinateSum() - _constant;
    // Uses the row and mass from the start of the step, not ones for the moved bodies, so the
    // correction is approximate and may take several passes.
    const int64_t impulse = -FM::FixMul(_mass, c);
    b1._sweep.C = b1._sweep.C + j_.Linear1.FixMul(FM::FixMul(_invMass1, impulse));
    b1._sweep.A += FM::FixMul(FM::FixMul(_invI1, impulse), j_.Angular1);
    b2._sweep.C = b2._sweep.C + j_.Linear2.FixMul(FM::FixMul(_invMass2, impulse));
    b2._sweep.A += FM::FixMul(FM::FixMul(_invI2, impulse), j_.Angular2);
    // The sweeps were changed directly, so the transforms must be brought into line before they
    // are read again.
    b1.SynchronizeTransform();
    b2.SynchronizeTransform();
    return FM::Abs(c) < Settings::LinearSlop;
}

}  // namespace wendle::FixPhy
