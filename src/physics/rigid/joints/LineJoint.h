// LineJoint: lets body 2 slide along an axis of body 1 and turn freely, with limits and a motor.
#pragma once

#include <cstdint>

#include "physics/rigid/joints/Joint.h"

namespace wendle::FixPhy {

/// The values a line joint is made from (member names as designed).
struct LineJointDef : JointDef {
    LineJointDef() : JointDef(JointType::LineJoint) {}
    /// Anchors at one world point, the axis a world direction.
    void Initialize(Body* body1, Body* body2, const Vector2d& anchor, const Vector2d& axis);

    Vector2d localAnchor1;
    Vector2d localAnchor2;
    Vector2d localAxis1{1'000'000, 0};  ///< slide direction in body 1
    bool enableLimit = false;
    int64_t lowerTranslation = 0;
    int64_t upperTranslation = 0;
    bool enableMotor = false;
    int64_t maxMotorForce = 0;
    int64_t motorSpeed = 0;
};

/// A wheel on a track: no motion across the axis; along it a limit and a motor; turning free.
class LineJoint final : public Joint {
public:
    [[nodiscard]] Vector2d GetAnchor1() const override;
    [[nodiscard]] Vector2d GetAnchor2() const override;
    /// The anchors' offset along the axis.
    [[nodiscard]] int64_t GetJointTranslation() const;

    void InitVelocityConstraints(const TimeStep& step) override;
    void SolveVelocityConstraints(const TimeStep& step) override;
    bool SolvePositionConstraints(int64_t baumgarte) override;

private:
    friend class Joint;  // its factory

    explicit LineJoint(const LineJointDef& def);

    Vector2d _localAnchor1;
    Vector2d _localAnchor2;
    Vector2d _localXAxis1;
    Vector2d _localYAxis1;
    Vector2d _axis;
    Vector2d _perp;
    int64_t _s1 = 0;
    int64_t _s2 = 0;
    int64_t _a1 = 0;
    int64_t _a2 = 0;
    int64_t _perpMass = 0;
    int64_t _impulse = 0;  ///< accumulated across-axis impulse
    int64_t _motorMass = 0;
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
