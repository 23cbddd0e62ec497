// The hall's resource counter: the count-up, the fill and the icon's pulse.
#include "hall/UIHallMainResItem.h"

#include <algorithm>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"

namespace wendle {
namespace {

// Shared by the count-up and the separate fill move.
constexpr float kCountSeconds = 1.5f;
// Each of the pulse's two legs takes this long, so a whole pulse lasts 0.5 s.
constexpr float kPulseHalfSeconds = 0.25f;

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHallMainResItem;
    table.Register<T>("UIHallMainResItem", {ComponentRef<T, eng::Text>(
                                                "TxtMaxCnt", "Text", [](const T& t) { return t.TxtMaxCnt.get(); },
                                                [](T& t, eng::Text* x) { t.TxtMaxCnt = x; }),
                                            ComponentRef<T, eng::Text>(
                                                "TxtCnt", "Text", [](const T& t) { return t.TxtCnt.get(); },
                                                [](T& t, eng::Text* x) { t.TxtCnt = x; }),
                                            ComponentRef<T, eng::RectTransform>(
                                                "TraProc", "RectTransform", [](const T& t) { return t.TraProc.get(); },
                                                [](T& t, eng::RectTransform* x) { t.TraProc = x; }),
                                            ComponentRef<T, eng::RectTransform>(
                                                "TraIcon", "RectTransform", [](const T& t) { return t.TraIcon.get(); },
                                                [](T& t, eng::RectTransform* x) { t.TraIcon = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// The short form takes a signed amount: amounts past its range show as its largest.
std::string Short(uint64_t n) {
    // Without the cap, an amount above the signed maximum would turn negative in the cast.
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return Util::NumberShort(static_cast<int64_t>(std::min(n, kMax)), 1, true, true);
}

}  // namespace

// With `bChange` false the shown amount is set to the new one first, so `RefreshContent` finds
// nothing to count and no reason to pulse. With `bChange` true the old shown amount stays as the
// starting point of the count.
void UIHallMainResItem::SetShowData(uint64_t curCnt, uint64_t maxCnt, bool bChange) {
    // `FillOf` divides by this value, so a zero maximum is stored as 1; any amount above zero then
    // shows a full bar.
    _macCnt = maxCnt == 0 ? 1 : maxCnt;
    if (!bChange) {
        _curCnt = curCnt;
    }
    _targetCnt = curCnt;
    RefreshContent();
}

// Called on each step of the count-up. The amount is stored before the alive check, while the text
// and bar are touched only on a live object.
void UIHallMainResItem::SetCurCnt(uint64_t value) {
    _curCnt = value;
    if (!IsAlive()) {
        return;
    }
    if (eng::Text* txt = TxtCnt.get()) {
        txt->SetText(Short(value));
    }
    RefreshProc();
}

float UIHallMainResItem::CurTraProc() const {
    const eng::RectTransform* bar = TraProc.get();
    return bar ? bar->localScale().x : 0.0f;
}

void UIHallMainResItem::SetCurTraProc(float value) {
    if (!IsAlive()) {
        return;
    }
    if (eng::RectTransform* bar = TraProc.get()) {
        // Only x carries the fill; the bar's y and z scale are kept.
        eng::Vector3 s = bar->localScale();
        s.x = value;
        bar->SetLocalScale(s);
    }
}

// Works in whole percents rounded down, so the fill moves in steps of 0.01: 999 of 1000 gives 99
// and a fill of 0.99, and 3 of 1000 gives 0. Capping at 100 before the conversion to float keeps
// an amount over the maximum at a full bar.
float UIHallMainResItem::FillOf(uint64_t cnt) const {
    // The product in 128 bits: amounts past 1.8e17 would wrap in 64 and show a wrong fill.
    const unsigned __int128 percent = static_cast<unsigned __int128>(cnt) * 100u / _macCnt;
    return std::min(static_cast<float>(std::min<unsigned __int128>(percent, 100u)) * 0.01f, 1.0f);
}

// A rise is counted up, with text and bar moved together by `SetCurCnt`; an equal or lower target
// goes to `ShowFinal`. Both old tweens are ended first, so a new amount arriving in mid-count
// continues from the amount on show.
void UIHallMainResItem::RefreshContent() {
    const uint64_t shown = _curCnt, target = _targetCnt;
    if (eng::Tween* running = _tweener.get()) {
        running->Kill(false);  // stays where it got to
    }
    _tweener = nullptr;
    // A fill move still running would fight the new fill.
    if (eng::Tween* filling = procTweener_.get()) {
        filling->Kill(false);
    }
    procTweener_ = nullptr;
    if (shown < target) {
        // The tween runs 0..1 and the amount is taken from it in integers, so every step is an
        // exact amount however large, and the last one is the target.
        const uint64_t span = target - shown;
        // The tween's callback holds this reference rather than a bare `this` and checks it at
        // each step, because the item may be gone by then.
        eng::Ref<UIHallMainResItem> self = this;
        eng::Tween& t = eng::TweenManager::Get().To<float>(
            [] { return 0.0f; },
            [self, shown, span, target](const float& k) {
                UIHallMainResItem* item = self.get();
                if (!item) {
                    return;
                }
                // Counting from 100 to 250 gives a span of 150: at k = 0.5 the step is 75 and the
                // value 175. At k = 1 the target is used directly, free of rounding.
                uint64_t value = target;
                if (k < 1.0f) {
                    // A negative k is raised to 0, since converting a negative number to an
                    // unsigned type is undefined. The `min` on the next line stops rounding from
                    // passing the target.
                    const auto step = static_cast<long double>(span) * static_cast<long double>(std::max(k, 0.0f));
                    value = shown + std::min(span, static_cast<uint64_t>(step));
                }
                item->SetCurCnt(value);
            },
            1.0f, kCountSeconds);
        t.SetTarget(this, Life());
        _tweener = &t;
    } else {
        ShowFinal();
    }
    // Compares the values read on entry, because `ShowFinal` has already made `_curCnt` equal to
    // the target. A fall pulses the icon as well as a rise.
    if (shown != target) {
        Pulse();
    }
}

void UIHallMainResItem::RefreshProc() { SetCurTraProc(FillOf(_curCnt)); }

// The amount jumps to its target at once, and only the bar takes time, through `RefreshProc1`.
void UIHallMainResItem::ShowFinal() {
    _curCnt = _targetCnt;
    if (eng::Text* txt = TxtMaxCnt.get()) {
        txt->SetText(Short(_macCnt));
    }
    if (eng::Text* txt = TxtCnt.get()) {
        txt->SetText(Short(_curCnt));
    }
    RefreshProc1();
}

void UIHallMainResItem::RefreshProc1() {
    if (!TraProc.get()) {
        return;
    }
    eng::Ref<UIHallMainResItem> self = this;
    // Starts from the scale the bar has now, so a fill move cut short continues without a jump.
    // The end value is worked out once, here.
    eng::Tween& t = eng::TweenManager::Get().To<float>([self] { return self ? self->CurTraProc() : 0.0f; },
                                                       [self](const float& v) {
                                                           if (UIHallMainResItem* item = self.get()) {
                                                               item->SetCurTraProc(v);
                                                           }
                                                       },
                                                       FillOf(_curCnt), kCountSeconds);
    t.SetTarget(this, Life());
    procTweener_ = &t;
}

void UIHallMainResItem::Pulse() {
    eng::RectTransform* icon = TraIcon.get();
    if (!icon) {
        return;
    }
    // A pulse cut short can leave the icon anywhere between 1 and 1.2, so the scale is reset
    // before the new one starts.
    eng::DOKill(icon);
    icon->SetLocalScale({1, 1, 1});
    eng::Sequence& seq = eng::TweenManager::Get().NewSequence();
    seq.Append(eng::DOScale(*icon, 1.2f, kPulseHalfSeconds).SetEase(eng::Ease::InSine));
    seq.Append(eng::DOScale(*icon, 1.0f, kPulseHalfSeconds).SetEase(eng::Ease::OutSine));
    // The icon is the sequence's target, which is how `DOKill(icon)` finds it at the next pulse.
    seq.SetTarget(icon, icon->Life());
}

void UIHallMainResItem::OnDestroy() {
    if (eng::Tween* running = _tweener.get()) {
        // Ended without completing, so no final value is written to an item being destroyed.
        running->Kill(false);
    }
    if (eng::Tween* filling = procTweener_.get()) {
        filling->Kill(false);
    }
}

}  // namespace wendle
