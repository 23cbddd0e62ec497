// A drop shadow: a tinted copy of the graphic's vertices drawn behind them at an offset.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace eng {

/// Adds one offset copy of every vertex, in `effectColor`, before the originals.
class Shadow : public BaseMeshEffect {
public:
    [[nodiscard]] const Color& EffectColor() const { return effectColor_; }
    void SetEffectColor(const Color& c) {
        effectColor_ = c;
        Dirty();
    }
    [[nodiscard]] Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d) {
        effectDistance_ = d;
        Dirty();
    }
    bool useGraphicAlpha = true;  ///< the copy's alpha is scaled by the vertex's own

    void ModifyMesh(VertexHelper& vh) override;

protected:
    /// Appends copies of `vh`'s first `count` vertices and their triangles, moved and tinted.
    void ApplyShadow(VertexHelper& vh, int count, int indexCount, Vector2 offset);

    Color effectColor_{0, 0, 0, 0.5f};  ///< colour of the copy
    Vector2 effectDistance_{1, -1};     ///< offset of the copy
};

}  // namespace eng
