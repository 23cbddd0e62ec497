// Conversions between world (screen-plane) and iso coordinates, and the snap of placement steps.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace wendle {

/// Static conversions: world (wx, wy) = (ix - iy, (ix + iy) / 2).
struct IsoWorld {
    static constexpr float NormalizeScreenToIso = 1.0f;  ///< not used by the conversions
    static constexpr float NormalizeIsoToScreen = 0.5f;  ///< not used by the conversions

    [[nodiscard]] static constexpr eng::Vector2 ScreenToIso(eng::Vector2 p) {
        return {p.y + p.x * 0.5f, p.y - p.x * 0.5f};
    }
    [[nodiscard]] static constexpr eng::Vector2 ScreenToIso(eng::Vector3 p) {
        return {p.y + p.x * 0.5f, p.y - p.x * 0.5f};
    }
    /// The x half is rounded up (in floating point) before it is added and taken away.
    [[nodiscard]] static eng::Vector2 ScreenToIso(eng::Vector2Int p);
    [[nodiscard]] static constexpr eng::Vector2 IsoToScreen(eng::Vector2 p) { return {p.x - p.y, (p.x + p.y) * 0.5f}; }
    [[nodiscard]] static constexpr eng::Vector2 IsoToScreen(eng::Vector3 p) { return {p.x - p.y, (p.x + p.y) * 0.5f}; }
    /// The y half truncated toward zero.
    [[nodiscard]] static eng::Vector2 IsoToScreen(eng::Vector2Int p);
    /// Snaps to a multiple of 20 keeping the sign; a remainder above 5 rounds away from zero.
    [[nodiscard]] static constexpr int32_t IsoCorrect(int32_t origin) {
        const int32_t sign = origin < 0 ? -1 : (origin > 0 ? 1 : 0);
        const int64_t a = origin < 0 ? -int64_t{origin} : int64_t{origin};
        const int64_t q = a / 20;
        const int64_t r = a % 20;
        return static_cast<int32_t>(sign * 20 * (r > 5 ? q + 1 : q));
    }
};

}  // namespace wendle
