// The press-and-spring click feedback of buttons.
#include "ui/common/widgets/ButtonClickScale.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"

namespace wendle {

namespace {

// Shrinks or grows a button while it is pressed and springs it back on release. `Prepare` captures
// the rest scale and sibling position once, pointer events start the tweens, and `Released`
// finishes the job when the spring-back completes. Click handlers therefore run after that tween,
// not at the moment of the click. Handlers and tweens may outlast the objects involved, so the
// transform and the component are reached through handles that are checked at each use.
constexpr float kAlphaHitThreshold = 0.1f;  // touches on pixels clearer than this pass through

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<ButtonClickScale>(
        "ButtonClickScale",
        {ComponentRef<ButtonClickScale, eng::Transform>(
             "Root", "RectTransform", [](const ButtonClickScale& b) { return b.Root.get(); },
             [](ButtonClickScale& b, eng::Transform* t) { b.Root = t; }),
         Number<ButtonClickScale>(
             "TargrtScale", [](const ButtonClickScale& b) { return b.TargrtScale; },
             [](ButtonClickScale& b, double v) { b.TargrtScale = static_cast<float>(v); }),
         Flag<ButtonClickScale>(
             "AlphaHit", [](const ButtonClickScale& b) { return b.AlphaHit; },
             [](ButtonClickScale& b, bool v) { b.AlphaHit = v; }),
         Flag<ButtonClickScale>(
             "AsLastSibling", [](const ButtonClickScale& b) { return b.AsLastSibling; },
             [](ButtonClickScale& b, bool v) { b.AsLastSibling = v; }),
         Event<ButtonClickScale>("onClick", [](ButtonClickScale& b) -> eng::UiEvent<>& { return b.onClick(); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ButtonClickScale::Start() { Prepare(); }

void ButtonClickScale::Prepare() {
    if (prepared_) {
        return;
    }
    // One capture only: running this again during a tween would record a half-pressed scale as the
    // rest scale.
    prepared_ = true;
    eng::Transform* t = Root.get();
    if (!t) {
        // Without a `Root`, the component scales its own transform.
        t = &transform();
    }
    _tmpTra = t;
    scaleVecter3 = _selfScale = t->localScale();
    // A rest scale of 2 with a `TargrtScale` of 0.9 gives a pressed scale of 1.8.
    _downScale = _selfScale * TargrtScale;
    _idx = t->GetSiblingIndex();
    if (AlphaHit) {
        if (auto* img = GetComponent<eng::Image>()) {
            img->SetAlphaHitTestMinimumThreshold(kAlphaHitThreshold);
        }
    }
}

// Computed from the rest scale, so repeated calls do not compound. A `v` of 3 is held to 2, and
// the floor of 0.1 keeps the factor from reaching zero or turning negative.
void ButtonClickScale::UpdateDownScale(float v) { _downScale = _selfScale * std::clamp(v, 0.1f, 2.0f); }

void ButtonClickScale::OnPointerDown(eng::PointerEventData&) {
    Prepare();  // a press may come before the first frame
    eng::Transform* t = _tmpTra.get();
    if (!t) {
        return;
    }
    eng::DOKill(t, false);
    // A killed tween may leave the transform partway, so each press starts again from the rest
    // scale.
    t->SetLocalScale(_selfScale);
    eng::DOScale(*t, _downScale, _dur).SetEase(eng::Ease::OutCubic);
    if (AsLastSibling) {
        t->SetAsLastSibling();
    }
}

void ButtonClickScale::OnPointerExit(eng::PointerEventData&) { Loosen(false); }

// Leaving and clicking share the same spring-back; only the click's flag makes `Released` raise
// the event.
void ButtonClickScale::OnPointerClick(eng::PointerEventData&) { Loosen(true); }

void ButtonClickScale::Loosen(bool bClick) {
    Prepare();
    eng::Transform* t = _tmpTra.get();
    if (!t) {
        return;
    }
    // The tween outlives nothing it touches: it ends with the transform, and the handle tells
    // whether this component is still there when it completes.
    eng::Ref<ButtonClickScale> self(this);
    eng::DOScale(*t, _selfScale, _dur).SetEase(eng::Ease::OutBack).OnComplete([self, bClick] {
        if (ButtonClickScale* s = self.get()) {
            s->Released(bClick);
        }
    });
}

void ButtonClickScale::Released(bool bClick) {
    eng::Transform* t = _tmpTra.get();
    if (AsLastSibling && t) {
        // The old place among the siblings is restored before the handlers run, so they see the
        // normal order.
        t->SetSiblingIndex(_idx);
    }
    if (bClick) {
        // The handle is taken before the event because members, `_tmpTra` included, must not be
        // touched once a handler has destroyed this component.
        const eng::Ref<ButtonClickScale> self(this);
        m_onClick.Invoke();
        if (!self) {
            return;  // a handler destroyed this component
        }
    }
    // Looked up again rather than reusing `t`, since a handler can destroy the scaled transform
    // while this component lives on.
    if (eng::Transform* after = _tmpTra.get()) {
        after->SetLocalScale(scaleVecter3);
    }
}

void ButtonClickScale::OnDisable() {
    if (eng::Transform* t = _tmpTra.get()) {
        // Being disabled mid-press would otherwise leave the button at its pressed or half-sprung
        // scale.
        t->SetLocalScale(scaleVecter3);
    }
}

}  // namespace wendle
