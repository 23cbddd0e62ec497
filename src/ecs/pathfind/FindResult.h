// The outcome of a path search: how it ended and the first wall the path crosses.
#pragma once

#include <cstdint>

namespace wendle {

/// How a path search ended.
enum class FindResult : int32_t {
    StartIsEnd = 0,  ///< start and end share a cell, or are closer than the no-grid threshold
    NoPath = 1,      ///< no path
    Find = 2,        ///< a path was found
};

/// A search's result and the obstacle tag of the wall its path crosses (0: none).
struct PathFindOut {
    FindResult result = FindResult::NoPath;
    int64_t firstWall = 0;
};

}  // namespace wendle
