// What the arc and the sector share: how many segments an opening is cut into, and the largest
// mesh they build.
#pragma once

#include <cstdint>
#include <string_view>

namespace eng {
class SceneObject;
}

namespace wendle::ArcGeometry {

/// Most vertices of one arc or sector mesh: what a mesh with 16-bit indices can name.
inline constexpr int32_t kMaxVertices = 65535;

/// ceil(`angle` ÷ `step`), at least 1. A step of 0 or less or not finite, and an angle of 0 or
/// less or not a number, give 1 without dividing; a count above `maxSegments` is held there with
/// a warning naming `kind` and `object` (the path is only made then: rebuilds run every frame the
/// angle moves).
[[nodiscard]] int32_t SegmentCount(float angle, float step, int32_t maxSegments, std::string_view kind,
                                   const eng::SceneObject& object);

}  // namespace wendle::ArcGeometry
