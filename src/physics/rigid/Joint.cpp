// Joint: the joint base, its Jacobian row and creation by kind.
#include "physics/rigid/Joint.h"

#include "engine/core/Log.h"
#include "physics/rigid/Body.h"

namespace wendle::FixPhy {

// Multiplies the row by the motion of both bodies, giving the rate along the constraint. With
// Linear1 (-1, 0), Linear2 (1, 0) and no angular parts, velocities (2, 0) and (5, 0) give -2 + 5 =
// 3.
int64_t Jacobian::Compute(const Vector2d& x1, int64_t a1, const Vector2d& x2, int64_t a2) const {
    return Linear1.Dot(x1) + FixedMath::FixMul(Angular1, a1) + Linear2.Dot(x2) + FixedMath::FixMul(Angular2, a2);
}

Joint::Joint(const JointDef& def)
    : _type(def.Type),
      _body1(def.Body1),
      _body2(def.Body2),
      _collideConnected(def.CollideConnected),
      _userData(def.UserData) {}

// These are copies, so a later change to a body's mass or centre reaches the joint only when this
// runs again.
void Joint::CacheBodies() {
    _localCenter1 = _body1->GetLocalCenter();
    _localCenter2 = _body2->GetLocalCenter();
    _invMass1 = _body1->_invMass;
    _invI1 = _body1->_invI;
    _invMass2 = _body2->_invMass;
    _invI2 = _body2->_invI;
}

Joint* Joint::Create(const JointDef& def) {
    // Checked here because the constructor stores both pointers untested and CacheBodies
    // dereferences them.
    if (def.Body1 == nullptr || def.Body2 == nullptr || def.Body1 == def.Body2) {
        eng::Logger::Write(eng::LogType::Warning, "Joint: a joint needs two different bodies");
        return nullptr;
    }
    switch (def.Type) {
        default:
            break;
    }
    eng::Logger::Write(eng::LogType::Warning, "Joint: unknown joint type refused");
    return nullptr;
}

// A null joint is accepted, since delete does nothing with it.
void Joint::Destroy(Joint* joint) { delete joint; }

}  // namespace wendle::FixPhy
