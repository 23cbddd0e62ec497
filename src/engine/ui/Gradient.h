// A vertical colour gradient over a graphic: top colour at its top, bottom colour at its bottom.
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace eng {

/// Tints every vertex by the colour between `bottomColor` and `topColor` at its height within
/// the mesh (vertices' own colours are multiplied by it).
class Gradient final : public BaseMeshEffect {
public:
    [[nodiscard]] const Color& TopColor() const { return top_; }
    void SetTopColor(const Color& c) {
        top_ = c;
        Dirty();
    }
    [[nodiscard]] const Color& BottomColor() const { return bottom_; }
    void SetBottomColor(const Color& c) {
        bottom_ = c;
        Dirty();
    }

    void ModifyMesh(VertexHelper& vh) override;

private:
    Color top_ = Color::White();     ///< at the mesh's highest vertex
    Color bottom_ = Color::Black();  ///< at its lowest
};

}  // namespace eng
