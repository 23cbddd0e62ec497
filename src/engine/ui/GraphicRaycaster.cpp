// Ray casts over a canvas's graphics.
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
void Collect(const SceneObject& o, const Canvas& canvas, std::vector<Graphic*>& out) {
    if (!o.activeInHierarchy()) {
        return;
    }
    if (Canvas* c = o.GetComponent<Canvas>(); c && c != &canvas && c->enabled() && o.GetComponent<GraphicRaycaster>()) {
        return;  // a nested canvas that casts for itself
    }
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        if (auto* g = dynamic_cast<Graphic*>(o.ComponentAt(i)); g && g->IsActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Collect(*o.GetChild(i), canvas, out);
    }
}
}  // namespace

void GraphicRaycaster::Awake() {
    if (!GetComponent<Canvas>()) {
        gameObject().AddComponent<Canvas>();
    }
}

void GraphicRaycaster::CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out) {
    Collect(canvas.gameObject(), canvas, out);
}

bool GraphicRaycaster::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
    const Vector3 local = rt.InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return rt.rect().Contains({local.x, local.y});
}

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return;
    }
    graphics_.clear();
    CollectGraphics(*canvas, graphics_);
    for (size_t i = 0; i < graphics_.size(); ++i) {
        Graphic* g = graphics_[i];
        const RectTransform* rt = g->rectTransform();
        if (!g->raycastTarget() || !rt || !RectangleContainsScreenPoint(*rt, e.position) || !g->Raycast(e.position)) {
            continue;
        }
        const Canvas* own = g->canvas();
        RaycastResult r;
        r.gameObject = &g->gameObject();
        r.module = this;
        r.index = static_cast<int>(results.size());
        r.depth = static_cast<int>(i);
        r.sortingLayer = own ? own->EffectiveSortingLayer() : 0;
        r.sortingOrder = own ? own->EffectiveSortingOrder() : 0;
        r.screenPosition = e.position;
        results.push_back(std::move(r));
    }
    graphics_.clear();
}

}  // namespace eng
