// A recycling scroll list: shows a list of any length with only as many item views as the
// viewport holds, reusing the views as the content scrolls.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewType.h"

namespace eng {
class RectTransform;
class ScrollRect;
}  // namespace eng

namespace wendle {

/// One item view of a list: the item component and the component it is, kept by handle so a
/// view whose object someone else destroyed is skipped rather than touched.
struct ScrollFillView {
    IScrollViewFillItem* item = nullptr;  ///< the item interface
    eng::Ref<eng::Component> component;   ///< the same object as a component

    /// The item, or null once its object is gone.
    [[nodiscard]] IScrollViewFillItem* get() const { return component ? item : nullptr; }
    IScrollViewFillItem* operator->() const { return get(); }
    [[nodiscard]] explicit operator bool() const { return get() != nullptr; }
    /// The view's object, or null once it is gone.
    [[nodiscard]] eng::SceneObject* GameObject() const { return component ? &component->GameObject() : nullptr; }
    /// The item as its own class, or null.
    template <class T>
    [[nodiscard]] T* As() const {
        return dynamic_cast<T*>(get());
    }
};

/// Sits on a scroll view and fills it: one view per visible index, made from `Template` as
/// children of the content, each told its parameter through `SetFillParam`. Vertical unless
/// the scroll view scrolls horizontally. It places the views by `CellSize` and `CellSpace` and
/// sizes the content itself, so it turns off a layout group and fitter on the content (a
/// synthesised list content has both). Main thread only.
class ScrollViewFiller : public eng::Component {
public:
    ScrollViewFiller();

    // ---- layout fields ----
    eng::Ref<eng::ScrollRect> ScrollView;             ///< the scroll view filled
    float CellSize = 100;                             ///< extent of one item along the axis
    float CellSpace = 0;                              ///< gap between neighbouring items
    float BorderSpace = 0;                            ///< space before the first and after the last item
    eng::Vector2 Offset;                              ///< shifts items right by x and down by y
    ScrollViewType Alignment = ScrollViewType::Left;  ///< cross-axis alignment of a horizontal list

    /// The list shown (owned by the caller; only read).
    [[nodiscard]] const ScrollItemList& ItemsParams() const { return itemsParams_; }
    void SetItemsParams(ScrollItemList items) { itemsParams_ = std::move(items); }
    /// The object item views are copied from; its root carries the item component.
    [[nodiscard]] eng::SceneObject* Template() const { return template_.get(); }
    void SetTemplate(eng::SceneObject* t) { template_ = t; }

    std::vector<ScrollFillView> ActiveItems;  ///< views in use, in index order (i shows `_startIdx` + i)
    /// The same list as `ActiveItems`.
    [[nodiscard]] const std::vector<ScrollFillView>& AllItems() const { return ActiveItems; }
    /// Hidden views kept for reuse, the most recently freed last.
    [[nodiscard]] const std::vector<ScrollFillView>& FreeItems() const { return freeItems_; }
    /// The index the first active view shows.
    [[nodiscard]] int32_t _startIdx() const { return startIdx_; }

    /// Lays the list out and fills the visible indices; with `forceUpdateLocalPositionItem`
    /// every active view is also activated, named and placed again.
    void RefreshItems(bool forceUpdateLocalPositionItem);
    /// Refreshes once at the end of the current frame.
    void DelayRefreshItems();
    /// Tells every active view its parameter again, without any layout change.
    void ForceShowItems();
    /// Destroys the objects of the free views now and forgets them.
    void ClearFreeItem();

    /// First index of the visible window.
    [[nodiscard]] int32_t StartIdx() const;
    /// One past the last index of the visible window.
    [[nodiscard]] int32_t EndIdx() const;
    /// Whole items a vertical list shows; 0 for a horizontal list or without a list.
    [[nodiscard]] int32_t CurShowItemCount() const;

    /// Jumps a vertical list's content so that `index` comes into view.
    void SkipToIndex(int32_t index);
    /// Jumps a horizontal list's content so that `index` comes into view.
    void WidthSkipToIndex(int32_t index);
    /// Moves a vertical list's content from the top to `index` over `moverate` seconds.
    void HeightMoveToIndex(int32_t index, float moverate);
    /// Moves a horizontal list's content to `index` over `moverate` seconds.
    void WidthMoveToIndex(int32_t index, float moverate);
    /// The same, without keeping the first half window at the start.
    void WidthMoveToIndex2(int32_t index, float moverate);
    /// Whether the content is pulled past the end of the list by more than `intensity`.
    [[nodiscard]] bool IsMoveToEnd(float intensity) const;
    /// Shows the end of the list.
    void MoveToEnd();

    /// The pivot of an alignment (Left for a value out of range).
    [[nodiscard]] eng::Vector2 PivotOf(ScrollViewType type) const;

protected:
    void Awake() override;
    /// A copy takes the layout fields, references into the copied tree pointed at their copies.
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool Horizontal() const;
    [[nodiscard]] float Pitch() const { return CellSize + CellSpace; }
    /// The pitch when it is positive; otherwise false, with one warning per component.
    [[nodiscard]] bool UsablePitch(const char* what) const;
    [[nodiscard]] float Scroll() const;
    [[nodiscard]] float AxisOffset() const;
    [[nodiscard]] float ViewportExtent() const;
    [[nodiscard]] float ViewportWidth() const;
    [[nodiscard]] float ViewportHeight() const;
    [[nodiscard]] eng::RectTransform* Content() const;
    /// The visible window [start, end); empty for an unusable pitch.
    void Window(int32_t& start, int32_t& end) const;
    /// Algorithm of `RefreshItems`, but freed views stay active until `HideFreed`.
    void Layout(bool forceUpdateLocalPositionItem);
    /// Deactivates the views freed since `freedMark_` that no refresh took back.
    void HideFreed();
    void OnContentMoved(eng::Vector2 position);
    /// Tells `view` it shows nothing and keeps it for reuse, moved out of where it was (which
    /// the caller then drops).
    void FreeView(ScrollFillView& view);
    /// A view placed for `index` (filled when `index` < count); an empty one when none could be made.
    ScrollFillView MakeView(int32_t index, int32_t count);
    void Place(const ScrollFillView& view, int32_t index);
    eng::Routine DelayRefresh();

    std::array<eng::Vector2, 3> pivots_;     ///< alignment to pivot, by the enum's value
    ScrollItemList itemsParams_;             ///< the list shown
    eng::Ref<eng::SceneObject> template_;    ///< what views are copied from
    std::vector<ScrollFillView> freeItems_;  ///< hidden views, most recently freed last
    int32_t startIdx_ = 0;                   ///< index of the first active view
    size_t freedMark_ = 0;                   ///< free views from here on were freed by the refresh running now
    eng::Ref<eng::ScrollRect> hooked_;       ///< the scroll view whose event calls us
    bool refreshing_ = false;                ///< a refresh is running (items may call back)
    mutable bool warned_ = false;            ///< the unusable pitch was reported
};

}  // namespace wendle
