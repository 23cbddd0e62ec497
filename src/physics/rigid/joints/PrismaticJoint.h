// PrismaticJoint: lets body 2 slide along an axis of body 1 without turning, with limits and a motor.
#pragma once

#include <cstdint>

#include "foundation/math/Mat2d.h"
#include "physics/rigid/joints/Joint.h"

namespace wendle::FixPhy {

/// The values a prismatic joint is made from.
struct PrismaticJointDef : JointDef {
    PrismaticJointDef() : JointDef(JointType::PrismaticJoint) {}
    /// Anchors at one world point, the axis a world direction, the reference angle the
    /// bodies' current difference.
    void Initialize(Body* body1, Body* body2, const Vector2d& anchor, const Vector2d& axis);

    Vector2d LocalAnchor1;
    Vector2d LocalAnchor2;
    Vector2d LocalAxis1{1'000'000, 0};  ///< slide direction in body 1
    int64_t ReferenceAngle = 0;
    bool EnableLimit = false;
    int64_t LowerTranslation = 0;
    int64_t UpperTranslation = 0;
    bool EnableMotor = false;
    int64_t MaxMotorForce = 0;
    int64_t MotorSpeed = 0;
};

/// A slider: no motion across the axis and no relative turning; along the axis a limit
/// and a motor.
class PrismaticJoint final : public Joint {
public:
    [[nodiscard]] Vector2d GetAnchor1() const override;
    [[nodiscard]] Vector2d GetAnchor2() const override;
    /// The anchors' offset along the axis.
    [[nodiscard]] int64_t GetJointTranslation() const;

    void InitVelocityConstraints(const TimeStep& step) override;
    void SolveVelocityConstraints(const TimeStep& step) override;
    bool SolvePositionConstraints(int64_t baumgarte) override;

private:
    friend class Joint;      // its factory
    friend class GearJoint;  // reads the anchors and axis of the joints it couples

    explicit PrismaticJoint(const PrismaticJointDef& def);

    Vector2d _localAnchor1;
    Vector2d _localAnchor2;
    Vector2d _localXAxis1;  ///< unit axis in body 1
    Vector2d _localYAxis1;  ///< the axis turned a quarter left
    int64_t _refAngle;
    Vector2d _axis;   ///< world axis of the step
    Vector2d _perp;   ///< world perpendicular of the step
    int64_t _s1 = 0;  ///< arm terms across the axis
    int64_t _s2 = 0;
    int64_t _a1 = 0;  ///< arm terms along the axis
    int64_t _a2 = 0;
    Mat2d k_;                ///< across-axis and angle block
    Vector2d _impulse;       ///< accumulated across-axis and angle impulses
    int64_t _motorMass = 0;  ///< along-axis effective mass
    int64_t _motorImpulse = 0;
    int64_t _limitImpulse = 0;
    int64_t _lowerTranslation;
    int64_t _upperTranslation;
    int64_t _maxMotorForce;
    int64_t _motorSpeed;
    bool _enableLimit;
    bool _enableMotor;
    LimitState _limitState = LimitState::InactiveLimit;
};

}  // namespace wendle::FixPhy
