// A triple of ints, as the skill rows hand out their first three parameters and buff ids.
#pragma once

#include <cstdint>
#include <vector>

namespace wendle {

/// Three ints (x, y, z).
struct Int3 {
    int32_t x = 0;  ///< first value
    int32_t y = 0;  ///< second value
    int32_t z = 0;  ///< third value

    /// The first three values of `list`, 0 for those it lacks.
    [[nodiscard]] static Int3 FirstThree(const std::vector<int32_t>& list) {
        const size_t n = list.size();
        return {n > 0 ? list[0] : 0, n > 1 ? list[1] : 0, n > 2 ? list[2] : 0};
    }
    friend bool operator==(const Int3&, const Int3&) = default;
};

}  // namespace wendle
