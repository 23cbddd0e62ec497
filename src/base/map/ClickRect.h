// The click area of a map building: an axis-aligned rectangle in world units.
#pragma once

namespace wendle {

/// A rectangle the player can tap to pick a building, and the footprint side it was made for.
struct ClickRect {
    float minX = 0;  ///< left edge, world units
    float maxX = 0;  ///< right edge
    float minY = 0;  ///< bottom edge
    float maxY = 0;  ///< top edge
    float size = 0;  ///< side in cells it was made for
};

}  // namespace wendle
