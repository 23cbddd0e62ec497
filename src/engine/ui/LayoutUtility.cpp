// Layout sizes of an object.
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

namespace {
// One pass over the object's components keeps the best value at the highest priority met so far,
// so component order doesn't affect the result; `fallback` comes back when no enabled element has
// an opinion.
template <class F>
float Property(const RectTransform& rt, F&& get, float fallback) {
    float best = fallback;
    int bestPriority = INT_MIN;
    const SceneObject& o = rt.GameObject();
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        auto* e = LayoutRebuilder::AsLayoutElement(c);
        if (!e || !c->IsActiveAndEnabled()) {
            continue;
        }
        const float v = get(*e);
        // Skipping before the priority test keeps a high-priority element that answers -1 from
        // hiding a lower one's value.
        if (!(v >= 0)) {
            continue;  // no opinion (or not a number)
        }
        const int p = e->LayoutPriority();
        if (p < bestPriority) {
            continue;
        }
        // A higher priority replaces even a larger value: 80 at priority 0, then 50 at priority 1,
        // gives 50.
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

// Axis 0 is width; any other value reads height.
float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    const float pref = axis == 0 ? Property(
                                       rt, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                 : Property(
                                       rt, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The minimum is resolved on its own and may come from another element: preferred 40 with
    // minimum 60 gives 60.
    const float mn = GetMinSize(rt, axis);
    return pref > mn ? pref : mn;
}

// Gives 0 without an opinion, and isn't raised to the minimum.
float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

}  // namespace eng
