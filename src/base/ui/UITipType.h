// The tip icon kinds shown above a map object; the value names the icon's picture.
#pragma once

#include <cstdint>

namespace wendle {

/// Tip icon kind; 0 is no tip.
enum class UITipType : int32_t {
    None = 0,                 ///< no tip
    buildingIcon8_000 = 9,    ///< alliance help
    collectMetal_000 = 12,    ///< metal to collect
    collectOil_000 = 13,      ///< oil to collect
    icon_low_power_000 = 18,  ///< not enough power
};

}  // namespace wendle
