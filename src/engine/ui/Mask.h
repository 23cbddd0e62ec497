// A mask: the rect of the graphic on its object clips everything below it.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

class RectTransform;

/// Clips the subtree to the rect of the graphic on its object; hits outside it go through.
/// With `showMaskGraphic` off the mask's own graphic is not drawn.
class Mask : public Component, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;  ///< the masking graphic itself is drawn

    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    /// The clipping rect in world (screen) space.
    [[nodiscard]] Rect WorldRect() const;
};

/// The rect of `c`'s rect transform in world space (a zero rect without one).
[[nodiscard]] Rect WorldRectOf(const Component& c);
/// True when `p` lies within `c`'s rect (or `c` has no rect transform).
[[nodiscard]] bool InsideRect(const Component& c, Vector2 p);

/// The intersection of every enabled mask's world rect above `obj` (its own included when
/// `includeSelf`); false when there is no mask. An empty intersection gives a zero rect.
[[nodiscard]] bool ClipRectFor(const SceneObject& obj, bool includeSelf, Rect& out);

}  // namespace eng
