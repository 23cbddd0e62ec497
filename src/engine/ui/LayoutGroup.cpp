// Layout groups: children, totals and placement helpers.
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// Gathers the children a layout group places, keeps the totals its subclass computes, and turns
// alignment and padding into positions. Changes to the group, its size or its children only mark
// the layout; the work happens in the rebuild pass, where the horizontal calculation must come
// first because it fills the child list.
void LayoutGroup::Awake() { GameObject().AddComponent<RectTransform>(); }

// MarkLayoutForRebuild drops a mark when no UI system exists, so Current() is called before the
// first one.
void LayoutGroup::OnEnable() {
    (void)UiSystem::Current();
    SetDirty();
}

void LayoutGroup::OnDisable() { SetDirty(); }

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

RectTransform* LayoutGroup::rectTransform() const {
    Transform& t = transform();
    return t.HasKind(kKindRectTransform) ? static_cast<RectTransform*>(&t) : nullptr;
}

void LayoutGroup::SetDirty() {
    if (IsAlive()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void LayoutGroup::SetPadding(const RectOffset& p) {
    if (!(p == padding_)) {
        padding_ = p;
        SetDirty();
    }
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (a != childAlignment_) {
        childAlignment_ = a;
        SetDirty();
    }
}

// The only place that fills `rectChildren_`, so a subclass overriding this must call it before
// using RectChildren().
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    SceneObject& o = GameObject();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject* c = o.GetChild(i);
        auto* rt = dynamic_cast<RectTransform*>(&c->transform());
        if (!rt || !c->ActiveInHierarchy()) {
            continue;
        }
        bool ignored = false;
        for (size_t k = 0; k < c->ComponentCount(); ++k) {
            Component* comp = c->ComponentAt(k);
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(comp);
                ig && comp->IsActiveAndEnabled() && ig->IgnoreLayout()) {
                ignored = true;
            }
        }
        if (!ignored) {
            rectChildren_.push_back(rt);
        }
    }
}

// `axis` must be 0 (horizontal) or 1 (vertical); it indexes the arrays unchecked.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// The anchor's number is read as a grid of three columns: 5 gives 5 % 3 = 2, so 1.0 across, and 5
// / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// In a width of 200 with padding 10 left and 20 right, centred content of 100 leaves a surplus of
// 70 and starts at 10 + 35 = 45. Content of 200 makes the surplus -30, so it starts at -5.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
}

// Components are disabled, not removed, and a repeated call passes over those already off.
void ReleaseFromLayout(SceneObject& o) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        // Kind markers, not casts: a list's refresh releases its content every time.
        if (c && c->IsAlive() && c->enabled() &&
            (c->HasKind(LayoutGroup::kKindLayoutGroup) || c->HasKind(ContentSizeFitter::kKindContentSizeFitter))) {
            c->SetEnabled(false);
        }
    }
}

}  // namespace eng
