// Conversions between screen pixels and the local space of interface rectangles.
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/scene/RectTransform.h"

namespace eng {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint) {
    // The overlay looks straight down the z axis, so the pixel is the line (x, y, any z). A point (u, v, 0) of the
    // rect's plane shows at the x and y of the matrix times it; solving those two equations for u and v finds where
    // the line meets the plane, a rect turned out of the screen included, and ignores the rect's depth scale.
    const float(&m)[4][4] = rect.LocalToWorldMatrix().m;
    const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // Measured against the rect's own size on the screen, so a turn of 90 degrees, whose cosine a float only gets
    // near zero, counts as edge-on while a small rect does not.
    const float size = std::max({std::abs(m[0][0]), std::abs(m[0][1]), std::abs(m[1][0]), std::abs(m[1][1])});
    if (!std::isfinite(det) || std::abs(det) <= 1e-6f * size * size) {
        return std::nullopt;  // flat on an axis, or edge-on to the screen: no single point maps back
    }
    const float dx = screenPoint.x - m[0][3];
    const float dy = screenPoint.y - m[1][3];
    const Vector2 local{(m[1][1] * dx - m[0][1] * dy) / det, (m[0][0] * dy - m[1][0] * dx) / det};
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return std::nullopt;
    }
    return local;
}

}  // namespace eng
