// The four screen-side directions a point can lie in around a centre.
#pragma once

#include <cstdint>

namespace wendle {

/// Side of a centre, as `mathtool::GetDirection` sorts headings.
enum class direction : int32_t {
    down = 0,   ///< heading 46..135
    left = 1,   ///< heading 0..45 and 316..359
    right = 2,  ///< heading 136..225
    top = 3,    ///< heading 226..315
    error = 4,  ///< no direction
};

}  // namespace wendle
