// A rect mask: its own rect clips everything below it, without a graphic.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

/// Clips the subtree to its own rect; hits outside it go through.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    /// The clipping rect in world (screen) space.
    [[nodiscard]] Rect WorldRect() const;
};

}  // namespace eng
