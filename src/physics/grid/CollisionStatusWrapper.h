// CollisionStatusWrapper: a contact state stepped by the same two-bit rule as a contact pair's.
#pragma once

#include <cstdint>

#include "physics/grid/CollisionStatus.h"

namespace wendle {

/// One status: SetCollid marks contact in this step, Step moves on to the next step.
class CollisionStatusWrapper {
public:
    CollisionStatus Status = CollisionStatus::None;  ///< the state

    /// Sets bit value 2: touching in this step (sic).
    void SetCollid() { Status = static_cast<CollisionStatus>(static_cast<int32_t>(Status) | 2); }
    /// Shifts right by one bit: this step becomes the previous one.
    void Step() { Status = static_cast<CollisionStatus>(static_cast<int32_t>(Status) >> 1); }
};

}  // namespace wendle
