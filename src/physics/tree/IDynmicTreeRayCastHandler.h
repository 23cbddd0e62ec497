// IDynmicTreeRayCastHandler (sic): what a box tree's ray cast asks about each leaf the ray reaches.
#pragma once

#include <cstdint>

#include "physics/grid/RayCastInput.h"

namespace wendle {

/// Decides, leaf by leaf, how a box tree's ray cast goes on. The name lacks an "a" (sic).
class IDynmicTreeRayCastHandler {
public:
    virtual ~IDynmicTreeRayCastHandler() = default;  // (sic)
    /// Called for a leaf near the ray; `input` carries the ray as it stands (its current
    /// maximum distance). Returns 0 to stop the cast, a negative value to ignore the leaf, or a
    /// positive value that becomes the ray's new maximum distance.
    virtual int64_t OnHitTreeNode(RayCastInput input, int nodeId) = 0;
};

}  // namespace wendle
