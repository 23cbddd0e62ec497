// The recycling scroll view: lazy rectangles in four layouts, the visibility passes on scroll
// steps and drags, view reuse, update requests and the widget's life.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutData.h"
#include "foundation/design/SimpleObjPool.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

using eng::Rect;
using eng::RectTransform;
using eng::Vector2;
using V = eng::LayoutValue;

/// Counts the views made from the template (its copies wake; the template itself never does).
class Row : public eng::Component {
public:
    static inline int made = 0;

protected:
    void Awake() override { ++made; }
};

std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) {
        out.push_back(i);
    }
    return out;
}

/// How a test list looks.
struct ListDescription {
    Vector2 view{200, 400};           ///< the viewport
    Vector2 item{200, 50};            ///< the default item size
    std::string layout = "Vertical";  ///< the layout, by name
    int poolSize = 10;
    std::string movement = "Unrestricted";  ///< so that set positions stay where they are put
};

class ScrollViewExTest : public test::WidgetTest {
protected:
    ScrollViewExTest() { Row::made = 0; }

    /// A list on a synthesised layout, its template an inactive row with an image, every fill
    /// recorded. Not updated yet.
    ScrollViewEx* MakeList(const ListDescription& description = {}) {
        eng::SynthesisOptions opt = UILink::SynthesisOptions();
        opt.cell = description.view;
        widgets = {{"svfList", eng::WidgetKind::Registered, "ScrollViewEx"}};
        eng::LayoutNode tree = eng::SynthesizeLayout("Dlg", widgets, opt);
        for (auto& c : tree.children.at(0).components) {
            if (c.type == "ScrollViewEx") {
                c.fields.emplace_back("defaultItemSize",
                                      V::List({V::Number(description.item.x), V::Number(description.item.y)}));
                c.fields.emplace_back("layoutType", V::String(description.layout));
                c.fields.emplace_back("poolSize", V::Number(description.poolSize));
                c.fields.emplace_back("inertia", V::Bool(false));  // the base's fields are the list's too
                c.fields.emplace_back("movementType", V::String(description.movement));
            }
        }
        root = Build(tree);
        list = root->FindChild("svfList")->GetComponent<ScrollViewEx>();
        EXPECT_NE(list, nullptr);
        // A synthesised list takes whole lines of the dialog; these tests read a viewport of their own size.
        root->FindChild("svfList")->GetComponent<RectTransform>()->SetSizeDelta(description.view);
        eng::SceneObject* row = root->FindChild("svfList/itemTemplate");
        EXPECT_NE(row, nullptr);
        row->SetActive(false);  // as a layout keeps a template: hidden, copied active
        row->AddComponent<eng::Image>();
        row->AddComponent<Row>();
        fills.clear();
        list->SetUpdateFunc([this](int32_t index, RectTransform* view) {
            fills.push_back(index);
            EXPECT_NE(view, nullptr);
        });
        return list;
    }

    [[nodiscard]] RectTransform* Content() const { return list->content(); }

    /// Indices that have a view.
    [[nodiscard]] std::vector<int> Shown() const {
        std::vector<int> out;
        for (int i = 0; i < list->dataCount(); ++i) {
            if (list->GetItem(i)) {
                out.push_back(i);
            }
        }
        return out;
    }

    /// Every shown view is active under the content, placed at its rectangle.
    void ExpectPlaced() {
        for (int i : Shown()) {
            RectTransform* v = list->GetItem(i);
            const Rect r = list->GetItemLocalRect(i);
            EXPECT_EQ(v->parent(), Content()) << i;
            EXPECT_TRUE(v->GameObject().ActiveInHierarchy()) << i;
            EXPECT_EQ(v->AnchoredPosition(), r.min()) << i;
            EXPECT_EQ(v->sizeDelta(), r.size()) << i;
            EXPECT_EQ(v->AnchorMin(), (Vector2{0, 1})) << i;
            EXPECT_EQ(v->pivot(), (Vector2{0, 0})) << i;
        }
    }

    [[nodiscard]] eng::SceneObject* Pool() const { return list->poolNode.get(); }

    std::vector<eng::WidgetRow> widgets;
    eng::SceneObject* root = nullptr;
    ScrollViewEx* list = nullptr;
    std::vector<int> fills;
};

TEST_F(ScrollViewExTest, TheFirstUpdateShowsOnlyTheRowsThatOverlapTheViewport) {
    MakeList();
    EXPECT_TRUE(eng::CheckLayout(*root, widgets).empty()) << "the pool node is the list's to make";
    list->UpdateData(100, true);

    // Item 8 starts at exactly -400: it only touches the viewport.
    EXPECT_EQ(Shown(), Range(0, 7));
    EXPECT_EQ(fills, Range(0, 7));
    EXPECT_EQ(list->criticalItemIndex(), (std::array<int32_t, 4>{0, 7, 0, 8}));
    EXPECT_EQ(Content()->rect().height, 5000);
    EXPECT_EQ(Content()->rect().width, 200);
    EXPECT_EQ(list->refRect(), (Rect{0, -400, 200, 400}));
    ExpectPlaced();
    EXPECT_EQ(list->GetItem(7)->AnchoredPosition(), (Vector2{0, -400}));
    EXPECT_EQ(Row::made, 8);

    // Set up for a column: scrolls vertically, content at the start pivoted at its top-left,
    // an inactive pool node made under the list.
    EXPECT_TRUE(list->initialized());
    EXPECT_TRUE(list->vertical);
    EXPECT_FALSE(list->horizontal);
    EXPECT_EQ(Content()->pivot(), (Vector2{0, 1}));
    EXPECT_EQ(Content()->AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(Content()->AnchorMax(), (Vector2{0, 1}));
    ASSERT_NE(Pool(), nullptr);
    EXPECT_EQ(Pool()->name(), "POOL");
    EXPECT_EQ(Pool()->parent(), &list->GameObject());
    EXPECT_FALSE(Pool()->ActiveSelf());
    EXPECT_EQ(list->willUpdateData(), 0);

    // Indices outside the list answer none, false or a zero rectangle.
    struct Probe {
        int index;
        bool view, seen, fully;
        Rect rect;
    };
    const std::vector<Probe> probes{
        {0, true, true, true, {0, -50, 200, 50}},
        {7, true, true, true, {0, -400, 200, 50}},
        {8, false, false, false, {0, -450, 200, 50}},
        {99, false, false, false, {0, -5000, 200, 50}},
        {-1, false, false, false, {}},
        {100, false, false, false, {}},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(list->GetItem(p.index) != nullptr, p.view) << p.index;
        EXPECT_EQ(list->ShouldItemSeenAtIndex(p.index), p.seen) << p.index;
        EXPECT_EQ(list->ShouldItemFullySeenAtIndex(p.index), p.fully) << p.index;
        EXPECT_EQ(list->GetItemLocalRect(p.index), p.rect) << p.index;
    }
    EXPECT_EQ(list->GetCriticalItem(CriticalItemType::UpToHide), list->GetItem(0));
    EXPECT_EQ(list->GetCriticalItem(CriticalItemType::DownToHide), list->GetItem(7));
    EXPECT_EQ(list->GetCriticalItem(CriticalItemType::DownToShow), nullptr) << "item 8 has no view";
    EXPECT_EQ(list->GetCriticalItem(4), nullptr);
    EXPECT_EQ(list->GetCriticalItem(-1), nullptr);

    // Half of item 0 scrolled out: still seen, no longer wholly; on the cross axis nothing counts.
    list->SetContentAnchoredPosition({0, 25});
    EXPECT_TRUE(list->ShouldItemSeenAtIndex(0));
    EXPECT_FALSE(list->ShouldItemFullySeenAtIndex(0));
    EXPECT_TRUE(list->ShouldItemSeenAtIndex(8));
    EXPECT_TRUE(ScrollViewEx::IsRectContains({0, 0, 100, 100}, {-10, 10, 50, 50}, false, true));
    EXPECT_FALSE(ScrollViewEx::IsRectContains({0, 0, 100, 100}, {-10, 10, 50, 50}, true, true));
    EXPECT_TRUE(ScrollViewEx::IsRectContains({0, 0, 100, 100}, {0, 0, 100, 100}, true, true));
}

TEST_F(ScrollViewExTest, EachScrollStepShowsExactlyTheItemsInTheViewport) {
    MakeList();
    list->UpdateData(100, true);
    std::vector<RectTransform*> before;
    for (int i = 0; i < 8; ++i) {
        before.push_back(list->GetItem(i));
    }

    // Up by 60 in one step: item 0 goes, its view comes back for item 8, and 9 gets a new one.
    list->SetContentAnchoredPosition({0, 60});
    EXPECT_EQ(Shown(), Range(1, 9));
    EXPECT_EQ(list->GetItem(8), before[0]);
    EXPECT_EQ(Row::made, 9);
    EXPECT_EQ(list->criticalItemIndex(), (std::array<int32_t, 4>{1, 9, 0, 10}));
    ExpectPlaced();

    struct Step {
        float y;
        int first, last;  // last below first: nothing shown
    };
    const std::vector<Step> steps{
        {0, 0, 7},      {2000, 40, 47}, {2025, 40, 48}, {2400, 48, 55}, {4600, 92, 99}, {4500, 90, 97}, {-100, 0, 5},
        {10000, 0, -1}, {0, 0, 7},      {-1000, 0, -1}, {4600, 92, 99}, {10000, 0, -1}, {4575, 91, 99}, {100, 2, 9},
    };
    for (const Step& s : steps) {
        const std::vector<int> fillsBefore = fills;
        list->SetContentAnchoredPosition({0, s.y});
        EXPECT_EQ(Shown(), Range(s.first, s.last)) << "at " << s.y;
        if (s.first <= s.last) {
            EXPECT_EQ(list->criticalItemIndex()[CriticalItemType::UpToHide], s.first) << "at " << s.y;
            EXPECT_EQ(list->criticalItemIndex()[CriticalItemType::DownToHide], s.last) << "at " << s.y;
        }
        ExpectPlaced();
        // The edge pass agrees with testing every item.
        list->ResetCriticalItems();
        EXPECT_EQ(Shown(), Range(s.first, s.last)) << "after a full pass at " << s.y;
    }
    // Views are reused: never more than a window's worth were made.
    EXPECT_LE(Row::made, 10 + 9);
    EXPECT_LE(Content()->GameObject().ChildCount(), 9u);
}

TEST_F(ScrollViewExTest, DraggingThroughTheDriverScrollsTheViews) {
    ListDescription description;
    description.movement = "Clamped";
    MakeList(description);
    list->UpdateData(100, false);
    h.Frame();
    ASSERT_EQ(Shown(), Range(0, 7));

    ASSERT_TRUE(ui.Drag("svfList", {0, 130}, 6));
    h.Frame();
    const float y = Content()->AnchoredPosition().y;
    EXPECT_GT(y, 100);
    const int first = static_cast<int>(y / 50), last = std::min(99, static_cast<int>(std::ceil((y + 400) / 50)) - 1);
    EXPECT_EQ(Shown(), Range(first, last)) << "at " << y;
    EXPECT_EQ(list->GetItem(0), nullptr);
    ExpectPlaced();

    // Dragged back down past the start, the clamped content stops there and row 0 is back.
    ASSERT_TRUE(ui.Drag("svfList", {0, -400}, 8));
    h.Frame();
    EXPECT_NEAR(Content()->AnchoredPosition().y, 0, 0.01);
    EXPECT_EQ(Shown(), Range(0, 7));
    EXPECT_EQ(Content()->GameObject().ChildCount(), 8u);
}

TEST_F(ScrollViewExTest, RequestsInOneFrameMakeOneUpdateAtItsEnd) {
    MakeList();
    list->UpdateData(10, false);
    list->UpdateData(20, false);
    EXPECT_EQ(list->willUpdateData(), ScrollViewEx::kUpdatePending | ScrollViewEx::kRectsDirty);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(list->dataCount(), 0);
    // While pending, scroll steps leave the views alone.
    list->SetContentAnchoredPosition({0, 30});
    EXPECT_TRUE(fills.empty());
    h.Frame();
    EXPECT_EQ(list->dataCount(), 20);
    EXPECT_EQ(fills, Range(0, 7)) << "one update, with the second count";
    EXPECT_EQ(Content()->AnchoredPosition(), (Vector2{0, 0})) << "the first update starts at the top";
    h.Frame();
    EXPECT_EQ(fills.size(), 8u);

    // Immediately: at once, and an end-of-frame request made before it has nothing left to do.
    fills.clear();
    list->UpdateData(30, false);
    list->UpdateData(40, true);
    EXPECT_EQ(list->dataCount(), 40);
    EXPECT_EQ(fills, Range(0, 7));
    h.Frame();
    EXPECT_EQ(fills.size(), 8u);
}

TEST_F(ScrollViewExTest, ShrinkingRecyclesTheViewsOfTheItemsGoneAndGrowingReusesTheEntries) {
    ListDescription description;
    description.view = {200, 600};
    MakeList(description);
    // The dialog's own views: it hands them out and takes them back, and sees how they come back.
    struct Back {
        int index;
        bool active;
        bool underPool;
    };
    std::vector<Back> recycled;
    std::vector<eng::SceneObject*> made;
    eng::SceneObject* tmpl = root->FindChild("svfList/itemTemplate");
    list->SetItemGetAndRecycleFunc(
        [&](int32_t) {
            eng::SceneObject* o = eng::Instantiate(*tmpl, &canvas->transform());
            made.push_back(o);
            return dynamic_cast<RectTransform*>(&o->transform());
        },
        [&](int32_t index, RectTransform* v) {
            recycled.push_back({index, v->GameObject().ActiveSelf(), v->parent() == &Pool()->transform()});
        });
    list->UpdateData(10, true);
    EXPECT_EQ(Shown(), Range(0, 9));
    EXPECT_EQ(made.size(), 10u);
    EXPECT_EQ(list->itemPool()->usedCount(), 0) << "the internal pool gave nothing";
    ExpectPlaced();

    list->UpdateData(5, true);
    ASSERT_EQ(recycled.size(), 5u);
    for (size_t k = 0; k < recycled.size(); ++k) {
        EXPECT_EQ(recycled[k].index, 5 + static_cast<int>(k));
        EXPECT_FALSE(recycled[k].active);
        EXPECT_TRUE(recycled[k].underPool);
    }
    EXPECT_EQ(Shown(), Range(0, 4));
    EXPECT_EQ(list->managedItems().size(), 10u) << "entries are kept";
    EXPECT_EQ(Content()->rect().height, 250);
    EXPECT_EQ(list->GetItemLocalRect(5), Rect{}) << "outside the count";

    list->UpdateData(8, true);
    EXPECT_EQ(list->managedItems().size(), 10u) << "the same entries serve again";
    EXPECT_EQ(Shown(), Range(0, 7));
    EXPECT_EQ(Content()->rect().height, 400);
    EXPECT_EQ(list->GetItemLocalRect(7), (Rect{0, -400, 200, 50}));
    ExpectPlaced();

    // The same with the internal pool: the views of the items gone wait in it.
    list->UpdateData(0, true);  // the dialog's views go back to the dialog
    EXPECT_EQ(recycled.size(), 5u + 8u);
    list->SetItemGetAndRecycleFunc({}, {});
    Row::made = 0;
    list->UpdateData(6, true);
    EXPECT_EQ(Row::made, 6);
    list->UpdateData(2, true);
    EXPECT_EQ(list->itemPool()->IdleCount(), 4);
    list->UpdateData(6, true);
    EXPECT_EQ(Row::made, 6) << "the pooled views are reused";
    EXPECT_EQ(list->itemPool()->IdleCount(), 0);
}

TEST_F(ScrollViewExTest, AnIncrementalUpdateKeepsTheRectanglesOfTheItemsThatStay) {
    ListDescription description;
    description.view = {200, 2000};  // every item seen
    MakeList(description);
    std::vector<int> sized;
    int count = 10;
    list->SetItemSizeFunc([&](int32_t i) {
        EXPECT_GE(i, 0);
        EXPECT_LT(i, list->dataCount()) << "a size asked for past the data";
        sized.push_back(i);
        return Vector2{200, 10.0f + static_cast<float>(i)};
    });
    list->SetItemCountFunc([&] { return count; });
    auto height = [](int n) { return 10.0f * static_cast<float>(n) + static_cast<float>(n * (n - 1)) / 2; };

    struct Case {
        const char* what;
        int count;
        bool full;
        std::vector<int> sized;  // indices whose size was asked for
    };
    const std::vector<Case> cases{
        {"first update", 10, true, Range(0, 9)},
        {"more items", 15, false, Range(10, 14)},
        {"fewer items: only the new last", 12, false, {11}},
        {"a full update", 12, true, Range(0, 11)},
        {"grown past the kept entries", 16, false, Range(12, 15)},
        {"as many as the entries", 16, false, {}},
        {"fewer than the entries again", 16 - 3, false, {12}},
    };
    for (const Case& c : cases) {
        count = c.count;
        sized.clear();
        if (c.full) {
            list->UpdateData(999, true);  // the count function overrides the count given
        } else {
            list->UpdateDataIncrementally(true);
        }
        EXPECT_EQ(list->dataCount(), c.count) << c.what;
        EXPECT_EQ(list->newDataCount(), c.count) << c.what;
        EXPECT_EQ(sized, c.sized) << c.what;
        EXPECT_EQ(Content()->rect().height, height(c.count)) << c.what;
        EXPECT_EQ(Shown(), Range(0, c.count - 1)) << c.what;
        ExpectPlaced();
    }

    // One past the end is no item: neither the queries nor a jump ask for its size.
    sized.clear();
    EXPECT_EQ(list->GetItemLocalRect(list->dataCount()), Rect{});
    EXPECT_FALSE(list->ShouldItemSeenAtIndex(list->dataCount()));
    list->ScrollTo(list->dataCount() + 5);
    EXPECT_TRUE(sized.empty());

    // Without a size function every item has the default size.
    list->SetItemSizeFunc({});
    list->UpdateData(0, true);
    EXPECT_EQ(Content()->rect().height, (16 - 3) * 50);
}

TEST_F(ScrollViewExTest, TheFourLayoutsPlaceItemsByTheirAdvanceRules) {
    struct Case {
        const char* layout;
        Vector2 view, item;
        std::vector<Vector2> topLefts;  // of items 0..4
        Vector2 content;
        bool vertical;
        int lastShown;
    };
    const std::vector<Case> cases{
        {"Vertical", {200, 400}, {200, 50}, {{0, 0}, {0, -50}, {0, -100}, {0, -150}, {0, -200}}, {200, 250}, true, 4},
        {"Horizontal", {300, 100}, {80, 100}, {{0, 0}, {80, 0}, {160, 0}, {240, 0}, {320, 0}}, {400, 100}, false, 3},
        // Items 0 and 1 fill the first 100-high column; item 2 starts the next at the item width.
        {"VerticalThenHorizontal",
         {300, 100},
         {80, 50},
         {{0, 0}, {0, -50}, {80, 0}, {80, -50}, {160, 0}},
         {240, 100},
         false,
         4},
        // Rows of two in a 200-wide viewport (a third would end past it).
        {"HorizontalThenVertical",
         {200, 400},
         {80, 50},
         {{0, 0}, {80, 0}, {0, -50}, {80, -50}, {0, -100}},
         {200, 150},
         true,
         4},
    };
    for (const Case& c : cases) {
        ListDescription description;
        description.view = c.view;
        description.item = c.item;
        description.layout = c.layout;
        MakeList(description);
        list->UpdateData(5, true);
        for (int i = 0; i < 5; ++i) {
            const Vector2 tl = c.topLefts[static_cast<size_t>(i)];
            EXPECT_EQ(list->GetItemLocalRect(i), (Rect{tl.x, tl.y - c.item.y, c.item.x, c.item.y}))
                << c.layout << " item " << i;
        }
        EXPECT_EQ(Content()->rect().size(), c.content) << c.layout;
        EXPECT_EQ(list->vertical, c.vertical) << c.layout;
        EXPECT_EQ(list->horizontal, !c.vertical) << c.layout;
        EXPECT_EQ(Shown(), Range(0, c.lastShown)) << c.layout;
        ExpectPlaced();
        eng::DestroyImmediate(root);
    }
}

/// Records the normalised positions a jump sets.
class RecordingList : public ScrollViewEx {
public:
    struct Set {
        float value;
        int axis;
    };
    std::vector<Set> sets;
    void SetNormalizedPosition(float value, int axis) override {
        sets.push_back({value, axis});
        ScrollViewEx::SetNormalizedPosition(value, axis);
    }
};

TEST_F(ScrollViewExTest, AJumpPutsTheItemAtTheStartAsFarAsTheContentAllows) {
    MakeList();
    list->UpdateData(100, true);
    struct Case {
        int index;
        float y;  // the content's position after the jump
    };
    // 100 rows of 50 in 400: the content moves from 0 to 4600.
    const std::vector<Case> cases{{0, 0},     {-3, 0},     {50, 2500}, {10, 500},
                                  {99, 4600}, {105, 4600}, {92, 4600}, {3, 150}};
    for (const Case& c : cases) {
        list->ScrollTo(c.index);
        EXPECT_NEAR(Content()->AnchoredPosition().y, c.y, 0.05) << "ScrollTo(" << c.index << ")";
        const int first = static_cast<int>(std::floor((c.y + 0.05f) / 50));
        EXPECT_EQ(Shown(), Range(first, std::min(99, first + 7))) << "ScrollTo(" << c.index << ")";
    }

    // Hand-made lists record what the jump asks of the scroll view.
    struct Jump {
        const char* what;
        std::string layout;
        int count;
        int index;
        float value;
        int axis;
    };
    const std::vector<Jump> jumps{
        {"a column", "Vertical", 20, 4, 1 - 200.0f / 600, 1},
        {"a row", "Horizontal", 20, 4, 320.0f / (1600 - 300), 0},
        {"a column shorter than the viewport", "Vertical", 3, 2, 0, 1},
        {"a row narrower than the viewport", "Horizontal", 3, 2, 0, 0},
        {"an index past the end", "Horizontal", 20, 25, 1, 0},
        {"an index before the start", "Vertical", 20, -1, 1, 1},
    };
    for (const Jump& j : jumps) {
        RectTransform* view = MakeRect(std::string("hand_") + j.what, nullptr, {300, 400});
        view->GameObject().SetActive(false);
        auto* l = view->GameObject().AddComponent<RecordingList>();
        l->SetContent(MakeRect("content", &view->GameObject(), {0, 0}));
        l->layoutType = j.layout == "Vertical" ? ItemLayoutType::Vertical : ItemLayoutType::Horizontal;
        l->defaultItemSize = {80, 50};
        l->itemTemplate = MakeRect("tmpl", &view->GameObject(), {10, 10});
        l->itemTemplate->GameObject().SetActive(false);
        view->GameObject().SetActive(true);
        l->UpdateData(j.count, true);
        l->sets.clear();
        l->ScrollTo(j.index);
        ASSERT_EQ(l->sets.size(), 1u) << j.what;
        EXPECT_NEAR(l->sets[0].value, j.value, 1e-5) << j.what;
        EXPECT_EQ(l->sets[0].axis, j.axis) << j.what;
        EXPECT_TRUE(std::isfinite(l->content()->AnchoredPosition().x) &&
                    std::isfinite(l->content()->AnchoredPosition().y))
            << j.what;
        // An empty list does not move.
        l->UpdateData(0, true);
        l->sets.clear();
        l->ScrollTo(0);
        EXPECT_TRUE(l->sets.empty()) << j.what;
    }
}

TEST_F(ScrollViewExTest, ARequestMadeWhileInactiveRunsInTheFrameTheWidgetIsEnabledAgain) {
    struct Case {
        const char* what;
        bool incremental;
        bool immediately;
        std::vector<int> sized;  // sizes asked for by the update once enabled
    };
    const std::vector<Case> cases{
        {"a full update", false, false, Range(0, 14)},
        {"an incremental update keeps its kind", true, false, Range(10, 14)},
        {"an immediate one becomes a full update", true, true, Range(0, 14)},
    };
    for (const Case& c : cases) {
        ListDescription description;
        description.view = {200, 2000};
        MakeList(description);
        int count = 10;
        std::vector<int> sized;
        list->SetItemCountFunc([&] { return count; });
        list->SetItemSizeFunc([&](int32_t i) {
            sized.push_back(i);
            return Vector2{200, 50};
        });
        list->UpdateData(0, true);
        list->SetContentAnchoredPosition({0, 120});

        list->GameObject().SetActive(false);
        EXPECT_FALSE(list->initialized()) << c.what;
        count = 15;
        sized.clear();
        fills.clear();
        if (c.incremental) {
            list->UpdateDataIncrementally(c.immediately);
        } else {
            list->UpdateData(0, c.immediately);
        }
        h.RunFrames(2);
        EXPECT_TRUE(sized.empty()) << c.what << ": nothing runs while inactive";
        EXPECT_TRUE(fills.empty()) << c.what;
        EXPECT_NE(list->willUpdateData() & ScrollViewEx::kUpdatePending, 0) << c.what;

        list->GameObject().SetActive(true);
        EXPECT_TRUE(sized.empty()) << c.what << ": at the end of the frame, not at once";
        h.Frame();
        EXPECT_EQ(sized, c.sized) << c.what;
        EXPECT_EQ(list->dataCount(), 15) << c.what;
        EXPECT_EQ(Shown(), Range(0, 14)) << c.what;
        EXPECT_TRUE(list->initialized()) << c.what;
        EXPECT_EQ(Content()->AnchoredPosition(), (Vector2{0, 0})) << c.what << ": set up again, from the start";
        EXPECT_EQ(list->willUpdateData(), 0) << c.what;
        eng::DestroyImmediate(root);
    }

    // Disabling the component alone (its object stays active) holds the update the same way.
    MakeList();
    list->SetEnabled(false);
    list->UpdateData(12, false);
    h.Frame();
    EXPECT_TRUE(fills.empty());
    list->SetEnabled(true);
    h.Frame();
    EXPECT_EQ(fills, Range(0, 7));
}

TEST_F(ScrollViewExTest, GetAndRecycleFunctionsAreTakenTogetherOrNotAtAll) {
    struct Case {
        const char* what;
        bool get, recycle;
        bool dialogViews;
    };
    const std::vector<Case> cases{
        {"both", true, true, true},
        {"only get", true, false, false},
        {"only recycle", false, true, false},
        {"neither", false, false, false},
    };
    for (const Case& c : cases) {
        MakeList();
        int gets = 0, recycles = 0;
        eng::SceneObject* tmpl = root->FindChild("svfList/itemTemplate");
        ScrollViewEx::ItemGetFunc get;
        ScrollViewEx::ItemRecycleFunc recycle;
        if (c.get) {
            get = [&](int32_t) {
                ++gets;
                return dynamic_cast<RectTransform*>(&eng::Instantiate(*tmpl, &canvas->transform())->transform());
            };
        }
        if (c.recycle) {
            recycle = [&](int32_t, RectTransform*) { ++recycles; };
        }
        list->SetItemGetAndRecycleFunc(get, recycle);
        list->UpdateData(100, true);
        list->SetContentAnchoredPosition({0, 60});
        EXPECT_EQ(Shown(), Range(1, 9)) << c.what;
        if (c.dialogViews) {
            EXPECT_EQ(gets, 10) << c.what;
            EXPECT_EQ(recycles, 1) << c.what;
        } else {
            EXPECT_EQ(gets + recycles, 0) << c.what;
            EXPECT_EQ(list->itemPool()->usedCount(), 9) << c.what;
        }
        ExpectPlaced();
        eng::DestroyImmediate(root);
    }

    // Clearing every function leaves the list filling nothing and sizing by default.
    MakeList();
    list->SetItemSizeFunc([](int32_t) { return Vector2{200, 100}; });
    list->ResetAllDelegates();
    list->UpdateData(10, true);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(Content()->rect().height, 500);
    EXPECT_EQ(Shown(), Range(0, 7));
}

TEST_F(ScrollViewExTest, AViewDestroyedElsewhereIsSkippedAndReplaced) {
    MakeList();
    list->UpdateData(100, true);
    eng::DestroyImmediate(&list->GetItem(3)->GameObject());
    EXPECT_EQ(list->GetItem(3), nullptr);

    // A step that keeps item 3 in view, one that takes it out and one that brings it back.
    list->SetContentAnchoredPosition({0, 10});
    list->SetContentAnchoredPosition({0, 400});
    EXPECT_EQ(Shown(), Range(8, 15));
    list->SetContentAnchoredPosition({0, 0});
    list->ResetCriticalItems();
    EXPECT_EQ(Shown(), Range(0, 7));
    ExpectPlaced();

    // Pooled views destroyed while they wait are passed over.
    list->ResetScorll();
    ASSERT_EQ(list->itemPool()->IdleCount(), 8);
    ASSERT_EQ(Pool()->ChildCount(), 8u);
    for (size_t i = Pool()->ChildCount(); i-- > 0;) {
        eng::DestroyImmediate(Pool()->GetChild(i));
    }
    const int made = Row::made;
    list->SetContentAnchoredPosition({0, 0});  // nothing shown: the step tests every item
    EXPECT_EQ(Shown(), Range(0, 7));
    EXPECT_EQ(Row::made, made + 8);
    ExpectPlaced();

    // A fill that destroys its own view leaves that item without one.
    list->SetUpdateFunc([](int32_t index, RectTransform* view) {
        if (index == 9) {
            eng::DestroyImmediate(&view->GameObject());
        }
    });
    list->SetContentAnchoredPosition({0, 100});
    EXPECT_EQ(list->GetItem(9), nullptr);
    EXPECT_NE(list->GetItem(8), nullptr);
}

TEST_F(ScrollViewExTest, ThePoolKeepsAtMostItsSizeAndGoesWithTheList) {
    ListDescription description;
    description.poolSize = 3;
    MakeList(description);
    list->UpdateData(100, true);
    list->ResetScorll();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(list->itemPool()->IdleCount(), 3);
    EXPECT_EQ(list->itemPool()->usedCount(), 0);
    h.Frame();  // the views beyond the pool's size are destroyed
    EXPECT_EQ(Pool()->ChildCount(), 3u);
    EXPECT_EQ(Content()->GameObject().ChildCount(), 0u);
    EXPECT_NE(list->itemPool()->ToString().find("inUse=[0], restInPool=[3/3]"), std::string::npos);

    // Destroying the list purges its pool: the idle views are destroyed one by one.
    list->ResetCriticalItems();
    EXPECT_EQ(Shown(), Range(0, 7));
    EXPECT_EQ(Pool()->ChildCount(), 0u);
    list->ResetScorll();
    eng::SceneObject* pool = Pool();
    eng::DestroyImmediate(list);
    h.Frame();
    EXPECT_EQ(pool->ChildCount(), 0u);

    // Once the application is quitting they are left to go with everything else.
    MakeList(description);
    list->UpdateData(100, true);
    list->ResetScorll();
    h.Frame();
    pool = Pool();
    ASSERT_EQ(pool->ChildCount(), 3u);
    eng::Engine::Current()->Quit();
    EXPECT_TRUE(list->applicationIsQuitting());
    eng::DestroyImmediate(list);
    h.Frame();
    EXPECT_EQ(pool->ChildCount(), 3u);
}

TEST_F(ScrollViewExTest, AFunctionAskingForAnUpdateDuringAPassGetsItAtTheEndOfTheFrame) {
    eng::test::LogCapture log;
    MakeList();
    bool ask = true;
    list->SetUpdateFunc([&](int32_t index, RectTransform*) {
        fills.push_back(index);
        if (ask && index == 3) {
            list->UpdateData(50, true);
        }
    });
    list->UpdateData(100, true);
    EXPECT_EQ(list->dataCount(), 100) << "the running update finishes first";
    EXPECT_EQ(Shown(), Range(0, 7));
    EXPECT_TRUE(log.Contains("during a pass"));
    ask = false;
    fills.clear();
    h.Frame();
    EXPECT_EQ(list->dataCount(), 50);
    EXPECT_EQ(fills, Range(0, 7));

    // An end-of-frame request from a scroll step's fill is kept, not lost.
    list->SetUpdateFunc([&](int32_t index, RectTransform*) {
        if (index == 8) {
            list->UpdateData(30, false);
        }
    });
    list->SetContentAnchoredPosition({0, 60});
    EXPECT_NE(list->willUpdateData() & ScrollViewEx::kUpdatePending, 0);
    h.Frame();
    EXPECT_EQ(list->dataCount(), 30);
}

TEST_F(ScrollViewExTest, ALayoutSetsTheListsFieldsAndThoseOfItsScrollView) {
    eng::test::LogCapture log;
    auto tree = eng::ParseLayout(R"({"name":"List","rect":{"sizeDelta":[300,200]},"components":[
      {"type":"ScrollViewEx","fields":{"content":"Content","layoutType":"HorizontalThenVertical",
        "defaultItemSize":[100,40],"poolSize":4,"itemTemplate":"Row","poolNode":"Spare","movementType":"Clamped",
        "scrollSensitivity":12}}],
      "children":[{"name":"Content","components":[{"type":"RectTransform"}]},
                  {"name":"Row","active":false,"components":[{"type":"RectTransform"}]},
                  {"name":"Spare","active":false}]})");
    ASSERT_TRUE(tree);
    eng::SceneObject* built = Build(*tree);
    auto* l = built->GetComponent<ScrollViewEx>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->content(), built->FindChild("Content")->GetComponent<RectTransform>());
    EXPECT_EQ(l->layoutType, ItemLayoutType::HorizontalThenVertical);
    EXPECT_EQ(l->defaultItemSize, (Vector2{100, 40}));
    EXPECT_EQ(l->poolSize, 4);
    EXPECT_EQ(l->itemTemplate.get(), built->FindChild("Row")->GetComponent<RectTransform>());
    EXPECT_EQ(l->poolNode.get(), built->FindChild("Spare"));
    EXPECT_EQ(l->movementType, eng::ScrollRect::MovementType::Clamped);
    EXPECT_EQ(l->scrollSensitivity, 12);

    // A pool node given by the layout is used as it is, and the pool still serves its views.
    l->UpdateData(7, true);
    EXPECT_EQ(l->poolNode.get(), built->FindChild("Spare"));
    EXPECT_EQ(built->FindChild("POOL"), nullptr);
    ASSERT_NE(l->itemPool(), nullptr);
    EXPECT_NE(l->GetItem(6), nullptr) << "rows of three, 40 high, in 200";
    l->UpdateData(2, true);
    EXPECT_EQ(built->FindChild("Spare")->ChildCount(), 4u) << "up to the pool's size";

    // A copy takes the fields, its references pointed into the copy.
    eng::SceneObject* copy = eng::Instantiate(*built, &canvas->transform());
    auto* c = copy->GetComponent<ScrollViewEx>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->layoutType, ItemLayoutType::HorizontalThenVertical);
    EXPECT_EQ(c->defaultItemSize, (Vector2{100, 40}));
    EXPECT_EQ(c->poolSize, 4);
    EXPECT_EQ(c->content(), copy->FindChild("Content")->GetComponent<RectTransform>());
    EXPECT_EQ(c->itemTemplate.get(), copy->FindChild("Row")->GetComponent<RectTransform>());
    EXPECT_EQ(c->movementType, eng::ScrollRect::MovementType::Clamped);

    // Layouts by number; anything but the four layouts is refused.
    struct Value {
        const char* json;
        bool taken;
        ItemLayoutType layout;
    };
    const std::vector<Value> values{{"4", true, ItemLayoutType::VerticalThenHorizontal},
                                    {"\"Horizontal\"", true, ItemLayoutType::Horizontal},
                                    {"3", false, ItemLayoutType::Vertical},
                                    {"1.5", false, ItemLayoutType::Vertical},
                                    {"\"Diagonal\"", false, ItemLayoutType::Vertical},
                                    {"\"\"", false, ItemLayoutType::Vertical}};
    for (const Value& v : values) {
        auto t = eng::ParseLayout(
            std::string(R"({"name":"L","components":[{"type":"ScrollViewEx","fields":{"layoutType":)") + v.json +
            "}}]}");
        ASSERT_TRUE(t) << v.json;
        std::vector<std::string> problems;
        eng::SceneObject* o = eng::LayoutBuilder::Build(*t, &canvas->GameObject(), &problems);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(problems.empty(), v.taken) << v.json;
        EXPECT_EQ(o->GetComponent<ScrollViewEx>()->layoutType, v.layout) << v.json;
    }
}

}  // namespace
}  // namespace wendle
