// The sizes layouts read from an object: its elements' opinions, highest priority first.
#pragma once

namespace eng {

class RectTransform;

/// Queries over the layout elements of one object. Of the enabled elements with an opinion
/// (a value of 0 or more), the highest priority decides; among equals the largest value.
struct LayoutUtility {
    [[nodiscard]] static float GetMinSize(const RectTransform& rt, int axis);
    [[nodiscard]] static float GetPreferredSize(const RectTransform& rt, int axis);  ///< never below min
    [[nodiscard]] static float GetFlexibleSize(const RectTransform& rt, int axis);
    [[nodiscard]] static float GetMinWidth(const RectTransform& rt) { return GetMinSize(rt, 0); }
    [[nodiscard]] static float GetPreferredWidth(const RectTransform& rt) { return GetPreferredSize(rt, 0); }
    [[nodiscard]] static float GetMinHeight(const RectTransform& rt) { return GetMinSize(rt, 1); }
    [[nodiscard]] static float GetPreferredHeight(const RectTransform& rt) { return GetPreferredSize(rt, 1); }
};

}  // namespace eng
