// Line widths that follow the object's scale across the line.
#include "ui/common/render/LineScaler.h"

#include "engine/gfx/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

template <class T, class R>
std::vector<eng::UiField> ScalerFields(const char* rendererField, const char* rendererType, eng::Ref<R> T::*renderer) {
    using namespace eng::fields;
    return {ComponentRef<T, R>(
                rendererField, rendererType, [renderer](const T& t) { return (t.*renderer).get(); },
                [renderer](T& t, R* r) { t.*renderer = r; }),
            ComponentRef<T, eng::Transform>(
                "Trans", "Transform", [](const T& t) { return t.Trans.get(); },
                [](T& t, eng::Transform* r) { t.Trans = r; }),
            Number<T>(
                "DefaultWidth", [](const T& t) { return t.DefaultWidth; },
                [](T& t, double v) { t.DefaultWidth = static_cast<float>(v); })};
}

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<LineScaler>("LineScaler", ScalerFields<LineScaler>("Lr", "LineRenderer", &LineScaler::Lr));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

// `width` / `scale` as the width at scale 1; at scale 0 there is no such width, so `fallback`
// (the authored one) stays.
float WidthAtUnitScale(float width, float scale, float fallback) { return scale != 0 ? width / scale : fallback; }

}  // namespace

void LineScaler::AddRequiredComponents(eng::SceneObject& o) {
    if (!o.GetComponent<eng::LineRenderer>()) {
        o.AddComponent<eng::LineRenderer>();
    }
}

bool LineScaler::RefreshCurrentScale() {
    const eng::LineRenderer* line = Lr.get();
    const eng::Transform* trans = Trans.get();
    if (!line || !trans || line->PositionCount() < 2) {
        return false;
    }
    const eng::Vector3 d = (line->positions().back() - line->positions().front()).Normalized();
    const float scale = trans->TransformVector({-d.y, d.x, 0}).Magnitude();
    if (scale == _currentScale) {
        return false;
    }
    _currentScale = scale;
    return true;
}

void LineScaler::Reset() {
    Lr = GetComponent<eng::LineRenderer>();
    Trans = &transform();
    RefreshCurrentScale();
    if (const eng::LineRenderer* line = Lr.get()) {
        DefaultWidth = WidthAtUnitScale(line->WidthMultiplier(), _currentScale, DefaultWidth);
    }
}

void LineScaler::Awake() {
    if (!Trans) {
        Trans = &transform();
    }
    RefreshCurrentScale();
    if (eng::LineRenderer* line = Lr.get()) {
        line->SetWidthMultiplier(_currentScale * DefaultWidth);
    } else {
        Lr = GetComponent<eng::LineRenderer>();
        if (const eng::LineRenderer* own = Lr.get()) {
            DefaultWidth = WidthAtUnitScale(own->WidthMultiplier(), _currentScale, DefaultWidth);
        }
    }
}

void LineScaler::LateUpdate() {
    eng::Transform* trans = Trans.get();
    if (!trans || !trans->HasChanged()) {
        return;
    }
    RefreshCurrentScale();
    if (eng::LineRenderer* line = Lr.get()) {
        line->SetWidthMultiplier(DefaultWidth * _currentScale);
    }
    trans->SetHasChanged(false);
}

}  // namespace wendle
