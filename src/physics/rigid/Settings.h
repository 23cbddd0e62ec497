// Settings: the rigid-body world's capacities and tuning values, in raw fixed point.
#pragma once

#include <cstdint>

#include "foundation/math/FixedMath.h"

namespace wendle::FixPhy {

/// Capacities and tolerances every part of the world shares (raw fixed-point values, 1,000,000
/// = 1.0). They are compile-time constants, so every device steps with the same numbers.
struct Settings {
    Settings() = delete;

    static constexpr int32_t MaxManifoldPoints = 2;    ///< contact points of one manifold
    static constexpr int32_t MaxPolygonVertices = 32;  ///< vertices of one polygon
    static constexpr int32_t MaxProxies = 4096;        ///< broad-phase proxies
    static constexpr int32_t MaxPairs = 65536;         ///< broad-phase pairs

    static constexpr int64_t FixedMax = 9'223'372'036'854'775'807;          ///< the largest 64-bit value
    static constexpr int64_t Epsilon = 256;                                 ///< smallest meaningful difference
    static constexpr int64_t EpsilonSquared = FixedMath::FixMul(256, 256);  ///< 0 after the rescale
    static constexpr int64_t LinearSlop = 5'000;                            ///< allowed penetration
    /// Allowed angular error: 2 degrees in radians. Written as 2 × 180/π it would be 114 radians
    /// and no angular correction would ever start.
    static constexpr int64_t AngularSlop = 34'907;
    static constexpr int64_t PolygonRadius = 10'000;         ///< skin of polygons
    static constexpr int64_t ToiSlop = 40'000;               ///< slop of the time-of-impact step
    static constexpr int32_t MaxTOIContactsPerIsland = 32;   ///< contacts of a time-of-impact island
    static constexpr int32_t MaxTOIJointsPerIsland = 32;     ///< joints of a time-of-impact island
    static constexpr int64_t VelocityThreshold = 1'000'000;  ///< below it contacts are inelastic
    static constexpr int64_t MaxLinearCorrection = 200'000;  ///< position correction per iteration
    /// Largest angular correction per iteration: 8 degrees in radians (not 8 × 180/π).
    static constexpr int64_t MaxAngularCorrection = 139'626;
    static constexpr int64_t MaxLinearVelocity = 200'000'000;  ///< largest linear speed
    static constexpr int64_t MaxLinearVelocitySquared = FixedMath::FixMul(200'000'000, 200'000'000);
    static constexpr int64_t MaxAngularVelocity = 250'000'000;  ///< largest angular speed
    static constexpr int64_t MaxAngularVelocitySquared = FixedMath::FixMul(250'000'000, 250'000'000);
    static constexpr int64_t MaxTranslation = 500'000;  ///< largest translation in one step
    static constexpr int64_t MaxTranslationSquared = FixedMath::FixMul(500'000, 500'000);
    static constexpr int64_t MaxRotation = 1'570'796;  ///< largest rotation in one step
    static constexpr int64_t MaxRotationSquared = FixedMath::FixMul(1'570'796, 1'570'796);
    static constexpr int64_t ContactBaumgarte = 200'000;          ///< position error share per iteration
    static constexpr int64_t TimeToSleep = 500'000;               ///< rest time before an island sleeps
    static constexpr int64_t LinearSleepTolerance = 10'000;       ///< linear speed counted as rest
    static constexpr int64_t AngularSleepTolerance = 90'000'000;  ///< angular speed counted as rest

    /// The friction of two touching fixtures: the root of the product.
    [[nodiscard]] static constexpr int64_t MixFriction(int64_t friction1, int64_t friction2) {
        return FixedMath::FixSqrt(FixedMath::FixMul(friction1, friction2));
    }
    /// The restitution of two touching fixtures: the root of the product.
    [[nodiscard]] static constexpr int64_t MixRestitution(int64_t restitution1, int64_t restitution2) {
        return FixedMath::FixSqrt(FixedMath::FixMul(restitution1, restitution2));
    }
    /// Forces are not rescaled.
    [[nodiscard]] static constexpr int64_t FORCE_SCALE(int64_t x) { return x; }
    /// Forces are not rescaled.
    [[nodiscard]] static constexpr int64_t FORCE_INV_SCALE(int64_t x) { return x; }
};

}  // namespace wendle::FixPhy
