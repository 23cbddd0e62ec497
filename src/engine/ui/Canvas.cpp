// Canvases: sorting and the screen-sized root rectangle.
#include "engine/ui/Canvas.h"

#include <atomic>

#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
// Registers enabled canvases with the UI system, finds the nearest enabled canvas up the parent
// chain, and fits a root overlay canvas to the screen. Root and sorting lookups both climb through
// FindFor, so disabled canvases above are skipped. Each enable takes a fresh, higher registration
// number, so re-enabling a canvas moves it behind the others in that count.
uint64_t NextRegistration() {
    static std::atomic<uint64_t> n{0};
    return ++n;
}
}  // namespace

void Canvas::Awake() { GameObject().AddComponent<RectTransform>(); }

void Canvas::OnEnable() {
    registration_ = NextRegistration();
    if (UiSystem* ui = UiSystem::Current()) {
        ui->RegisterCanvas(this);
    }
    UpdateRootRect();
}

void Canvas::OnDisable() {
    // Existing instead of Current, so that disabling during teardown does not create the system
    // again.
    if (UiSystem* ui = UiSystem::Existing()) {
        ui->UnregisterCanvas(this);
    }
}

void Canvas::SetScaleFactor(float f) {
    scaleFactor_ = f > 0 ? f : 1;  // a zero or negative factor would collapse the canvas
}

Canvas* Canvas::FindFor(const SceneObject& obj) {
    for (const SceneObject* o = &obj; o; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) {
            return c;
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* p = GameObject().parent();
    return !p || !FindFor(*p);
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (!c->IsRootCanvas()) {
        // A canvas that is not a root has a parent with an enabled canvas on it or above, so
        // neither the parent nor the result is null here.
        c = FindFor(*c->GameObject().parent());
    }
    return const_cast<Canvas*>(c);
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_ && !c->IsRootCanvas()) {
        c = FindFor(*c->GameObject().parent());
    }
    return *c;
}

int Canvas::EffectiveSortingLayer() const {
    const UiSystem* ui = UiSystem::Existing();
    return ui ? ui->SortingLayerValue(SortingCanvas().sortingLayerName_) : 0;
}

int Canvas::EffectiveSortingOrder() const { return SortingCanvas().sortingOrder_; }

void Canvas::UpdateRootRect() {
    if (!IsRootCanvas() || renderMode_ == CanvasRenderMode::WorldSpace) {
        return;
    }
    const Screen& screen = Screen::Get();
    const float w = static_cast<float>(screen.width > 0 ? screen.width : 0);
    const float h = static_cast<float>(screen.height > 0 ? screen.height : 0);
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        // Must come before the size and scale below, which both use the factor.
        SetScaleFactor(scaler->ComputeScaleFactor(w, h));
    }
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) {
        return;
    }
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // On a 1920 x 1080 screen with factor 2 the size is 960 x 540 units, and the scale of 2 brings
    // it back to the full pixel size.
    rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
    rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    rt->SetPosition({w * 0.5f, h * 0.5f, 0});
}

}  // namespace eng
