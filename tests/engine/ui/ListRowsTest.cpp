// Rows cloned into a synthesised list: they stand apart and the list grows with them, a viewport
// clips them, and the presser reaches them by an indexed path, below a found row and by scrolling.
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiTypeTable.h"
#include "support/UiDriver.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

// Builds dialogs with a list, clones rows into it and checks their layout and how the presser
// finds, scrolls to and clicks them. Forms() gives the table rows and paths of a list, and
// MakeList turns one into a live dialog and fills root, content, contentPath and presses. Row and
// RowPath read that state, so MakeList must run first. The tests that loop over the forms destroy
// root at the end of a pass, so the next dialog of the same name stands alone. The last two tests
// build their own objects instead, for masks and for widget kinds.
Rect WorldRect(const SceneObject& o) {
    // The cast is to a reference, so an object without a RectTransform throws std::bad_cast
    // instead of giving a wrong rectangle.
    const auto c = dynamic_cast<const RectTransform&>(o.transform()).GetWorldCorners();
    return Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
}

/// True when `inner` lies within `outer` (to a hundredth of a unit).
bool Encloses(const Rect& outer, const Rect& inner) {
    // The slack lets a widget flush with its row's edge pass in spite of float rounding; one that
    // sticks out by 0.02 still fails.
    constexpr float e = 0.01f;
    return inner.xMin() >= outer.xMin() - e && inner.yMin() >= outer.yMin() - e && inner.xMax() <= outer.xMax() + e &&
           inner.yMax() <= outer.yMax() + e;
}

/// A form of list a widget table can give.
struct ListForm {
    const char* what;
    std::vector<WidgetRow> list;  ///< the list's own rows of the table
    const char* content;          ///< where the rows go
    const char* viewport;         ///< the mask that clips them ("" when none does)
};

// The scroll view's synthesised content must stay first: the indexed-steps test takes
// Forms().front() and spells out that form's path itself.
std::vector<ListForm> Forms() {
    using K = WidgetKind;
    // Content paths start below the dialog, because root->FindChild resolves them. Viewport paths
    // start at the canvas, because they are compared with the full path a refused press reports.
    return {
        {"a scroll view's synthesised content",
         {{"svfList", K::Svf, {}}},
         "svfList/Viewport/Content",
         "Canvas/DlgList/svfList/Viewport"},
        {"a list content under a scroll view",
         {{"svfList", K::Svf, {}}, {"svfList/goContent", K::Go, {}, {"VerticalLayoutGroup"}}},
         "svfList/goContent",
         "Canvas/DlgList/svfList"},
        {"a list content of a registered group", {{"goList", K::Registered, "VerticalLayoutGroup"}}, "goList", ""},
    };
}

// The pointers are plain, so after DestroyImmediate(root) neither root nor content may be used
// until MakeList has run again.
class ListRowsTest : public test::UiFixture, public ::testing::Test {
protected:
    /// A dialog with a title, the list, a row template (a name and a buy button) and a close
    /// button, and `rows` rows cloned into the list, each counting the presses of its buy button.
    void MakeList(const ListForm& form, int rows) {
        std::vector<WidgetRow> widgets = {{"txtTitle", WidgetKind::Txt, {}}};
        widgets.insert(widgets.end(), form.list.begin(), form.list.end());
        WidgetRow row{"goRow", WidgetKind::Go, {}};
        // An inactive template stays out of the indexed steps, which count active children, and
        // out of the way of presses. Its clones have to be switched on one by one below.
        row.inactive = true;
        widgets.push_back(row);
        widgets.push_back({"goRow/txtName", WidgetKind::Txt, {}});
        widgets.push_back({"goRow/btnBuy", WidgetKind::Btn, {}});
        widgets.push_back({"btnClose", WidgetKind::Btn, {}});
        std::vector<std::string> problems;
        root = LayoutBuilder::Build(SynthesizeLayout("DlgList", widgets, OnScreen()), &canvas->GameObject(), &problems);
        ASSERT_TRUE(root);
        ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        // The built tree is checked against the same table it was made from. The second call, for
        // the message, runs only when the assertion fails.
        ASSERT_TRUE(CheckLayout(*root, widgets).empty()) << ::testing::PrintToString(CheckLayout(*root, widgets));
        content = root->FindChild(form.content);
        ASSERT_TRUE(content);
        contentPath = std::string("DlgList/") + form.content;
        SceneObject* tmpl = root->FindChild("goRow");
        ASSERT_TRUE(tmpl);
        // Starts the counts afresh for every form. The listeners below capture the fixture and an
        // index, not an element's address, so replacing the vector's contents leaves them valid.
        presses.assign(static_cast<size_t>(rows), 0);
        for (int i = 0; i < rows; ++i) {
            SceneObject* copy = Instantiate(*tmpl, &content->transform());
            ASSERT_TRUE(copy);
            // Row() finds a row by this name, so the name has to follow the cloning index, the
            // same index the listener counts under.
            copy->SetName("row" + std::to_string(i));
            copy->SetActive(true);
            copy->FindChild("btnBuy")->GetComponent<Button>()->onClick.AddListener(
                [this, i] { ++presses[static_cast<size_t>(i)]; });
        }
        // The callers read world rectangles and cast rays straight after this, so the frames that
        // bring the new rows into the layout are run here.
        h.RunFrames(2);
    }

    // Looks the row up by name, so Row(0) still gives the first row after it is hidden. An indexed
    // path does not: with row0 hidden, "#0" means row1. The two agree only while no earlier row is
    // hidden.
    [[nodiscard]] SceneObject* Row(int i) const { return content->FindChild("row" + std::to_string(i)); }
    // For the first form, RowPath(2, "btnBuy") gives "DlgList/svfList/Viewport/Content/#2/btnBuy".
    [[nodiscard]] std::string RowPath(int i, const char* widget) const {
        return contentPath + "/#" + std::to_string(i) + "/" + widget;
    }

    SceneObject* root = nullptr;
    SceneObject* content = nullptr;
    std::string contentPath;  ///< the content's path from the dialog
    std::vector<int> presses;
};

TEST_F(ListRowsTest, RowsStandApartWithTheirWidgetsInsideThemAndTheListGrowsWithThem) {
    for (const ListForm& form : Forms()) {
        SCOPED_TRACE(form.what);
        MakeList(form, 5);
        std::vector<Rect> rows;
        for (int i = 0; i < 5; ++i) {
            const Rect row = WorldRect(*Row(i));
            const Rect buy = WorldRect(*Row(i)->FindChild("btnBuy"));
            const Rect name = WorldRect(*Row(i)->FindChild("txtName"));
            EXPECT_GT(row.height, 0) << i;
            EXPECT_TRUE(Encloses(row, buy)) << "the row holds its button " << i;
            EXPECT_TRUE(Encloses(row, name)) << "and its name " << i;
            EXPECT_FALSE(buy.Overlaps(name)) << i;
            rows.push_back(row);
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a row with itself.
            for (size_t j = i + 1; j < rows.size(); ++j) {
                EXPECT_FALSE(rows[i].Overlaps(rows[j])) << i << " " << j;
            }
            if (i > 0) {
                // World y grows upwards, so a lower row has the smaller values. The comparison is
                // strict: rows that merely touch would fail, so a gap between them is required.
                EXPECT_LT(rows[i].yMax(), rows[i - 1].yMin()) << "row " << i << " stands below the one before";
            }
        }
        const Rect list = WorldRect(*content);
        // The height must run exactly from the first row's top to the last row's bottom. For five
        // rows of height h and gaps g that is 5h + 4g, with no padding and no room left over.
        EXPECT_NEAR(list.height, rows.front().yMax() - rows.back().yMin(), 0.01f) << "the content grew with its rows";
        // The scroll view sits at a different height in each form. Under goContent it is the
        // direct parent; above the synthesised Content comes the Viewport first, so the
        // grandparent is tried next. The registered group has no scroll view and passes through
        // both branches unchecked.
        if (auto* scroll = content->parent()->GetComponent<ScrollRect>()) {
            EXPECT_EQ(scroll->content(), content->GetComponent<RectTransform>());
        } else if (auto* view = content->parent()->parent()->GetComponent<ScrollRect>()) {
            EXPECT_EQ(view->content(), content->GetComponent<RectTransform>());
        }
        DestroyImmediate(root);
    }
}

TEST_F(ListRowsTest, ThePresserReachesARowByItsIndexAndBelowTheRowFound) {
    for (const ListForm& form : Forms()) {
        SCOPED_TRACE(form.what);
        MakeList(form, 5);
        test::UiDriver ui(h);
        EXPECT_EQ(UiPresser::Find(RowPath(2, "btnBuy")), Row(2)->FindChild("btnBuy"));
        // The indexed path and the search below a found row must reach the same button: row 2 is
        // pressed once each way and row 0 once, which gives {1, 0, 2, 0, 0}. A press that landed
        // on a neighbour would show in another slot.
        EXPECT_TRUE(ui.Click(RowPath(2, "btnBuy")));
        EXPECT_TRUE(ui.Click(*Row(2), "btnBuy"));
        EXPECT_TRUE(ui.Click(*Row(0), "btnBuy"));
        EXPECT_EQ(presses, (std::vector<int>{1, 0, 2, 0, 0}));
        DestroyImmediate(root);
    }
}

TEST_F(ListRowsTest, IndexedStepsCountActiveChildrenAndFindingBelowARowStaysInIt) {
    MakeList(Forms().front(), 4);
    // Leaves out the dialog's own name, so these lookups also show that a path may begin below the
    // top object.
    const std::string list = "svfList/Viewport/Content";
    struct Case {
        std::string path;
        SceneObject* expected;
    };
    SceneObject* row1Buy = Row(1)->FindChild("btnBuy");
    const std::vector<Case> cases = {
        {list + "/#0", Row(0)},
        {list + "/#3/btnBuy", Row(3)->FindChild("btnBuy")},
        {list + "/#1/Text", row1Buy->FindChild("Text")},  // a name anywhere below the row
        {list + "/#1/btnBuy/Text", row1Buy->FindChild("Text")},
        {list + "/#4", nullptr},                     // past the last row
        {list + "/#x", nullptr},                     // not an index: a name no object has
        {"#0", nullptr},                             // an index needs an object to count in
        {"DlgList/#1", root->FindChild("svfList")},  // the template (inactive) is not counted
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UiPresser::Find(c.path), c.expected) << c.path;
    }
    // From here on the numbering shifts by one, so the cases above, which expect Row(0) at "#0",
    // have to run before this.
    Row(0)->SetActive(false);
    EXPECT_EQ(UiPresser::Find(list + "/#0"), Row(1)) << "a hidden row is not counted";
    EXPECT_EQ(UiPresser::FindIn(*Row(1), "btnBuy"), row1Buy);
    EXPECT_EQ(UiPresser::FindIn(*Row(1), ""), Row(1));
    EXPECT_EQ(UiPresser::FindIn(*Row(1), "row1/btnBuy"), nullptr) << "the row itself is not below it";
    EXPECT_EQ(UiPresser::FindIn(*Row(1), "txtTitle"), nullptr) << "nothing outside the row";
    EXPECT_EQ(UiPresser::FindIn(*Row(0), "btnBuy"), nullptr) << "nothing in a hidden row";
    const auto refused = UiPresser::ReachPoint(*Row(1), "btnMissing");
    ASSERT_FALSE(refused);
    // A false `found` tells a name that matched nothing from a widget that exists but cannot be
    // reached. The path reported is the row's full path with the name asked for added.
    EXPECT_FALSE(refused.error().found);
    EXPECT_EQ(refused.error().path, Row(1)->Path() + "/btnMissing");
}

TEST_F(ListRowsTest, ARowBelowTheViewportIsRefusedUntilTheListIsScrolledToIt) {
    for (const ListForm& form : Forms()) {
        if (std::string(form.viewport).empty()) {
            continue;
        }
        SCOPED_TRACE(form.what);
        MakeList(form, 6);
        // The presser moves time on through these two callbacks, one for a single frame and one
        // for a span of seconds. It is used directly here because it hands a refusal back as a
        // value, whereas UiDriver reports one as a test failure.
        UiPresser presser([this] { h.Frame(); }, [this](double s) { h.RunFor(s); });
        const PressResult below = presser.Click(RowPath(4, "btnBuy"));
        ASSERT_FALSE(below);
        EXPECT_EQ(below.error().outside, form.viewport);
        EXPECT_NE(below.error().Message().find("lies outside the viewport '" + std::string(form.viewport) + "'"),
                  std::string::npos)
            << below.error().Message();
        EXPECT_EQ(presses[4], 0) << "nothing was sent";

        test::UiDriver ui(h);
        // The scroll has to come before the click, as the same click was refused a moment ago
        // while the row lay outside the viewport.
        EXPECT_TRUE(ui.ScrollTo(RowPath(4, "btnBuy")));
        EXPECT_TRUE(ui.Click(RowPath(4, "btnBuy")));
        EXPECT_TRUE(ui.ScrollTo(*Row(5), "btnBuy"));  // the last row, against the list's end
        EXPECT_TRUE(ui.Click(*Row(5), "btnBuy"));
        EXPECT_TRUE(ui.ScrollTo(*Row(0), "btnBuy"));  // and back up
        EXPECT_TRUE(ui.Click(*Row(0), "btnBuy"));
        // Rows 4, 5 and 0 were clicked once each, hence {1, 0, 0, 0, 1, 1}. A scrolling drag taken
        // for a click on the row under it would raise one of these counts.
        EXPECT_EQ(presses, (std::vector<int>{1, 0, 0, 0, 1, 1})) << "each drag pressed nothing";
        EXPECT_TRUE(ui.ScrollTo("DlgList/btnClose")) << "a widget in no list is in view already";

        // A list that cannot scroll that way is refused with why.
        auto* scroll = root->FindChild("svfList")->GetComponent<ScrollRect>();
        // The last scroll left the list at row 0, so row 4 is out of view again and reaching it
        // needs vertical movement, which is now switched off.
        scroll->vertical = false;
        const PressResult stuck = presser.ScrollTo(RowPath(4, "btnBuy"));
        ASSERT_FALSE(stuck);
        EXPECT_NE(stuck.error().Message().find("does not scroll that way"), std::string::npos)
            << stuck.error().Message();
        bool scrolled = true;
        // UiDriver adds a non-fatal failure and returns false. The macro consumes that failure and
        // checks its text; `scrolled` starts as true so that the false below must have come from
        // the call.
        EXPECT_NONFATAL_FAILURE(scrolled = ui.ScrollTo("DlgList/btnMissing"), "no active object at");
        EXPECT_FALSE(scrolled);
        DestroyImmediate(root);
    }
}

TEST_F(ListRowsTest, AMaskClipsTheRayCastAndThePresserNamesIt) {
    struct Case {
        const char* what;
        bool rectMask;
    };
    for (const Case& c : {Case{"a rect mask", true}, Case{"a graphic's mask", false}}) {
        SCOPED_TRACE(c.what);
        // Centred on (400, 300) and 200 by 100 in size, the view covers x 300..500 and y 250..350.
        // The buttons below are placed against that upper edge at 350.
        RectTransform* view = MakeRect("view", nullptr, {400, 300}, {200, 100});
        if (c.rectMask) {
            view->GameObject().AddComponent<RectMask2D>();
        } else {
            // This kind of mask goes with a graphic on the same object, so the image is added
            // first. The rect mask above needs none.
            view->GameObject().AddComponent<Image>();
            view->GameObject().AddComponent<Mask>();
        }
        Image* inside = MakeImage("btnIn", &view->GameObject(), {400, 300}, {80, 40});
        inside->GameObject().AddComponent<Button>();
        Image* half = MakeImage("btnHalf", &view->GameObject(), {400, 360}, {80, 40});  // 340..380, view to 350
        half->GameObject().AddComponent<Button>();
        Image* out = MakeImage("btnOut", &view->GameObject(), {400, 420}, {80, 40});
        out->GameObject().AddComponent<Button>();
        h.Frame();
        // The button covers y 340..380 and the view ends at 350, so 345 lies in both, while 355
        // lies in the button alone.
        EXPECT_EQ(UiPresser::HitAt({400, 345}), &half->GameObject());
        EXPECT_NE(UiPresser::HitAt({400, 355}), &half->GameObject()) << "the part outside the mask takes no hit";
        EXPECT_EQ(UiPresser::HitAt({400, 420}), nullptr);
        EXPECT_TRUE(UiPresser::ReachPoint("view/btnIn"));
        // ReachPoint refuses btnHalf although its strip from 340 to 350 can be hit: its centre, at
        // 360, is past the edge, and a partly visible widget does not count as reachable.
        for (const char* clipped : {"view/btnHalf", "view/btnOut"}) {  // centres past the edge
            const auto r = UiPresser::ReachPoint(clipped);
            ASSERT_FALSE(r) << clipped;
            EXPECT_EQ(r.error().outside, "Canvas/view") << clipped;
        }
        DestroyImmediate(&view->GameObject());
    }
}

// Adds nothing to its base, so being pressable has to come from the "Selectable" base named at its
// registration.
class TestSelectable : public Selectable {};

TEST_F(ListRowsTest, ANestedNameGivesItsOwnKindAndEverySelectableTakesPresses) {
    // The last step of a path decides the kind: "goA/btnB" is a button although it starts with
    // goA. The steps in between get no rows of their own, which is why three names give three
    // rows.
    const std::vector<WidgetRow> table = WidgetTable({"goA/btnB", "goA/goC/toggleD", "txtE"});
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].kind, WidgetKind::Btn);
    EXPECT_EQ(table[1].kind, WidgetKind::Toggle);
    EXPECT_EQ(table[2].kind, WidgetKind::Txt);
    EXPECT_EQ(WidgetTable("goRow", {"btnBuy"}).front().name, "goRow/btnBuy");
    EXPECT_EQ(WidgetTable("goRow", {"btnBuy"}).front().kind, WidgetKind::Btn);

    // The type table is shared by the whole process, so the check keeps a repeated run of this
    // test from registering the name twice.
    if (!UiTypeTable::Instance().Find("TestSelectable")) {
        UiTypeTable::Instance().Register<TestSelectable>("TestSelectable").bases = {"Selectable"};
    }
    std::vector<WidgetRow> widgets = table;
    widgets.push_back({"goSel", WidgetKind::Registered, "TestSelectable"});
    SceneObject* dlg = LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, OnScreen()), &canvas->GameObject());
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(CheckLayout(*dlg, widgets).empty()) << ::testing::PrintToString(CheckLayout(*dlg, widgets));
    int clicks = 0;
    dlg->FindChild("goA/btnB")->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    h.Frame();
    test::UiDriver ui(h);
    EXPECT_TRUE(ui.Click("goA/btnB"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.Click("goA/goC/toggleD"));
    EXPECT_TRUE(UiPresser::ReachPoint("Dlg/goSel")) << "a selectable of its own type gets a ray-cast target";
}

}  // namespace
}  // namespace eng
