// The recycling scroll list: window arithmetic, view reuse order, positioning and dragging.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollRectEdgeTips.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

/// One `SetFillParam` call: which view, which value (-1 for nothing) and which index.
struct Call {
    // Holds the address as seen through `IScrollViewFillItem`, so it can be compared with
    // `ViewAt`. It serves as an identity only and is never dereferenced.
    const void* view;
    int value;
    int index;
    // Memberwise equality lets a test compare whole `std::vector<Call>` values, which checks the
    // order and number of calls as well as their contents.
    bool operator==(const Call&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// `Call`. Failed comparisons then print readable triples.
void PrintTo(const Call& c, std::ostream* os) { *os << "{" << c.view << ", " << c.value << ", " << c.index << "}"; }

// One recorder is shared by all items because the filler creates the views itself, leaving a test
// no chance to hand each one its own log.
std::vector<Call>& Calls() {
    static std::vector<Call> calls;  // test-only recorder, cleared by each test
    return calls;
}

// The view the tests put into the list's template. It logs each fill or release into `Calls()` and
// counts its deactivations, so the order of reuse can be checked from outside the filler.
class RecordingItem : public eng::Component, public IScrollViewFillItem {
public:
    void SetFillParam(const AnyRef& param, int32_t index) override {
        // A freed view is called with index -1 and a parameter that holds no int. `Get` then gives
        // null, which is recorded as value -1.
        const int* v = param.Get<int>();
        // With two bases, the interface part of the object may lie at another address than the
        // object itself. The cast records the interface's address, the one that matches what
        // `ViewAt` returns.
        Calls().push_back({static_cast<IScrollViewFillItem*>(this), v ? *v : -1, index});
        last = param;
    }
    AnyRef last;       // the parameter shown
    int disables = 0;  // times its object went inactive

protected:
    void OnDisable() override { ++disables; }
};

using Items = std::vector<std::shared_ptr<int>>;

// Each value equals its position, so a correct fill is logged with `value == index`. A call such
// as {v, 3, 4} would mean the wrong element was passed.
Items MakeItems(int n) {
    Items items;
    for (int i = 0; i < n; ++i) {
        items.push_back(std::make_shared<int>(i));
    }
    return items;
}

class ScrollViewFillerTest : public test::WidgetTest {
protected:
    // GoogleTest builds a new fixture for each test, so clearing here keeps one test's calls out
    // of the next, even though the recorder is static.
    ScrollViewFillerTest() { Calls().clear(); }

    /// A vertical list on a viewport `viewH` high (pivot at its top-left, content anchored
    /// across its top edge), woken with its fields set, not yet refreshed.
    void MakeList(float cellSize, float cellSpace, float border, float viewH, bool horizontal = false) {
        // The width is fixed at 200; `viewH` sets only the height. Horizontal tests that need
        // another width call `SetSizeDelta` afterwards. Each call builds a new list and points the
        // fixture's members at it.
        view = MakeRect("scroll", nullptr, {200, viewH});
        view->SetPivot({0, 1});
        view->GameObject().AddComponent<eng::Image>();
        view->GameObject().SetActive(false);  // fields are set before it wakes, as a layout does
        scroll = view->GameObject().AddComponent<eng::ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        // Without inertia the content does not glide on after a drag, so positions read after a
        // few frames are not still changing from leftover speed.
        scroll->inertia = false;
        content = MakeRect("content", &view->GameObject(), {0, 0});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        filler = view->GameObject().AddComponent<ScrollViewFiller>();
        filler->ScrollView = scroll;
        filler->CellSize = cellSize;
        filler->CellSpace = cellSpace;
        filler->BorderSpace = border;
        tmpl = eng::Scene::Current()->CreateTemplate("Row");
        tmpl->AddComponent<eng::RectTransform>();
        tmpl->AddComponent<RecordingItem>();
        filler->SetTemplate(tmpl);
        // Activation must come last: the filler hooks the scroll view and prepares the rectangles
        // when it wakes, and for that it needs `ScrollView` and the sizes already set.
        view->GameObject().SetActive(true);
    }

    /// Indices the active views show, by their names.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& v : filler->ActiveItems) {
            // The placeholder keeps a view whose object is gone visible in the comparison, instead
            // of crashing the test on a null object.
            names.push_back(v.GameObject() ? v.GameObject()->name() : "<gone>");
        }
        return names;
    }
    // `at` throws on a missing view, which fails the test with an error instead of reading past
    // the end of the list.
    const void* ViewAt(size_t i) const { return filler->ActiveItems.at(i).get(); }

    /// Scrolls to `y` and lets the scroll view report the move.
    void ScrollTo(float y) {
        // Moving the content does not by itself refresh the list. The frame is needed for the
        // scroll view to notice the move and raise `onValueChanged`, which the filler listens to.
        content->SetAnchoredPosition({0, y});
        h.Frame();
    }

    eng::RectTransform* view = nullptr;
    eng::RectTransform* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
    ScrollViewFiller* filler = nullptr;
    eng::SceneObject* tmpl = nullptr;
    // The filler reads this vector in place, as the tests that resize it show, so it must outlive
    // the refreshes. Being a member keeps it alive for the whole test body.
    Items items;
};

// Covers the life of the filler's link to its scroll view: one listener after waking, none after
// destruction. In between, both `SetItemsParams` and `DelayRefreshItems` leave the active views
// untouched until the frame has run.
TEST_F(ScrollViewFillerTest, CreationHooksTheScrollViewAndTheFirstRefreshWaitsForTheEndOfTheFrame) {
    MakeList(100, 10, 5, 300);
    EXPECT_FLOAT_EQ(scroll->scrollSensitivity, 45);
    EXPECT_EQ(scroll->onValueChanged.ListenerCount(), 1u);
    items = MakeItems(10);
    filler->SetItemsParams(items);
    EXPECT_TRUE(filler->ActiveItems.empty());
    h.Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_0", "item_1", "item_2"}));

    // A delayed refresh waits for the end of the frame that asked for it.
    items.resize(2);
    // The vector was shortened without a new `SetItemsParams`, so the three old views remain until
    // the delayed refresh reads the new length.
    filler->DelayRefreshItems();
    EXPECT_EQ(filler->ActiveItems.size(), 3u);
    h.Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_0", "item_1"}));

    // A horizontal scroll view gets its viewport and content set up for a row.
    eng::RectTransform* row = MakeRect("row", nullptr, {300, 100});
    row->GameObject().SetActive(false);
    auto* rs = row->GameObject().AddComponent<eng::ScrollRect>();
    eng::RectTransform* rc = MakeRect("content", &row->GameObject(), {0, 0});
    rs->SetContent(rc);
    auto* rf = row->GameObject().AddComponent<ScrollViewFiller>();
    rf->ScrollView = rs;
    // For a row the alignment chooses the x of the content's pivot: `Middle` gives 0.5 and `Right`
    // gives 1, while y stays 0. It is set before activation because the setup on waking reads it.
    rf->Alignment = ScrollViewType::Middle;
    row->GameObject().SetActive(true);
    EXPECT_EQ(row->pivot(), (eng::Vector2{0, 0}));
    EXPECT_EQ(rc->AnchorMin(), (eng::Vector2{0, 0}));
    EXPECT_EQ(rc->AnchorMax(), (eng::Vector2{0, 1}));
    EXPECT_EQ(rc->pivot(), (eng::Vector2{0.5f, 0}));
    EXPECT_EQ(rf->PivotOf(ScrollViewType::Right), (eng::Vector2{1, 0}));
    // Immediate destruction lets the listener count be checked on the next line. `filler` dangles
    // from here on and must not be used again in this test.
    eng::DestroyImmediate(filler);
    EXPECT_EQ(scroll->onValueChanged.ListenerCount(), 0u) << "the handler goes with the component";
}

// The pitch is 100 + 10 = 110. The content is two borders plus ten pitches less the last gap: 2 *
// 5 + 110 * 10 - 10 = 1100.
TEST_F(ScrollViewFillerTest, WindowAndContentSizeFollowTheGeometry) {
    MakeList(100, 10, 5, 300);
    items = MakeItems(10);
    filler->SetItemsParams(items);
    filler->RefreshItems(false);
    EXPECT_FLOAT_EQ(content->rect().height, 1100);
    struct Case {
        float scroll;
        int start, end;
    };
    // The window is half-open. At scroll 120 it starts at floor((120 - 5) / 110) = 1 and ends at
    // ceil((120 + 300 - 5) / 110) = 4. At -400 the viewport lies wholly before the first row, so
    // the window is empty. At 5000 the start is held at the last item, giving [9, 10).
    for (const Case& c :
         std::vector<Case>{{0, 0, 3}, {120, 1, 4}, {-50, 0, 3}, {-400, 0, 0}, {800, 7, 10}, {5000, 9, 10}}) {
        // No refresh runs in this loop: `StartIdx` and `EndIdx` work from the content's present
        // position, unlike `_startIdx`, which keeps the value of the last refresh.
        content->SetAnchoredPosition({0, c.scroll});
        EXPECT_EQ(filler->StartIdx(), c.start) << "scroll " << c.scroll;
        EXPECT_EQ(filler->EndIdx(), c.end) << "scroll " << c.scroll;
    }
    content->SetAnchoredPosition({0, 0});
    EXPECT_EQ(filler->CurShowItemCount(), 3);
}

TEST_F(ScrollViewFillerTest, AContentLaidOutAsAListStillHasItsViewsPlacedByTheCellSize) {
    MakeList(100, 10, 5, 300);
    // A synthesised list's content carries a group and a fitter; the filler's placing must win.
    auto* group = content->GameObject().AddComponent<eng::VerticalLayoutGroup>();
    // A spacing of 40 differs from the filler's 10 on purpose. If the group still placed the rows,
    // their pitch would be 140 instead of 110 and the position checks would fail.
    group->SetSpacing(40);
    auto* fitter = content->GameObject().AddComponent<eng::ContentSizeFitter>();
    fitter->SetVerticalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
    items = MakeItems(10);
    filler->SetItemsParams(items);
    // Several frames give the layout system the chance to run after the filler's refresh, so an
    // active group or fitter would have overwritten the positions and the height by now.
    h.RunFrames(3);
    EXPECT_FALSE(group->enabled());
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FLOAT_EQ(content->rect().height, 1100);
    ASSERT_EQ(filler->ActiveItems.size(), 3u);
    for (size_t i = 0; i < filler->ActiveItems.size(); ++i) {
        EXPECT_FLOAT_EQ(filler->ActiveItems[i].GameObject()->transform().LocalPosition().y,
                        -(5 + 110 * static_cast<float>(i)))
            << i;
    }
    ScrollTo(120);
    h.RunFrames(2);
    // After the scroll the window is [1, 4), so the third active view shows item 3, at -(5 + 330)
    // = -335.
    EXPECT_FLOAT_EQ(filler->ActiveItems[2].GameObject()->transform().LocalPosition().y, -(5 + 110 * 3));
}

TEST_F(ScrollViewFillerTest, TheVisibleCountTakesTheBorderOffTheViewport) {
    struct Case {
        float viewH, border;
        int count, shown;
    };
    // Pitch 110. 331 high shows ceil(331 / 110) = 4 rows without a border, but a border of 5
    // leaves 326: 3 rows. The count never passes the list's length, nor goes below 0.
    const std::vector<Case> cases{
        {331, 0, 10, 4}, {331, 5, 10, 3}, {330, 0, 10, 3}, {336, 6, 10, 3}, {331, 0, 2, 2}, {300, 400, 10, 0},
    };
    // The count is asked for without any refresh, so it comes from the geometry and the list's
    // length alone. A viewport of 336 with a border of 6 leaves 330, exactly three pitches, and
    // must not round up to four. A border of 400 on 300 leaves a negative height, which gives 0.
    for (const Case& c : cases) {
        MakeList(100, 10, c.border, c.viewH);
        items = MakeItems(c.count);
        filler->SetItemsParams(items);
        EXPECT_EQ(filler->CurShowItemCount(), c.shown) << "viewport " << c.viewH << ", border " << c.border;
    }
}

TEST_F(ScrollViewFillerTest, ScrollingFreesTheFirstViewAndRefillsItBehind) {
    MakeList(100, 10, 5, 300);
    items = MakeItems(10);
    filler->SetItemsParams(items);
    // Pending refreshes must be finished before the calls are recorded. The exact comparison below
    // allows for one refresh only, and a second one would add calls.
    h.RunFrames(3);
    ASSERT_EQ(filler->ActiveItems.size(), 3u);
    const void* v0 = ViewAt(0);
    const void* v1 = ViewAt(1);
    const void* v2 = ViewAt(2);
    Calls().clear();
    ScrollTo(120);
    // The window goes from [0, 3) to [1, 4). The view of item 0 is released first, the two kept
    // views are filled again, and the released view is then taken for item 3.
    EXPECT_EQ(Calls(), (std::vector<Call>{{v0, -1, -1}, {v1, 1, 1}, {v2, 2, 2}, {v0, 3, 3}}));
    EXPECT_EQ(filler->_startIdx(), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_1", "item_2", "item_3"}));
    EXPECT_EQ(ViewAt(2), v0);
    EXPECT_FLOAT_EQ(filler->ActiveItems[2].GameObject()->transform().LocalPosition().y, -(5 + 110 * 3));
    EXPECT_TRUE(filler->FreeItems().empty());
    // Released views are switched off only if the refresh ends without needing them. Switching
    // them off at once would run `OnDisable` on a view that is about to be shown again.
    EXPECT_EQ(filler->ActiveItems[2].As<RecordingItem>()->disables, 0)
        << "a view reused by the refresh that freed it is never switched off and on";

    // At 200 the end is ceil((200 + 300 - 5) / 110) = 5 while the start is still 1, so four rows
    // show. At 230 the start becomes floor(225 / 110) = 2 and the end stays 5, so nothing needs
    // the released view.
    ScrollTo(200);  // [1, 5): one more view
    ScrollTo(230);  // [2, 5): the view of 1 is freed for good
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_2", "item_3", "item_4"}));
    ASSERT_EQ(filler->FreeItems().size(), 1u);
    EXPECT_FALSE(filler->FreeItems()[0].GameObject()->ActiveSelf());
    EXPECT_EQ(filler->FreeItems()[0].As<RecordingItem>()->disables, 1);
}

TEST_F(ScrollViewFillerTest, ARefreshCallsTheFreedViewsThenTheKeptOnesThenTheNewOnesFrontBeforeBack) {
    MakeList(100, 10, 5, 300);
    items = MakeItems(30);
    filler->SetItemsParams(items);
    filler->RefreshItems(false);
    const void* v0 = ViewAt(0);
    const void* v1 = ViewAt(1);
    const void* v2 = ViewAt(2);

    // A jump frees every view in list order and reuses the last freed first.
    Calls().clear();
    // The offset of 20 pitches plus the border puts row 20 exactly at the top. The end is
    // ceil(2500 / 110) = 23, so the new window [20, 23) shares no row with [0, 3). The refresh is
    // called directly, without a frame, to record exactly one pass.
    content->SetAnchoredPosition({0, 20 * 110 + 5});
    filler->RefreshItems(false);
    EXPECT_EQ(Calls(),
              (std::vector<Call>{{v0, -1, -1}, {v1, -1, -1}, {v2, -1, -1}, {v2, 20, 20}, {v1, 21, 21}, {v0, 22, 22}}));

    // Back up two rows from [5, 8) to [3, 6): the back ones go last first, the kept one is
    // refreshed, the front ones are made in ascending order from the free list's end.
    content->SetAnchoredPosition({0, 5 * 110 + 5});
    filler->RefreshItems(false);
    const void* a = ViewAt(0);
    const void* b = ViewAt(1);
    const void* c = ViewAt(2);
    Calls().clear();
    content->SetAnchoredPosition({0, 3 * 110 + 5});
    filler->RefreshItems(false);
    // The views a, b and c showed 5, 6 and 7. Releasing from the back leaves the free list as c,
    // b. Taking from its end gives b to item 3 and c to item 4, while a stays on 5.
    EXPECT_EQ(Calls(), (std::vector<Call>{{c, -1, -1}, {b, -1, -1}, {a, 5, 5}, {b, 3, 3}, {c, 4, 4}}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_3", "item_4", "item_5"}));

    // The forced form places every view again without filling it.
    filler->ActiveItems[0].GameObject()->transform().SetLocalPosition({0, 0, 0});
    Calls().clear();
    content->SetAnchoredPosition({0, 3 * 110 + 5});
    filler->RefreshItems(true);
    EXPECT_FLOAT_EQ(filler->ActiveItems[0].GameObject()->transform().LocalPosition().y, -(5 + 110 * 3));
    EXPECT_EQ(Calls().size(), 3u) << "only the kept views' refresh";

    Calls().clear();
    // This fills the active views in list order without releasing any, so no call carries index
    // -1.
    filler->ForceShowItems();
    EXPECT_EQ(Calls(), (std::vector<Call>{{b, 3, 3}, {c, 4, 4}, {a, 5, 5}}));
}

TEST_F(ScrollViewFillerTest, AnEmptyListHidesEveryViewAndKeepsTheContent) {
    MakeList(100, 10, 5, 300);
    items = MakeItems(10);
    filler->SetItemsParams(items);
    // Scrolling first makes the stored start 1. Were it still 0, the check at the end of this part
    // could not tell a kept start from a reset one.
    content->SetAnchoredPosition({0, 120});
    filler->RefreshItems(false);
    // This vector is local, and the filler reads its list in place, so `items` is set again before
    // the test ends.
    Items none;
    filler->SetItemsParams(none);
    Calls().clear();
    filler->RefreshItems(false);
    EXPECT_EQ(Calls().size(), 3u);
    for (const Call& c : Calls()) {
        EXPECT_EQ(c.index, -1);
    }
    EXPECT_TRUE(filler->ActiveItems.empty());
    ASSERT_EQ(filler->FreeItems().size(), 3u);
    for (const auto& v : filler->FreeItems()) {
        EXPECT_FALSE(v.GameObject()->ActiveSelf());
    }
    EXPECT_FLOAT_EQ(content->rect().height, 1100);
    EXPECT_EQ(filler->_startIdx(), 1);

    // An unset template or list frees the same way; nothing is made from nothing.
    filler->SetItemsParams(items);
    // The list is filled again here, so only the missing template can be the reason that no view
    // becomes active.
    filler->SetTemplate(nullptr);
    filler->RefreshItems(false);
    EXPECT_TRUE(filler->ActiveItems.empty());

    // Free views go for good with ClearFreeItem; a new refresh makes new ones.
    filler->ClearFreeItem();
    // Emptying the free list is not enough: the child count of 0 shows that the view objects
    // themselves are gone from the content.
    EXPECT_TRUE(filler->FreeItems().empty());
    EXPECT_EQ(content->GameObject().ChildCount(), 0u);
}

// An offset of 2205 belongs to row 20, but after the shrink only rows 0 to 4 exist. The start is
// held at the last one, 4, so one view shows. The new height is 2 * 5 + 110 * 5 - 10 = 550.
TEST_F(ScrollViewFillerTest, AListThatShrinksBelowTheWindowShowsItsLastItemUntilPulledBack) {
    MakeList(100, 10, 5, 300);
    items = MakeItems(30);
    filler->SetItemsParams(items);
    h.Frame();
    content->SetAnchoredPosition({0, 20 * 110 + 5});
    filler->RefreshItems(false);
    items.resize(5);  // changed in place, as dialogs do
    filler->RefreshItems(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_4"}));
    EXPECT_FLOAT_EQ(content->rect().height, 550);
    h.RunFrames(180);  // the elastic edge pulls the content back, each move refreshes
    // The furthest valid offset is 550 - 300 = 250. There the window runs from floor(245 / 110) =
    // 2 to ceil(545 / 110) = 5, hence items 2 to 4.
    EXPECT_NEAR(content->AnchoredPosition().y, 250, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_2", "item_3", "item_4"}));
}

// Rows of 50 without gaps in a viewport of 300 show six at a time, and 100 of them make 5000, so
// offsets run from 0 to 4700.
TEST_F(ScrollViewFillerTest, JumpsPlaceTheContentAndMovesTweenFromTheTop) {
    MakeList(50, 0, 0, 300);
    items = MakeItems(100);
    filler->SetItemsParams(items);
    h.Frame();
    struct Case {
        int index;
        float y;
    };
    // A jump puts the index half a window plus one row below the top: for 50 that is (50 - 3 - 1)
    // * 50 = 2300. Index 3 would give -50 and is held at 0; index 98 gives exactly 4700, and 99
    // would give 4750 and is held at 4700.
    for (const Case& c : std::vector<Case>{{99, 4700}, {50, 2300}, {4, 0}, {3, 0}, {97, 4650}, {98, 4700}}) {
        filler->SkipToIndex(c.index);
        EXPECT_FLOAT_EQ(content->LocalPosition().y, c.y) << "index " << c.index;
    }
    filler->SkipToIndex(3);
    // `MoveToEnd` depends on the window, so the frame lets the list settle at the top before it is
    // called.
    h.Frame();
    filler->MoveToEnd();  // a jump to the window's end index 6: item 2 at the top
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 50 * (6 - 3 - 1));
    filler->SkipToIndex(99);
    h.Frame();
    EXPECT_EQ(filler->_startIdx(), 94) << "the move reached the window through the event";
    filler->MoveToEnd();
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 4700);
    // The content rests exactly at the end here, which is not enough: the test is for being pulled
    // beyond it by more than the given distance. At 4720 the excess is 20, greater than 10.
    EXPECT_FALSE(filler->IsMoveToEnd(10));
    content->SetAnchoredPosition({0, 4720});
    EXPECT_TRUE(filler->IsMoveToEnd(10));

    content->SetAnchoredPosition({0, 1000});
    // Unlike a jump, the animated move brings the index itself to the top: 10 * 50 = 500. It
    // begins at 0 whatever the earlier offset, here 1000.
    filler->HeightMoveToIndex(10, 0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "starts from the top";
    // Runs a little longer than the 0.5 second move, so the final value is read after the tween
    // has finished.
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 500);
    filler->HeightMoveToIndex(98, 0.5f);  // past the last full window: the end
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 4700);
    h.Frame();
    EXPECT_EQ(Names().back(), "item_99");
}

// The rule of half a window plus one row cannot serve every viewport. With one row of 50, index 10
// would land at (10 - 0 - 1) * 50 = 450, showing 450 to 500, while the item covers 500 to 550.
// This test covers such small viewports, where the jump must still end with the whole item in
// view.
TEST_F(ScrollViewFillerTest, AJumpShowsItsIndexWholeWhateverTheViewportHolds) {
    // Viewports of one to five items of 50: the index lies wholly inside the viewport after the jump, in a vertical
    // and in a horizontal list. (With four or more the index sits below the middle, as the jump table has it.)
    for (int visible = 1; visible <= 5; ++visible) {
        for (const bool horizontal : {false, true}) {
            const float extent = 50.0f * static_cast<float>(visible);
            MakeList(50, 0, 0, horizontal ? 100 : extent, horizontal);
            if (horizontal) {
                view->SetSizeDelta({extent, 100});
            }
            items = MakeItems(20);
            filler->SetItemsParams(items);
            h.Frame();
            for (int index = 0; index < 20; ++index) {
                horizontal ? filler->WidthSkipToIndex(index) : filler->SkipToIndex(index);
                // A row's content moves towards negative x as it scrolls on, a column's towards
                // positive y. The sign is turned so that both give the offset of the viewport's
                // leading edge.
                const float from = horizontal ? -content->LocalPosition().x : content->LocalPosition().y;
                const float top = 50.0f * static_cast<float>(index);
                EXPECT_LE(from, top) << visible << " shown, index " << index << (horizontal ? " across" : " down");
                EXPECT_GE(from + extent, top + 50)
                    << visible << " shown, index " << index << (horizontal ? " across" : " down");
            }
        }
    }
}

// The pitch is 60 and the content 2 * 5 + 60 * 20 - 10 = 1200 wide, so in a viewport of 300
// offsets run from 0 to -900. The first window ends at ceil(295 / 60) = 5.
TEST_F(ScrollViewFillerTest, HorizontalListsLayOutAlongXAndMoveByWidth) {
    MakeList(50, 10, 5, 100, true);
    view->SetSizeDelta({300, 100});
    items = MakeItems(20);
    filler->SetItemsParams(items);
    filler->RefreshItems(false);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 2 * 5 + 60 * 20 - 10);
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_0", "item_1", "item_2", "item_3", "item_4"}));
    auto& row = dynamic_cast<eng::RectTransform&>(filler->ActiveItems[1].GameObject()->transform());
    EXPECT_FLOAT_EQ(row.LocalPosition().x, 5 + 60);
    // The height delta of 0 goes with anchors that span the content from bottom to top: a cell has
    // the fixed width `CellSize` and takes its height from the content.
    EXPECT_EQ(row.sizeDelta(), (eng::Vector2{50, 0}));
    EXPECT_EQ(row.AnchorMax(), (eng::Vector2{0, 1}));
    EXPECT_EQ(filler->CurShowItemCount(), 0) << "counted for vertical lists only";

    // visible = 5, half = 2.
    struct Case {
        int index;
        float x;
    };
    // Index 10 lands at -(10 - 2 - 1) * 60 = -420. Index 2 would give a positive x and is held at
    // 0, and index 19 is held at -900.
    for (const Case& c : std::vector<Case>{{2, 0}, {10, -60 * 7}, {19, -60 * 20 + 300}}) {
        filler->WidthSkipToIndex(c.index);
        EXPECT_FLOAT_EQ(content->LocalPosition().x, c.x) << "index " << c.index;
    }
    // The animated move puts the index at the leading edge, so 10 gives -600 where the jump gave
    // -420. For 18 the result of -1080 is beyond the end and is held at -900.
    for (const Case& c : std::vector<Case>{{2, 0}, {10, -600}, {18, -60 * 15}}) {
        filler->WidthMoveToIndex(c.index, 0.2f);
        h.RunFor(0.3);
        EXPECT_FLOAT_EQ(content->AnchoredPosition().x, c.x) << "index " << c.index;
    }
    // The second form reaches the same targets here, and an index below zero ends at the start of
    // the list.
    for (const Case& c : std::vector<Case>{{-3, 0}, {10, -600}, {18, -60 * 15}}) {
        filler->WidthMoveToIndex2(c.index, 0.2f);
        h.RunFor(0.3);
        EXPECT_FLOAT_EQ(content->AnchoredPosition().x, c.x) << "index " << c.index;
    }
}

// With a cell size and spacing of 0, the pitch that the window and jump arithmetic divides by is
// 0. The list must then show nothing, and every jump or move must leave the content at 40, where
// the test put it.
TEST_F(ScrollViewFillerTest, ANonPositivePitchGivesAnEmptyWindowAndStillJumpsNowhere) {
    // The capture is created before the list, so messages logged during setup are caught as well
    // as those from the refresh.
    eng::test::LogCapture log;
    MakeList(0, 0, 5, 300);
    items = MakeItems(10);
    filler->SetItemsParams(items);
    content->SetAnchoredPosition({0, 40});
    filler->RefreshItems(false);
    EXPECT_TRUE(filler->ActiveItems.empty());
    EXPECT_EQ(filler->StartIdx(), 0);
    EXPECT_EQ(filler->EndIdx(), 0);
    EXPECT_EQ(filler->CurShowItemCount(), 0);
    filler->SkipToIndex(5);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 40);
    filler->WidthSkipToIndex(5);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 40);
    filler->HeightMoveToIndex(5, 0.1f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 40);
    EXPECT_TRUE(log.Contains("not positive"));
}

// The template has a rectangle but no `IScrollViewFillItem`, so there is nothing to fill. Besides
// logging, the refresh must leave no child under the content, or each further refresh could add
// another stray object.
TEST_F(ScrollViewFillerTest, ATemplateWithoutAnItemIsReportedAndMakesNothing) {
    eng::test::LogCapture log;
    MakeList(100, 10, 5, 300);
    eng::SceneObject* bare = eng::Scene::Current()->CreateTemplate("Bare");
    bare->AddComponent<eng::RectTransform>();
    filler->SetTemplate(bare);
    items = MakeItems(10);
    filler->SetItemsParams(items);
    filler->RefreshItems(false);
    EXPECT_TRUE(filler->ActiveItems.empty());
    EXPECT_EQ(content->GameObject().ChildCount(), 0u);
    EXPECT_TRUE(log.Contains("no item component"));
}

// The only test here that scrolls through simulated input. It checks the whole path: the drag
// moves the content, the scroll view raises its event, and the filler moves its window.
TEST_F(ScrollViewFillerTest, DraggingRefreshesTheWindowThroughTheValueChangedEvent) {
    MakeList(100, 10, 5, 300);
    // The pivot is the top-left corner of a 200 by 300 rectangle, so half the size to the left and
    // up centres it.
    view->SetAnchoredPosition({-100, 150});  // the viewport's centre at the screen's centre
    items = MakeItems(10);
    filler->SetItemsParams(items);
    h.RunFrames(2);
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Drag("scroll", {0, 300}, 6));
    h.Frame();
    const float y = content->AnchoredPosition().y;
    // Deliberately looser than the 300 dragged. Anything above 200 already puts the start at row 1
    // or later, and the window checks below use the position actually reached.
    EXPECT_GT(y, 200);
    // Compares the start stored by the last refresh with the one computed from the present
    // position. They agree only if the window kept up with the last move.
    EXPECT_EQ(filler->_startIdx(), filler->StartIdx());
    EXPECT_EQ(filler->_startIdx() + static_cast<int>(filler->ActiveItems.size()), filler->EndIdx());
    EXPECT_GE(filler->_startIdx(), 1);
}

TEST_F(ScrollViewFillerTest, ACopiedListFillsItsOwnScrollView) {
    MakeList(100, 10, 5, 300);
    filler->Offset = {3, 4};
    filler->Alignment = ScrollViewType::Right;
    items = MakeItems(10);
    filler->SetItemsParams(items);
    h.Frame();
    // The original is copied while it has active views and a hooked listener, the state in which a
    // plain copy could end up sharing either with the original.
    eng::SceneObject* copy = eng::Instantiate(view->GameObject(), &canvas->transform());
    ASSERT_NE(copy, nullptr);
    auto* f = copy->GetComponent<ScrollViewFiller>();
    auto* s = copy->GetComponent<eng::ScrollRect>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ScrollView.get(), s) << "pointed at the copy's own scroll view";
    EXPECT_FLOAT_EQ(f->CellSize, 100);
    EXPECT_FLOAT_EQ(f->CellSpace, 10);
    EXPECT_FLOAT_EQ(f->BorderSpace, 5);
    EXPECT_EQ(f->Offset, (eng::Vector2{3, 4}));
    EXPECT_EQ(f->Alignment, ScrollViewType::Right);
    EXPECT_EQ(f->Template(), tmpl);
    EXPECT_TRUE(f->ActiveItems.empty()) << "the views stay the original's";
    EXPECT_EQ(s->onValueChanged.ListenerCount(), 1u);
    // The original's count is checked too: a copy that hooked itself to the old scroll view would
    // raise it to 2 and refresh on the wrong list's scrolling.
    EXPECT_EQ(scroll->onValueChanged.ListenerCount(), 1u);
}

/// An item that asks its list for a refresh while the list fills it.
class RefreshingItem : public eng::Component, public IScrollViewFillItem {
public:
    // Static because the filler creates the items from the template, so the test cannot set a
    // pointer on each. It must be cleared after use, since it outlives the test.
    static inline ScrollViewFiller* list = nullptr;
    void SetFillParam(const AnyRef& param, int32_t index) override {
        (void)param;
        // Only fills ask for a refresh; the release call with index -1 does not.
        if (index >= 0 && list) {
            list->RefreshItems(false);
        }
    }
};

TEST_F(ScrollViewFillerTest, ARefreshAskedForByAnItemWaitsForTheEndOfTheFrame) {
    eng::test::LogCapture log;
    MakeList(100, 10, 5, 300);
    eng::SceneObject* t = eng::Scene::Current()->CreateTemplate("Calling");
    t->AddComponent<eng::RectTransform>();
    t->AddComponent<RefreshingItem>();
    filler->SetTemplate(t);
    RefreshingItem::list = filler;
    items = MakeItems(10);
    filler->SetItemsParams(items);
    filler->RefreshItems(false);
    // The outer refresh completes with its full window although each fill asked for another one.
    // Running the inner request at once would change the active views while the outer pass was
    // still working through them.
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_0", "item_1", "item_2"}));
    EXPECT_TRUE(log.Contains("during a refresh"));
    // Cleared before the frame, so that the postponed refresh fills the items without each of them
    // asking for yet another.
    RefreshingItem::list = nullptr;
    h.Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"item_0", "item_1", "item_2"}));
}

// Checks the names under which a layout sets the fields of both components, including the
// alignment given as text and references resolved to objects in the built tree.
TEST_F(ScrollViewFillerTest, ALayoutSetsTheListAndItsEdgeIndicators) {
    auto tree = eng::ParseLayout(R"({"name":"List","components":[{"type":"RectTransform"},{"type":"ScrollRect"},
      {"type":"ScrollViewFiller","fields":{"ScrollView":"","CellSize":50,"CellSpace":4,"BorderSpace":2,
        "Offset":[3,7],"Alignment":"Middle"}},
      {"type":"ScrollRectEdgeTips","fields":{"Bottom":"down","Thresh":25}}],
      "children":[{"name":"down","components":[{"type":"RectTransform"}]}]})");
    ASSERT_TRUE(tree);
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, &canvas->GameObject(), &problems);
    ASSERT_NE(root, nullptr);
    // The builder reports what it could not apply through `problems`, so a non-null root alone
    // would not show that every field was accepted.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* f = root->GetComponent<ScrollViewFiller>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ScrollView.get(), root->GetComponent<eng::ScrollRect>());
    EXPECT_EQ(f->CellSize, 50);
    EXPECT_EQ(f->CellSpace, 4);
    EXPECT_EQ(f->BorderSpace, 2);
    EXPECT_EQ(f->Offset.x, 3);
    EXPECT_EQ(f->Offset.y, 7);
    EXPECT_EQ(f->Alignment, ScrollViewType::Middle);
    auto* tips = root->GetComponent<ScrollRectEdgeTips>();
    ASSERT_NE(tips, nullptr);
    // The layout gives `Bottom` as the name of a child; after the build it must point to that very
    // object.
    EXPECT_EQ(tips->Bottom.get(), root->FindChild("down"));
    EXPECT_EQ(tips->Thresh, 25);
}

}  // namespace
}  // namespace wendle
