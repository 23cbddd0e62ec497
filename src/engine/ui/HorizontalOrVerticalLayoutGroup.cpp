// Row and column layouts.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

// Measures and places children in a row or a column. CalcAlongAxis turns the children's sizes into
// the group's totals, and SetChildrenAlongAxis reads those totals back to share out the real size,
// so an axis must be measured before it is placed. Both take a child's figures from GetChildSizes,
// which keeps the two steps in agreement. `axis` is the direction being worked on (0 for width, 1
// for height), while `isVertical` tells how the children are stacked.
void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    if (s != spacing_) {
        spacing_ = s;
        SetDirty();
    }
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool control,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child the group does not size counts with its present size as both minimum and preferred,
    // so its slot cannot shrink below it.
    if (!control) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises a smaller share to 1 and leaves a larger one, such as 3, alone. This applies to
    // uncontrolled children too: their slot grows while they keep their size.
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // The totals start from the padding, so a group without children reports just that.
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when the axis runs across the stacking: width in a column, height in a row.
    const bool alongOther = isVertical ^ (axis == 1);
    const auto& kids = RectChildren();
    for (const RectTransform* child : kids) {
        float mn, pr, fl;
        GetChildSizes(*child, axis, control, expand, mn, pr, fl);
        // Across the stack the largest child decides, along it the sizes add up. Children of 50
        // and 80 with padding 10 and spacing 5 give 90 across and 145 along.
        if (alongOther) {
            totalMin = std::max(mn + pad, totalMin);
            totalPreferred = std::max(pr + pad, totalPreferred);
            totalFlexible = std::max(fl, totalFlexible);
        } else {
            totalMin += mn + spacing_;
            totalPreferred += pr + spacing_;
            totalFlexible += fl;
        }
    }
    // The loop added a gap after the last child as well; an empty group added none, so nothing may
    // come off.
    if (!alongOther && !kids.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child's minimum may exceed its preferred size; this keeps the range between the two totals
    // from turning negative for the placement.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) {
        return;
    }
    const float size = axis == 0 ? self->rect().width : self->rect().height;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOther = isVertical ^ (axis == 1);
    const auto& kids = RectChildren();
    const size_t n = kids.size();
    // Reversal changes the order of reading and leaves the child list itself untouched.
    auto at = [&](size_t i) -> RectTransform& { return *kids[reverseArrangement ? n - 1 - i : i]; };
    if (alongOther) {
        const float inner = size - static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
        for (size_t i = 0; i < n; ++i) {
            RectTransform& child = at(i);
            float mn, pr, fl;
            GetChildSizes(child, axis, control, expand, mn, pr, fl);
            // A flexible child fills the inner size, another stops at its preferred size, and
            // neither goes below its minimum even if it then overflows. With size 100, padding 20,
            // minimum 30 and preferred 50, the result is 80 or 50. The inner max keeps the clamp's
            // upper bound from falling below its lower one.
            const float required = std::clamp(inner, mn, std::max(mn, fl > 0 ? size : pr));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is shifted inside its slot: 50 in a slot of 80 at
                // alignment 0.5 starts 15 further in.
                const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    const float pad = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
    float pos = static_cast<float>(axis == 0 ? GetPadding().left : GetPadding().top);
    float flexMultiplier = 0;
    // The preferred total already holds the padding, so it is compared with the full size.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // Nothing wants the spare space, so the children are aligned as one block; the padding
            // comes off because the offset is asked for the content alone.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // Size per unit of flexibility: a surplus of 60 over a total of 3 gives 20.
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // How far the children grow from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5. Below the minimum it stays 0 and the children overflow.
    float minMaxLerp = 0;
    const float span = GetTotalPreferredSize(axis) - GetTotalMinSize(axis);
    if (span != 0) {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / span, 0.0f, 1.0f);
    }
    for (size_t i = 0; i < n; ++i) {
        RectTransform& child = at(i);
        float mn, pr, fl;
        GetChildSizes(child, axis, control, expand, mn, pr, fl);
        float childSize = mn + (pr - mn) * minMaxLerp;
        childSize += fl * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep the
        // spacing of their slots.
        pos += childSize + spacing_;
    }
}

}  // namespace eng
