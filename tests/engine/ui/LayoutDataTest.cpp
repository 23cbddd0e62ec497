// Layouts as data: the pure reader, building, the synthesiser and checker, snapshots, the driver.
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Result.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiSnapshot.h"
#include "support/UiDriver.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

/// A stand-in for a dialog's widget-binding component: names and objects from the layout.
class TestLink : public Component {
public:
    // Filled by the `links` field in layout order. The object is null where the entry has no
    // resolved reference.
    std::vector<std::pair<std::string, SceneObject*>> links;
};

/// A component with reference fields and a method layouts may call.
class TestPanel : public Component {
public:
    // Set by the layout field `_btnOther`. As a required reference it gets a child button from the
    // synthesiser, unless the table gives it a value.
    Button* other = nullptr;
    // Set by the layout field `goExtra`, which takes a plain object instead of a component.
    SceneObject* extra = nullptr;
    // Raised by one for each call of the layout method `Ping`, whatever value the event carries.
    int pings = 0;
    // Each call of the layout method `Toggled` appends the event's flag, so both the number and
    // the order of the events can be checked.
    std::vector<bool> toggled;
};

/// A component with a number and a list of object references.
class TestRow : public Component {
public:
    int32_t level = 0;
    // Replaced as a whole when the field is set. A null entry keeps its place, so positions match
    // those in the layout.
    std::vector<SceneObject*> items;
};

/// A scroll view of its own: a template reference and an optional spare object it would make.
class TestScroller : public ScrollRect {
public:
    // The layout field `cellTemplate`, a required reference: the synthesiser makes a child for it.
    RectTransform* cell = nullptr;
    // The layout field `goSpare`, marked optional: no child is made for it and the checker is
    // silent when it is null.
    SceneObject* spare = nullptr;
};

/// A pressable cell: its behaviour takes the button of its own object when it wakes.
class TestPressCell : public Component {
public:
    Button* own = nullptr;
    int presses = 0;

protected:
    // Looks for the button once, at wake time, so a button added to the object later would go
    // unnoticed. This is why the type declares `Button` as a carried widget, which puts it on the
    // object first.
    void Awake() override {
        own = GameObject().GetComponent<Button>();
        // Without a button the cell still wakes; it just counts no presses.
        if (own) {
            own->onClick.AddListener([this] { ++presses; });
        }
    }
};

/// A bar holding a template cell by reference.
class TestCellBar : public Component {
public:
    // Typed as the cell's behaviour rather than its object, so whatever fills it must put a
    // `TestPressCell` on the target.
    TestPressCell* cell = nullptr;
};

/// A panel holding three buttons by reference: more than its own cell has room for.
class TestTriple : public Component {
public:
    // These three are set through the fields `_btnA`, `_btnB` and `_btnC`, which share one pair of
    // accessors built on a pointer to member.
    Button* a = nullptr;
    Button* b = nullptr;
    Button* c = nullptr;
};

/// A panel that brings widgets of its own below its object.
class TestOwnPanel : public Component {};

/// Fills a scroll view it holds by reference, and refers to nothing else.
class TestFiller : public Component {
public:
    // The type's single reference field, `ScrollView`. That it stands alone is what makes the
    // synthesiser stretch the view over the whole filler.
    ScrollRect* view = nullptr;
};

/// Holds a scroll view and a button by reference.
class TestListPanel : public Component {
public:
    // The same field name as in `TestFiller`, but here a second reference stands beside it, so
    // each must get a share of the room.
    ScrollRect* view = nullptr;
    Button* more = nullptr;
};

// Puts the test components into the process-wide type table, with the fields, methods and own or
// carried widgets that layouts, the synthesiser and the checker look up by name. The fixture calls
// it before each test body.
void RegisterTestTypes() {
    UiTypeTable& t = UiTypeTable::Instance();
    // The table outlives a single test, so one known type tells that the work is done. `TestLink`
    // must therefore stay among the types registered below, or each test would register and
    // declare everything again.
    if (t.Find("TestLink")) {
        return;
    }
    t.Register<TestOwnPanel>("TestOwnPanel");
    // Paths from the panel's object: the cell's button below the body, the cell's extra object the panel itself.
    WidgetRow cell{"goBody/goCell", WidgetKind::Registered, "TestPanel"};
    // Both references are given as values, so the cell gets no children for them. The paths are
    // rebased with the panel: under a widget `goA`, `goBody/btnOk` becomes `goA/goBody/btnOk` and
    // `.` becomes `goA`.
    cell.values = {{"_btnOther", LayoutValue::String("goBody/btnOk")}, {"goExtra", LayoutValue::String(".")}};
    WidgetRow list{"goList", WidgetKind::Registered, "TestRow"};
    // A number is no path, so it must come through the rebasing unchanged as 2.
    list.values = {{"level", LayoutValue::Number(2)}};
    // Paths in a reference list are rebased in the same way as single references, and their order
    // is kept.
    list.refLists = {{"items", {"goBody", "goBody/goCell"}}};
    // The order here is the order in which the rows follow their panel when a table is expanded,
    // and so also the order in which the checker names problems.
    DeclareOwnWidgets("TestOwnPanel",
                      {{"goBody", WidgetKind::Go, {}}, {"goBody/btnOk", WidgetKind::Btn, {}}, cell, list});
    // Never registered: its declaration adds nothing.
    DeclareOwnWidgets("TestAbsentPanel", {{"btnNever", WidgetKind::Btn, {}}});
    t.Register<TestPressCell>("TestPressCell");
    // Puts a `Button` on an object made for this type before the component itself, so that `Awake`
    // finds it.
    DeclareCarriedWidgets("TestPressCell", {"Button"});
    // Makes one button field for any of the three members. The accessors copy the pointer to
    // member; a reference to the parameter would dangle once this lambda has returned, while the
    // fields live on in the table.
    auto button = [](const char* name, Button* TestTriple::*member) {
        return fields::ComponentRef<TestTriple, Button>(
            name, "Button", [member](const TestTriple& p) { return p.*member; },
            [member](TestTriple& p, Button* v) { p.*member = v; });
    };
    t.Register<TestTriple>("TestTriple", {button("_btnA", &TestTriple::a), button("_btnB", &TestTriple::b),
                                          button("_btnC", &TestTriple::c)});
    t.Register<TestFiller>("TestFiller", {fields::ComponentRef<TestFiller, ScrollRect>(
                                             "ScrollView", "ScrollRect", [](const TestFiller& f) { return f.view; },
                                             [](TestFiller& f, ScrollRect* v) { f.view = v; })});
    // Two references of different kinds in one type, so the synthesiser cannot give the whole room
    // to the scroll view as it does for `TestFiller`.
    t.Register<TestListPanel>("TestListPanel",
                              {fields::ComponentRef<TestListPanel, ScrollRect>(
                                   "ScrollView", "ScrollRect", [](const TestListPanel& p) { return p.view; },
                                   [](TestListPanel& p, ScrollRect* v) { p.view = v; }),
                               fields::ComponentRef<TestListPanel, Button>(
                                   "btnMore", "Button", [](const TestListPanel& p) { return p.more; },
                                   [](TestListPanel& p, Button* b) { p.more = b; })});
    // The second name is the registered type the reference needs. From it the synthesiser knows
    // what to put on the child `cellItem`, including the widgets that type carries.
    t.Register<TestCellBar>("TestCellBar", {fields::ComponentRef<TestCellBar, TestPressCell>(
                                               "cellItem", "TestPressCell", [](const TestCellBar& b) { return b.cell; },
                                               [](TestCellBar& b, TestPressCell* c) { b.cell = c; })});
    // Written out by hand because one entry holds a name and a reference together. The setter gets
    // the raw list and, beside it, the references already resolved to objects.
    UiField links;
    links.name = "links";
    links.kind = UiFieldKind::List;
    links.set = [](Component& c, const LayoutValue& v, const std::vector<UiRef>& refs) {
        auto* l = dynamic_cast<TestLink*>(&c);
        // Returning false tells the caller that the value was not taken: a component of another
        // type, or a value that is not a list.
        if (!l || !v.IsList()) {
            return false;
        }
        for (size_t i = 0; i < v.items.size(); ++i) {
            // A missing name, or one that is not a string, becomes the empty string, and an entry
            // past the end of `refs` gets a null object. The entry itself is kept, so link i still
            // belongs to list item i.
            const LayoutValue* n = v.items[i].Find("name");
            l->links.emplace_back(n && n->IsString() ? n->text : "", i < refs.size() ? refs[i].object : nullptr);
        }
        return true;
    };
    t.Register<TestLink>("TestLink", {links});
    UiField items;
    items.name = "items";
    items.kind = UiFieldKind::List;
    // The objects come from `refs` alone; the raw value is checked only for being a list.
    items.set = [](Component& c, const LayoutValue& v, const std::vector<UiRef>& refs) {
        auto* r = dynamic_cast<TestRow*>(&c);
        if (!r || !v.IsList()) {
            return false;
        }
        // Clearing first makes setting the field replace the list, so setting it twice does not
        // double the entries.
        r->items.clear();
        for (const UiRef& ref : refs) {
            r->items.push_back(ref.object);
        }
        return true;
    };
    // Gives the objects' names, not their paths. A null object gives an empty value, so the result
    // has as many entries as the list. The cast is to a reference and throws `std::bad_cast` for a
    // component of another type.
    items.get = [](const Component& c) {
        std::vector<LayoutValue> out;
        for (SceneObject* o : dynamic_cast<const TestRow&>(c).items) {
            out.push_back(o ? LayoutValue::String(o->name()) : LayoutValue{});
        }
        return LayoutValue::List(std::move(out));
    };
    t.Register<TestRow>(
        "TestRow", {fields::Int32<TestRow>(
                        "level", [](const TestRow& r) { return r.level; }, [](TestRow& r, int32_t v) { r.level = v; }),
                    std::move(items)});
    // Built apart from the registration below because the optional mark has to be set on the
    // finished field.
    UiField spare = fields::ObjectRef<TestScroller>(
        "goSpare", [](const TestScroller& s) { return s.spare; }, [](TestScroller& s, SceneObject* o) { s.spare = o; });
    spare.optional = true;
    // Registering returns the type's entry, on which the base is then named. With `ScrollRect` as
    // base, a layout may use that type's fields and events on a `TestScroller` as if they were its
    // own.
    t.Register<TestScroller>("TestScroller",
                             {fields::ComponentRef<TestScroller, RectTransform>(
                                  "cellTemplate", "RectTransform", [](const TestScroller& s) { return s.cell; },
                                  [](TestScroller& s, RectTransform* r) { s.cell = r; }),
                              std::move(spare)})
        .bases = {"ScrollRect"};
    // Two references and two methods that listeners may name. `Ping` ignores the event's value and
    // `Toggled` reads its flag. Both cast without a check, so they rely on being called with the
    // component type they are registered under.
    t.Register<TestPanel>(
        "TestPanel",
        {fields::ComponentRef<TestPanel, Button>(
             "_btnOther", "Button", [](const TestPanel& p) { return p.other; },
             [](TestPanel& p, Button* b) { p.other = b; }),
         fields::ObjectRef<TestPanel>(
             "goExtra", [](const TestPanel& p) { return p.extra; }, [](TestPanel& p, SceneObject* o) { p.extra = o; })},
        {{"Ping", [](Component& c, const LayoutValue&) { ++static_cast<TestPanel&>(c).pings; }},
         {"Toggled",
          [](Component& c, const LayoutValue& v) { static_cast<TestPanel&>(c).toggled.push_back(v.flag); }}});
}

TEST(LayoutParseTest, BadDocumentsGiveAnErrorAndNothingElse) {
    // The root and 40 nodes nested in it make 41 levels. Each pass of the second loop closes one
    // object and the list around it; the root's own brace comes last.
    std::string deep = "{\"name\":\"n\"";
    for (int i = 0; i < 40; ++i) {
        deep += ",\"children\":[{\"name\":\"n\"";
    }
    for (int i = 0; i < 40; ++i) {
        deep += "}]";
    }
    deep += "}";
    // A root with 20 children has 21 nodes but only two levels, so the node limit is what stops
    // it, not the depth limit.
    std::string wide = "{\"name\":\"r\",\"children\":[";
    // The comma goes before each child but the first, as JSON allows none after the last.
    for (int i = 0; i < 20; ++i) {
        wide += std::string(i ? "," : "") + "{\"name\":\"c\"}";
    }
    wide += "]}";
    // Thirty lists inside each other as a single field value. The node tree is one level deep
    // here, so this reaches the limit on values and not the one on nodes.
    std::string deepValue = "{\"name\":\"n\",\"components\":[{\"type\":\"Text\",\"fields\":{\"text\":";
    deepValue += std::string(30, '[') + std::string(30, ']') + "}}]}";
    LayoutLimits small;
    // Lowered for the wide document alone; the other cases run with the default limits.
    small.maxNodes = 10;
    struct Case {
        const char* what;
        std::string bytes;
        LayoutLimits limits;
        const char* reason;  // part of the error text
    };
    // The last case is 5 x 2^20 = 5242880 spaces. Spaces alone are not valid JSON either, so
    // getting the size message instead of "malformed" shows that the length is checked before the
    // text is parsed.
    const std::vector<Case> cases = {
        {"malformed JSON", "{\"name\": \"x\", ", {}, "malformed"},
        {"not a node", "[1, 2]", {}, "not an object"},
        {"a child that is not a node", "{\"name\":\"x\",\"children\":[3]}", {}, "not an object"},
        {"too deep", deep, {}, "deeper"},
        {"too many nodes", wide, small, "more than 10"},
        {"a value too deep", deepValue, {}, "nests deeper"},
        {"too large", std::string(5u << 20, ' '), {}, "over the limit"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseLayout(c.bytes, c.limits);
        // Stops here if a document was accepted, because the next line reads the error, which only
        // a failed result has.
        ASSERT_FALSE(parsed) << c.what;
        EXPECT_NE(parsed.error().find(c.reason), std::string::npos) << c.what << ": " << parsed.error();
    }
}

TEST(LayoutParseTest, UnknownMembersAreSkippedAndTheTreeRoundTrips) {
    // Installed before the parse, as the warnings counted below are written while parsing.
    test::LogCapture log;
    const std::string doc = R"({"name":"Dlg","layer":5,"tag":"MainCamera","colour":"red","rect":{"sizeDelta":[100,50]},
        "components":[{"type":"Image","fields":{"color":[1,0,0,1]},"extra":1,
                       "listeners":[{"event":"onClick","target":"a","type":"T","method":"M"},{"event":"x"}]}],
        "children":[{"name":"a","active":false},{"name":"b","children":[{"name":"c"}]}]})";
    auto tree = ParseLayout(doc);
    ASSERT_TRUE(tree) << tree.error();
    EXPECT_EQ(tree->name, "Dlg");
    EXPECT_EQ(tree->layer, 5);
    EXPECT_EQ(tree->tag, "MainCamera");
    // `Dlg`, `a`, `b` and `c`: the count takes in the root and the nested levels.
    EXPECT_EQ(CountNodes(*tree), 4u);
    ASSERT_EQ(tree->components.size(), 1u);
    EXPECT_EQ(tree->components[0].listeners.size(), 1u);  // the incomplete one is dropped
    EXPECT_FALSE(tree->children[0].active);
    EXPECT_EQ(log.Count(LogType::Warning), 3u);  // "colour", "extra", the listener
    // Writing and reading again must give the same text as the first tree. The original document
    // cannot be compared directly, since its unknown members were skipped.
    auto again = ParseLayout(LayoutToJson(*tree));
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(LayoutToJson(*again), LayoutToJson(*tree));
    // Checked on its own because the comparison above would still hold if the writer left the tag
    // out of both texts.
    EXPECT_EQ(again->tag, "MainCamera") << "the tag is written back";
}

// Registers the test types before each test body runs, so layouts can name them. The fixture base
// brings the engine `h`, the canvas and the helpers that make widgets.
class LayoutBuildTest : public ::testing::Test, public test::UiFixture {
protected:
    LayoutBuildTest() { RegisterTestTypes(); }
};

TEST_F(LayoutBuildTest, BuildingSetsFieldsWiresReferencesAndListeners) {
    // Contains five deliberate mistakes: an unknown component type, an unknown field, a text where
    // a number belongs, a listener on a missing object and a reference to a missing toggle group.
    // Paths start below the layout's root; for a listener's target, both `""` and `"."` mean the
    // root itself.
    const std::string doc = R"({"name":"Dlg","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
      "components":[{"type":"TestPanel","fields":{"_btnOther":"Body/btnOk","goExtra":"Body"}},
                    {"type":"NoSuchType"}],
      "children":[{"name":"Body","rect":{"sizeDelta":[400,300]},"children":[
          {"name":"btnOk","rect":{"sizeDelta":[120,40],"anchoredPosition":[0,-50]},
           "components":[{"type":"Image","fields":{"color":[0,1,0,1],"nope":3,"fillAmount":"half"}},
                         {"type":"Button","listeners":[{"event":"onClick","target":"","type":"TestPanel","method":"Ping"},
                                                       {"event":"onClick","target":"Nowhere","type":"TestPanel","method":"Ping"}]}]},
          {"name":"toggleSound","rect":{"sizeDelta":[40,40],"anchoredPosition":[0,50]},
           "components":[{"type":"Image"},
                         {"type":"Toggle","fields":{"isOn":false,"graphic":"Body/toggleSound/Check","group":"Body/Missing"},
                          "listeners":[{"event":"onValueChanged","target":".","type":"TestPanel","method":"Toggled"}]}],
           "children":[{"name":"Check","components":[{"type":"Image","fields":{"raycastTarget":false}}]}]}]}]})";
    auto tree = ParseLayout(doc);
    ASSERT_TRUE(tree);
    std::vector<std::string> problems;
    SceneObject* root = LayoutBuilder::Build(*tree, &canvas->GameObject(), &problems);
    // Mistakes inside a layout do not stop the build: the root comes back and the mistakes are
    // listed.
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->ActiveSelf());
    // Searches for a part of the message, so the tests depend on the name reported and not on the
    // full wording.
    auto has = [&](const std::string& part) {
        for (const auto& p : problems) {
            if (p.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has("NoSuchType"));
    EXPECT_TRUE(has("'nope'"));
    EXPECT_TRUE(has("'fillAmount'"));
    EXPECT_TRUE(has("'Nowhere'"));
    EXPECT_TRUE(has("Body/Missing"));
    // The exact count shows that each mistake is reported once and that nothing correct is
    // reported.
    EXPECT_EQ(problems.size(), 5u);

    auto* panel = root->GetComponent<TestPanel>();
    ASSERT_TRUE(panel);
    SceneObject* ok = root->FindChild("Body/btnOk");
    ASSERT_TRUE(ok);
    // The panel stands on the root and names a button deeper in the tree, so references have to be
    // resolved after the children exist.
    EXPECT_EQ(panel->other, ok->GetComponent<Button>());
    EXPECT_EQ(panel->extra, root->FindChild("Body"));
    EXPECT_EQ(ok->GetComponent<Image>()->color(), (Color{0, 1, 0, 1}));
    auto* toggle = root->FindChild("Body/toggleSound")->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->graphic(), root->FindChild("Body/toggleSound/Check")->GetComponent<Graphic>());

    test::UiDriver ui(h);
    h.Frame();
    EXPECT_TRUE(ui.Click("Dlg/Body/btnOk"));
    EXPECT_EQ(panel->pings, 1);
    // Removes listeners added from code. Those that came from the layout are kept apart, so the
    // second click still raises `pings` to 2.
    ok->GetComponent<Button>()->onClick.RemoveAllListeners();  // the layout's listener stays
    EXPECT_TRUE(ui.Click("Dlg/Body/btnOk"));
    EXPECT_EQ(panel->pings, 2);
    EXPECT_TRUE(ui.Click("Dlg/Body/toggleSound"));
    // The layout starts the toggle off, so one click gives exactly one event, carrying true.
    EXPECT_EQ(panel->toggled, (std::vector<bool>{true}));

    // A listener whose target is gone does nothing.
    DestroyImmediate(panel);
    // Only the click's own result is checked. `panel` points to a destroyed component from here on
    // and must not be read.
    EXPECT_TRUE(ui.Click("Dlg/Body/btnOk"));
}

// Numbers in a layout are doubles, and converting one outside the range of `int` directly is
// undefined in C++. The values here go far past both ends to show that the fields hold them to the
// range first.
TEST_F(LayoutBuildTest, IntegerFieldsHoldNumbersPastTheirRangeToIt) {
    const std::string doc = R"({"name":"Dlg","components":[
        {"type":"Canvas","fields":{"sortingOrder":1e15}},
        {"type":"VerticalLayoutGroup","fields":{"padding":[-1e20,3.9,1e10,-2.5]}}],
      "children":[{"name":"txt","components":[{"type":"Text","fields":{"fontSize":-1e300}}]}]})";
    auto tree = ParseLayout(doc);
    ASSERT_TRUE(tree);
    std::vector<std::string> problems;
    SceneObject* root = LayoutBuilder::Build(*tree, &canvas->GameObject(), &problems);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetComponent<Canvas>()->SortingOrder(), 2147483647);
    const auto padding = root->GetComponent<VerticalLayoutGroup>()->GetPadding();
    // Written as a subtraction because 2147483648 does not fit an `int`, so the lowest value has
    // no direct literal of that type.
    EXPECT_EQ(padding.left, -2147483647 - 1);
    EXPECT_EQ(padding.right, 3) << "cut toward zero";
    // The four numbers are left, right, top and bottom. Here 1e10 stops at the highest `int`,
    // while -1e20 stopped at the lowest.
    EXPECT_EQ(padding.top, 2147483647);
    EXPECT_EQ(padding.bottom, -2);
    // A text holds its size at zero or more, so -1e300 ends at 0 and not at the lowest integer.
    EXPECT_EQ(root->FindChild("txt")->GetComponent<Text>()->FontSize(), 0);
}

TEST_F(LayoutBuildTest, ASynthesisedLayoutBuildsBindsAndClicks) {
    // The kind is read from the start of each name: `btn`, `txt`, `go` or `toggle`.
    const auto widgets = WidgetTable({"btnClose", "txtTitle", "goContent", "toggleMusic"});
    EXPECT_EQ(widgets[0].kind, WidgetKind::Btn);
    EXPECT_EQ(widgets[1].kind, WidgetKind::Txt);
    EXPECT_EQ(widgets[2].kind, WidgetKind::Go);
    EXPECT_EQ(widgets[3].kind, WidgetKind::Toggle);
    SynthesisOptions opt = OnScreen();
    // Asks for a `TestLink` on the root, which then lists the widgets by name.
    opt.linkType = "TestLink";
    const LayoutNode tree = SynthesizeLayout("DlgSettings", widgets, opt);
    std::vector<std::string> problems;
    SceneObject* root = LayoutBuilder::Build(tree, &canvas->GameObject(), &problems);
    ASSERT_TRUE(root);
    // Shows that the synthesiser writes only types, fields and paths that the builder knows.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_TRUE(CheckLayout(*root, widgets).empty());

    auto* link = root->GetComponent<TestLink>();
    ASSERT_TRUE(link);
    // Must hold before the loop, which indexes `links` by the widget's position.
    ASSERT_EQ(link->links.size(), 4u);
    for (size_t i = 0; i < widgets.size(); ++i) {
        EXPECT_EQ(link->links[i].first, widgets[i].name);
        EXPECT_EQ(link->links[i].second, root->FindChild(widgets[i].name));
    }
    // No two widgets overlap.
    h.Frame();
    const UiSnapshot snap = UiSnapshot::Capture();
    std::vector<Rect> rects;
    for (const auto& w : widgets) {
        const SceneObject* o = root->FindChild(w.name);
        // Corner 0 is the bottom-left and corner 2 the top-right, which is enough for an upright
        // rect. The cast throws if a widget has a plain transform instead of a `RectTransform`.
        const auto c = dynamic_cast<const RectTransform&>(o->transform()).GetWorldCorners();
        rects.push_back(Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y}));
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        // Starting at i + 1 compares each pair once and no rect with itself: 6 pairs for 4
        // widgets.
        for (size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_FALSE(rects[i].Overlaps(rects[j])) << i << " " << j;
        }
    }
    int clicks = 0;
    root->FindChild("btnClose")->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    test::UiDriver ui(h);
    EXPECT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.Click("toggleMusic"));
    // A synthesised toggle starts on, so one click leaves it off.
    EXPECT_FALSE(root->FindChild("toggleMusic")->GetComponent<Toggle>()->isOn());
    const UiSnapshot after = ui.Snapshot();
    // A snapshot is searched by the full path from the canvas, while the driver above accepted the
    // widget's name alone.
    const UiSnapshotWidget* title = after.Find("Canvas/DlgSettings/txtTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->kind, "Text");
    // A synthesised text shows its widget's name, which makes it easy to find in a snapshot.
    EXPECT_EQ(title->text, "txtTitle");
}

TEST_F(LayoutBuildTest, ReferenceFieldsGetWiredChildrenAndTheCheckerNamesWhatIsWrong) {
    // The table says nothing about the panel's references. The synthesiser finds them in the
    // registered type and makes a child for each, named after the field.
    std::vector<WidgetRow> widgets = {{"goInfoPanel", WidgetKind::Registered, "TestPanel"},
                                      {"txtTitle", WidgetKind::Txt, {}}};
    SceneObject* root = LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, OnScreen()), &canvas->GameObject());
    ASSERT_TRUE(root);
    SceneObject* other = root->FindChild("goInfoPanel/_btnOther");
    ASSERT_TRUE(other);
    auto* panel = root->FindChild("goInfoPanel")->GetComponent<TestPanel>();
    EXPECT_EQ(panel->other, other->GetComponent<Button>());
    // An object reference gets a bare child, where the button reference above needed a component
    // on it.
    EXPECT_EQ(panel->extra, root->FindChild("goInfoPanel/goExtra"));
    EXPECT_TRUE(CheckLayout(*root, widgets).empty());

    // An authored layout without the title, with a text where a button belongs, and a panel
    // whose reference is unset.
    const std::string doc = R"({"name":"Authored","children":[
        {"name":"goInfoPanel","components":[{"type":"TestPanel","fields":{"goExtra":"goInfoPanel"}}]},
        {"name":"btnClose","components":[{"type":"Text"}]}]})";
    SceneObject* authored = LayoutBuilder::Build(*ParseLayout(doc), &canvas->GameObject());
    // Added only now, so the first layout was checked without it. The checker goes through the
    // table in order, which is why this widget's problem comes last.
    widgets.push_back({"btnClose", WidgetKind::Btn, {}});
    const auto problems = CheckLayout(*authored, widgets);
    // `goExtra` is set in the authored layout, so of the panel's two references only `_btnOther`
    // is named.
    EXPECT_EQ(problems, (std::vector<std::string>{"'goInfoPanel' leaves its reference '_btnOther' unset",
                                                  "'txtTitle' is missing", "'btnClose' is not a button"}));
}

TEST_F(LayoutBuildTest, ReferenceChildrenThatWouldCoverTheNextLinesWidgetsStandApartAndEveryButtonIsReached) {
    // The panel's three buttons stand one below the other from its top-left; the second and third would reach over
    // the line of buttons below it.
    std::vector<WidgetRow> widgets = {{"goPanel", WidgetKind::Registered, "TestTriple"}};
    // Enough buttons to fill the room below the panel, where its second and third button would
    // otherwise reach.
    for (int i = 0; i < 12; ++i) {
        widgets.push_back({"btn" + std::to_string(i), WidgetKind::Btn, {}});
    }
    SceneObject* root = LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, OnScreen()), &canvas->GameObject());
    ASSERT_TRUE(root);
    EXPECT_TRUE(CheckLayout(*root, widgets).empty()) << ::testing::PrintToString(CheckLayout(*root, widgets));
    h.Frame();
    std::vector<std::string> buttons = {"goPanel/_btnA", "goPanel/_btnB", "goPanel/_btnC"};
    for (int i = 0; i < 12; ++i) {
        buttons.push_back("btn" + std::to_string(i));
    }
    for (const std::string& b : buttons) {
        // Asks for a point at which a press would really arrive at the button, so a widget lying
        // over it counts as a failure even when both exist.
        const auto reach = UiPresser::ReachPoint("Dlg/" + b);
        // The error is read only if there is no point, since a successful result has none.
        EXPECT_TRUE(reach) << b << ": " << (reach ? "" : reach.error().Message());
    }
    test::UiDriver ui(h);
    int presses = 0;
    // The third button stands furthest from the panel's top, so it is the likeliest to share its
    // place with the line below.
    root->FindChild("goPanel/_btnC")->GetComponent<Button>()->onClick.AddListener([&presses] { ++presses; });
    EXPECT_TRUE(ui.Click("goPanel/_btnC"));
    EXPECT_EQ(presses, 1);
}

TEST_F(LayoutBuildTest, AFillersOnlyScrollViewCoversTheFillerAndOtherReferencesKeepTheirOwnCells) {
    // One type with a scroll view as its single reference and one with a button as well, to
    // compare how the room is shared out.
    const std::vector<WidgetRow> widgets = {{"svfList", WidgetKind::Registered, "TestFiller"},
                                            {"goPanel", WidgetKind::Registered, "TestListPanel"}};
    std::vector<std::string> problems;
    SceneObject* root =
        LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, OnScreen()), &canvas->GameObject(), &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_TRUE(CheckLayout(*root, widgets).empty()) << ::testing::PrintToString(CheckLayout(*root, widgets));
    h.Frame();
    const auto corners = [](const SceneObject* o) {
        return dynamic_cast<const RectTransform&>(o->transform()).GetWorldCorners();
    };
    // The filler's rows are shown in the whole of the room the filler was given.
    auto* filler = root->FindChild("svfList")->GetComponent<TestFiller>();
    // The tests are joined with `&&` so that each pointer is checked before the next one is read
    // through it.
    ASSERT_TRUE(filler && filler->view && filler->view->Viewport());
    // Compares all four corners of the viewport, the part that shows the rows, with the filler's
    // own. A view inset by a margin would fail.
    EXPECT_EQ(corners(&filler->view->Viewport()->GameObject()), corners(&filler->GameObject()));
    // A component with a button besides its scroll view keeps the two apart, each in a share of its own room.
    auto* panel = root->FindChild("goPanel")->GetComponent<TestListPanel>();
    ASSERT_TRUE(panel && panel->view && panel->more);
    // Corners run bottom-left, top-left, top-right, bottom-right, so index 1 gives the top edge
    // and index 2 the right edge in the checks below.
    const auto view = corners(&panel->view->GameObject()), more = corners(&panel->more->GameObject());
    const auto room = corners(&panel->GameObject());
    for (const auto& part : {view, more}) {
        EXPECT_TRUE(part[0].x >= room[0].x && part[0].y >= room[0].y && part[2].x <= room[2].x &&
                    part[2].y <= room[2].y)
            << "a reference reaches out of its widget";
        // A part of no width would pass the containment check, and the overlap check too, without
        // being usable.
        EXPECT_GT(part[2].x - part[0].x, 0);
    }
    // Two upright rects are apart if one lies wholly to one side of the other on either axis.
    // Touching edges count as apart, hence the comparisons with equality.
    EXPECT_TRUE(view[2].x <= more[0].x || more[2].x <= view[0].x || view[0].y >= more[1].y || more[0].y >= view[1].y)
        << "the scroll view and the button overlap";
}

TEST_F(LayoutBuildTest, InactiveEntriesFieldValuesAndReferenceListsReachTheBuiltLayout) {
    WidgetRow row{"goRow", WidgetKind::Registered, "TestPanel"};
    // A part adds a second component to the object. The row's own type remains `TestPanel`, and
    // that is where its values and lists would go.
    row.parts = {"TestRow"};
    WidgetRow list{"goList", WidgetKind::Registered, "TestRow"};
    list.values = {{"level", LayoutValue::Number(3)}};
    // `goTemp` and `goRow/goCell` stand later in the table than this list, so the references can
    // be resolved only once the whole tree is there.
    list.refLists = {{"items", {"goTemp", "goRow/goCell"}}};
    WidgetRow temp{"goTemp", WidgetKind::Registered, "TestPanel"};
    // The widget is built with its active flag off. It must still be found by path and be usable
    // as a reference target.
    temp.inactive = true;
    // A reference given as a value points at another widget and gets no child of its own.
    temp.values = {{"_btnOther", LayoutValue::String("btnClose")}};
    const std::vector<WidgetRow> widgets = {
        list, temp, row, {"goRow/goCell", WidgetKind::Go, {}}, {"btnClose", WidgetKind::Btn, {}}};
    std::vector<std::string> problems;
    SceneObject* root =
        LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, OnScreen()), &canvas->GameObject(), &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_TRUE(CheckLayout(*root, widgets).empty()) << ::testing::PrintToString(CheckLayout(*root, widgets));

    SceneObject* tempObj = root->FindChild("goTemp");
    ASSERT_TRUE(tempObj);
    EXPECT_FALSE(tempObj->ActiveSelf()) << "saved inactive";
    EXPECT_TRUE(root->FindChild("goRow")->ActiveSelf()) << "the others stay active";
    EXPECT_EQ(tempObj->GetComponent<TestPanel>()->other, root->FindChild("btnClose")->GetComponent<Button>());
    EXPECT_FALSE(tempObj->FindChild("_btnOther")) << "no child for a given reference";
    auto* rowList = root->FindChild("goList")->GetComponent<TestRow>();
    EXPECT_EQ(rowList->level, 3);
    // The same order as in the table's list, with an inactive object and a nested one among the
    // targets.
    EXPECT_EQ(rowList->items, (std::vector<SceneObject*>{tempObj, root->FindChild("goRow/goCell")}));
    EXPECT_TRUE(root->FindChild("goRow")->GetComponent<TestRow>()->items.empty()) << "values go on the widget's type";

    // An authored list that holds one of its two references is named.
    rowList->items.pop_back();
    // The checker counts what the built component holds now, so taking an entry away after the
    // build is enough to make it report.
    EXPECT_EQ(CheckLayout(*root, widgets),
              (std::vector<std::string>{"'goList' holds 1 of its 2 references in 'items'"}));
}

TEST_F(LayoutBuildTest, AReferencedTypeGetsTheWidgetsItCarriesBeforeItsOwnComponent) {
    // A plain object whose part, the bar, needs a cell. The cell's type in turn carries a button,
    // so two look-ups in the type table lead from this row to the finished child.
    const std::vector<WidgetRow> widgets = {{"goBar", WidgetKind::Go, {}, {"TestCellBar"}}};
    SceneObject* root = LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, OnScreen()), &canvas->GameObject());
    ASSERT_TRUE(root);
    EXPECT_TRUE(CheckLayout(*root, widgets).empty());
    SceneObject* cellObject = root->FindChild("goBar/cellItem");
    ASSERT_TRUE(cellObject);
    auto* bar = root->FindChild("goBar")->GetComponent<TestCellBar>();
    auto* cell = cellObject->GetComponent<TestPressCell>();
    // Both are read through below, so a failed look-up has to end the test here.
    ASSERT_TRUE(bar && cell);
    EXPECT_EQ(bar->cell, cell);
    ASSERT_NE(cell->own, nullptr) << "the button is there when the cell wakes";
    EXPECT_EQ(cell->own, cellObject->GetComponent<Button>());
    test::UiDriver ui(h);
    EXPECT_TRUE(ui.Click("cellItem"));
    // One press counted means that `Awake` found the button and added its listener once.
    EXPECT_EQ(cell->presses, 1);
}

TEST_F(LayoutBuildTest, ATypesOwnWidgetsStandUnderEachWidgetOfItsTypeWithTheirPathsFromIt) {
    WidgetRow absent{"goOptional", WidgetKind::Registered, "TestAbsentPanel"};
    // Lets the checker accept that the type is not registered. The last part of this test asks for
    // the same type without this mark.
    absent.optional = true;
    const std::vector<WidgetRow> widgets = {{"goA", WidgetKind::Registered, "TestOwnPanel"},
                                            {"goB", WidgetKind::Registered, "TestOwnPanel"},
                                            absent,
                                            {"btnClose", WidgetKind::Btn, {}}};
    std::vector<std::string> names;
    // Expands the table alone, with nothing built yet, so a wrong path shows here before it turns
    // into a missing object.
    for (const WidgetRow& w : WithOwnWidgets(widgets)) {
        names.push_back(w.name);
    }
    // Each panel is followed at once by its four own rows with its name in front: 5 rows for
    // `goA`, 5 for `goB` and the two plain ones make 12.
    EXPECT_EQ(names, (std::vector<std::string>{"goA", "goA/goBody", "goA/goBody/btnOk", "goA/goBody/goCell",
                                               "goA/goList", "goB", "goB/goBody", "goB/goBody/btnOk",
                                               "goB/goBody/goCell", "goB/goList", "goOptional", "btnClose"}));

    std::vector<std::string> problems;
    SceneObject* root =
        LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, OnScreen()), &canvas->GameObject(), &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_TRUE(CheckLayout(*root, widgets).empty()) << ::testing::PrintToString(CheckLayout(*root, widgets));
    // The same checks for both panels show that each got its own set: a path left without its
    // prefix would fail, or would lead to the wrong panel.
    for (const char* panel : {"goA", "goB"}) {
        const std::string at = panel;
        SceneObject* cellObject = root->FindChild(at + "/goBody/goCell");
        SceneObject* ok = root->FindChild(at + "/goBody/btnOk");
        ASSERT_TRUE(cellObject && ok) << at;
        auto* cell = cellObject->GetComponent<TestPanel>();
        ASSERT_TRUE(cell) << at;
        EXPECT_EQ(cell->other, ok->GetComponent<Button>()) << at << ": the reference is the panel's own button";
        EXPECT_EQ(cell->extra, root->FindChild(at)) << at << ": '.' is the panel's object";
        auto* list = root->FindChild(at + "/goList")->GetComponent<TestRow>();
        ASSERT_TRUE(list) << at;
        EXPECT_EQ(list->level, 2) << at << ": a value that is no path stays";
        EXPECT_EQ(list->items, (std::vector<SceneObject*>{root->FindChild(at + "/goBody"), cellObject})) << at;
    }
    SceneObject* optional = root->FindChild("goOptional");
    ASSERT_TRUE(optional);
    EXPECT_FALSE(optional->FindChild("btnNever")) << "a type not registered brings nothing";
    h.Frame();
    test::UiDriver ui(h);
    int presses = 0;
    // `goBody/btnOk` exists under both panels, so the path has to begin with the panel to pick the
    // second one.
    root->FindChild("goB/goBody/btnOk")->GetComponent<Button>()->onClick.AddListener([&presses] { ++presses; });
    EXPECT_TRUE(ui.Click("goB/goBody/btnOk"));
    EXPECT_EQ(presses, 1);

    // An authored layout: the second panel lacks its button, and the type a table asks for without leave is not there.
    const std::string doc = R"({"name":"Authored","children":[
        {"name":"goA","components":[{"type":"TestOwnPanel"}],"children":[
            {"name":"goBody","children":[{"name":"btnOk","components":[{"type":"Image"},{"type":"Button"}]},
                {"name":"goCell","components":[{"type":"TestPanel","fields":{"_btnOther":"goA/goBody/btnOk",
                                                                            "goExtra":"goA"}}]}]},
            {"name":"goList","components":[{"type":"TestRow","fields":{"items":[{"$ref":"goA/goBody"},
                                                                                {"$ref":"goA/goBody/goCell"}]}}]}]},
        {"name":"goB","components":[{"type":"TestOwnPanel"}],"children":[
            {"name":"goBody","children":[
                {"name":"goCell","components":[{"type":"TestPanel","fields":{"goExtra":"goB"}}]}]}]},
        {"name":"goOptional"},{"name":"goStrict"}]})";
    SceneObject* authored = LayoutBuilder::Build(*ParseLayout(doc), &canvas->GameObject());
    ASSERT_TRUE(authored);
    // The first three rows are those from above; the last asks for the unregistered type with no
    // optional mark.
    std::vector<WidgetRow> strict = {
        widgets[0], widgets[1], absent, {"goStrict", WidgetKind::Registered, "TestAbsentPanel"}};
    // `goA` is complete, so it is not named, although its list leaves out `level`: plain values
    // are not compared. `goOptional` is passed over, while `goStrict` is reported for the same
    // unregistered type.
    EXPECT_EQ(CheckLayout(*authored, strict),
              (std::vector<std::string>{"'goB/goBody/btnOk' is missing",
                                        "'goB/goBody/goCell' leaves its reference '_btnOther' unset",
                                        "'goB/goList' is missing", "'goStrict' is not a TestAbsentPanel"}));
}

TEST_F(LayoutBuildTest, APathNameBuildsItsChainAndPartsGoOnTheNamedWidget) {
    // Neither `goHead` nor `goHead/goInfo` has a row of its own. They have to be made from the
    // paths, and `goHead` must be shared by the first two rows.
    const std::vector<WidgetRow> widgets = {{"goHead/goInfo/txtLv", WidgetKind::Txt, {}},
                                            {"goHead/btnHead", WidgetKind::Btn, {}},
                                            {"goR1", WidgetKind::Go, {}, {"TestPanel"}},
                                            {"btnClose", WidgetKind::Btn, {}}};
    SynthesisOptions opt = OnScreen();
    opt.linkType = "TestLink";
    std::vector<std::string> problems;
    SceneObject* root = LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, opt), &canvas->GameObject(), &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    SceneObject* head = root->FindChild("goHead");
    ASSERT_TRUE(head);
    ASSERT_TRUE(head->FindChild("goInfo"));
    SceneObject* lv = root->FindChild("goHead/goInfo/txtLv");
    ASSERT_TRUE(lv);
    EXPECT_TRUE(lv->GetComponent<Text>());
    // An image would catch presses meant for other widgets, so an object made only to complete a
    // path gets none.
    EXPECT_FALSE(head->GetComponent<Image>()) << "a node only of the path takes no press";
    // Compares the parents by address: the button must hang under the same `goHead` as the text,
    // not under a second one of that name.
    EXPECT_EQ(root->FindChild("goHead/btnHead")->transform().parent(), &head->transform());
    auto* panel = root->FindChild("goR1")->GetComponent<TestPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->other, root->FindChild("goR1/_btnOther")->GetComponent<Button>());
    EXPECT_TRUE(CheckLayout(*root, widgets).empty()) << ::testing::PrintToString(CheckLayout(*root, widgets));
    auto* link = root->GetComponent<TestLink>();
    ASSERT_TRUE(link);
    // Four rows, plus a second entry by last name for each of the two path rows: 4 + 2 = 6.
    ASSERT_EQ(link->links.size(), 6u) << "each path row also by its own name";
    EXPECT_EQ(link->links[0].first, "goHead/goInfo/txtLv");
    EXPECT_EQ(link->links[0].second, lv);
    EXPECT_EQ(link->links[1].first, "txtLv") << "bound by its own name, as an authored layout lists it";
    EXPECT_EQ(link->links[1].second, lv);

    // The nested widgets keep their own cells: a press on each reaches it.
    h.Frame();
    // Separate counters, so a press that reached the wrong button would show in both numbers.
    int heads = 0, closes = 0;
    root->FindChild("goHead/btnHead")->GetComponent<Button>()->onClick.AddListener([&heads] { ++heads; });
    root->FindChild("btnClose")->GetComponent<Button>()->onClick.AddListener([&closes] { ++closes; });
    test::UiDriver ui(h);
    EXPECT_TRUE(ui.Click("Dlg/goHead/btnHead"));
    EXPECT_TRUE(ui.Click("Dlg/btnClose"));
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(closes, 1);

    // An authored layout: the chain broken in the middle, a part missing.
    const std::string doc = R"({"name":"Authored","children":[
        {"name":"goHead","children":[{"name":"txtLv","components":[{"type":"Text"}]},
                                     {"name":"btnHead","components":[{"type":"Image"},{"type":"Button"}]}]},
        {"name":"goR1"},
        {"name":"btnClose","components":[{"type":"Image"},{"type":"Button"}]}]})";
    SceneObject* authored = LayoutBuilder::Build(*ParseLayout(doc), &canvas->GameObject());
    ASSERT_TRUE(authored);
    // `txtLv` exists, but directly under `goHead`. The checker follows the full path and does not
    // search for the name elsewhere. `goHead/btnHead` and `btnClose` are in place and go unnamed.
    EXPECT_EQ(CheckLayout(*authored, widgets),
              (std::vector<std::string>{"'goHead/goInfo/txtLv' is missing", "'goR1' has no TestPanel"}));

    // Two objects of one name on different paths are bound only by their paths, never one for the other.
    const std::vector<WidgetRow> twins = {{"goA/txtName", WidgetKind::Txt, {}}, {"goB/txtName", WidgetKind::Txt, {}}};
    SceneObject* twinRoot = LayoutBuilder::Build(SynthesizeLayout("Twins", twins, opt), &canvas->GameObject());
    ASSERT_TRUE(twinRoot);
    auto* twinLink = twinRoot->GetComponent<TestLink>();
    ASSERT_TRUE(twinLink);
    // `txtName` alone would fit both widgets, so the short entries are left out: two links here,
    // where two path rows with different last names gave four.
    ASSERT_EQ(twinLink->links.size(), 2u);
    EXPECT_EQ(twinLink->links[0].first, "goA/txtName");
    EXPECT_EQ(twinLink->links[1].first, "goB/txtName");
}

TEST_F(LayoutBuildTest, ATypeThatCountsAsAScrollViewTakesItsFieldsAndIsSynthesisedAsOne) {
    // The base's fields and events are the type's own in a layout.
    const std::string doc = R"({"name":"L","rect":{"sizeDelta":[200,100]},
      "components":[{"type":"TestScroller","fields":{"content":"C","movementType":"Clamped","cellTemplate":"Cell"},
                     "listeners":[{"event":"onValueChanged","target":"","type":"TestPanel","method":"Ping"}]},
                    {"type":"TestPanel"}],
      "children":[{"name":"C","rect":{"sizeDelta":[200,500]}},{"name":"Cell","rect":{"sizeDelta":[10,10]}}]})";
    std::vector<std::string> problems;
    // `content`, `movementType` and `onValueChanged` belong to `ScrollRect` and `cellTemplate` to
    // the type itself. An empty problem list means that both sources were searched.
    SceneObject* built = LayoutBuilder::Build(*ParseLayout(doc), &canvas->GameObject(), &problems);
    ASSERT_TRUE(built);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* scroller = built->GetComponent<TestScroller>();
    ASSERT_TRUE(scroller);
    EXPECT_EQ(scroller->content(), built->FindChild("C")->GetComponent<RectTransform>());
    EXPECT_EQ(scroller->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_EQ(scroller->cell, built->FindChild("Cell")->GetComponent<RectTransform>());
    h.Frame();
    // The content is 500 high in a view of 100, so a move of 40 stays within what clamping allows.
    // The frame before it lets the view settle, so that only this move raises the event.
    scroller->SetContentAnchoredPosition({0, 40});
    h.Frame();
    EXPECT_EQ(built->GetComponent<TestPanel>()->pings, 1) << "the base's event took the listener";

    // Synthesised: a scroll view's viewport and content, a child for its own reference, none
    // for the optional one.
    const std::vector<WidgetRow> widgets = {{"svfCards", WidgetKind::Registered, "TestScroller"}};
    // `problems` is used again without clearing. It was empty after the first build, so whatever
    // is in it now comes from this one.
    SceneObject* root =
        LayoutBuilder::Build(SynthesizeLayout("Dlg", widgets, OnScreen()), &canvas->GameObject(), &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* made = root->FindChild("svfCards")->GetComponent<TestScroller>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Viewport(), root->FindChild("svfCards/Viewport")->GetComponent<RectTransform>());
    EXPECT_EQ(made->content(), root->FindChild("svfCards/Viewport/Content")->GetComponent<RectTransform>());
    EXPECT_EQ(made->cell, root->FindChild("svfCards/cellTemplate")->GetComponent<RectTransform>());
    EXPECT_EQ(made->spare, nullptr);
    EXPECT_EQ(root->FindChild("svfCards/goSpare"), nullptr);
    // The look-up by base type must give the derived component, which shows that no plain
    // `ScrollRect` was added next to it.
    EXPECT_EQ(root->FindChild("svfCards")->GetComponent<ScrollRect>(), made) << "one scroll view on the object";
    EXPECT_TRUE(CheckLayout(*root, widgets).empty());

    // The checker names a base's reference left unset, never an optional one.
    const std::string authored = R"({"name":"A","children":[{"name":"svfCards","rect":{"sizeDelta":[100,100]},
      "components":[{"type":"TestScroller","fields":{"cellTemplate":"svfCards"}}]}]})";
    // `cellTemplate` points at the widget itself, which is enough for it to count as set.
    // `content` and `goSpare` are both left out, and only the first is reported.
    SceneObject* a = LayoutBuilder::Build(*ParseLayout(authored), &canvas->GameObject());
    ASSERT_TRUE(a);
    EXPECT_EQ(CheckLayout(*a, widgets), (std::vector<std::string>{"'svfCards' leaves its reference 'content' unset"}));

    // Field look-up: the type's own first, then its base's; unknown names nowhere.
    const UiTypeTable& table = UiTypeTable::Instance();
    const UiType* type = table.Find("TestScroller");
    ASSERT_TRUE(type);
    // Compares pointers: the look-up returns the table's own entry and not a copy.
    EXPECT_EQ(table.FieldOf(*type, "cellTemplate"), type->Field("cellTemplate"));
    EXPECT_EQ(table.FieldOf(*type, "inertia"), table.Find("ScrollRect")->Field("inertia"));
    // Null is the answer for an unknown name, so a caller has to check the result before using it.
    EXPECT_EQ(table.FieldOf(*type, "nope"), nullptr);
    const auto all = table.FieldsOf(*type);
    // Guards the two indexed reads that follow.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0]->name, "cellTemplate");
    EXPECT_EQ(all[1]->name, "goSpare");
    // The type's own fields, two of them, come first and the base's are added behind.
    EXPECT_EQ(all.size(), type->fields.size() + table.Find("ScrollRect")->fields.size());
}

TEST_F(LayoutBuildTest, LayoutsLoadThroughThePackages) {
    auto pkg = std::make_unique<MemoryPackage>("ui");
    // Loaded by its path alone, so this has to be the same string that `Load` is given below.
    ASSERT_TRUE(
        pkg->Add("layouts", "layouts/dlg.json", R"({"name":"FromPackage","components":[{"type":"CanvasGroup"}]})"));
    ASSERT_TRUE(pkg->Add("layouts", "layouts/bad.json", "{not json"));
    // The asset system takes the package over and `pkg` is empty afterwards; loading goes through
    // the returned pointer.
    Package* p = AssetSystem::Get().AddPackage(std::move(pkg));
    SceneObject* root = LayoutBuilder::Load(*p, "layouts/dlg.json", &canvas->GameObject());
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->GetComponent<CanvasGroup>());
    // Started after the good load, so only the messages of the two failures are collected.
    test::LogCapture log;
    EXPECT_EQ(LayoutBuilder::Load(*p, "layouts/bad.json", nullptr), nullptr);
    // A missing file and a malformed one both give null. Only the log tells them apart, which is
    // why both messages are checked.
    EXPECT_EQ(LayoutBuilder::Load(*p, "layouts/none.json", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("layout 'layouts/bad.json' dropped: malformed layout JSON"));
    EXPECT_TRUE(log.Contains("layout 'layouts/none.json' could not be read"));
}

TEST_F(LayoutBuildTest, SnapshotsListWhatWouldBeDrawn) {
    SceneObject* panel = &MakeRect("panel", nullptr, {400, 300}, {400, 300})->GameObject();
    auto* group = panel->AddComponent<CanvasGroup>();
    Image* img = MakeImage("img", panel, {400, 300}, {100, 100});
    img->SetSprite(Sprite::Create("icon_gold", nullptr, {0, 0, 10, 10}));
    auto* btn = MakeImage("btn", nullptr, {100, 100}, {50, 50})->GameObject().AddComponent<Button>();
    // A button that cannot be pressed is still drawn, so it must be listed, with its flag off.
    btn->SetInteractable(false);
    RectTransform* view = MakeRect("view", nullptr, {700, 500}, {50, 50});
    view->GameObject().AddComponent<RectMask2D>();
    // The mask covers x from 675 to 725 and this image only 90 to 110, so nothing of it is visible
    // and the snapshot must leave it out.
    MakeImage("clipped", &view->GameObject(), {100, 500}, {20, 20});
    // The higher sorting order draws this canvas over the fixture's, so it is listed after it.
    Canvas* top = MakeCanvas("Top", 3);
    RectTransform* label = MakeRect("label", &top->GameObject(), {400, 50}, {200, 30});
    label->GameObject().AddComponent<Text>()->SetText("Hello");
    h.Frame();

    UiSnapshot s = UiSnapshot::Capture();
    ASSERT_EQ(s.canvases.size(), 2u);
    EXPECT_EQ(s.canvases[1].path, "Top");  // drawn last
    const UiSnapshotWidget* w = s.Find("Canvas/panel/img");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->kind, "Image");
    EXPECT_EQ(w->sprite, "icon_gold");
    EXPECT_EQ(w->material, "UI/Default");
    // Centre minus half the size: 400 - 50 = 350 and 300 - 50 = 250, then the width and height.
    EXPECT_EQ(w->screenRect, (Rect{350, 250, 100, 100}));
    const UiSnapshotWidget* b = s.Find("Canvas/btn");
    ASSERT_TRUE(b);
    // The object has an image as well; the snapshot names the control rather than the graphic
    // under it.
    EXPECT_EQ(b->kind, "Button");
    EXPECT_FALSE(b->interactable);
    EXPECT_FALSE(s.Find("Canvas/view/clipped"));
    EXPECT_EQ(s.Find("Top/label")->text, "Hello");
    const std::string json = s.ToJson();
    EXPECT_NE(json.find("\"path\":\"Canvas/panel/img\""), std::string::npos);
    EXPECT_NE(json.find("\"sprite\":\"icon_gold\""), std::string::npos);

    group->SetAlpha(0);  // under a group at alpha 0: not drawn
    // A snapshot is a copy of one moment, so each change of alpha needs a new capture; `s` would
    // still list the image.
    EXPECT_FALSE(UiSnapshot::Capture().Find("Canvas/panel/img"));
    group->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(UiSnapshot::Capture().Find("Canvas/panel/img")->alpha, 0.5f);
}

TEST_F(LayoutBuildTest, TheDriverFailsNamingWhatWasHitInstead) {
    MakeImage("target", nullptr, {400, 300}, {100, 100})->GameObject().AddComponent<Button>();
    // Made after the target, at the same centre and twice its size, so it lies in front and takes
    // each press aimed at the target.
    MakeImage("cover", nullptr, {400, 300}, {200, 200});
    h.Frame();
    test::UiDriver ui(h);
    // The driver reports through a test failure of its own. The macro catches it, passes if there
    // was exactly one non-fatal failure containing this text, and keeps it from failing this test.
    EXPECT_NONFATAL_FAILURE(ui.Click("Canvas/target"), "would hit 'Canvas/cover'");
    EXPECT_NONFATAL_FAILURE(ui.Click("Canvas/none"), "no active object at 'Canvas/none'");
}

}  // namespace
}  // namespace eng
