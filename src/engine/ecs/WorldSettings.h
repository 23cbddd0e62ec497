// The settings of one entity world: block size and the fixed step's catch-up limit.
#pragma once

#include <cstdint>

namespace eng::ecs {

/// Largest number of entities one block may hold.
inline constexpr uint32_t kMaxBlockCapacity = 256;

/// How a world stores entities and paces its fixed-step groups.
struct WorldSettings {
    uint32_t blockCapacity = 128;  ///< entities per block, 1 to kMaxBlockCapacity (others are clamped, with a warning)
    int maxCatchUpSteps = 10;      ///< most steps a fixed-step group runs in one frame; older time is dropped
};

}  // namespace eng::ecs
