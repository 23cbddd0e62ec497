// Layout elements.
#include "engine/ui/LayoutElement.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace eng {

// Stores a layout element's settings and marks its rect transform for a layout rebuild when one
// really changes; on a plain transform the mark is skipped.
void LayoutElement::Dirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) {
        LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
}

// An equal value marks nothing, so repeating a setting causes no rebuild.
void LayoutElement::Set(float& field, float v) {
    if (field != v) {
        field = v;
        Dirty();
    }
}

void LayoutElement::SetIgnoreLayout(bool v) {
    if (v != ignoreLayout_) {
        ignoreLayout_ = v;
        Dirty();
    }
}

void LayoutElement::SetLayoutPriority(int p) {
    if (p != layoutPriority_) {
        layoutPriority_ = p;
        Dirty();
    }
}

}  // namespace eng
