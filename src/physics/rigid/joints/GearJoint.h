// GearJoint: couples the coordinates of two revolute or prismatic joints by a ratio.
#pragma once

#include <cstdint>

#include "physics/rigid/joints/Joint.h"

namespace wendle::FixPhy {

class PrismaticJoint;
class RevoluteJoint;

/// The values a gear joint is made from. Each joint's first body must be static; the gear
/// joins the joints' second bodies (Body1 and Body2 are taken from them).
struct GearJointDef : JointDef {
    GearJointDef() : JointDef(JointType::GearJoint) {}
    Joint* Joint1 = nullptr;    ///< a revolute or prismatic joint
    Joint* Joint2 = nullptr;    ///< a revolute or prismatic joint
    int64_t Ratio = 1'000'000;  ///< coordinate1 + Ratio × coordinate2 stays constant
};

/// Keeps coordinate1 + Ratio × coordinate2 at its initial value, a coordinate being a
/// revolute joint's angle or a prismatic joint's translation.
class GearJoint final : public Joint {
public:
    [[nodiscard]] Vector2d GetAnchor1() const override;
    [[nodiscard]] Vector2d GetAnchor2() const override;
    /// coordinate1 + Ratio × coordinate2 now.
    [[nodiscard]] int64_t GetCoordinateSum() const;

    void InitVelocityConstraints(const TimeStep& step) override;
    void SolveVelocityConstraints(const TimeStep& step) override;
    bool SolvePositionConstraints(int64_t baumgarte) override;

private:
    friend class Joint;  // its factory

    explicit GearJoint(const GearJointDef& def);

    RevoluteJoint* _revolute1 = nullptr;
    PrismaticJoint* _prismatic1 = nullptr;
    RevoluteJoint* _revolute2 = nullptr;
    PrismaticJoint* _prismatic2 = nullptr;
    Vector2d _groundAnchor1;
    Vector2d _groundAnchor2;
    Vector2d _localAnchor1;
    Vector2d _localAnchor2;
    Jacobian j_;
    int64_t _constant = 0;
    int64_t _ratio;
    int64_t _mass = 0;
    int64_t _force = 0;  ///< accumulated impulse
};

}  // namespace wendle::FixPhy
