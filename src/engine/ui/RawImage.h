// A texture drawn over a rect through a uv rectangle, without sprite slicing.
#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace eng {

/// Shows a texture (or a plain quad without one).
class RawImage : public Graphic {
public:
    [[nodiscard]] const TexturePtr& texture() const { return texture_; }
    void SetTexture(TexturePtr t);
    [[nodiscard]] const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r);
    /// Sizes the rect to the texture's pixels times the uv rect.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    TexturePtr texture_;       ///< the texture shown
    Rect uvRect_{0, 0, 1, 1};  ///< the part of the texture shown
};

}  // namespace eng
