// The cross-axis alignment of a horizontal recycling list, and the pivot each one stands for.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace wendle {

/// Where the items of a horizontal list sit across the axis.
enum class ScrollViewType : int32_t {
    Left = 0,    ///< pivot (0, 0)
    Middle = 1,  ///< pivot (0.5, 0)
    Right = 2,   ///< pivot (1, 0)
};

}  // namespace wendle
