// FilterData: the collision filter of a fixture (category, mask and group).
#pragma once

#include <cstdint>

namespace wendle::FixPhy {

/// Which fixtures may collide: see ContactFilter::ShouldCollide.
struct FilterData {
    uint16_t CategoryBits = 0x0001;  ///< the fixture's categories
    uint16_t MaskBits = 0xFFFF;      ///< the categories it collides with
    int16_t GroupIndex = 0;          ///< shared positive: always collide; shared negative: never
};

}  // namespace wendle::FixPhy
