// The base of layout groups: padding, alignment, the laid-out children and their totals.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

class RectTransform;

/// Space kept free inside a group's rect.
struct RectOffset {
    int left = 0;    ///< from the left edge
    int right = 0;   ///< from the right edge
    int top = 0;     ///< from the top edge
    int bottom = 0;  ///< from the bottom edge

    [[nodiscard]] int Horizontal() const { return left + right; }
    [[nodiscard]] int Vertical() const { return top + bottom; }
    [[nodiscard]] bool operator==(const RectOffset&) const = default;
};

/// A group places its active children that do not ignore layout. Its own sizes (as a layout
/// element) are the totals its subclass computes from the children.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    static constexpr uint32_t kKindLayoutGroup = 1u << 11;  ///< kind marker of layout groups
    LayoutGroup() { AddKind(kKindLayoutGroup); }

    [[nodiscard]] const RectOffset& GetPadding() const { return padding_; }
    void SetPadding(const RectOffset& p);
    [[nodiscard]] TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float MinWidth() const override { return totalMin_[0]; }
    [[nodiscard]] float PreferredWidth() const override { return totalPreferred_[0]; }
    [[nodiscard]] float FlexibleWidth() const override { return totalFlexible_[0]; }
    [[nodiscard]] float MinHeight() const override { return totalMin_[1]; }
    [[nodiscard]] float PreferredHeight() const override { return totalPreferred_[1]; }
    [[nodiscard]] float FlexibleHeight() const override { return totalFlexible_[1]; }

    /// Marks the group's layout for the end-of-frame rebuild.
    void SetDirty();

protected:
    [[nodiscard]] RectTransform* rectTransform() const;
    [[nodiscard]] const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    [[nodiscard]] float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    [[nodiscard]] float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    [[nodiscard]] float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    /// Offset of content of `requiredSpaceWithoutPadding` along `axis`, by the alignment.
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    /// Places `child` `pos` from the left (axis 0) or top (axis 1) edge with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    /// The same, keeping the child's size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

private:
    RectOffset padding_;                                 ///< free space inside the rect
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;  ///< where spare space goes
    std::vector<RectTransform*> rectChildren_;           ///< laid-out children of this pass
    float totalMin_[2] = {0, 0};                         ///< per axis
    float totalPreferred_[2] = {0, 0};                   ///< per axis
    float totalFlexible_[2] = {0, 0};                    ///< per axis
};

/// Turns off every layout group and content size fitter on `o`: for a list content whose owner
/// places and sizes its rows itself, so no layout pass moves them back.
void ReleaseFromLayout(SceneObject& o);

}  // namespace eng
