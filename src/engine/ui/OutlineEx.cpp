// Eight-way outlines of graphics.
#include "engine/ui/OutlineEx.h"

namespace eng {

// Draws the outline as eight shifted copies through the inherited ApplyOutline, diagonals first,
// and leaves the mesh alone while inactive.
void OutlineEx::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const Vector2 d = effectDistance_;
    const Vector2 offsets[8] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y},
                                {d.x, 0},   {-d.x, 0},   {0, d.y},    {0, -d.y}};
    ApplyOutline(vh, offsets);
}

}  // namespace eng
