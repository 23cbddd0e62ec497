// ContactSolver: preparing, warm starting and solving contact constraints.
#include "physics/rigid/collision/ContactSolver.h"

#include "physics/rigid/Body.h"
#include "physics/rigid/collision/Contact.h"
#include "physics/rigid/collision/WorldManifold.h"
#include "physics/rigid/Fixture.h"
#include "physics/rigid/RigidMath.h"

namespace wendle::FixPhy {

using FM = FixedMath;

namespace {

// 1 / k, or 0 where nothing can move the point.
int64_t InverseOrZero(int64_t k) { return k > 0 ? FM::FixInv(k) : 0; }

}  // namespace

// The effective-mass denominator of a row with arms rA, rB along direction d.
int64_t ContactSolver::RowMass(const Body& a, const Body& b, const Vector2d& rA, const Vector2d& rB,
                               const Vector2d& d) {
    // Each cross product is the lever arm of d about that body's centre, and the sum is how much a
    // unit impulse along d changes the relative speed along d. With inverse masses of 1 and 1, an
    // inverse inertia of 0.5 for A and 0 for B, and rdA = 2, the result is 1 + 1 + 0.5 × 4 = 4.
    const int64_t rdA = rA.Cross(d);
    const int64_t rdB = rB.Cross(d);
    return a._invMass + b._invMass + FM::FixMul(a._invI, FM::FixMul(rdA, rdA)) +
           FM::FixMul(b._invI, FM::FixMul(rdB, rdB));
}

// The velocity of B's point relative to A's point.
Vector2d ContactSolver::RelativeVelocity(const Body& a, const Body& b, const Vector2d& rA, const Vector2d& rB) {
    // The cross products add the speed that spin gives each point. Projected on a normal from A to
    // B, a negative result means that the bodies approach.
    return b._linearVelocity + Vector2d::Cross(b._angularVelocity, rB) - a._linearVelocity -
           Vector2d::Cross(a._angularVelocity, rA);
}

// Applies the impulse P at the arms: -P to A, +P to B.
void ContactSolver::ApplyImpulse(Body& a, Body& b, const Vector2d& rA, const Vector2d& rB, const Vector2d& p) {
    // A body with zero inverse mass and inertia keeps its velocities, so no branch on the body
    // type is needed.
    a._linearVelocity = a._linearVelocity - p.FixMul(a._invMass);
    a._angularVelocity -= FM::FixMul(a._invI, rA.Cross(p));
    b._linearVelocity = b._linearVelocity + p.FixMul(b._invMass);
    b._angularVelocity += FM::FixMul(b._invI, rB.Cross(p));
}

// The normal, point and separation of one manifold point at the bodies' current transforms.
struct ContactSolver::PositionSolverManifold {
    Vector2d Normal;
    Vector2d Point;
    int64_t Separation = 0;

    // Works from local data on every call, because SolvePositionConstraints moves the bodies
    // between points. Each case leaves Normal pointing from A to B and a negative Separation where
    // the skins overlap.
    void Initialize(const ContactConstraint& cc, int32_t index) {
        const XForm2d& xfA = cc.BodyA->_xf;
        const XForm2d& xfB = cc.BodyB->_xf;
        const Vector2d& local = cc.Points[static_cast<size_t>(index)].LocalPoint;
        switch (cc.Type) {
            case ManifoldType::Circles: {
                const Vector2d pA = xfA.FixMul(cc.LocalPoint);
                const Vector2d pB = xfB.FixMul(local);
                // Coinciding centres give no direction, so this default stays and the separation
                // becomes -Radius.
                Normal = Vector2d::Right;
                Vector2d d = pB - pA;
                if (RigidMath::Normalize(d) != 0) {
                    Normal = d;
                }
                Point = (pA + pB) / 2;
                // Centres 3 apart with a Radius of 4 give a separation of -1.
                Separation = (pB - pA).Dot(Normal) - cc.Radius;
                break;
            }
            case ManifoldType::FaceA: {
                Normal = xfA.R.FixMul(cc.LocalPlaneNormal);
                const Vector2d planePoint = xfA.FixMul(cc.LocalPoint);
                Point = xfB.FixMul(local);
                Separation = (Point - planePoint).Dot(Normal) - cc.Radius;
                break;
            }
            case ManifoldType::FaceB: {
                Normal = xfB.R.FixMul(cc.LocalPlaneNormal);
                const Vector2d planePoint = xfB.FixMul(cc.LocalPoint);
                Point = xfA.FixMul(local);
                Separation = (Point - planePoint).Dot(Normal) - cc.Radius;
                // The flip comes after the separation, which is measured along B's outward normal;
                // flipping first would reverse the sign of the projected distance.
                Normal = -Normal;
                break;
            }
        }
    }
};

// Reads transforms and velocities as they are now, so construction has to come before
// InitVelocityConstraints; otherwise the restitution bias would be taken from velocities already
// changed by warm starting.
ContactSolver::ContactSolver(const TimeStep& step, Contact* const* contacts, int32_t contactCount) : _step(step) {
    _constraints.resize(static_cast<size_t>(contactCount));
    _constraintCount = contactCount;
    for (int32_t i = 0; i < contactCount; ++i) {
        InitCcp(_constraints[static_cast<size_t>(i)], *contacts[i]);
    }
}

void ContactSolver::InitCcp(ContactConstraint& cc, Contact& contact) {
    const Fixture* fixtureA = contact.GetFixtureA();
    const Fixture* fixtureB = contact.GetFixtureB();
    Body* bodyA = fixtureA->GetBody();
    Body* bodyB = fixtureB->GetBody();
    Manifold& manifold = *contact.GetManifold();
    const int64_t radiusA = fixtureA->GetShape()->GetRadius();
    const int64_t radiusB = fixtureB->GetShape()->GetRadius();

    cc.BodyA = bodyA;
    cc.BodyB = bodyB;
    // The constraint points at the contact's manifold and at the bodies instead of owning copies,
    // so they must outlive the solver's passes.
    cc.Manifold = &manifold;
    cc.Friction = Settings::MixFriction(fixtureA->GetFriction(), fixtureB->GetFriction());
    cc.Restitution = Settings::MixRestitution(fixtureA->GetRestitution(), fixtureB->GetRestitution());
    cc.LocalPlaneNormal = manifold.LocalPlaneNormal;
    cc.LocalPoint = manifold.LocalPoint;
    cc.Radius = radiusA + radiusB;
    cc.Type = manifold.Type;
    cc.PointCount = manifold.PointCount;

    WorldManifold worldManifold;
    worldManifold.Initialize(manifold, bodyA->_xf, radiusA, bodyB->_xf, radiusB);
    cc.Normal = worldManifold.Normal;
    const Vector2d tangent = RigidMath::Perp(cc.Normal);

    for (int32_t j = 0; j < cc.PointCount; ++j) {
        const ManifoldPoint& mp = manifold.Points[static_cast<size_t>(j)];
        ContactConstraintPoint& ccp = cc.Points[static_cast<size_t>(j)];
        ccp.NormalImpulse = mp.NormalImpulse;
        ccp.TangentImpulse = mp.TangentImpulse;
        ccp.LocalPoint = mp.LocalPoint;
        // Arms start at the centre of mass, not at the body's origin, because the angular terms
        // describe spin about that centre. They stay fixed through the velocity passes.
        ccp.RA = worldManifold.Points[static_cast<size_t>(j)] - bodyA->_sweep.C;
        ccp.RB = worldManifold.Points[static_cast<size_t>(j)] - bodyB->_sweep.C;
        ccp.NormalMass = InverseOrZero(RowMass(*bodyA, *bodyB, ccp.RA, ccp.RB, cc.Normal));
        ccp.TangentMass = InverseOrZero(RowMass(*bodyA, *bodyB, ccp.RA, ccp.RB, tangent));
        // A fast approach bounces back by the restitution; a slow one is inelastic.
        ccp.VelocityBias = 0;
        // With a restitution of 0.5 and vRel = -4, past the threshold, the bias is -(0.5 × -4) =
        // 2, so the velocity passes aim for the bodies to part at speed 2.
        const int64_t vRel = RelativeVelocity(*bodyA, *bodyB, ccp.RA, ccp.RB).Dot(cc.Normal);
        if (vRel < -Settings::VelocityThreshold) {
            ccp.VelocityBias = -FM::FixMul(cc.Restitution, vRel);
        }
    }
}

// Call this once, before the first velocity pass: it rescales the stored impulses in place and
// changes the bodies' velocities, so a second call would apply them again.
void ContactSolver::InitVelocityConstraints(const TimeStep& step) {
    for (ContactConstraint& cc : _constraints) {
        const Vector2d tangent = RigidMath::Perp(cc.Normal);
        for (int32_t j = 0; j < cc.PointCount; ++j) {
            ContactConstraintPoint& ccp = cc.Points[static_cast<size_t>(j)];
            if (!step.WarmStarting) {
                // The accumulated values must equal what has been applied in this step, because
                // the clamps in the velocity passes work on that total.
                ccp.NormalImpulse = 0;
                ccp.TangentImpulse = 0;
                continue;
            }
            // Last step's impulses, scaled to this step's length, start the iterations.
            ccp.NormalImpulse = FM::FixMul(step.DtRatio, ccp.NormalImpulse);
            ccp.TangentImpulse = FM::FixMul(step.DtRatio, ccp.TangentImpulse);
            const Vector2d p = cc.Normal.FixMul(ccp.NormalImpulse) + tangent.FixMul(ccp.TangentImpulse);
            ApplyImpulse(*cc.BodyA, *cc.BodyB, ccp.RA, ccp.RB, p);
        }
    }
}

void ContactSolver::SolveTangentConstraints(ContactConstraint& cc) {
    const Vector2d tangent = RigidMath::Perp(cc.Normal);
    for (int32_t j = 0; j < cc.PointCount; ++j) {
        ContactConstraintPoint& ccp = cc.Points[static_cast<size_t>(j)];
        const int64_t vt = RelativeVelocity(*cc.BodyA, *cc.BodyB, ccp.RA, ccp.RB).Dot(tangent);
        const int64_t lambda = FM::FixMul(ccp.TangentMass, -vt);
        // Friction is bounded by the normal impulse of the same point.
        const int64_t maxFriction = FM::FixMul(cc.Friction, ccp.NormalImpulse);
        // The total is clamped, not the increment, so a later pass can take back friction applied
        // earlier. With a bound of 3, an accumulated 2 and a lambda of 4, the total becomes 3 and
        // only 1 is applied.
        const int64_t newImpulse = FM::Clamp(ccp.TangentImpulse + lambda, -maxFriction, maxFriction);
        const int64_t applied = newImpulse - ccp.TangentImpulse;
        ApplyImpulse(*cc.BodyA, *cc.BodyB, ccp.RA, ccp.RB, tangent.FixMul(applied));
        ccp.TangentImpulse = newImpulse;
    }
}

// Velocities change at once, so each row sees the effect of the rows before it, and repeated
// passes bring them into agreement. Friction runs first and is bounded by the normal impulse from
// the warm start or the previous pass; the normal rows then have the last word against
// penetration.
void ContactSolver::SolveVelocityConstraints() {
    for (ContactConstraint& cc : _constraints) {
        SolveTangentConstraints(cc);
        for (int32_t j = 0; j < cc.PointCount; ++j) {
            ContactConstraintPoint& ccp = cc.Points[static_cast<size_t>(j)];
            const int64_t vn = RelativeVelocity(*cc.BodyA, *cc.BodyB, ccp.RA, ccp.RB).Dot(cc.Normal);
            // With a NormalMass of 0.5, vn = -4 and a bias of 2, lambda is -0.5 × (-4 - 2) = 3.
            const int64_t lambda = -FM::FixMul(ccp.NormalMass, vn - ccp.VelocityBias);
            // Contacts push, never pull: the accumulated impulse stays non-negative.
            const int64_t newImpulse = FM::Max(ccp.NormalImpulse + lambda, 0);
            const int64_t applied = newImpulse - ccp.NormalImpulse;
            ApplyImpulse(*cc.BodyA, *cc.BodyB, ccp.RA, ccp.RB, cc.Normal.FixMul(applied));
            ccp.NormalImpulse = newImpulse;
        }
    }
}

// Belongs after the last velocity pass. InitCcp reads these manifold fields back, which is how one
// step's result can become the next warm start.
void ContactSolver::FinalizeVelocityConstraints() {
    for (ContactConstraint& cc : _constraints) {
        for (int32_t j = 0; j < cc.PointCount; ++j) {
            cc.Manifold->Points[static_cast<size_t>(j)].NormalImpulse = cc.Points[static_cast<size_t>(j)].NormalImpulse;
            cc.Manifold->Points[static_cast<size_t>(j)].TangentImpulse =
                cc.Points[static_cast<size_t>(j)].TangentImpulse;
        }
    }
}

// Shifts the sweeps directly and leaves the velocities alone, so pushing bodies apart adds no
// speed to them.
bool ContactSolver::SolvePositionConstraints(int64_t baumgarte) {
    int64_t minSeparation = 0;
    for (ContactConstraint& cc : _constraints) {
        Body& a = *cc.BodyA;
        Body& b = *cc.BodyB;
        for (int32_t j = 0; j < cc.PointCount; ++j) {
            PositionSolverManifold psm;
            psm.Initialize(cc, j);
            const Vector2d rA = psm.Point - a._sweep.C;
            const Vector2d rB = psm.Point - b._sweep.C;
            // Taken before the point is corrected, so the returned result describes the depths met
            // during this pass, not those left after it.
            minSeparation = FM::Min(minSeparation, psm.Separation);
            // Close a share of the gap past the slop, never more than MaxLinearCorrection at once.
            const int64_t c = FM::Clamp(FM::FixMul(baumgarte, psm.Separation + Settings::LinearSlop),
                                        -Settings::MaxLinearCorrection, 0);
            // With a slop of 0.01, a baumgarte of 0.2 and a separation of -0.06, c is 0.2 × -0.05
            // = -0.01 if the cap allows it. A k of 2 then gives an impulse of 0.005, which parts
            // the surfaces by about 0.01.
            const int64_t k = RowMass(a, b, rA, rB, psm.Normal);
            const int64_t impulse = k > 0 ? -FM::FixDiv(c, k) : 0;
            if (impulse == 0) {
                continue;  // a point within the slop moves nothing (and the transforms stay)
            }
            const Vector2d p = psm.Normal.FixMul(impulse);
            if (a.IsDynamic()) {
                a._sweep.C = a._sweep.C - p.FixMul(a._invMass);
                a._sweep.A -= FM::FixMul(a._invI, rA.Cross(p));
                // The next point's Initialize reads _xf, so the transform has to follow the sweep
                // at once.
                a.SynchronizeTransform();
            }
            if (b.IsDynamic()) {
                b._sweep.C = b._sweep.C + p.FixMul(b._invMass);
                b._sweep.A += FM::FixMul(b._invI, rB.Cross(p));
                b.SynchronizeTransform();
            }
        }
    }
    // Corrections only close a share of the way to the slop, so the accepted depth lies a little
    // beyond it. Multiplying before halving keeps the fraction in integer arithmetic: a slop of 10
    // gives -15.
    return minSeparation >= -3 * Settings::LinearSlop / 2;
}

}  // namespace wendle::FixPhy
