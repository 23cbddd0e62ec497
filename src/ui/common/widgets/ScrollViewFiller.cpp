// The recycling scroll list: its window arithmetic, view reuse and positioning.
#include "ui/common/widgets/ScrollViewFiller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Window edges come from the content's position, which a layout or a fling may have made
// anything; a value past this is no index anyway and would not fit the cast.
constexpr float kIndexLimit = 1.0e9f;

// Casting NaN or an out-of-range float to an integer is undefined, so this filters both first. The
// cast drops the fraction toward zero, so callers apply floor or ceil beforehand.
int32_t ToIndex(float v) {
    if (!std::isfinite(v)) {
        // NaN would slip through both comparisons of the clamp below, so it has to be caught here;
        // infinities give 0 too, not the limit.
        return 0;
    }
    v = v < -kIndexLimit ? -kIndexLimit : (v > kIndexLimit ? kIndexLimit : v);
    return static_cast<int32_t>(v);
}

// The first item a jump to `index` shows: the item half a viewport above it, so the index sits about mid-list. With
// fewer than four items in the viewport that item is too far up for the index itself to show, so the jump stops
// where the index is the last item shown (a viewport shorter than one item shows the index at its top).
int32_t SkipTop(int32_t index, int32_t visible) {
    const int32_t top = index - visible / 2 - 1;
    const int32_t shown = std::max(visible, 1);
    // With visible 6 and index 20, top is 16 and items 16 to 21 show, so 16 stands. With visible
    // 2, top is 18 and only 18 and 19 would show, so the result becomes 19. With visible 0 or 1
    // the result is the index itself.
    return index >= top + shown ? index - shown + 1 : top;
}

// Clamps like the engine it was written for: the lower bound wins over an upper bound below it.
int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

void Warn(const std::string& what) { eng::Logger::Write(eng::LogType::Warning, "ScrollViewFiller: " + what); }

// The layout fields, so a dialog's layout can place and set up a list.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using F = ScrollViewFiller;
    // The pointer to member is captured by value, so both accessors stay valid after this function
    // returns.
    auto number = [](std::string name, float F::*member) {
        return Number<F>(
            std::move(name), [member](const F& f) { return f.*member; },
            [member](F& f, double v) { f.*member = static_cast<float>(v); });
    };
    table.Register<F>(
        "ScrollViewFiller",
        {ComponentRef<F, eng::ScrollRect>(
             "ScrollView", "ScrollRect", [](const F& f) { return f.ScrollView.get(); },
             [](F& f, eng::ScrollRect* s) { f.ScrollView = s; }),
         number("CellSize", &F::CellSize), number("CellSpace", &F::CellSpace), number("BorderSpace", &F::BorderSpace),
         Vector<F, 2>(
             "Offset",
             [](const F& f) {
                 return std::array<float, 2>{f.Offset.x, f.Offset.y};
             },
             [](F& f, const std::array<float, 2>& a) {
                 f.Offset = {a[0], a[1]};
             }),
         Enum<F>(
             "Alignment", {"Left", "Middle", "Right"}, [](const F& f) { return static_cast<int>(f.Alignment); },
             [](F& f, int v) { f.Alignment = static_cast<ScrollViewType>(v); })});
}

// Runs during static initialisation, so linking this file in is enough to hand over the
// registration. The variable exists only for its initialiser.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

ScrollViewFiller::ScrollViewFiller() : pivots_{eng::Vector2{0, 0}, eng::Vector2{0.5f, 0}, eng::Vector2{1, 0}} {}

eng::Vector2 ScrollViewFiller::PivotOf(ScrollViewType type) const {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < static_cast<int32_t>(pivots_.size()) ? pivots_[static_cast<size_t>(i)] : pivots_[0];
}

// The scroll view must be assigned before this runs: without one it returns early, and no scroll
// event reaches the filler.
void ScrollViewFiller::Awake() {
    eng::ScrollRect* sv = ScrollView.get();
    if (!sv) {
        return;
    }
    sv->onValueChanged.AddListener(eng::Delegate<void(eng::Vector2)>(this, &ScrollViewFiller::OnContentMoved));
    // Remembered apart from `ScrollView`, which is public and may be reassigned; `OnDestroy` has
    // to unhook from the scroll view that was hooked here.
    hooked_ = sv;
    if (eng::RectTransform* c = sv->content()) {
        eng::ReleaseFromLayout(c->GameObject());  // the filler places its views (see Layout)
    }
    if (sv->horizontal) {
        if (eng::RectTransform* vp = sv->Viewport()) {
            vp->SetPivot({0, 0});
        }
        if (eng::RectTransform* c = sv->content()) {
            c->SetAnchorMin({0, 0});
            c->SetAnchorMax({0, 1});
            // Alignment is read here for the content and in `MakeView` for each new copy; changing
            // it later does not touch what is already set up.
            c->SetPivot(PivotOf(Alignment));
        }
    }
    sv->scrollSensitivity = 45;
}

// Waiting for the end of the frame lets a list and template set later in the same frame take part
// in the first layout.
void ScrollViewFiller::Start() { DelayRefreshItems(); }

void ScrollViewFiller::OnDestroy() {
    // A scroll view that outlives the filler would otherwise keep a delegate to a destroyed
    // object. The handle is null if the scroll view went first.
    if (eng::ScrollRect* sv = hooked_.get()) {
        sv->onValueChanged.RemoveListener(eng::Delegate<void(eng::Vector2)>(this, &ScrollViewFiller::OnContentMoved));
    }
    hooked_ = nullptr;
}

void ScrollViewFiller::OnContentMoved(eng::Vector2 position) {
    (void)position;
    // The event's position is not needed, since `Window` reads the content's own. No forced
    // placing either: the views are children of the content and move with it.
    RefreshItems(false);
}

void ScrollViewFiller::DelayRefreshItems() {
    // An inactive filler drops the request, so whoever activates it later has to ask again.
    // Requests are not merged: two calls in one frame run two refreshes.
    if (IsActiveAndEnabled()) {
        StartRoutine(DelayRefresh());
    }
}

eng::Routine ScrollViewFiller::DelayRefresh() {
    co_await eng::EndOfFrame{};
    RefreshItems(false);
}

bool ScrollViewFiller::Horizontal() const {
    const eng::ScrollRect* sv = ScrollView.get();
    return sv && sv->horizontal;
}

eng::RectTransform* ScrollViewFiller::Content() const {
    const eng::ScrollRect* sv = ScrollView.get();
    return sv ? sv->content() : nullptr;
}

bool ScrollViewFiller::UsablePitch(const char* what) const {
    // Written as a positive test so that a NaN pitch is refused too. Every division by the pitch
    // relies on this check or an equal one.
    if (Pitch() > 0) {
        return true;
    }
    // The window is recomputed on each scroll event, so an unguarded warning would flood the log.
    // The flag is mutable because the const queries come through here.
    if (!warned_) {
        warned_ = true;
        Warn(std::string(what) + " on '" + GameObject().name() + "': cell size plus spacing is " +
             std::to_string(Pitch()) + ", not positive; the list shows nothing");
    }
    return false;
}

float ScrollViewFiller::Scroll() const {
    const eng::RectTransform* c = Content();
    if (!c) {
        return 0;
    }
    // Gives a distance that grows as the list advances: the content's x falls when a horizontal
    // list scrolls on, while its y rises for a vertical one.
    return Horizontal() ? -c->AnchoredPosition().x : c->AnchoredPosition().y;
}

float ScrollViewFiller::AxisOffset() const { return Horizontal() ? Offset.x : Offset.y; }

float ScrollViewFiller::ViewportExtent() const { return Horizontal() ? ViewportWidth() : ViewportHeight(); }

void ScrollViewFiller::Window(int32_t& start, int32_t& end) const {
    // Set before the pitch check so a refused pitch yields the empty window 0, 0, which makes
    // `Layout` free its active views.
    start = end = 0;
    if (!UsablePitch("the window")) {
        return;
    }
    const int32_t count = itemsParams_.Count();
    // Distance from the leading edge of item 0 to the leading edge of the viewport; negative while
    // the border or offset is still in view.
    const float from = Scroll() - BorderSpace - AxisOffset();
    // Floor and ceil keep items that are only partly visible. With pitch 100, from 250, a viewport
    // of 400 and 20 items, start is 2 and end is ceil(6.5) = 7, so items 2 to 6 show. Scrolled far
    // past the end, start stops at 19 and end at 20, so the last item keeps its view.
    start = Clamp(ToIndex(std::floor(from / Pitch())), 0, count - 1);
    end = Clamp(ToIndex(std::ceil((from + ViewportExtent()) / Pitch())), 0, count);
}

int32_t ScrollViewFiller::StartIdx() const {
    int32_t s = 0, e = 0;
    Window(s, e);
    return s;
}

int32_t ScrollViewFiller::EndIdx() const {
    int32_t s = 0, e = 0;
    Window(s, e);
    return e;
}

int32_t ScrollViewFiller::CurShowItemCount() const {
    if (!itemsParams_ || Horizontal() || Pitch() <= 0) {
        return 0;
    }
    // Rounds up, so a partly covered item counts: a viewport of 400 with border 10 and pitch 100
    // gives ceil(3.9) = 4. The scroll position plays no part.
    const float v = std::ceil((ViewportExtent() - BorderSpace) / Pitch());
    return Clamp(ToIndex(v), 0, itemsParams_.Count());
}

void ScrollViewFiller::FreeView(ScrollFillView& view) {
    IScrollViewFillItem* item = view.get();
    if (!item) {
        return;  // its object went elsewhere; nothing to keep
    }
    // The item is told before the object check because this call may destroy it. The empty
    // parameter with index -1 means it shows nothing.
    item->SetFillParam(AnyRef(), -1);
    if (view.GameObject()) {  // the item may have destroyed itself
        // Deactivated when the refresh ends (`HideFreed`): a view reused by the same refresh
        // would otherwise go through a disable and an enable for nothing.
        freeItems_.push_back(std::move(view));  // a handle moved, not copied: no count to raise
    }
}

ScrollFillView ScrollViewFiller::MakeView(int32_t index, int32_t count) {
    ScrollFillView view;
    // Free views whose object was destroyed test false, so the loop discards them until a live one
    // turns up or the list is empty.
    while (!freeItems_.empty() && !view) {
        view = std::move(freeItems_.back());  // the most recently freed first
        freeItems_.pop_back();
    }
    // Keeps the mark inside the list after views are taken. With three old free views and one
    // reused, the mark drops from 3 to 2; left at 3, a view freed next at position 2 would be
    // missed by `HideFreed` and stay active.
    freedMark_ = std::min(freedMark_, freeItems_.size());
    if (!view) {
        eng::SceneObject* tmpl = template_.get();
        eng::RectTransform* content = Content();
        if (!tmpl || !content) {
            return {};
        }
        // Only a fresh copy goes through the set-up in this branch; a reused view keeps the
        // anchors, pivot and size it got when it was made.
        eng::SceneObject* copy = eng::Instantiate(*tmpl, content);
        if (!copy) {
            return {};
        }
        auto* item = copy->GetComponent<IScrollViewFillItem>();
        if (!item) {
            eng::Logger::Write(eng::LogType::Error, "ScrollViewFiller: template '" + tmpl->name() + "' of '" +
                                                        GameObject().name() + "' has no item component on its root");
            // The copy is already a child of the content, so it is destroyed at once; otherwise
            // each failed attempt would leave a stray object there.
            eng::DestroyImmediate(copy);
            return {};
        }
        auto* rt = dynamic_cast<eng::RectTransform*>(&copy->transform());
        if (!rt) {
            rt = copy->AddComponent<eng::RectTransform>();
        }
        rt->SetLocalScale({1, 1, 1});
        if (Horizontal()) {
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 1});
            rt->SetPivot(PivotOf(Alignment));
            rt->SetSizeDelta({CellSize, 0});
        } else {
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({1, 1});
            rt->SetPivot({0, 1});
            rt->SetSizeDelta({0, CellSize});
        }
        view.item = item;
        view.component = dynamic_cast<eng::Component*>(item);
        if (!view) {
            return {};
        }
    }
    // Placing comes before filling because it also activates the object, so the item receives its
    // parameter while active, whether new or reused.
    Place(view, index);
    if (index < count) {
        view->SetFillParam(itemsParams_.At(index), index);
    }
    return view;
}

void ScrollViewFiller::Place(const ScrollFillView& view, int32_t index) {
    eng::SceneObject* o = view.GameObject();
    if (!o) {
        return;
    }
    o->SetActive(true);
    o->SetName("item_" + std::to_string(index));
    // With border 10, pitch 110 and index 3 this is 340: a vertical view goes to y = -(340 +
    // Offset.y), a horizontal one to x = 340 + Offset.x.
    const float along = BorderSpace + Pitch() * static_cast<float>(index);
    if (Horizontal()) {
        o->transform().SetLocalPosition({along + Offset.x, -Offset.y, 0});
    } else {
        o->transform().SetLocalPosition({Offset.x, -(along + Offset.y), 0});
    }
}

void ScrollViewFiller::HideFreed() {
    // Views before the mark were hidden by an earlier refresh, so only those this refresh freed
    // and did not take back are visited.
    for (size_t i = freedMark_; i < freeItems_.size(); ++i) {
        if (eng::SceneObject* o = freeItems_[i].GameObject(); o && o->ActiveSelf()) {
            o->SetActive(false);
        }
    }
    freedMark_ = freeItems_.size();
}

void ScrollViewFiller::RefreshItems(bool forceUpdateLocalPositionItem) {
    if (refreshing_) {
        // An item asked for a refresh while it was being filled: the lists are mid-change,
        // so the new refresh waits for the end of the frame.
        eng::Logger::Write(eng::LogType::Warning, "ScrollViewFiller: refresh of '" + GameObject().name() +
                                                      "' asked for during a refresh; delayed to the end of the frame");
        DelayRefreshItems();
        return;
    }
    struct Running {
        bool& flag;
        // The assignment yields the flag itself, so one expression sets it and binds the
        // reference. The flag stays set through `HideFreed`, so an item reacting to its
        // deactivation also gets a delayed refresh.
        ~Running() { flag = false; }  // also when an item throws
    } running{refreshing_ = true};
    // Must precede `Layout`: everything appended to the free list after this point counts as freed
    // by this refresh.
    freedMark_ = freeItems_.size();
    Layout(forceUpdateLocalPositionItem);
    HideFreed();
}

void ScrollViewFiller::Layout(bool forceUpdateLocalPositionItem) {
    eng::RectTransform* content = Content();
    const int32_t count = itemsParams_.Count();
    if (!content || count == 0 || !template_) {
        // With nothing to show, the views go to the free list rather than being destroyed, so the
        // next list can reuse them. The start index may stay stale, as a layout that finds no
        // active views sets it anew.
        for (ScrollFillView& v : ActiveItems) {
            FreeView(v);
        }
        ActiveItems.clear();
        return;
    }
    // The filler places its views by its cell size and spacing and sizes the content itself: a
    // layout group or fitter on the content (a synthesised list has both) would undo that.
    eng::ReleaseFromLayout(content->GameObject());
    const float pitch = Pitch();
    const bool horizontal = Horizontal();
    // The last item has no gap after it, hence the subtraction: 10 items of 100 with spacing 10
    // and border 5 give 10 + 1100 - 10 = 1100.
    const float length = 2 * BorderSpace + pitch * static_cast<float>(count) - CellSpace;
    content->SetSizeDelta(horizontal ? eng::Vector2{Offset.x + length, 0} : eng::Vector2{0, Offset.y + length});

    int32_t s = 0, e = 0;
    Window(s, e);
    auto active = [this] { return static_cast<int32_t>(ActiveItems.size()); };

    // The steps from here on keep one rule: the view at position i shows index start + i. Trimming
    // comes before filling so that freed views serve the new indices. Moving from [2, 7) to [4, 9)
    // frees the views of 2 and 3, keeps 4 to 6, and reuses the view of 3 for 7 and that of 2 for
    // 8.
    if (s > startIdx_) {  // front trim, in list order
        // A jump can pass all the active views: going from start 2 with 5 views to start 50 frees
        // 5, not 48.
        const int32_t n = std::min(s - startIdx_, active());
        for (int32_t k = 0; k < n; ++k) {
            FreeView(ActiveItems[static_cast<size_t>(k)]);
        }
        ActiveItems.erase(ActiveItems.begin(), ActiveItems.begin() + n);
        startIdx_ = s;
    }
    if (startIdx_ + active() > e) {  // back trim, the last one first
        // Capped for a jump backwards too: with 5 views from 50 and a window ending at 7, the
        // difference is 48 but only 5 can go.
        const int32_t n = std::min(startIdx_ + active() - e, active());
        for (int32_t k = 0; k < n && !ActiveItems.empty(); ++k) {
            ScrollFillView v = std::move(ActiveItems.back());
            ActiveItems.pop_back();
            FreeView(v);
        }
    }
    // Surviving views are told again because the list may have been replaced while their indices
    // stayed visible. Done before the fills, since `MakeView` already tells the views it supplies.
    for (int32_t i = 0; i < active(); ++i) {
        const int32_t index = startIdx_ + i;
        if (IScrollViewFillItem* item = ActiveItems[static_cast<size_t>(i)].get(); item && index < count) {
            item->SetFillParam(itemsParams_.At(index), index);
        }
    }
    // With no view left there is no position to join up with, so the start simply moves and the
    // back fill builds the whole window.
    if (ActiveItems.empty()) {
        startIdx_ = s;
    } else if (startIdx_ > s) {  // front fill, ascending
        const int32_t want = startIdx_ - s;
        int32_t made = 0;
        for (; made < want; ++made) {
            ScrollFillView v = MakeView(s + made, count);
            if (!v) {
                break;
            }
            // Inserting at the running count keeps the new views ascending ahead of the old ones.
            // The start index must not change until all of them are in.
            ActiveItems.insert(ActiveItems.begin() + made, std::move(v));
        }
        if (made == want) {
            startIdx_ = s;
        } else {  // a gap would break index = start + position: give back what was made
            for (int32_t k = 0; k < made; ++k) {
                FreeView(ActiveItems[static_cast<size_t>(k)]);
            }
            ActiveItems.erase(ActiveItems.begin(), ActiveItems.begin() + made);
        }
    }
    // Reads the size afresh on each pass, so the next index is the one right after the last active
    // view.
    while (startIdx_ + active() < e) {  // back fill
        ScrollFillView v = MakeView(startIdx_ + active(), count);
        if (!v) {
            break;  // nothing to make views from: stop rather than spin
        }
        ActiveItems.push_back(std::move(v));
    }
    // Surviving views are not moved otherwise, so a changed spacing, border or offset reaches them
    // only through this pass.
    if (forceUpdateLocalPositionItem) {
        for (int32_t i = 0; i < active(); ++i) {
            Place(ActiveItems[static_cast<size_t>(i)], startIdx_ + i);
        }
    }
}

// Uses the indices of the last layout and does not compare them with the list's length, so after
// setting a shorter list call `RefreshItems` instead.
void ScrollViewFiller::ForceShowItems() {
    for (int32_t i = 0; i < static_cast<int32_t>(ActiveItems.size()); ++i) {
        const int32_t index = startIdx_ + i;
        if (IScrollViewFillItem* item = ActiveItems[static_cast<size_t>(i)].get()) {
            item->SetFillParam(itemsParams_.At(index), index);
        }
    }
}

void ScrollViewFiller::ClearFreeItem() {
    std::vector<ScrollFillView> doomed;
    // Emptied before anything is destroyed, so code that runs during the destruction finds no
    // half-destroyed views in the free list.
    doomed.swap(freeItems_);
    for (const ScrollFillView& v : doomed) {
        if (eng::SceneObject* o = v.GameObject()) {
            eng::DestroyImmediate(o);
        }
    }
}

void ScrollViewFiller::SkipToIndex(int32_t index) {
    eng::RectTransform* c = Content();
    if (!c || !UsablePitch("SkipToIndex")) {
        return;
    }
    const float pitch = Pitch();
    const int32_t count = itemsParams_.Count();
    const float vh = ViewportHeight();
    const int32_t visible = ToIndex(std::floor(vh / pitch));
    const int32_t half = visible / 2;
    const float x = c->LocalPosition().x;
    // With a viewport of 400, pitch 100, 20 items and no border or offset, visible is 4 and half
    // is 2. Index 2 goes to the top, index 19 to the end at 2000 - 400 = 1600, and index 10 to
    // 700, where items 7 to 10 show.
    if (index <= half) {
        c->SetLocalPosition({0, 0, 0});
    } else if (index > count - half) {
        c->SetLocalPosition({x, BorderSpace + Offset.y + pitch * static_cast<float>(count) - vh, 0});
    } else {
        c->SetLocalPosition({x, BorderSpace + Offset.y + pitch * static_cast<float>(SkipTop(index, visible)), 0});
    }
}

void ScrollViewFiller::WidthSkipToIndex(int32_t index) {
    eng::RectTransform* c = Content();
    if (!c || !UsablePitch("WidthSkipToIndex")) {
        return;
    }
    const float pitch = Pitch();
    const int32_t count = itemsParams_.Count();
    const float vw = ViewportWidth();
    const int32_t visible = ToIndex(std::floor(vw / pitch));
    const int32_t half = visible / 2;
    // The same three cases as `SkipToIndex`, with the sign turned because the content moves left:
    // 20 items at pitch 100 in a width of 400 end at -1600.
    if (index <= half) {
        c->SetLocalPosition({0, 0, 0});
    } else if (index > count - half) {
        c->SetLocalPosition({Offset.x - pitch * static_cast<float>(count) + vw, 0, 0});
    } else {
        c->SetLocalPosition({-pitch * static_cast<float>(SkipTop(index, visible)), 0, 0});
    }
}

void ScrollViewFiller::HeightMoveToIndex(int32_t index, float moverate) {
    eng::RectTransform* c = Content();
    if (!c || !UsablePitch("HeightMoveToIndex")) {
        return;
    }
    const float pitch = Pitch();
    const int32_t visible = ToIndex(std::floor(ViewportHeight() / pitch));
    // Resets the content first, so the tween always runs from the top and not from the current
    // position.
    c->SetAnchoredPosition({0, 0});
    const int32_t i = std::max(index, 0);
    // The first index at which the rest of the list just fills the viewport; with 20 items and 4
    // visible it is 16. Index 10 at pitch 100 scrolls to 1000, while 16 and above share one end
    // position.
    const int32_t n = itemsParams_.Count() - visible;
    const eng::Vector2 target = i < n ? eng::Vector2{0, pitch * static_cast<float>(i)}
                                      : eng::Vector2{0, pitch * static_cast<float>(n) - Offset.y};
    eng::DOAnchorPos(*c, target, moverate);
}

void ScrollViewFiller::WidthMoveToIndex(int32_t index, float moverate) {
    eng::RectTransform* c = Content();
    if (!c || !UsablePitch("WidthMoveToIndex")) {
        return;
    }
    const float pitch = Pitch();
    const int32_t count = itemsParams_.Count();
    const int32_t visible = ToIndex(std::floor(ViewportWidth() / pitch));
    eng::Vector2 target;
    // Unlike the vertical move, this one starts from wherever the content is. With 4 visible of 20
    // at pitch 100, index 2 stays at 0 and index 3 goes to -300.
    if (index <= visible / 2) {
        target = {0, 0};
    } else if (index < count - visible) {
        target = {-pitch * static_cast<float>(index), 0};
    } else {
        target = {Offset.x - pitch * static_cast<float>(count - visible), 0};
    }
    eng::DOAnchorPos(*c, target, moverate);
}

void ScrollViewFiller::WidthMoveToIndex2(int32_t index, float moverate) {
    eng::RectTransform* c = Content();
    if (!c || !UsablePitch("WidthMoveToIndex2")) {
        return;
    }
    const float pitch = Pitch();
    const int32_t visible = ToIndex(std::floor(ViewportWidth() / pitch));
    const int32_t i = std::max(index, 0);
    const int32_t n = itemsParams_.Count() - visible;
    // Each index short of the end is brought to the leading edge, so at pitch 100 index 2 goes to
    // -200, where `WidthMoveToIndex` with 4 visible would stay at 0.
    const eng::Vector2 target = i < n ? eng::Vector2{-pitch * static_cast<float>(i), 0}
                                      : eng::Vector2{Offset.x - pitch * static_cast<float>(n), 0};
    eng::DOAnchorPos(*c, target, moverate);
}

bool ScrollViewFiller::IsMoveToEnd(float intensity) const {
    const eng::RectTransform* c = Content();
    const eng::ScrollRect* sv = ScrollView.get();
    // Content comes from the scroll view, so a non-null content also proves the scroll view read
    // below is there.
    if (!itemsParams_ || !c) {
        return false;
    }
    const float length = Pitch() * static_cast<float>(itemsParams_.Count());
    if (sv->vertical) {
        // The bracket is the position at which the list's end meets the viewport's. For 20 items
        // at pitch 100, a height of 400 and no border or offset it is 1600, so a content at 1650
        // is 50 past and exceeds an intensity of 30.
        return c->LocalPosition().y - (BorderSpace + Offset.y + length - ViewportHeight()) > intensity;
    }
    if (sv->horizontal) {
        return -c->LocalPosition().x - (BorderSpace + Offset.x + length - ViewportWidth()) > intensity;
    }
    return false;
}

void ScrollViewFiller::MoveToEnd() {
    const eng::ScrollRect* sv = ScrollView.get();
    if (!sv) {
        return;
    }
    if (sv->vertical) {
        SkipToIndex(EndIdx());
    } else if (sv->horizontal) {
        WidthMoveToIndex2(EndIdx(), 0);
    }
}

float ScrollViewFiller::ViewportWidth() const {
    const eng::ScrollRect* sv = ScrollView.get();
    const eng::RectTransform* vp = sv ? sv->Viewport() : nullptr;
    // Without a scroll view or viewport the extent is 0, so the jumps count no whole visible items
    // instead of failing.
    return vp ? vp->rect().width : 0;
}

float ScrollViewFiller::ViewportHeight() const {
    const eng::ScrollRect* sv = ScrollView.get();
    const eng::RectTransform* vp = sv ? sv->Viewport() : nullptr;
    return vp ? vp->rect().height : 0;
}

bool ScrollViewFiller::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<ScrollViewFiller*>(&copy);
    if (!c) {
        return false;
    }
    // The item list, the active and free views and the hooked scroll view are not copied; the copy
    // hooks its own scroll view in `Awake` and needs its own list set.
    c->ScrollView = CopyRef(ScrollView, map);
    c->CellSize = CellSize;
    c->CellSpace = CellSpace;
    c->BorderSpace = BorderSpace;
    c->Offset = Offset;
    c->Alignment = Alignment;
    c->template_ = CopyRef(template_, map);  // the views are the original's own
    return true;
}

}  // namespace wendle
