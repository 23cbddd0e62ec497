// DataConvertor: conversions between the ground-plane and 3-D forms of engine float vectors.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wendle {

/// Vector form conversions of the meta data.
struct DataConvertor {
    DataConvertor() = delete;

    /// The 3-D point above the ground-plane point `xz` (its y holds the depth) at height `y`:
    /// (xz.x, y, xz.y).
    [[nodiscard]] static constexpr eng::Vector3 xz2xyz(eng::Vector2 xz, float y) { return {xz.x, y, xz.y}; }
};

}  // namespace wendle
