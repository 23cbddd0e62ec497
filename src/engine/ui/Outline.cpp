// Outlines of graphics.
#include "engine/ui/Outline.h"

namespace eng {

void Outline::ApplyOutline(VertexHelper& vh, std::span<const Vector2> offsets) {
    const int n = vh.CurrentVertCount(), k = vh.CurrentIndexCount();
    // Each pass copies the original vertices, which sit after the copies made so far.
    for (const Vector2& offset : offsets) {
        VertexHelper originals;
        originals.vertices.assign(vh.vertices.end() - n, vh.vertices.end());
        originals.indices.assign(vh.indices.end() - k, vh.indices.end());
        const int base = vh.CurrentVertCount() - n;
        for (int& i : originals.indices) {
            i -= base;
        }
        ApplyShadow(originals, n, k, offset);
        // originals now holds copy + originals; put the copy before everything drawn so far.
        std::vector<UIVertex> copy(originals.vertices.begin(), originals.vertices.begin() + n);
        std::vector<int> copyIdx(originals.indices.begin(), originals.indices.begin() + k);
        vh.vertices.insert(vh.vertices.begin(), copy.begin(), copy.end());
        for (int& i : vh.indices) {
            i += n;
        }
        vh.indices.insert(vh.indices.begin(), copyIdx.begin(), copyIdx.end());
    }
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const Vector2 d = effectDistance_;
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    ApplyOutline(vh, offsets);
}

}  // namespace eng
