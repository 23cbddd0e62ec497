// Content size fitters.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// Sets the object's width or height to the minimum or preferred size its layout reports. Enabling,
// disabling, a changed fit mode or a resized rect only marks the layout for rebuild; the sizing
// itself happens in Fit, when SetLayoutHorizontal or SetLayoutVertical is called.
void ContentSizeFitter::Awake() { GameObject().AddComponent<RectTransform>(); }

void ContentSizeFitter::OnEnable() {
    (void)UiSystem::Current();
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform()); rt && IsAlive()) {
        LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    // Setting the same mode again costs no rebuild.
    if (m != horizontal_) {
        horizontal_ = m;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m != vertical_) {
        vertical_ = m;
        SetDirty();
    }
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    // An unconstrained axis returns before any write, so its size stays as it was set elsewhere.
    if (!rt || mode == FitMode::Unconstrained) {
        return;
    }
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace eng
