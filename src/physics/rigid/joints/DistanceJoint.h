// DistanceJoint: keeps two body points at a fixed distance, rigidly or as a damped spring.
#pragma once

#include <cstdint>

#include "physics/rigid/joints/Joint.h"

namespace wendle::FixPhy {

/// The values a distance joint is made from.
struct DistanceJointDef : JointDef {
    DistanceJointDef() : JointDef(JointType::DistanceJoint) {}
    /// Anchors at two world points, the length their current distance.
    void Initialize(Body* body1, Body* body2, const Vector2d& anchor1, const Vector2d& anchor2);

    Vector2d LocalAnchor1;       ///< on body 1
    Vector2d LocalAnchor2;       ///< on body 2
    int64_t Length = 1'000'000;  ///< rest length
    int64_t FrequencyHz = 0;     ///< 0: rigid; else the spring's frequency
    int64_t DampingRatio = 0;    ///< of the spring
};

/// A rod (or, with a frequency, a spring) between two anchors.
class DistanceJoint final : public Joint {
public:
    [[nodiscard]] Vector2d GetAnchor1() const override;
    [[nodiscard]] Vector2d GetAnchor2() const override;

    void InitVelocityConstraints(const TimeStep& step) override;
    void SolveVelocityConstraints(const TimeStep& step) override;
    bool SolvePositionConstraints(int64_t baumgarte) override;

private:
    friend class Joint;  // its factory

    explicit DistanceJoint(const DistanceJointDef& def);

    Vector2d _localAnchor1;
    Vector2d _localAnchor2;
    Vector2d _u;  ///< unit direction from anchor 1 to anchor 2
    int64_t _frequencyHz;
    int64_t _dampingRatio;
    int64_t _gamma = 0;    ///< softness
    int64_t _bias = 0;     ///< spring's position feedback
    int64_t _impulse = 0;  ///< accumulated
    int64_t _mass = 0;     ///< effective mass
    int64_t _length;       ///< rest length
};

}  // namespace wendle::FixPhy
