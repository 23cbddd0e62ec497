// Drop shadows of graphics.
#include "engine/ui/Shadow.h"

namespace eng {

// Doubles a mesh in place: the vertices are copied, moved and tinted, then put in front of the
// originals together with their triangles. ModifyMesh passes the whole mesh, and only while the
// component is active and enabled.
void Shadow::ApplyShadow(VertexHelper& vh, int count, int indexCount, Vector2 offset) {
    // The copies go first so that they are drawn below the originals.
    std::vector<UIVertex> copy(vh.vertices.begin(), vh.vertices.begin() + count);
    const Color32 tint = Color32::From(effectColor_);
    for (UIVertex& v : copy) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        Color32 c = tint;
        if (useGraphicAlpha) {
            // Two alphas of 128 give 16384 / 255 = 64.
            c.a = static_cast<uint8_t>((static_cast<unsigned>(c.a) * v.color.a) / 255);
        }
        v.color = c;
    }
    std::vector<int> idx(vh.indices.begin(), vh.indices.begin() + indexCount);
    vh.vertices.insert(vh.vertices.begin(), copy.begin(), copy.end());
    // With count 4 an original triangle 0, 1, 2 becomes 4, 5, 6, while idx, saved before the
    // shift, still names the copies.
    for (int& i : vh.indices) {
        i += count;
    }
    vh.indices.insert(vh.indices.begin(), idx.begin(), idx.end());
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    ApplyShadow(vh, vh.CurrentVertCount(), vh.CurrentIndexCount(), effectDistance_);
}

}  // namespace eng
