// Edge indicators of a scroll view: shown only while content lies past an edge by more than the threshold.
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "ui/common/widgets/ScrollRectEdgeTips.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Places scroll content at chosen sizes and offsets and checks which of four edge markers are
// active. Make builds the view, its content and the tips component, and Shown reads the markers
// back in the fixed order left, right, top, bottom. Tests either call Refresh directly after a
// change or run a frame so that the scroll view's event does it. Make must run before Shown, which
// reads the markers it collects.
class ScrollRectEdgeTipsTest : public test::WidgetTest {
protected:
    /// A vertical scroll view 300 high with the tips on a child of it, found up the tree.
    void Make(bool vertical, bool horizontal) {
        view = MakeRect("scroll", nullptr, {200, 300});
        view->SetPivot({0, 1});
        scroll = view->GameObject().AddComponent<eng::ScrollRect>();
        scroll->vertical = vertical;
        scroll->horizontal = horizontal;
        // Keeps positions where the tests put them, even past the ends, such as y = -20.
        scroll->movementType = eng::ScrollRect::MovementType::Unrestricted;
        content = MakeRect("content", &view->GameObject(), {0, 300});
        // Anchored along the top and stretched across the view, so the width in the size delta is
        // added to the view's 200, while the height stands as given.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0, 1});
        scroll->SetContent(content);
        eng::SceneObject* holder = eng::SceneObject::Create("tips", &view->GameObject());
        // Held inactive until the markers are assigned, so the component starts with its fields
        // filled.
        holder->SetActive(false);
        tips = holder->AddComponent<ScrollRectEdgeTips>();
        for (auto [field, name] : {std::pair{&tips->Left, "left"},
                                   {&tips->Right, "right"},
                                   {&tips->Top, "top"},
                                   {&tips->Bottom, "bottom"}}) {
            eng::SceneObject* o = eng::SceneObject::Create(name, &view->GameObject());
            *field = o;
            // The order of pushing is the order in which Shown reports.
            marks.push_back(o);
        }
        holder->SetActive(true);
    }

    /// Which of left, right, top, bottom are shown.
    std::vector<bool> Shown() const {
        std::vector<bool> on;
        for (auto* m : marks) {
            on.push_back(m->ActiveSelf());
        }
        return on;
    }

    eng::RectTransform* view = nullptr;
    eng::RectTransform* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
    ScrollRectEdgeTips* tips = nullptr;
    std::vector<eng::SceneObject*> marks;
};

TEST_F(ScrollRectEdgeTipsTest, IndicatorsFollowTheContentPastEachEdge) {
    Make(true, false);
    EXPECT_EQ(tips->ScrollView.get(), scroll) << "found on an ancestor";
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false})) << "content that fits shows none";
    struct Case {
        float height, y, width;
        std::vector<bool> shown;  // left, right, top, bottom
    };
    // The view is 300 high and positive y moves the content up. Height 310 leaves 10 below, which
    // is not enough; 311 leaves 11, which is. At height 600 and y = 11, 11 lies above and 289
    // below; at y = 300 nothing is left below. At y = -20 the content hangs 20 past the bottom.
    // The 500-wide case shows nothing because horizontal scrolling is off.
    for (const Case& c : std::vector<Case>{{300, 0, 0, {false, false, false, false}},
                                           {310, 0, 0, {false, false, false, false}},
                                           {311, 0, 0, {false, false, false, true}},
                                           {600, 11, 0, {false, false, true, true}},
                                           {600, 300, 0, {false, false, true, false}},
                                           {300, -20, 0, {false, false, false, true}},
                                           {300, 0, 500, {false, false, false, false}}}) {
        content->SetSizeDelta({c.width, c.height});
        content->SetAnchoredPosition({0, c.y});
        tips->Refresh();
        EXPECT_EQ(Shown(), c.shown) << "height " << c.height << " at " << c.y;
    }
    // A move reaches the tips through the scroll view's event (which the first frame only primes).
    h.Frame();
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    h.Frame();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
    content->SetAnchoredPosition({0, 300});
    h.Frame();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    eng::DestroyImmediate(tips);
    // The component must take its listener off the scroll view, which outlives it.
    EXPECT_EQ(scroll->onValueChanged.ListenerCount(), 0u);
}

TEST_F(ScrollRectEdgeTipsTest, HorizontalContentShowsLeftAndRight) {
    Make(false, true);
    content->SetSizeDelta({400, 300});  // 600 wide from the left edge
    // The content spans -50 to 550 against a view of 0 to 200, so 50 lies past the left edge and
    // 350 past the right. Back at 0, only the right has any.
    content->SetAnchoredPosition({-50, 0});
    tips->Refresh();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    content->SetAnchoredPosition({0, 0});
    tips->Refresh();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(ScrollRectEdgeTipsTest, WithoutAScrollViewItStaysIdle) {
    eng::SceneObject* lone = eng::SceneObject::Create("lone");
    auto* t = lone->AddComponent<ScrollRectEdgeTips>();
    // No ancestor has a scroll view, so Refresh has to cope with an empty reference.
    t->Refresh();
    EXPECT_FALSE(t->ScrollView);
}

}  // namespace
}  // namespace wendle
