// Ray casts over a canvas's graphics.
#include "engine/ui/GraphicRaycaster.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
// One walk from the canvas down: the objects below an active one need only their own flag,
// and each world matrix is its parent's times its own, so no graphic walks up its chain.
void Collect(const SceneObject& o, const Canvas& canvas, const Matrix4x4& parentToWorld, std::vector<Graphic*>& out,
             std::vector<Matrix4x4>* matrices) {
    if (!o.ActiveSelf() || !o.IsAlive()) {
        return;
    }
    bool nestedCanvas = false, nestedRaycaster = false;
    const size_t first = out.size();
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (!c || !c->IsAlive()) {
            continue;
        }
        if (c->HasKind(Canvas::kKindCanvas)) {
            nestedCanvas = nestedCanvas || (c != &canvas && c->enabled());
        } else if (c->HasKind(GraphicRaycaster::kKindGraphicRaycaster)) {
            nestedRaycaster = true;
        } else if (c->HasKind(Graphic::kKindGraphic) && c->enabled()) {
            out.push_back(static_cast<Graphic*>(c));
        }
    }
    if (nestedCanvas && nestedRaycaster) {
        out.resize(first);  // a nested canvas that casts for itself
        return;
    }
    const Transform& t = o.transform();
    const Matrix4x4 toWorld = parentToWorld * Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.localScale());
    if (matrices) {
        matrices->resize(out.size(), toWorld);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Collect(*o.GetChild(i), canvas, toWorld, out, matrices);
    }
}

Matrix4x4 ParentToWorld(const SceneObject& o) {
    const SceneObject* p = o.parent();
    return p ? p->transform().LocalToWorldMatrix() : Matrix4x4{};
}
}  // namespace

void GraphicRaycaster::Awake() {
    if (!GetComponent<Canvas>()) {
        GameObject().AddComponent<Canvas>();
    }
}

void GraphicRaycaster::CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out) {
    if (canvas.GameObject().ActiveInHierarchy()) {
        Collect(canvas.GameObject(), canvas, ParentToWorld(canvas.GameObject()), out, nullptr);
    }
}

bool GraphicRaycaster::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
    const Vector3 local = rt.InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return rt.rect().Contains({local.x, local.y});
}

int GraphicRaycaster::RenderOrderPriority() const {
    const Canvas* canvas = GetComponent<Canvas>();
    const UiSystem* ui = UiSystem::Existing();
    if (!canvas || !ui) {
        return 0;
    }
    // The place of its root among the roots as the UI system draws them: a nested canvas draws with its root. A
    // root not drawn (-1) casts nothing either.
    return ui->DrawnRootIndex(canvas->RootCanvas());
}

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return;
    }
    // A device reports no touch off its screen, so nothing drawn there is hit.
    if (!Screen::CurrentContains(e.position.x, e.position.y)) {
        return;
    }
    // A world-space canvas is seen through its camera: the pointer is the camera's ray, met where it
    // crosses each graphic's plane; one without a camera is seen by none and hit by nothing.
    const bool world = canvas->RenderMode() == CanvasRenderMode::WorldSpace;
    const auto* camera = world ? dynamic_cast<const ICanvasCamera*>(canvas->WorldCamera()) : nullptr;
    if (world && !camera) {
        return;
    }
    const Ray ray = camera ? camera->ScreenPointToRay({e.position.x, e.position.y, 0}) : Ray();
    graphics_.clear();
    matrices_.clear();
    Collect(canvas->GameObject(), *canvas, ParentToWorld(canvas->GameObject()), graphics_, &matrices_);
    for (size_t i = 0; i < graphics_.size(); ++i) {
        Graphic* g = graphics_[i];
        const RectTransform* rt = g->rectTransform();
        if (!g->RaycastTarget() || !rt) {
            continue;
        }
        Vector3 local;
        float distance = 0;
        if (world) {
            const Matrix4x4 toLocal = matrices_[i].InverseAffine();
            const Vector3 o = toLocal.MultiplyPoint(ray.origin);
            const Vector3 d = toLocal.MultiplyVector(ray.direction);
            const float t = d.z != 0 ? -o.z / d.z : -1;
            if (!(t >= 0) || !std::isfinite(t)) {
                continue;  // along the plane, behind the camera, or a degenerate matrix
            }
            local = o + d * t;
            distance = Vector3::Distance(matrices_[i].MultiplyPoint(local), ray.origin);
        } else {
            local = matrices_[i].InverseAffine().MultiplyPoint({e.position.x, e.position.y, 0});
        }
        if (!rt->rect().Contains({local.x, local.y}) || !g->Raycast(e.position)) {
            continue;
        }
        const Canvas* own = g->GetCanvas();
        RaycastResult r;
        r.gameObject = &g->GameObject();
        r.module = this;
        r.index = static_cast<int>(results.size());
        r.depth = static_cast<int>(i);
        r.distance = distance;
        r.sortingLayer = own ? own->EffectiveSortingLayer() : 0;
        r.sortingOrder = own ? own->EffectiveSortingOrder() : 0;
        r.screenPosition = e.position;
        results.push_back(std::move(r));
    }
    graphics_.clear();
}

}  // namespace eng
