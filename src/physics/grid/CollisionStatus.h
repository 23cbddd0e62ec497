// CollisionStatus: a contact pair's state as two bits, touching now and touching in the step before.
#pragma once

#include <cstdint>

namespace wendle {

/// Bit value 2: the shapes touch in this step; bit value 1: they touched in the previous one.
enum class CollisionStatus : int32_t {
    None = 0,   ///< no contact now or before
    Exit = 1,   ///< the contact ended in this step
    Enter = 2,  ///< the contact began in this step
    Stay = 3,   ///< the contact goes on
};

/// Whether the shapes touch now (Enter or Stay).
[[nodiscard]] constexpr bool IsTouching(CollisionStatus status) { return static_cast<int32_t>(status) >= 2; }

}  // namespace wendle
