// Up to four points held inline, such as the points where a segment cuts a rectangle.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace wendle {

/// Four point slots and the count of the last slot written.
struct VectorArray4 {
    eng::Vector2 v1;    ///< slot 0
    eng::Vector2 v2;    ///< slot 1
    eng::Vector2 v3;    ///< slot 2
    eng::Vector2 v4;    ///< slot 3
    int32_t count = 0;  ///< index of the last write plus one

    /// Slot `i` for i = 0..3, (0, 0) for any other index.
    [[nodiscard]] constexpr eng::Vector2 Get(int32_t i) const {
        switch (i) {
            case 0:
                return v1;
            case 1:
                return v2;
            case 2:
                return v3;
            case 3:
                return v4;
            default:
                return {};
        }
    }
    /// Stores `v` in slot `i` when it is 0..3 (nowhere otherwise); in every case `count` becomes
    /// i + 1, so a write past the slots still counts as the writer's last index.
    constexpr void Set(int32_t i, eng::Vector2 v) {
        switch (i) {
            case 0:
                v1 = v;
                break;
            case 1:
                v2 = v;
                break;
            case 2:
                v3 = v;
                break;
            case 3:
                v4 = v;
                break;
            default:
                break;
        }
        count = i + 1;
    }
    [[nodiscard]] constexpr eng::Vector2 operator[](int32_t i) const { return Get(i); }
};

}  // namespace wendle
