// Sliders.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/GraphicRaycaster.h"

namespace eng {

// Keeps one number within a range and mirrors it into the anchors of the fill and handle. Code and
// pointer input both end in Set, which clamps through this method, stores, updates the visuals and
// then notifies. The clamp orders the two ends first, because std::clamp needs low <= high, and a
// NaN becomes min_.
float Slider::ClampValue(float v) const {
    if (std::isnan(v)) {
        v = min_;
    }
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

float Slider::value() const { return whole_ ? std::round(value_) : value_; }

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // An equal value still refreshes the visuals, since the range may have moved: at value 0.5,
    // raising the maximum from 1 to 2 drops the share from 0.5 to 0.25 without an event.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(v);
    }
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    if (max_ == min_) {
        return 0;  // an empty range: no share to speak of
    }
    return std::clamp((value() - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    v = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
    // Also works with min_ above max_, as the span is then negative.
    SetValue(min_ + (max_ - min_) * v);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float n = NormalizedValue();
    if (RectTransform* f = fill_.get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // At share 0.25 a reversed fill spans 0.75 to 1, a plain one 0 to 0.25.
        if (reverse) {
            (axis == 0 ? amin.x : amin.y) = 1 - n;
        } else {
            (axis == 0 ? amax.x : amax.y) = n;
        }
        f->SetAnchorMin(amin);
        f->SetAnchorMax(amax);
    }
    if (RectTransform* h = handle_.get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both anchors meet at this point along the axis, and the handle spans its parent's full
        // extent across it.
        const float at = reverse ? 1 - n : n;
        (axis == 0 ? amin.x : amin.y) = at;
        (axis == 0 ? amax.x : amax.y) = at;
        h->SetAnchorMin(amin);
        h->SetAnchorMax(amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt || !AcceptsInput()) {
        return;
    }
    const Rect r = rt->rect();
    const Vector3 local = rt->InverseTransformPoint({e.position.x, e.position.y, 0});
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const float extent = axis == 0 ? r.width : r.height;
    if (extent <= 0) {
        return;  // a zero-sized slider has no position to read
    }
    // Subtracting the rect's own origin makes the share independent of the pivot: with r.x = -50,
    // width 100 and local.x = 25, t is 0.75, which RightToLeft turns into 0.25.
    float t = axis == 0 ? (local.x - r.x) / extent : (local.y - r.y) / extent;
    t = std::clamp(t, 0.0f, 1.0f);
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) {
        t = 1 - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base goes first, so the press is recorded before onValueChanged handlers run.
    Selectable::OnPointerDown(e);
    if (e.button == InputButton::Left && IsActiveAndEnabled()) {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == InputButton::Left && IsActiveAndEnabled()) {
        UpdateDrag(e);
    }
}

}  // namespace eng
