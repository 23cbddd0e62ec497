// Scroll views.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/RectTransform.h"

namespace eng {

namespace {
// Moves a content rect inside a viewport by drag, wheel, inertia and an elastic pull back to the
// edges. Pointer handlers set the position at once, while LateUpdate carries on the motion between
// events and reports changes. Both rely on the cached view and content bounds, kept in the
// viewport's local space, so UpdateBounds has to run before CalculateOffset. CalculateOffset tells
// how far a move would leave an edge uncovered, and SetContentAnchoredPosition applies the result
// and refreshes the bounds.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // The result nears the view size but never reaches it, so pulling gets stiffer: a stretch of
    // 100 in a view of 100 shows as about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Steps a critically damped spring towards `target`, updating `velocity` for the next call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor avoids a division by zero when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any step length, so a long frame does not
    // blow up the spring.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that passes the target lands on it and ends with zero velocity.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void ScrollRect::SetContent(RectTransform* c) { content_ = c; }

void ScrollRect::SetViewport(RectTransform* v) { viewport_ = v; }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.get()) {
        return v;
    }
    // The kind marker rather than a cast: a list asks for its viewport at every refresh.
    Transform& own = transform();
    return own.HasKind(kKindRectTransform) ? static_cast<RectTransform*>(&own) : nullptr;
}

// Forgets the snapshot, so the first LateUpdate after enabling records a new one without raising
// onValueChanged or deriving a drag speed from an old position.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* v = Viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.get();
    const RectTransform* v = Viewport();
    if (!c || !v) {
        return {};
    }
    // The content's own rect only: children sticking out of it do not scroll into view.
    const Matrix4x4 toView = v->WorldToLocalMatrix();
    // Corners go through world space into the viewport's local space, where they can be compared
    // with the view rect.
    const auto corners = c->GetWorldCorners();
    const Vector3 lo = toView.MultiplyPoint(corners[0]), hi = toView.MultiplyPoint(corners[2]);
    const Rect b = Rect::MinMax({lo.x, lo.y}, {hi.x, hi.y});
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    const Rect view = v->rect();
    Vector2 size = b.size(), centre = b.center();
    const Vector2 pivot = c->pivot();
    // With a view 400 high, content 100 high and pivot y of 1, ey is 300 and the centre drops by
    // 150: the top edge stays and the box grows downwards.
    const float ex = view.width - size.x, ey = view.height - size.y;
    if (ex > 0) {
        centre.x -= ex * (pivot.x - 0.5f);
        size.x = view.width;
    }
    if (ey > 0) {
        centre.y -= ey * (pivot.y - 0.5f);
        size.y = view.height;
    }
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

void ScrollRect::UpdateBounds() {
    viewBounds_ = ViewBounds();
    contentBounds_ = ContentBounds();
}

// Returns the correction to add to a move of `delta` so that no edge gap is left; a zero `delta`
// measures the gap already there. With a view of 0..100 and content at -50..150, a move of 80 puts
// the left edge at 30 and gives -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 mn = contentBounds_.min(), mx = contentBounds_.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = viewBounds_.xMax() - mx.x, minOffset = viewBounds_.xMin() - mn.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = viewBounds_.yMax() - mx.y, minOffset = viewBounds_.yMin() - mn.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& e, bool& ok) const {
    const RectTransform* v = Viewport();
    // `ok` tells a missing viewport from a cursor that really is at the origin.
    ok = v != nullptr;
    if (!v) {
        return {};
    }
    const Vector3 p = v->InverseTransformPoint({e.position.x, e.position.y, 0});
    return {p.x, p.y};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) {
        return;
    }
    // A locked axis keeps the content's current coordinate, whatever the caller worked out.
    if (!horizontal) {
        position.x = c->AnchoredPosition().x;
    }
    if (!vertical) {
        position.y = c->AnchoredPosition().y;
    }
    if (!(position == c->AnchoredPosition())) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c || axis < 0 || axis > 1 || std::isnan(value)) {
        return;
    }
    UpdateBounds();
    // The hidden length is what the value spreads over. With a view of 0..100 and content 300 long
    // it is 200, so 1 puts the content's lower edge at -200 and its upper edge flush with the
    // view's.
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    const float contentMin = At(viewBounds_.min(), axis) - value * hidden;
    Vector3 local = c->LocalPosition();
    const float now = axis == 0 ? local.x : local.y;
    const float target = now + contentMin - At(contentBounds_.min(), axis);
    if (std::fabs(now - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        c->SetLocalPosition(local);
        // Otherwise leftover inertia would carry the content away from the position just set.
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

float ScrollRect::HorizontalNormalizedPosition() const {
    const Rect content = ContentBounds(), view = ViewBounds();
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (content.width <= view.width + 1e-4f) {
        return view.xMin() > content.xMin() ? 1.0f : 0.0f;
    }
    return (view.xMin() - content.xMin()) / (content.width - view.width);
}

float ScrollRect::VerticalNormalizedPosition() const {
    const Rect content = ContentBounds(), view = ViewBounds();
    if (content.height <= view.height + 1e-4f) {
        return view.yMin() > content.yMin() ? 1.0f : 0.0f;
    }
    return (view.yMin() - content.yMin()) / (content.height - view.height);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == InputButton::Left) {
        // A press stops a glide at once, before any drag begins.
        velocity_ = {};
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !content_) {
        return;
    }
    UpdateBounds();
    bool ok = false;
    // Both starting points are kept because OnDrag measures the whole movement from them, not from
    // the previous event.
    pointerStart_ = LocalCursor(e, ok);
    contentStart_ = content_->AnchoredPosition();
    dragging_ = ok;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !IsActiveAndEnabled() || !content_) {
        return;
    }
    bool ok = false;
    const Vector2 cursor = LocalCursor(e, ok);
    if (!ok) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    // The cached bounds match the current position, so the offset needs the step from there, not
    // the whole drag.
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    // The position is now flush with the edge; subtracting the damped part lets it stick out
    // again. Pulled 100 too far in a view of 100, it shows about 35.5. Clamped content stays
    // flush.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) {
            position.x -= RubberDelta(offset.x, viewBounds_.width);
        }
        if (offset.y != 0) {
            position.y -= RubberDelta(offset.y, viewBounds_.height);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == InputButton::Left) {
        // The velocity is left alone so that LateUpdate can glide on with it.
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content_) {
        return;
    }
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel up moves content down
    // A list with one free axis takes the stronger wheel component, so a sideways wheel also
    // scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content_->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->AnchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) {
        return;
    }
    UpdateBounds();
    // Unscaled time keeps the list moving while game time is paused. A zero step skips the motion
    // but not the change check below.
    const float dt = Engine::Current() ? static_cast<float>(Engine::Current()->GetClock().UnscaledDeltaTime()) : 0;
    const Vector2 offset = CalculateOffset({});
    if (dt > 0) {
        if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
            Vector2 position = c->AnchoredPosition();
            // The axes are handled apart, so one can spring back while the other still glides.
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                    float speed = At(velocity_, axis);
                    // Just after a wheel step the pull back is three times slower.
                    const float smooth = scrolling_ ? elasticity * 3 : elasticity;
                    At(position, axis) =
                        SmoothDamp(At(c->AnchoredPosition(), axis), At(c->AnchoredPosition(), axis) + At(offset, axis),
                                   speed, smooth, dt);
                    // Cutting off tiny speeds lets the motion come to rest instead of creeping on.
                    if (std::fabs(speed) < 1) {
                        speed = 0;
                    }
                    At(velocity_, axis) = speed;
                } else if (inertia) {
                    // Raising the rate to `dt` makes the slowdown independent of frame rate: a
                    // rate of 0.25 halves the speed in half a second.
                    At(velocity_, axis) *= std::pow(decelerationRate, dt);
                    if (std::fabs(At(velocity_, axis)) < 1) {
                        At(velocity_, axis) = 0;
                    }
                    At(position, axis) += At(velocity_, axis) * dt;
                } else {
                    At(velocity_, axis) = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                position += CalculateOffset(position - c->AnchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia && hasPrev_) {
            const Vector2 fresh = (c->AnchoredPosition() - prevPosition_) / dt;
            // Blending evens out jerky pointer steps: a frame of 0.02 s takes a fifth of the fresh
            // speed, one of 0.1 s or longer takes it whole.
            velocity_ = Vector2::LerpUnclamped(velocity_, fresh, std::min(1.0f, dt * 10));
        }
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->AnchoredPosition() == prevPosition_)) {
        const bool first = !hasPrev_;
        // The snapshot comes before the callback, so content moved by a listener still counts as a
        // change in the next LateUpdate.
        UpdatePrevData();
        if (!first) {
            onValueChanged.Invoke(NormalizedPosition());
        }
    }
    scrolling_ = false;
}

}  // namespace eng
