// One row of the medal list: a quality's title row, or a medal row of up to six medal ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

class UIMedalComData {
public:
    static constexpr int32_t kTitle = 1;
    static constexpr int32_t kMedals = 2;
    static constexpr size_t kPerRow = 6;

    /// A title row has no red dot; a medal row has one when any of its medals can be activated or raised now.
    [[nodiscard]] bool IsHaveRed() const;

    int32_t type = kTitle;
    int32_t quality = 0;
    std::vector<int32_t> showID;
};

}  // namespace wendle
