// Vertical gradients over graphics.
#include "engine/ui/Gradient.h"

#include <algorithm>

namespace eng {

// Multiplies each vertex's colour by a tint blended from the bottom to the top colour by its
// height in the mesh. An empty mesh returns early, since there would be no lowest or highest
// vertex to read.
void Gradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled() || vh.vertices.empty()) {
        return;
    }
    auto [lo, hi] =
        std::minmax_element(vh.vertices.begin(), vh.vertices.end(),
                            [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
    const float bottom = lo->position.y, height = hi->position.y - bottom;
    for (UIVertex& v : vh.vertices) {
        // With the bottom at 10 and a height of 40, a vertex at 20 gets 0.25. A mesh without
        // height takes the top colour, which avoids dividing by zero.
        const float t = height > 0 ? (v.position.y - bottom) / height : 1.0f;
        const Color tint = Color::LerpUnclamped(bottom_, top_, t);
        const Color own(v.color.r / 255.0f, v.color.g / 255.0f, v.color.b / 255.0f, v.color.a / 255.0f);
        v.color = Color32::From(own * tint);
    }
}

}  // namespace eng
