// A mesh effect that deforms its graphic by moving the four corners of a reference rectangle.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace wendle {

/// After every rebuild of its graphic's mesh, each vertex is placed by the bilinear mapping of the
/// reference rectangle (the graphic's own, or its parent's with `UseParentRect`) onto the
/// quadrilateral of the displaced corners, and its z becomes 0; colour and texture coordinates
/// stay. Changing a displacement takes effect at the graphic's next rebuild.
class UITwist : public eng::BaseMeshEffect {
public:
    // ---- layout fields ----
    bool UseParentRect = false;  ///< map the parent's rectangle instead of the graphic's own
    eng::Vector2 LeftBottom;     ///< displacement of the bottom-left corner
    eng::Vector2 LeftTop;        ///< of the top-left corner
    eng::Vector2 RightBottom;    ///< of the bottom-right corner
    eng::Vector2 RightTop;       ///< of the top-right corner

    void ModifyMesh(eng::VertexHelper& vh) override;
};

}  // namespace wendle
