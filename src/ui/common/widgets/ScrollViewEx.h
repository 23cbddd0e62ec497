// A recycling scroll view for long lists: item views only for the items in the viewport, item
// rectangles of any size computed lazily in one of four layouts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ScrollRect.h"

namespace eng {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

template <class T>
class SimpleObjPool;

/// What the list keeps per data index.
struct ScrollItemWithRect {
    /// The view assigned to the index, or none; a view destroyed elsewhere counts as none.
    eng::Ref<eng::RectTransform> item;
    eng::Rect rect;         ///< the item's rectangle in content coordinates (x right, y up from the top-left)
    bool rectDirty = true;  ///< the rectangle must be computed again
};

/// How items follow each other. A layout scrolls vertically exactly when its value is odd.
enum class ItemLayoutType : int32_t {
    Vertical = 1,                ///< one column
    Horizontal = 2,              ///< one row
    VerticalThenHorizontal = 4,  ///< columns top to bottom, then the next column to the right
    HorizontalThenVertical = 5,  ///< rows left to right, then the next row down
};

/// Indices into `ScrollViewEx::criticalItemIndex`: the edges of the visible range.
struct CriticalItemType {
    static constexpr uint8_t UpToHide = 0;    ///< first visible index
    static constexpr uint8_t DownToHide = 1;  ///< last visible index
    static constexpr uint8_t UpToShow = 2;    ///< the index before the first visible one, not below 0
    static constexpr uint8_t DownToShow = 3;  ///< the index after the last visible one, not past the last
};

/// A scroll view that lays out one item per data index, each of its own size, and keeps views
/// only for the items overlapping the viewport. Views that scroll out are recycled for items
/// that scroll in, through an internal pool copying `itemTemplate` or through get and recycle
/// functions of the dialog. Rectangles are computed as far as needed and kept until the data
/// changes; a scroll step checks only the four edge indices. The dialog gives the count
/// (`UpdateData`) and a fill function. Views and templates are held by liveness handles: one
/// destroyed elsewhere is skipped, never touched. It turns off a layout group and fitter on its
/// content, which would undo its placing. Main thread only.
class ScrollViewEx : public eng::ScrollRect {
public:
    /// Fills a view for a data index.
    using UpdateFunc = std::function<void(int32_t index, eng::RectTransform* item)>;
    /// The size of the item at an index.
    using ItemSizeFunc = std::function<eng::Vector2(int32_t index)>;
    /// The data count.
    using ItemCountFunc = std::function<int32_t()>;
    /// A view of the dialog's own for an index (null: none to give).
    using ItemGetFunc = std::function<eng::RectTransform*(int32_t index)>;
    /// Takes back a view of the dialog's own.
    using ItemRecycleFunc = std::function<void(int32_t index, eng::RectTransform* item)>;
    /// The pool of the views it makes itself.
    using ItemPool = SimpleObjPool<eng::Ref<eng::RectTransform>>;

    /// `willUpdateData` flags.
    static constexpr int32_t kUpdatePending = 1;  ///< an update is pending
    static constexpr int32_t kRectsDirty = 2;     ///< item rectangles must be computed again

    ScrollViewEx();
    ~ScrollViewEx() override;

    // ---- layout fields ----
    eng::Vector2 defaultItemSize;               ///< item size when no size function is set
    eng::Ref<eng::RectTransform> itemTemplate;  ///< what the internal pool copies
    eng::Ref<eng::SceneObject> poolNode;        ///< parent of recycled views; made ("POOL") when unset
    ItemLayoutType layoutType = ItemLayoutType::Vertical;
    /// Most idle views the internal pool keeps; views recycled beyond it are destroyed.
    int32_t poolSize = 10;

    // ---- functions of the dialog ----
    /// Stores the fill function (an empty one clears it).
    virtual void SetUpdateFunc(UpdateFunc func);
    /// Stores the size function (an empty one clears it: every item has `defaultItemSize`).
    virtual void SetItemSizeFunc(ItemSizeFunc func);
    /// Makes `temp` what the internal pool copies and the size of every item (zero once it is gone).
    void UseItemTemplate(const eng::Ref<eng::RectTransform>& temp);
    /// Stores the count function, which then overrides the count given to `UpdateData`.
    virtual void SetItemCountFunc(ItemCountFunc func);
    /// Stores both when both are given; otherwise clears both, so the internal pool is used.
    void SetItemGetAndRecycleFunc(ItemGetFunc get, ItemRecycleFunc recycle);
    /// Clears all five functions.
    void ResetAllDelegates();

    // ---- updates ----
    /// A full update with `count` items: now with `immediately`, else at the end of the frame
    /// (one update however many requests the frame makes, with the last count).
    void UpdateData(int32_t count, bool immediately);
    /// An update that keeps the rectangles of the items that stay (the count comes from the
    /// count function, or stays as it is): now, or at the end of the frame.
    void UpdateDataIncrementally(bool immediately);

    // ---- queries and jumps ----
    /// Jumps so that the item's top edge (vertical layouts) or left edge (horizontal ones)
    /// is at the viewport's top or left, as far as the content allows; nothing for an empty list.
    void ScrollTo(int32_t index);
    /// `ScrollTo` for an index in range: the normalised position that shows it. Content no
    /// larger than the viewport along the scroll axis gives position 0.
    virtual void InternalScrollTo(int32_t index);
    /// Applies the count (the count function's, or the one last given) to `managedItems`,
    /// marking the rectangles to compute again and recycling the views of items now gone.
    virtual void CheckDataCountChange();
    /// The view of the index, or null (outside [0, count), or not visible).
    [[nodiscard]] eng::RectTransform* GetItem(int32_t index) const;
    /// The item's rectangle (computed when needed); a zero one outside [0, count).
    [[nodiscard]] eng::Rect GetItemLocalRect(int32_t index);
    /// Whether the item overlaps the viewport (rectangles that only touch do not).
    [[nodiscard]] bool ShouldItemSeenAtIndex(int32_t index);
    /// Whether the item lies wholly inside the viewport along the scroll axis.
    [[nodiscard]] bool ShouldItemFullySeenAtIndex(int32_t index);
    /// The view at `criticalItemIndex[type]`, or null when that index is outside [0, count).
    [[nodiscard]] eng::RectTransform* GetCriticalItem(int32_t type) const;
    /// Recycles every view of the first `dataCount` items and clears their assignments (sic).
    void ResetScorll();
    /// Whether `inner` lies within `outer` on the axes asked for (edges may coincide).
    [[nodiscard]] static bool IsRectContains(const eng::Rect& outer, const eng::Rect& inner, bool checkX, bool checkY);

    /// The full visibility pass: every item's view made, refreshed or recycled by whether it is
    /// seen, and the edge indices set.
    void ResetCriticalItems();
    /// The scroll step's pass: only the four edge indices are checked, sweep after sweep, until
    /// nothing changes.
    void UpdateCriticalItems();

    /// Applies the position; when no update is pending, the edge pass follows.
    void SetContentAnchoredPosition(eng::Vector2 position) override;
    /// Applies the position; when no update is pending, the full pass follows.
    void SetNormalizedPosition(float value, int axis) override;
    using eng::ScrollRect::SetNormalizedPosition;

    // ---- run-time state ----
    [[nodiscard]] const std::array<int32_t, 4>& criticalItemIndex() const { return criticalItemIndex_; }
    /// One entry per data index ever used; may be longer than the data count.
    [[nodiscard]] const std::vector<ScrollItemWithRect>& managedItems() const { return managedItems_; }
    /// The viewport in content coordinates, measured with the content at (0, 0).
    [[nodiscard]] const eng::Rect& refRect() const { return refRect_; }
    /// The internal pool; null before the first initialisation.
    [[nodiscard]] const ItemPool* itemPool() const { return itemPool_.get(); }
    [[nodiscard]] int32_t dataCount() const { return dataCount_; }
    [[nodiscard]] int32_t newDataCount() const { return newDataCount_; }
    /// Set up since it was last enabled.
    [[nodiscard]] bool initialized() const { return initialized_; }
    /// The `kUpdatePending` and `kRectsDirty` flags.
    [[nodiscard]] int32_t willUpdateData() const { return willUpdateData_; }
    /// The application is quitting: pooled views are no longer destroyed one by one.
    [[nodiscard]] bool applicationIsQuitting() const { return applicationIsQuitting_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    [[nodiscard]] bool ScrollsVertically() const { return (static_cast<int32_t>(layoutType) & 1) != 0; }
    /// An update request with `flags`: run now, or at the end of the frame.
    void Request(int32_t flags, bool immediately);
    /// Starts the end-of-frame update.
    void StartDelayedUpdate();
    eng::Routine DelayedUpdate();
    /// Runs the update: initialises when needed, applies the count, runs the full pass.
    void RunUpdate();
    void Initialize();
    /// The pool node's transform, made again when it is gone.
    eng::Transform* PoolParent();
    void MakePool();

    [[nodiscard]] eng::Vector2 GetItemSize(int32_t index) const;
    void EnsureItemRect(int32_t index);
    /// Sets the content's size, or keeps it for the end of the full pass that runs.
    void SetContentSize(eng::Vector2 size);
    /// The position past an item of size `s` at `p`, by the layout's advance rule.
    [[nodiscard]] eng::Vector2 Advance(eng::Vector2 p, eng::Vector2 s) const;
    /// The viewport in content coordinates where the content is now.
    [[nodiscard]] eng::Rect VisibleRect() const;
    /// The live view of an index in [0, count), or null.
    [[nodiscard]] eng::RectTransform* ViewAt(int32_t index) const;

    /// A view for `index`: the dialog's, or one of the pool's; null when none can be had.
    eng::RectTransform* NewView(int32_t index);
    /// Fills and places a view; false when the fill destroyed it.
    bool FillView(int32_t index, eng::RectTransform* view);
    /// A new view filled, placed and assigned to `index`; false when none could be had.
    bool ShowNew(int32_t index);
    void RecycleView(int32_t index, eng::RectTransform* view);
    /// The hide check of an edge (`UpToHide` or `DownToHide`); true when it changed something.
    bool CheckHide(int32_t type);
    /// The show check of an edge (`UpToShow` or `DownToShow`); true when it changed something.
    bool CheckShow(int32_t type);
    [[nodiscard]] int32_t ClampIndex(int32_t v) const;

    std::array<int32_t, 4> criticalItemIndex_{};
    UpdateFunc updateFunc_;
    ItemSizeFunc itemSizeFunc_;
    ItemCountFunc itemCountFunc_;
    ItemGetFunc itemGetFunc_;
    ItemRecycleFunc itemRecycleFunc_;
    std::vector<ScrollItemWithRect> managedItems_;
    eng::Rect refRect_;
    std::unique_ptr<ItemPool> itemPool_;
    int32_t dataCount_ = 0;
    bool initialized_ = false;
    int32_t willUpdateData_ = 0;
    bool applicationIsQuitting_ = false;
    int32_t newDataCount_ = 0;

    bool busy_ = false;                   ///< a pass or an update runs (a dialog's function may call in)
    bool inUpdate_ = false;               ///< an update runs
    int32_t requestedWhileUpdating_ = 0;  ///< flags of the requests made during it, for the end of the frame
    bool warnedTemplate_ = false;         ///< the missing template was reported
    int32_t passDepth_ = 0;               ///< full passes running (a dialog's function may start one)
    eng::Vector2 pendingContentSize_;     ///< the content's size, set when the outermost pass ends
    bool contentSizePending_ = false;     ///< `pendingContentSize_` is to be set
};

}  // namespace wendle
