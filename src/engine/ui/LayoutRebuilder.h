// Layout passes: sizes flow up from the children, then rects are set from the top down.
#pragma once

namespace eng {

class Component;
class ILayoutElement;
class RectTransform;

/// Runs layouts. Marks go to the UI system and are rebuilt at the end of the frame; an
/// immediate rebuild runs the passes at once: widths (children's inputs first, then the
/// controllers, parents first and fitters before groups), then heights the same way.
struct LayoutRebuilder {
    /// Marks the layout that `rt` belongs to (its top-most enclosing layout group, or `rt`
    /// itself when it has a controller) for the end-of-frame rebuild.
    static void MarkLayoutForRebuild(RectTransform* rt);
    /// Rebuilds the layout rooted at `rt` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    /// `c` as a layout element, or null. What a class is gets asked once per class, so a component that is no
    /// element (most of them) costs no failed cast on each size asked.
    static ILayoutElement* AsLayoutElement(Component* c);
};

}  // namespace eng
