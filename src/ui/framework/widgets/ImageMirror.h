// Rebuilds an image's geometry so that half or a quarter of the picture is mirrored into the rest.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/ui/BaseMeshEffect.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace wendle {

/// A mesh effect on an image: `Horizontal`, `Vertical` and `Quater` draw the picture squeezed into
/// the left half, the lower half or the lower-left quarter of the rectangle and its mirror images
/// into the rest (simple images only); `Rotate` turns the geometry by `angle` degrees clockwise.
class ImageMirror : public eng::BaseMeshEffect {
public:
    static constexpr int AxisX = 0;  ///< the position component a horizontal mirror flips
    static constexpr int AxisY = 1;  ///< the position component a vertical mirror flips

    /// How the picture is mirrored.
    enum class MirrorDir : int32_t {
        Horizontal = 0,  ///< left half and its mirror
        Vertical = 1,    ///< lower half and its mirror
        Quater = 2,      ///< lower-left quarter and three mirrors (sic)
        Rotate = 3,      ///< no mirror: the geometry turned by `angle`
    };

    // ---- layout fields ----
    MirrorDir _direction = MirrorDir::Horizontal;  ///< the mirror form
    int32_t angle = 0;                             ///< degrees of `Rotate`

    void ModifyMesh(eng::VertexHelper& vh) override;
    /// Sizes the rectangle to the sprite's pixels, doubled along the mirrored axes.
    void SetNativeSize();
    /// The object's rectangle, found on first use.
    [[nodiscard]] eng::RectTransform* RectTrans();

private:
    eng::Ref<eng::RectTransform> _rectTrans;  ///< the object's rectangle, once found
};

}  // namespace wendle
