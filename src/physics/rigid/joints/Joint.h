// Joint: the base of the constraints that hold two bodies together, with its definition record.
#pragma once

#include <any>
#include <cstdint>

#include "foundation/math/Vector2d.h"
#include "physics/rigid/TimeStep.h"

namespace wendle::FixPhy {

class Body;
class Joint;

/// The kinds of joints.
enum class JointType : int32_t {
    UnknownJoint = 0,
    RevoluteJoint = 1,
    PrismaticJoint = 2,
    DistanceJoint = 3,
    PulleyJoint = 4,
    MouseJoint = 5,
    GearJoint = 6,
    LineJoint = 7,
};

/// Where a joint limit stands.
enum class LimitState : int32_t {
    InactiveLimit = 0,
    AtLowerLimit = 1,
    AtUpperLimit = 2,
    EqualLimits = 3,
};

/// A joint in one body's joint list.
struct JointEdge {
    Body* Other = nullptr;           ///< the other body
    FixPhy::Joint* Joint = nullptr;  ///< the joint
    JointEdge* Prev = nullptr;       ///< previous edge of the body
    JointEdge* Next = nullptr;       ///< next edge of the body
};

/// The linear and angular parts of a constraint row for both bodies.
struct Jacobian {
    Vector2d Linear1;      ///< body 1, linear
    int64_t Angular1 = 0;  ///< body 1, angular
    Vector2d Linear2;      ///< body 2, linear
    int64_t Angular2 = 0;  ///< body 2, angular

    void SetZero() { *this = Jacobian{}; }
    void Set(const Vector2d& x1, int64_t a1, const Vector2d& x2, int64_t a2) {
        Linear1 = x1;
        Angular1 = a1;
        Linear2 = x2;
        Angular2 = a2;
    }
    /// J · (v1, w1, v2, w2).
    [[nodiscard]] int64_t Compute(const Vector2d& x1, int64_t a1, const Vector2d& x2, int64_t a2) const;
};

/// The common values of a joint; Type names the derived record the object really is.
struct JointDef {
    JointType Type = JointType::UnknownJoint;  ///< joint kind
    std::any UserData;                         ///< owner's value
    Body* Body1 = nullptr;                     ///< first body
    Body* Body2 = nullptr;                     ///< second body
    bool CollideConnected = false;             ///< the two bodies still collide

    virtual ~JointDef() = default;

protected:
    JointDef() = default;
    explicit JointDef(JointType type) : Type(type) {}
    JointDef(const JointDef&) = default;
    JointDef& operator=(const JointDef&) = default;
};

/// A constraint between two bodies, solved by sequential impulses beside the contacts. Joints
/// are made and destroyed only through their world, which keeps them in its lists and islands.
class Joint {
    friend class World;

public:
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    [[nodiscard]] JointType GetType() const { return _type; }
    [[nodiscard]] Body* GetBody1() const { return _body1; }
    [[nodiscard]] Body* GetBody2() const { return _body2; }
    [[nodiscard]] Joint* GetNext() const { return _next; }
    /// The two bodies still collide with each other.
    [[nodiscard]] bool GetCollideConnected() const { return _collideConnected; }
    [[nodiscard]] const std::any& GetUserData() const { return _userData; }
    /// The anchor on body 1 in world coordinates.
    [[nodiscard]] virtual Vector2d GetAnchor1() const = 0;
    /// The anchor on body 2 in world coordinates.
    [[nodiscard]] virtual Vector2d GetAnchor2() const = 0;

    /// Prepares the step's velocity passes (masses, warm start).
    virtual void InitVelocityConstraints(const TimeStep& step) = 0;
    /// One velocity pass.
    virtual void SolveVelocityConstraints(const TimeStep& step) = 0;
    /// One position pass with the given correction share; true when within tolerance.
    virtual bool SolvePositionConstraints(int64_t baumgarte) = 0;

protected:
    explicit Joint(const JointDef& def);
    virtual ~Joint() = default;
    /// Copies the bodies' centres and inverse masses for the step.
    void CacheBodies();

    JointType _type = JointType::UnknownJoint;  ///< kind
    Joint* _prev = nullptr;                     ///< world's joint list
    Joint* _next = nullptr;                     ///< world's joint list
    JointEdge _node1;                           ///< in body 1's list
    JointEdge _node2;                           ///< in body 2's list
    Body* _body1 = nullptr;                     ///< first body
    Body* _body2 = nullptr;                     ///< second body
    bool _islandFlag = false;                   ///< already in the island being built
    bool _collideConnected = false;             ///< the bodies still collide
    std::any _userData;                         ///< owner's value
    Vector2d _localCenter1;                     ///< body 1's centre of mass, for the step
    Vector2d _localCenter2;                     ///< body 2's centre of mass, for the step
    int64_t _invMass1 = 0;                      ///< body 1's inverse mass, for the step
    int64_t _invI1 = 0;                         ///< body 1's inverse inertia, for the step
    int64_t _invMass2 = 0;                      ///< body 2's inverse mass, for the step
    int64_t _invI2 = 0;                         ///< body 2's inverse inertia, for the step

private:
    /// The joint class of def.Type; null for an unknown type or a missing body.
    static Joint* Create(const JointDef& def);
    static void Destroy(Joint* joint);
};

}  // namespace wendle::FixPhy
