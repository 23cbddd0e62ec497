// Mask rects and clipping.
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/GraphicRaycaster.h"

namespace eng {

// Works out the area that masks leave visible and whether a point falls inside it. Both mask kinds
// take their world rect and hit test from the two free functions here. ClipRectFor walks up the
// parents and narrows one rect mask by mask.
Rect WorldRectOf(const Component& c) {
    const auto* rt = dynamic_cast<const RectTransform*>(&c.transform());
    if (!rt) {
        return {};
    }
    const auto corners = rt->GetWorldCorners();
    return Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

bool InsideRect(const Component& c, Vector2 p) {
    const auto* rt = dynamic_cast<const RectTransform*>(&c.transform());
    return !rt || GraphicRaycaster::RectangleContainsScreenPoint(*rt, p);
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    // A disabled mask filters nothing, so hits pass as if it were absent.
    return !IsActiveAndEnabled() || InsideRect(*this, screenPoint);
}

Rect Mask::WorldRect() const { return WorldRectOf(*this); }

bool ClipRectFor(const SceneObject& obj, bool includeSelf, Rect& out) {
    bool any = false;
    for (const SceneObject* o = includeSelf ? &obj : obj.parent(); o; o = o->parent()) {
        Rect r;
        bool has = false;
        // An object counts once: its RectMask2D is looked at only when it has no active Mask.
        if (const Mask* m = o->GetComponent<Mask>(); m && m->IsActiveAndEnabled()) {
            r = m->WorldRect();
            has = true;
        } else if (const RectMask2D* m2 = o->GetComponent<RectMask2D>(); m2 && m2->IsActiveAndEnabled()) {
            r = m2->WorldRect();
            has = true;
        }
        if (!has) {
            continue;
        }
        // The first rect is copied, not intersected, because the caller's `out` holds nothing
        // meaningful yet; with no mask it stays untouched.
        if (!any) {
            out = r;
            any = true;
        } else {
            const float x0 = std::max(out.xMin(), r.xMin()), y0 = std::max(out.yMin(), r.yMin());
            const float x1 = std::min(out.xMax(), r.xMax()), y1 = std::min(out.yMax(), r.yMax());
            // Spans 0..100 and 120..200 give x0 = 120 and x1 = 100, so the size becomes zero, and
            // further masks keep it zero.
            out = x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{x0, y0, 0, 0};
        }
    }
    return any;
}

}  // namespace eng
