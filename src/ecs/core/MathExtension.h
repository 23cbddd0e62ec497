// Small conversions between angle, vector and colour forms, and a byte test on packed ints.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wendle {

/// Static helpers on angles, vectors and colours.
struct MathExtension {
    /// `angle` brought into 0..359 (the remainder by 360, never negative).
    [[nodiscard]] static constexpr int32_t ToSafetyAngle(int32_t angle) {
        const int32_t r = angle % 360;
        return r < 0 ? r + 360 : r;
    }
    /// (v.x, v.y).
    [[nodiscard]] static constexpr eng::Vector2 ToFloat2(eng::Vector3 v) { return {v.x, v.y}; }
    /// (c.r, c.g, c.b).
    [[nodiscard]] static constexpr eng::Vector3 ToFloat3(eng::Color c) { return {c.r, c.g, c.b}; }
    /// The opaque colour (v.x, v.y, v.z).
    [[nodiscard]] static constexpr eng::Color ToFloat3(eng::Vector3 v) { return {v.x, v.y, v.z, 1.0f}; }
    /// False for v = 0; else whether `b` is one of the four bytes of `v`.
    [[nodiscard]] static constexpr bool HasByte(int32_t v, uint8_t b) {
        if (v == 0) {
            return false;
        }
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            if (((u >> shift) & 0xFFu) == b) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace wendle
