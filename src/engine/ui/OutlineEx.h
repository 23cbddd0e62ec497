// A closer outline for texts: eight shadows, towards the diagonals and along the axes.
#pragma once

#include "engine/ui/Outline.h"

namespace eng {

/// Adds eight offset copies before the originals: the four of `Outline` and the four axis
/// offsets (±x, 0) and (0, ±y), so thin strokes get no gaps at their sides.
class OutlineEx final : public Outline {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace eng
