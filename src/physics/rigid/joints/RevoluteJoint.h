// RevoluteJoint: two bodies sharing one point, with an optional angle limit and motor.
#pragma once

#include <cstdint>

#include "foundation/math/Mat2d.h"
#include "physics/rigid/joints/Joint.h"

namespace wendle::FixPhy {

/// The values a revolute joint is made from.
struct RevoluteJointDef : JointDef {
    RevoluteJointDef() : JointDef(JointType::RevoluteJoint) {}
    /// Both anchors at one world point, the reference angle the bodies' current difference.
    void Initialize(Body* body1, Body* body2, const Vector2d& anchor);

    Vector2d LocalAnchor1;       ///< on body 1
    Vector2d LocalAnchor2;       ///< on body 2
    int64_t ReferenceAngle = 0;  ///< angle 2 - angle 1 at rest
    bool EnableLimit = false;
    int64_t LowerAngle = 0;
    int64_t UpperAngle = 0;
    bool EnableMotor = false;
    int64_t MotorSpeed = 0;
    int64_t MaxMotorTorque = 0;
};

/// A hinge: the anchors are held together; the relative angle may be limited and driven.
class RevoluteJoint final : public Joint {
public:
    [[nodiscard]] Vector2d GetAnchor1() const override;
    [[nodiscard]] Vector2d GetAnchor2() const override;
    /// Angle 2 - angle 1 - reference angle.
    [[nodiscard]] int64_t GetJointAngle() const;

    void InitVelocityConstraints(const TimeStep& step) override;
    void SolveVelocityConstraints(const TimeStep& step) override;
    bool SolvePositionConstraints(int64_t baumgarte) override;

private:
    friend class Joint;      // its factory
    friend class GearJoint;  // reads the anchors and axis of the joints it couples

    explicit RevoluteJoint(const RevoluteJointDef& def);

    Vector2d _localAnchor1;
    Vector2d _localAnchor2;
    Vector2d _pivotForce;     ///< accumulated point impulse
    int64_t _motorForce = 0;  ///< accumulated motor impulse
    int64_t _limitForce = 0;  ///< accumulated limit impulse
    Mat2d _pivotMass;         ///< inverse of the point constraint's mass matrix
    int64_t _motorMass = 0;   ///< 1 / (i1 + i2)
    bool _enableMotor;
    int64_t _maxMotorTorque;
    int64_t _motorSpeed;
    bool _enableLimit;
    int64_t _referenceAngle;
    int64_t _lowerAngle;
    int64_t _upperAngle;
    LimitState _limitState = LimitState::InactiveLimit;
};

}  // namespace wendle::FixPhy
