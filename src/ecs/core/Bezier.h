// Control points of the arcs that bullets and curved moves follow.
#pragma once

#include <utility>

#include "engine/math/Vector2.h"

namespace wendle {

/// Quadratic and cubic arc construction.
struct Bezier {
    static constexpr float factor = 0.85f;  ///< arc height per unit of chord length

    /// Control point of an arc from `start` to `end`: above the chord's middle by the higher end
    /// plus the chord length times `factor`.
    [[nodiscard]] static eng::Vector2 calcCenter(eng::Vector2 start, eng::Vector2 end);
    /// The two control points of a cubic arc from `start` to `end`.
    [[nodiscard]] static std::pair<eng::Vector2, eng::Vector2> calc2Center(eng::Vector2 start, eng::Vector2 end);
};

}  // namespace wendle
