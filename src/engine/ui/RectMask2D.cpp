// Rect masks.
#include "engine/ui/RectMask2D.h"

#include "engine/ui/Mask.h"

namespace eng {

// Lets hits outside its rect fall through while active, sharing the rect helpers that Mask uses.
bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    return !IsActiveAndEnabled() || InsideRect(*this, screenPoint);
}

Rect RectMask2D::WorldRect() const { return WorldRectOf(*this); }

}  // namespace eng
