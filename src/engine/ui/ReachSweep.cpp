// The sweep of the selectables a player can press.
#include "engine/ui/ReachSweep.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace eng {

// Supports a sweep over a screen's widgets with three static steps that keep no state between
// calls. One gathers the selectables that take input, one builds a path key for a widget, and one
// decides whether a refused press could be cured by scrolling a list above it.
std::vector<Selectable*> ReachSweep::Selectables(const SceneObject& root) {
    std::vector<Selectable*> all;
    if (!root.IsAlive() || !root.ActiveInHierarchy()) {
        return all;
    }
    root.GetComponentsInChildren<Selectable>(all);
    std::vector<Selectable*> out;
    for (Selectable* s : all) {
        if (s && s->IsAlive() && s->IsActiveAndEnabled() && s->AcceptsInput()) {
            out.push_back(s);
        }
    }
    return out;
}

std::string ReachSweep::KeyOf(const SceneObject& root, const SceneObject& o) {
    std::vector<std::string> steps;
    // Climbs from the widget to `root`, so the steps are gathered in reverse and joined backwards
    // below. If `root` is not above `o`, the climb ends at the topmost object.
    for (const SceneObject* at = &o; at; at = at->parent()) {
        std::string step = at->name();
        if (at == &root) {
            steps.push_back(std::move(step));
            break;
        }
        if (const SceneObject* p = at->parent()) {
            int same = 0, place = 0;
            for (size_t i = 0; i < p->ChildCount(); ++i) {
                const SceneObject* c = p->GetChild(i);
                if (c == at) {
                    // The place is the number of living namesakes before this child. The loop
                    // still runs to the end, since the suffix depends on the total: of three "Row"
                    // children the first gets "Row[0]", while a lone one stays "Row".
                    place = same;
                }
                if (c && c->IsAlive() && c->name() == at->name()) {
                    ++same;
                }
            }
            if (same > 1) {
                step += "[" + std::to_string(place) + "]";
            }
        }
        steps.push_back(std::move(step));
    }
    std::string key;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (!key.empty()) {
            key += '/';
        }
        key += *it;
    }
    return key;
}

bool ReachSweep::ReachedByScrolling(const SceneObject& widget, const PressRefusal& refusal) {
    // Only a refusal that found the widget, names a clipping object and gives no other reason can
    // be cured by scrolling.
    if (!refusal.found || refusal.outside.empty() || !refusal.reason.empty()) {
        return false;
    }
    for (const SceneObject* p = widget.parent(); p; p = p->parent()) {
        const ScrollRect* list = p->GetComponent<ScrollRect>();
        if (!list || !list->IsActiveAndEnabled() || !list->content() || !list->Viewport() ||
            !UiPresser::AtOrBelow(&widget, list->content()->GameObject())) {
            continue;
        }
        const SceneObject& view = list->Viewport()->GameObject();
        // The refusal may name the viewport or the list itself; a list that matches neither is
        // skipped and the climb goes on to an outer one.
        if (view.Path() != refusal.outside && p->Path() != refusal.outside) {
            continue;
        }
        const Rect r = UiPresser::WorldRectOf(view);
        const bool outsideX = refusal.at.x < r.xMin() || refusal.at.x > r.xMax();
        const bool outsideY = refusal.at.y < r.yMin() || refusal.at.y > r.yMax();
        // Each axis on which the point is outside must be scrollable; being outside on both needs
        // both.
        if ((outsideX && !list->horizontal) || (outsideY && !list->vertical)) {
            return false;  // the list does not move that way: nothing brings the row in
        }
        // The list itself must take a drag where it shows, or no scroll brings anything in.
        return UiPresser::AtOrBelow(UiPresser::HitAt(r.center()), *p);
    }
    return false;
}

}  // namespace eng
