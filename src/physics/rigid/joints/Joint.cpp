// Joint: the joint base, its Jacobian row and creation by kind.
#include "physics/rigid/joints/Joint.h"

#include "engine/core/Log.h"
#include "physics/rigid/Body.h"
#include "physics/rigid/joints/DistanceJoint.h"
#include "physics/rigid/joints/GearJoint.h"
#include "physics/rigid/joints/LineJoint.h"
#include "physics/rigid/joints/MouseJoint.h"
#include "physics/rigid/joints/PrismaticJoint.h"
#include "physics/rigid/joints/PulleyJoint.h"
#include "physics/rigid/joints/RevoluteJoint.h"

namespace wendle::FixPhy {

// Evaluates constraint rows, stores the values common to joints and turns a definition record into
// the joint object its Type names. Create checks the record before it allocates, and refuses with
// a logged warning and a null result. The base constructor keeps the body pointers without reading
// any masses; CacheBodies copies those for a step, and the solver passes then work from the
// copies.
int64_t Jacobian::Compute(const Vector2d& x1, int64_t a1, const Vector2d& x2, int64_t a2) const {
    return Linear1.Dot(x1) + FixedMath::FixMul(Angular1, a1) + Linear2.Dot(x2) + FixedMath::FixMul(Angular2, a2);
}

Joint::Joint(const JointDef& def)
    : _type(def.Type),
      _body1(def.Body1),
      _body2(def.Body2),
      _collideConnected(def.CollideConnected),
      _userData(def.UserData) {}

// Must run before a pass reads the cached values; a mass change made on a body afterwards stays
// unseen by the joint until the next call.
void Joint::CacheBodies() {
    _localCenter1 = _body1->GetLocalCenter();
    _localCenter2 = _body2->GetLocalCenter();
    _invMass1 = _body1->_invMass;
    _invI1 = _body1->_invI;
    _invMass2 = _body2->_invMass;
    _invI2 = _body2->_invI;
}

Joint* Joint::Create(const JointDef& def) {
    // Gears come ahead of the body check because their bodies are taken from the two joints, not
    // from the definition's own Body1 and Body2.
    if (def.Type == JointType::GearJoint) {
        const auto& gear = static_cast<const GearJointDef&>(def);
        const auto geared = [](const Joint* j) {
            return j != nullptr &&
                   (j->GetType() == JointType::RevoluteJoint || j->GetType() == JointType::PrismaticJoint);
        };
        // The null test in geared runs first, so GetBody2 is reached only through non-null
        // pointers. Joints sharing a second body are refused, as the gear would tie that body to
        // itself.
        if (!geared(gear.Joint1) || !geared(gear.Joint2) || gear.Joint1->GetBody2() == gear.Joint2->GetBody2()) {
            eng::Logger::Write(eng::LogType::Warning, "Joint: a gear needs two revolute or prismatic joints");
            return nullptr;
        }
        return new GearJoint(gear);
    }
    if (def.Body1 == nullptr || def.Body2 == nullptr || def.Body1 == def.Body2) {
        eng::Logger::Write(eng::LogType::Warning, "Joint: a joint needs two different bodies");
        return nullptr;
    }
    // The casts are unchecked: Type must match the record's real class.
    switch (def.Type) {
        case JointType::RevoluteJoint:
            return new RevoluteJoint(static_cast<const RevoluteJointDef&>(def));
        case JointType::PrismaticJoint:
            return new PrismaticJoint(static_cast<const PrismaticJointDef&>(def));
        case JointType::DistanceJoint:
            return new DistanceJoint(static_cast<const DistanceJointDef&>(def));
        case JointType::PulleyJoint:
            return new PulleyJoint(static_cast<const PulleyJointDef&>(def));
        case JointType::MouseJoint:
            return new MouseJoint(static_cast<const MouseJointDef&>(def));
        case JointType::LineJoint:
            return new LineJoint(static_cast<const LineJointDef&>(def));
        default:
            break;
    }
    eng::Logger::Write(eng::LogType::Warning, "Joint: unknown joint type refused");
    return nullptr;
}

void Joint::Destroy(Joint* joint) { delete joint; }

}  // namespace wendle::FixPhy
