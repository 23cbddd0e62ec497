// Trail widths that follow the object's world scale.
#include "ui/common/render/TrailScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/TrailRenderer.h"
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
    table.Register<TrailScaler>("TrailScaler", ScalerFields<TrailScaler>("Tr", "TrailRenderer", &TrailScaler::Tr));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

// `width` / `scale` as the width at scale 1; at scale 0 there is no such width, so `fallback`
// (the authored one) stays.
float WidthAtUnitScale(float width, float scale, float fallback) { return scale != 0 ? width / scale : fallback; }

}  // namespace

void TrailScaler::AddRequiredComponents(eng::SceneObject& o) {
    if (!o.GetComponent<eng::TrailRenderer>()) {
        o.AddComponent<eng::TrailRenderer>();
    }
}

bool TrailScaler::RefreshCurrentScale() {
    const eng::Transform* trans = Trans.get();
    if (!trans) {
        return false;
    }
    const eng::Vector3 s = trans->LossyScale();
    const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    if (scale == _currentScale) {
        return false;
    }
    _currentScale = scale;
    return true;
}

void TrailScaler::Reset() {
    Tr = GetComponent<eng::TrailRenderer>();
    Trans = &transform();
    RefreshCurrentScale();
    if (const eng::TrailRenderer* trail = Tr.get()) {
        DefaultWidth = WidthAtUnitScale(trail->WidthMultiplier(), _currentScale, DefaultWidth);
    }
}

void TrailScaler::Awake() {
    if (!Trans) {
        Trans = &transform();
    }
    RefreshCurrentScale();
    if (eng::TrailRenderer* trail = Tr.get()) {
        trail->SetWidthMultiplier(_currentScale * DefaultWidth);
    } else {
        Tr = GetComponent<eng::TrailRenderer>();
        if (const eng::TrailRenderer* own = Tr.get()) {
            DefaultWidth = WidthAtUnitScale(own->WidthMultiplier(), _currentScale, DefaultWidth);
        }
    }
}

void TrailScaler::LateUpdate() {
    eng::Transform* trans = Trans.get();
    if (!trans || !trans->HasChanged()) {
        return;
    }
    RefreshCurrentScale();
    if (eng::TrailRenderer* trail = Tr.get()) {
        trail->SetWidthMultiplier(DefaultWidth * _currentScale);
    }
    trans->SetHasChanged(false);
}

}  // namespace wendle
