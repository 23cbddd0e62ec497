// A sprite drawn over a rect: simple, nine-sliced or partly filled, with an alpha hit test.
#pragma once

#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

/// Shows a sprite (or, without one, a plain quad in its colour). The hit test can ignore
/// pixels whose alpha is below `alphaHitTestMinimumThreshold` (0: every pixel hits).
class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    /// How the sprite covers the rect.
    enum class Type : uint8_t {
        Simple,  ///< stretched over the rect
        Sliced,  ///< nine-sliced on the sprite's border
        Tiled,   ///< drawn as simple headless
        Filled,  ///< a part of it, by `fillMethod` and `fillAmount`
    };
    /// How a filled image grows.
    enum class FillMethod : uint8_t {
        Horizontal,  ///< from the left (origin 0) or right (1)
        Vertical,    ///< from the bottom (0) or top (1)
        Radial90,    ///< about a corner: bottom-left 0, top-left 1, top-right 2, bottom-right 3
        Radial180,   ///< about an edge's middle: bottom 0, left 1, top 2, right 3
        Radial360,   ///< about the centre, starting bottom 0, right 1, top 2, left 3
    };

    [[nodiscard]] const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    /// A sprite shown instead of `sprite` while set.
    [[nodiscard]] const SpritePtr& OverrideSprite() const { return override_ ? override_ : sprite_; }
    void SetOverrideSprite(SpritePtr s);
    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type t);
    [[nodiscard]] FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    /// 0..1 (clamped).
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    [[nodiscard]] int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o);
    [[nodiscard]] bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    bool preserveAspect = false;  ///< simple images keep the sprite's aspect inside the rect
    [[nodiscard]] float AlphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float v) { alphaThreshold_ = v; }

    /// Sizes the rect to the sprite's pixels (at the canvas's reference pixels per unit).
    void SetNativeSize();
    [[nodiscard]] MaterialPtr DefaultMaterial() const override;

    // ILayoutElement: the sprite's native size.
    [[nodiscard]] float MinWidth() const override { return 0; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float FlexibleWidth() const override { return -1; }
    [[nodiscard]] float MinHeight() const override { return 0; }
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override { return -1; }

    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint) const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    [[nodiscard]] float PixelsPerUnit() const;
    void AddSliced(VertexHelper& vh, const Rect& r, Color32 c) const;
    void AddFilled(VertexHelper& vh, const Rect& r, Color32 c) const;

    SpritePtr sprite_;                               ///< the sprite shown
    SpritePtr override_;                             ///< shown instead while set
    Type type_ = Type::Simple;                       ///< how it covers the rect
    FillMethod fillMethod_ = FillMethod::Radial360;  ///< how a filled image grows
    float fillAmount_ = 1;                           ///< filled part
    int fillOrigin_ = 0;                             ///< where the fill starts
    bool fillClockwise_ = true;                      ///< radial direction
    float alphaThreshold_ = 0;                       ///< least alpha that hits
};

}  // namespace eng
