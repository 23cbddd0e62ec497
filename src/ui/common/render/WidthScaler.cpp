// Renderer widths that follow a transform's scale, for line and trail renderers.
#include "ui/common/render/WidthScaler.h"

#include <utility>

#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// `width` / `scale` as the width at scale 1; at scale 0 there is no such width, so `fallback`
// (the authored one) stays.
float WidthAtUnitScale(float width, float scale, float fallback) { return scale != 0 ? width / scale : fallback; }

}  // namespace

template <class R>
void WidthScaler<R>::AddRequiredComponents(eng::SceneObject& o) {
    Utility::RequireComponent<R>(&o);
}

// The fields are written against the base and reach the renderer through the virtual Driven, so
// one list serves every scaler although each holds the reference in its own member.
template <class R>
std::vector<eng::UiField> WidthScaler<R>::LayoutFields(std::string rendererField, std::string rendererType) {
    using namespace eng::fields;
    using T = WidthScaler<R>;
    return {ComponentRef<T, R>(
                std::move(rendererField), std::move(rendererType), [](const T& t) { return t.Driven().get(); },
                [](T& t, R* r) { t.Driven() = r; }),
            ComponentRef<T, eng::Transform>(
                "Trans", "Transform", [](const T& t) { return t.Trans.get(); },
                [](T& t, eng::Transform* r) { t.Trans = r; }),
            Number<T>(
                "DefaultWidth", [](const T& t) { return t.DefaultWidth; },
                [](T& t, double v) { t.DefaultWidth = static_cast<float>(v); })};
}

template <class R>
bool WidthScaler<R>::RefreshCurrentScale() {
    const eng::Transform* trans = Trans.get();
    const std::optional<float> scale = trans ? MeasureScale(*trans) : std::nullopt;
    // The comparison is exact, and a scale that cannot be read leaves the last one in use.
    if (!scale || *scale == _currentScale) {
        return false;
    }
    _currentScale = *scale;
    return true;
}

template <class R>
void WidthScaler<R>::Reset() {
    Driven() = GetComponent<R>();
    Trans = &transform();
    // Must follow setting Trans and precede the division below, which needs the present scale: a
    // width of 3 at scale 2 gives a DefaultWidth of 1.5.
    RefreshCurrentScale();
    if (const R* r = Driven().get()) {
        DefaultWidth = WidthAtUnitScale(r->WidthMultiplier(), _currentScale, DefaultWidth);
    }
}

// A renderer already set takes its width from DefaultWidth. One found only here works the other
// way: its present width sets DefaultWidth and is itself left untouched.
template <class R>
void WidthScaler<R>::Awake() {
    if (!Trans) {
        Trans = &transform();
    }
    RefreshCurrentScale();
    if (R* r = Driven().get()) {
        r->SetWidthMultiplier(_currentScale * DefaultWidth);
    } else {
        Driven() = GetComponent<R>();
        if (const R* own = Driven().get()) {
            DefaultWidth = WidthAtUnitScale(own->WidthMultiplier(), _currentScale, DefaultWidth);
        }
    }
}

template <class R>
void WidthScaler<R>::LateUpdate() {
    eng::Transform* trans = Trans.get();
    if (!trans || !trans->HasChanged()) {
        return;
    }
    // The result is ignored: any change of the transform, even a mere move, writes the width again
    // and replaces one set elsewhere.
    RefreshCurrentScale();
    if (R* r = Driven().get()) {
        r->SetWidthMultiplier(DefaultWidth * _currentScale);
    }
    // Cleared even when there is no renderer, so one assigned later gets its width at the next
    // change of the transform.
    trans->SetHasChanged(false);
}

// The member templates are defined in this source file, so each renderer type in use must be
// instantiated here; a scaler for another type would not link without its own line.
template class WidthScaler<eng::LineRenderer>;
template class WidthScaler<eng::TrailRenderer>;

}  // namespace wendle
