// The daily battle limit of a PvE stage group: the general constant its feature's parameter names.
#pragma once

#include <cstdint>
#include <string_view>

namespace wendle {

/// Read by the stage-group dialog, the battle centre's stage card and the normal PvE red dot, so all three count
/// against the same limit.
struct PveDayLimit {
    int32_t limitType = -1;   ///< element 0 of the constant; -1 without a limit
    int32_t levelsLimit = 0;  ///< element 1: battles allowed per day; 0 without a limit
    bool configured = false;  ///< the constant is an integer array of two or more elements

    /// The limit the constant named `param` holds; none for an empty name, a missing constant or one that is no
    /// integer array of more than one element.
    [[nodiscard]] static PveDayLimit Read(std::string_view param);
};

}  // namespace wendle
