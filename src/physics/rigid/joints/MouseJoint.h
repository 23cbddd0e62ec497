// MouseJoint: pulls a body point towards a target with a limited, soft force.
#pragma once

#include <cstdint>

#include "foundation/math/Mat2d.h"
#include "physics/rigid/joints/Joint.h"

namespace wendle::FixPhy {

/// The values a mouse joint is made from; Body2 is the body pulled, at the target's point.
struct MouseJointDef : JointDef {
    MouseJointDef() : JointDef(JointType::MouseJoint) {}
    Vector2d Target;                  ///< world point the body is pulled to
    int64_t MaxForce = 0;             ///< largest pull
    int64_t FrequencyHz = 5'000'000;  ///< stiffness
    int64_t DampingRatio = 700'000;   ///< damping
};

/// A soft spring from a body point to a movable world target.
class MouseJoint final : public Joint {
public:
    /// Moves the target and wakes the body.
    void SetTarget(const Vector2d& target);
    [[nodiscard]] Vector2d GetAnchor1() const override { return _target; }
    [[nodiscard]] Vector2d GetAnchor2() const override;

    void InitVelocityConstraints(const TimeStep& step) override;
    void SolveVelocityConstraints(const TimeStep& step) override;
    bool SolvePositionConstraints(int64_t) override { return true; }

private:
    friend class Joint;  // its factory

    explicit MouseJoint(const MouseJointDef& def);

    Vector2d _localAnchor;  ///< on body 2
    Vector2d _target;
    Vector2d _impulse;  ///< accumulated
    Mat2d _mass;        ///< inverse of the point's mass matrix with softness
    Vector2d c_;        ///< position error times the feedback share
    int64_t _maxForce;
    int64_t _frequencyHz;
    int64_t _dampingRatio;
    int64_t _beta = 0;
    int64_t _gamma = 0;
};

}  // namespace wendle::FixPhy
