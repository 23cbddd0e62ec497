// PulleyJoint: two bodies hung from two ground points on one rope over a pulley.
#pragma once

#include <cstdint>

#include "physics/rigid/joints/Joint.h"

namespace wendle::FixPhy {

/// The values a pulley joint is made from.
struct PulleyJointDef : JointDef {
    PulleyJointDef() : JointDef(JointType::PulleyJoint) {}
    /// Ground points, body anchors (world points) and ratio; the lengths are the current ones
    /// and the largest lengths what the rope allows with the other side at its shortest.
    void Initialize(Body* body1, Body* body2, const Vector2d& groundAnchor1, const Vector2d& groundAnchor2,
                    const Vector2d& anchor1, const Vector2d& anchor2, int64_t ratio);

    Vector2d GroundAnchor1;
    Vector2d GroundAnchor2;
    Vector2d LocalAnchor1;
    Vector2d LocalAnchor2;
    int64_t Length1 = 0;
    int64_t MaxLength1 = 0;
    int64_t Length2 = 0;
    int64_t MaxLength2 = 0;
    int64_t Ratio = 1'000'000;  ///< side 1 moves Ratio times as far as side 2
};

/// The rope keeps length1 + Ratio × length2 at most its initial value; each side has a largest length.
class PulleyJoint final : public Joint {
public:
    /// The shortest length a side is left with.
    static constexpr int64_t MinPulleyLength = 2'000'000;

    [[nodiscard]] Vector2d GetAnchor1() const override;
    [[nodiscard]] Vector2d GetAnchor2() const override;
    /// Current distance of anchor 1 from ground anchor 1.
    [[nodiscard]] int64_t GetLength1() const;
    /// Current distance of anchor 2 from ground anchor 2.
    [[nodiscard]] int64_t GetLength2() const;

    void InitVelocityConstraints(const TimeStep& step) override;
    void SolveVelocityConstraints(const TimeStep& step) override;
    bool SolvePositionConstraints(int64_t baumgarte) override;

private:
    friend class Joint;  // its factory

    explicit PulleyJoint(const PulleyJointDef& def);

    Vector2d _groundAnchor1;
    Vector2d _groundAnchor2;
    Vector2d _localAnchor1;
    Vector2d _localAnchor2;
    Vector2d _u1;
    Vector2d _u2;
    int64_t _constant;
    int64_t _ratio;
    int64_t _maxLength1;
    int64_t _maxLength2;
    int64_t _pulleyMass = 0;
    int64_t _limitMass1 = 0;
    int64_t _limitMass2 = 0;
    int64_t _force = 0;  ///< accumulated rope impulse
    int64_t _limitForce1 = 0;
    int64_t _limitForce2 = 0;
    LimitState _state = LimitState::InactiveLimit;
    LimitState _limitState1 = LimitState::InactiveLimit;
    LimitState _limitState2 = LimitState::InactiveLimit;
};

}  // namespace wendle::FixPhy
