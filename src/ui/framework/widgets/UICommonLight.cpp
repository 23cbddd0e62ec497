// The sweeping light bar.
#include "ui/framework/widgets/UICommonLight.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Runs a tween sequence that slides a light's rectangle from a start to an end position, pausing
// before each pass. `Awake` sizes the light once, `OnEnable` discards the previous sequence and
// builds a new one, and `OnDestroy` kills what is left. `_sequence` links these steps. The table
// offers layouts the light, loop count, duration and interval; positions, easing and loop type
// keep their defaults unless code sets them.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UICommonLight>(
        "UICommonLight",
        {ComponentRef<UICommonLight, eng::RectTransform>(
             "_rectLight", "RectTransform", [](const UICommonLight& l) { return l._rectLight.get(); },
             [](UICommonLight& l, eng::RectTransform* r) { l._rectLight = r; }),
         Int32<UICommonLight>(
             "_loop", [](const UICommonLight& l) { return l._loop; }, [](UICommonLight& l, int32_t v) { l._loop = v; }),
         Number<UICommonLight>(
             "_duration", [](const UICommonLight& l) { return l._duration; },
             [](UICommonLight& l, double v) { l._duration = static_cast<float>(v); }),
         Number<UICommonLight>(
             "_interval", [](const UICommonLight& l) { return l._interval; },
             [](UICommonLight& l, double v) { l._interval = static_cast<float>(v); })});
}

// The constant exists for its initialiser, which hands `RegisterType` over during static
// initialisation; its value is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Both enums are only forward-declared in the header, so their enumerators can be named here but
// not as defaults there.
UICommonLight::UICommonLight() : _loopType(eng::LoopType::Restart), _ease(eng::Ease::Linear) {}

void UICommonLight::Awake() {
    eng::RectTransform* light = _rectLight.get();
    if (!light) {
        return;
    }
    // The size is taken once, so a later resize of the parent does not reach the light.
    if (eng::SceneObject* parent = light->GameObject().parent()) {
        if (auto* pr = parent->GetComponent<eng::RectTransform>()) {
            const eng::Rect r = pr->rect();
            light->SetSizeDelta({r.width, r.height});
        }
    }
}

void UICommonLight::OnEnable() {
    // Without this kill, a second show would leave two sequences writing the same position.
    if (eng::Tween* running = _sequence.get()) {
        running->Kill(false);
    }
    // Cleared before the early return, so `Sequence()` gives null when there is no light.
    _sequence = nullptr;
    eng::RectTransform* light = _rectLight.get();
    if (!light) {
        return;
    }
    eng::TweenManager& tweens = eng::TweenManager::Get();
    eng::Sequence& seq = tweens.NewSequence();
    // The pause is part of the sequence, so it repeats with each loop: by default 2 s of waiting
    // plus 1 s of moving, 3 s a loop.
    seq.AppendInterval(_interval);
    // Every sweep starts at the start position, whatever the light did before.
    const eng::Vector2 start = _startPos;
    eng::Ref<eng::RectTransform> target = light;
    eng::Tween& move = tweens.To<eng::Vector2>([start] { return start; },
                                               [target](const eng::Vector2& v) {
                                                   if (eng::RectTransform* r = target.get()) {
                                                       r->SetAnchoredPosition(v);
                                                   }
                                               },
                                               _endPos, _duration);
    move.SetEase(_ease);
    seq.Append(move);
    seq.SetLoops(_loop, _loopType);
    seq.SetTarget(this, Life());
    _sequence = &seq;
}

void UICommonLight::OnDestroy() {
    if (eng::Tween* running = _sequence.get()) {
        running->Kill(false);
    }
}

bool UICommonLight::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<UICommonLight*>(&copy);
    if (!c) {
        return false;
    }
    // `_sequence` is left out: a copy builds its own in `OnEnable` and must not kill the source's.
    c->_rectLight = CopyRef(_rectLight, map);
    c->_loop = _loop;
    c->_loopType = _loopType;
    c->_ease = _ease;
    c->_startPos = _startPos;
    c->_endPos = _endPos;
    c->_duration = _duration;
    c->_interval = _interval;
    return true;
}

}  // namespace wendle
