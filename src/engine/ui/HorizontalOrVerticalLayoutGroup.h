// Rows and columns: children placed one after another along an axis, with spacing.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

/// Places children along one axis. With `childControl*` the group sizes its children from
/// their layout sizes (min, preferred, then flexible share of the spare space); without, it
/// only positions them. `childForceExpand*` gives every child a flexible share of at least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth = true;   ///< children share spare width
    bool childForceExpandHeight = true;  ///< children share spare height
    bool childControlWidth = true;       ///< the group sets children's widths
    bool childControlHeight = true;      ///< the group sets children's heights
    bool reverseArrangement = false;     ///< last child first

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing_ = 0;  ///< gap between children
};

/// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

/// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace eng
