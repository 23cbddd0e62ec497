// ContactSolver: sequential impulses on the contacts of one island, with Baumgarte position correction.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "physics/rigid/collision/Manifold.h"
#include "physics/rigid/TimeStep.h"

namespace wendle::FixPhy {

class Body;
class Contact;

/// One point of a contact constraint: anchors from the centres of mass and effective masses.
struct ContactConstraintPoint {
    Vector2d LocalPoint;         ///< manifold point
    Vector2d RA;                 ///< from body A's centre to the point
    Vector2d RB;                 ///< from body B's centre to the point
    int64_t NormalImpulse = 0;   ///< accumulated
    int64_t TangentImpulse = 0;  ///< accumulated
    int64_t NormalMass = 0;      ///< 1 / effective mass along the normal
    int64_t TangentMass = 0;     ///< 1 / effective mass along the tangent
    int64_t VelocityBias = 0;    ///< restitution target of the normal speed
};

/// The constraint of one contact.
struct ContactConstraint {
    std::array<ContactConstraintPoint, Settings::MaxManifoldPoints> Points{};
    Vector2d LocalPlaneNormal;
    Vector2d LocalPoint;
    Vector2d Normal;  ///< world normal from A to B
    Body* BodyA = nullptr;
    Body* BodyB = nullptr;
    ManifoldType Type = ManifoldType::Circles;
    int64_t Radius = 0;  ///< both skins
    int64_t Friction = 0;
    int64_t Restitution = 0;
    int32_t PointCount = 0;
    FixPhy::Manifold* Manifold = nullptr;  ///< where the impulses go back to
};

/// Solves the contacts of an island.
class ContactSolver {
public:
    /// One constraint per contact, with its point geometry and masses (InitCcp).
    ContactSolver(const TimeStep& step, Contact* const* contacts, int32_t contactCount);

    /// Warm-starts the constraints from the manifolds' impulses (when the step asks for it).
    void InitVelocityConstraints(const TimeStep& step);
    /// One pass: friction first, then the non-negative normal impulses.
    void SolveVelocityConstraints();
    /// Copies the accumulated impulses back into the manifolds.
    void FinalizeVelocityConstraints();
    /// One position pass; true when no point is deeper than 1.5 × LinearSlop.
    bool SolvePositionConstraints(int64_t baumgarte);

    [[nodiscard]] const std::vector<ContactConstraint>& Constraints() const { return _constraints; }

private:
    // The normal, point and separation of one manifold point at the bodies' current transforms.
    struct PositionSolverManifold;

    void InitCcp(ContactConstraint& cc, Contact& contact);
    void SolveTangentConstraints(ContactConstraint& cc);
    // The effective-mass denominator of a row with arms rA, rB along direction d.
    [[nodiscard]] static int64_t RowMass(const Body& a, const Body& b, const Vector2d& rA, const Vector2d& rB,
                                         const Vector2d& d);
    // The velocity of B's point relative to A's point.
    [[nodiscard]] static Vector2d RelativeVelocity(const Body& a, const Body& b, const Vector2d& rA,
                                                   const Vector2d& rB);
    // Applies the impulse P at the arms: -P to A, +P to B.
    static void ApplyImpulse(Body& a, Body& b, const Vector2d& rA, const Vector2d& rB, const Vector2d& p);

    TimeStep _step;
    std::vector<ContactConstraint> _constraints;
    int32_t _constraintCount = 0;
};

}  // namespace wendle::FixPhy
