// Conversions between screen pixels and the local space of interface rectangles.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace eng {

class RectTransform;

/// Helpers that map screen points into interface rectangles. Canvases here are overlay canvases: under a root
/// canvas, world coordinates are screen pixels whatever camera the canvas names, so no camera enters the mapping.
class RectTransformUtility {
public:
    /// The screen point `screenPoint` (pixels from the screen's bottom left) in the local space of `rect` (its
    /// pivot at the origin), the space its children's local positions are measured in. None
    /// when the rect cannot map points back: scaled to zero across or upwards, or turned edge-on to the screen. A rect
    /// turned out of the screen plane takes the point where the pixel's line of sight meets its plane.
    [[nodiscard]] static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                   Vector2 screenPoint);
};

}  // namespace eng
