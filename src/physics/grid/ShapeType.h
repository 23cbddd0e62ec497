// ShapeType: the seven kinds of collision shape, numbered as the pair-test table indexes them.
#pragma once

#include <cstdint>

namespace wendle {

/// The kind of a collision shape; `Count` also stands for "no shape".
enum class ShapeType : int32_t {
    Rect = 0,
    Circle = 1,
    Annulus = 2,
    Polygon = 3,
    Sector = 4,
    Point = 5,
    Arc = 6,
    Count = 7,
};

/// Whether `type` names one of the seven kinds (0..6).
[[nodiscard]] constexpr bool IsShapeKind(ShapeType type) {
    return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) < static_cast<int32_t>(ShapeType::Count);
}

}  // namespace wendle
