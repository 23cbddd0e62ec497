// JointMath: the arm, velocity and impulse helpers every joint's solver steps share.
#pragma once

#include <cstdint>

#include "foundation/math/FixedMath.h"
#include "physics/rigid/Body.h"

namespace wendle::FixPhy {

/// Small operations on a body's centre-of-mass frame, in the world's fixed point.
struct JointMath {
    JointMath() = delete;

    /// The world arm from the body's centre of mass to a body point.
    [[nodiscard]] static Vector2d Arm(const Body& body, const Vector2d& localAnchor) {
        return body.GetXForm().R.FixMul(localAnchor - body.GetLocalCenter());
    }
    /// The velocity of the body point at arm r.
    [[nodiscard]] static Vector2d PointVelocity(const Body& body, const Vector2d& r) {
        return body._linearVelocity + Vector2d::Cross(body._angularVelocity, r);
    }
    /// Adds the impulse P at arm r (with the given inverse masses) to the body's velocities.
    static void ApplyVelocityImpulse(Body& body, int64_t invMass, int64_t invI, const Vector2d& r, const Vector2d& p) {
        body._linearVelocity = body._linearVelocity + p.FixMul(invMass);
        body._angularVelocity += FixedMath::FixMul(invI, r.Cross(p));
    }
    /// Moves the body's sweep by the position impulse P at arm r and updates its transform.
    static void ApplyPositionImpulse(Body& body, int64_t invMass, int64_t invI, const Vector2d& r, const Vector2d& p) {
        body._sweep.C = body._sweep.C + p.FixMul(invMass);
        body._sweep.A += FixedMath::FixMul(invI, r.Cross(p));
        body.SynchronizeTransform();
    }
    /// 1 / k, or 0 where nothing can move.
    [[nodiscard]] static constexpr int64_t InverseOrZero(int64_t k) { return k > 0 ? FixedMath::FixInv(k) : 0; }
    /// v² as a fixed value.
    [[nodiscard]] static constexpr int64_t Sq(int64_t v) { return FixedMath::FixMul(v, v); }
    /// The soft-constraint terms of a spring of the given frequency and damping ratio on an
    /// effective mass: gamma (the softness, as an inverse mass) and beta (the share of the
    /// position error fed back per step).
    static void Soft(int64_t mass, int64_t frequencyHz, int64_t dampingRatio, int64_t dt, int64_t& gamma,
                     int64_t& beta) {
        const int64_t omega = FixedMath::FixMul(FixedMath::TwoPi, frequencyHz);
        const int64_t d = FixedMath::FixMul(FixedMath::FixMul(2 * mass, dampingRatio), omega);
        const int64_t k = FixedMath::FixMul(mass, FixedMath::FixMul(omega, omega));
        gamma = InverseOrZero(FixedMath::FixMul(dt, d + FixedMath::FixMul(dt, k)));
        beta = FixedMath::FixMul(dt, FixedMath::FixMul(FixedMath::FixMul(dt, k), gamma));
    }
};

}  // namespace wendle::FixPhy
