// Rectangles anchored to their parents.
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneObject.h"

namespace eng {

// Derives a UI object's rectangle and local position from its anchors, pivot, anchored position
// and size delta. Nothing derived is cached here: each query climbs through the parents'
// rectangles, so a parent's resize shows at the next read. Setters write those stored values and
// report through Changed, which tells a plain move from a change of the rectangle. Setters that
// compute several values first take a Placement, then compare against it.
RectTransform::RectTransform() { AddKind(kKindRectTransform); }

bool RectTransform::CopyTo(Component& copy, const CloneMap& map) const {
    auto* rt = dynamic_cast<RectTransform*>(&copy);
    // The base part goes first, and if it fails no rectangle field is written. The fields are then
    // set directly, without reporting a change.
    if (!rt || !Transform::CopyTo(copy, map)) {
        return false;
    }
    rt->anchorMin_ = anchorMin_;
    rt->anchorMax_ = anchorMax_;
    rt->pivot_ = pivot_;
    rt->anchored_ = anchored_;
    rt->sizeDelta_ = sizeDelta_;
    return true;
}

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    // The kind set in the constructor makes the static cast valid without a dynamic cast at each
    // level of the climb.
    return p && p->HasKind(kKindRectTransform) ? static_cast<const RectTransform*>(p)->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Rect pr = ParentRect();
    // With a parent 200 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 100 + 20 =
    // 120; a pivot of 0.5 then puts x at -60.
    const float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector3 RectTransform::LocalPosition() const {
    const Rect pr = ParentRect();
    const Vector2 ref = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return {pr.x + pr.width * ref.x + anchored_.x, pr.y + pr.height * ref.y + anchored_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    const Vector3 now = LocalPosition();
    if (now == p) {
        return;
    }
    // The anchor reference does not depend on the anchored position, so shifting that by the
    // difference lands exactly on the requested x and y. Only z is stored as given.
    anchored_ += Vector2{p.x - now.x, p.y - now.y};
    localPosition_.z = p.z;
    Changed(false);
}

void RectTransform::Changed(bool dimensions) {
    MarkChanged();
    if (dimensions) {
        GameObject().NotifyRectChanged();
    }
}

void RectTransform::ChangedSince(const Placement& before) {
    // The pivot is not compared because no caller changes it; a computed setter that did would
    // need it in Placement.
    if (before.anchorMin == anchorMin_ && before.anchorMax == anchorMax_ && before.anchored == anchored_ &&
        before.sizeDelta == sizeDelta_) {
        return;
    }
    // The rectangle is relative to the pivot, so a new anchored position alone leaves it equal and
    // counts as a move.
    Changed(!(before.rect == rect()));
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) {
        return;
    }
    anchorMin_ = v;
    Changed(true);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) {
        return;
    }
    anchorMax_ = v;
    Changed(true);
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) {
        return;
    }
    pivot_ = v;
    // Moving the pivot keeps the size but shifts the corners around the origin, so it counts as a
    // rectangle change.
    Changed(true);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchored_) {
        return;
    }
    anchored_ = v;
    Changed(false);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) {
        return;
    }
    sizeDelta_ = v;
    Changed(true);
}

Vector2 RectTransform::OffsetMin() const { return anchored_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const { return anchored_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    const Placement before = Now();
    const Vector2 d = v - OffsetMin();
    // Size and position change together so that the upper-right offset stays put. With size 100,
    // pivot 0.5 and position 0, raising the lower offset from -50 to -30 gives size 80 and
    // position 10, and the upper offset is still 10 + 40 = 50.
    sizeDelta_ -= d;
    anchored_ += Vector2::Scale(d, Vector2{1, 1} - pivot_);
    ChangedSince(before);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Placement before = Now();
    const Vector2 d = v - OffsetMax();
    sizeDelta_ += d;
    anchored_ += Vector2::Scale(d, pivot_);
    ChangedSince(before);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Placement before = Now();
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float a = end ? 1.0f : 0.0f;
    // The references select one axis; the other keeps its anchors, size and position.
    float& amin = vertical ? anchorMin_.y : anchorMin_.x;
    float& amax = vertical ? anchorMax_.y : anchorMax_.x;
    float& sd = vertical ? sizeDelta_.y : sizeDelta_.x;
    float& ap = vertical ? anchored_.y : anchored_.x;
    const float pv = vertical ? pivot_.y : pivot_.x;
    // Coinciding anchors span nothing, so the size delta below is the whole extent.
    amin = amax = a;
    sd = size;
    // Inset 10, size 100 and pivot 0.5 give 60 from the left edge, or -60 from the right.
    ap = end ? -inset - size * (1 - pv) : inset + size * pv;
    ChangedSince(before);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Placement before = Now();
    const Rect pr = ParentRect();
    if (axis == Axis::Horizontal) {
        // Solves the width formula of rect() for the size delta, so the pivot stays in place and
        // the extent grows around it.
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    }
    ChangedSince(before);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const Matrix4x4 m = LocalToWorldMatrix();
    for (auto& v : c) {
        v = m.MultiplyPoint(v);
    }
    return c;
}

namespace {
void Encapsulate(const Matrix4x4& toRoot, const Transform& t, Vector2& lo, Vector2& hi, bool& any) {
    if (const auto* rt = dynamic_cast<const RectTransform*>(&t)) {
        for (const Vector3& c : rt->GetWorldCorners()) {
            const Vector3 p = toRoot.MultiplyPoint(c);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            any = true;
        }
    }
    // Plain transforms add no corners themselves, but rectangles below them still count.
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        Encapsulate(toRoot, *t.GetChild(i), lo, hi, any);
    }
}
}  // namespace

Rect RectTransform::CalculateRelativeBounds(const Transform& root, const Transform& child) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Inverted infinities let the first corner set both limits; if none is found, the result is a
    // zero rectangle instead.
    Vector2 lo{inf, inf}, hi{-inf, -inf};
    bool any = false;
    Encapsulate(root.WorldToLocalMatrix(), child, lo, hi, any);
    return any ? Rect::MinMax(lo, hi) : Rect{};
}

}  // namespace eng
