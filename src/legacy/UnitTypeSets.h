// UnitTypeSets: whether a unit type id is one of a list or lies in one of a list of closed ranges, as the rules
// of the legacy engine's units name their types.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace wendle::legacy::unit_types {

/// Whether `type` is one of `types`.
[[nodiscard]] inline bool OneOf(int32_t type, std::initializer_list<int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// Whether `type` lies in one of the closed ranges.
[[nodiscard]] inline bool InRanges(int32_t type, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const auto& r) { return type >= r.first && type <= r.second; });
}

}  // namespace wendle::legacy::unit_types
