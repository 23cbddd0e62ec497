// A circle by its centre and squared radius, for range tests without a square root.
#pragma once

#include "engine/math/Vector2.h"

namespace wendle {

/// A disc whose edge is outside it.
struct Circle {
    eng::Vector2 centre;  ///< centre point
    float rangeSq = 0;    ///< squared radius

    /// The squared distance of `p` to the centre is below `rangeSq`.
    [[nodiscard]] constexpr bool Contains(eng::Vector2 p) const {
        const eng::Vector2 d = p - centre;
        return d.x * d.x + d.y * d.y < rangeSq;
    }
};

}  // namespace wendle
