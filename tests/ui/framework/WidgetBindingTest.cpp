// Bound widget tables: the members they fill and the clicks they wire, clicks declared on a base class included.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/WidgetFixture.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUILayer.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

/// A screen base that declares a click its screens bind without overriding it.
struct BaseScreen {
    virtual ~BaseScreen() = default;
    void Leave() { calls.push_back("leave"); }
    virtual void Back() { calls.push_back("base back"); }

    std::vector<std::string> calls;  ///< the clicks that arrived, in order
};

struct Screen final : BaseScreen {
    void OnOk() { calls.push_back("ok"); }
    void Back() override { calls.push_back("screen back"); }

    eng::Button* ok = nullptr;
    eng::Text* title = nullptr;
};

class WidgetBindingTest : public test::WidgetTest {};

TEST_F(WidgetBindingTest, RowsFillTheirMembersAndWireTheirClicksBaseClassClicksIncluded) {
    const BindTable<Screen> table{
        Bind::Button("btnOk", &Screen::ok, &Screen::OnOk),
        Bind::Text("txtTitle", &Screen::title),
        Bind::OnClick("btnLeave", &Screen::Leave),  // declared on the base: a row of the base's table
        Bind::OnClick("btnBack", &Screen::Back),    // virtual on the base: the screen's override runs
        BoundWidget<Screen>(eng::WidgetRow{"goPlain", eng::WidgetKind::Go, {}}),
    };
    for (const BoundWidget<Screen>& row : table) {
        EXPECT_EQ(static_cast<bool>(row.bind), row.name != "goPlain") << row.name;
    }
    eng::SceneObject* root = Build(Layout("Dlg", WidgetRows(table)));
    ASSERT_TRUE(root);
    UILink* link = root->GetComponent<UILink>();
    ASSERT_TRUE(link);
    Screen screen;
    BindWidgets(table, screen, *link);
    h.Frame();

    EXPECT_EQ(screen.ok, link->Get<eng::Button>("btnOk"));
    EXPECT_EQ(screen.title, link->Get<eng::Text>("txtTitle"));
    ASSERT_TRUE(screen.ok && screen.title);
    for (const char* button : {"btnOk", "btnLeave", "btnBack"}) {
        EXPECT_TRUE(ui.Click(button)) << button;
    }
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"ok", "leave", "screen back"}));
}

TEST_F(WidgetBindingTest, ARowWhoseWidgetTheLayoutLacksLeavesItsMemberAndClickAlone) {
    const BindTable<Screen> table{Bind::Button("btnOk", &Screen::ok, &Screen::OnOk)};
    eng::SceneObject* root = Build(Layout("Dlg", std::vector<std::string>{"txtOther"}));
    ASSERT_TRUE(root);
    Screen screen;
    BindWidgets(table, screen, *root->GetComponent<UILink>());
    EXPECT_EQ(screen.ok, nullptr);
    EXPECT_TRUE(screen.calls.empty());
}

// A nested row is looked up by its full path first, so a same-named widget elsewhere never takes its binding; a
// layout that names it only by its last name (as an authored one names its objects) still binds it.
TEST_F(WidgetBindingTest, ANestedRowBindsByItsFullPathFirstAndByItsLastNameWhenTheLayoutNamesItSo) {
    const BindTable<Screen> table{
        Bind::Button("goA/btnOk", &Screen::ok, &Screen::OnOk),
        BoundWidget<Screen>(eng::WidgetRow{"goB/btnOk", eng::WidgetKind::Btn, {}}),
    };
    struct Case {
        const char* what;
        bool lastNamesOnly;  ///< the link names its objects by their own names, the first "btnOk" that of goA
    };
    for (const Case& c : {Case{"named by path", false}, Case{"named by last name", true}}) {
        eng::LayoutNode tree = Layout(c.what, WidgetRows(table));
        if (c.lastNamesOnly) {
            eng::LayoutValue* list = LinkList(tree);
            ASSERT_TRUE(list);
            for (eng::LayoutValue& record : list->items) {
                for (auto& [member, value] : record.members) {
                    if (member == "name" && value.text.starts_with("goA/")) {
                        value.text = "btnOk";
                    }
                }
            }
        }
        eng::SceneObject* root = Build(tree);
        ASSERT_TRUE(root);
        Screen screen;
        BindWidgets(table, screen, *root->GetComponent<UILink>());
        h.Frame();
        const eng::SceneObject* own = root->FindChild("goA/btnOk");
        ASSERT_TRUE(own) << c.what;
        EXPECT_EQ(screen.ok, own->GetComponent<eng::Button>()) << c.what;
        EXPECT_TRUE(ui.Click(*root, "goA/btnOk")) << c.what;
        EXPECT_TRUE(ui.Click(*root, "goB/btnOk")) << c.what;
        EXPECT_EQ(screen.calls, (std::vector<std::string>{"ok"})) << c.what << ": only its own button is wired";
        eng::DestroyImmediate(root);
    }
}

// A table whose row bound by name shares its last name with another row could bind the wrong widget of an authored
// layout: its registration is refused, naming the dialog and the row.
TEST_F(WidgetBindingTest, RegisteringARowBoundByNameWhoseLastNameAnotherRowSharesIsRefused) {
    using K = eng::WidgetKind;
    const auto byHand = [](Screen&, UILink&) {};  // a binder of the table's own, finding its widget itself
    struct Case {
        const char* what;
        BindTable<Screen> table;
        std::string refusal;  ///< "" for a table that registers
    };
    const Case cases[] = {
        {"unique last names",
         {Bind::Button("goA/btnOk", &Screen::ok, &Screen::OnOk), Bind::Text("goA/txtTitle", &Screen::title)},
         ""},
        {"a nested bound row and a plain row of the same last name",
         {Bind::Button("goA/btnOk", &Screen::ok, &Screen::OnOk),
          BoundWidget<Screen>(eng::WidgetRow{"goB/btnOk", K::Btn, {}})},
         "UITwins: the bound row 'goA/btnOk' shares its last name with 'goB/btnOk'"},
        {"a nested bound row and a top-level row of its last name",
         {Bind::Button("goA/btnOk", &Screen::ok, &Screen::OnOk),
          BoundWidget<Screen>(eng::WidgetRow{"btnOk", K::Btn, {}})},
         "UITwins: the bound row 'goA/btnOk' shares its last name with 'btnOk'"},
        {"two plain rows of one last name",
         {BoundWidget<Screen>(eng::WidgetRow{"goA/btnOk", K::Btn, {}}),
          BoundWidget<Screen>(eng::WidgetRow{"goB/btnOk", K::Btn, {}})},
         ""},
        {"rows whose binders find their widgets under their parents",
         {BoundWidget<Screen>(eng::WidgetRow{"goA/btnOk", K::Btn, {}}, byHand),
          BoundWidget<Screen>(eng::WidgetRow{"goB/btnOk", K::Btn, {}}, byHand)},
         ""},
        {"one row named twice",
         {Bind::Button("goA/btnOk", &Screen::ok, &Screen::OnOk), Bind::OnClick("goA/btnOk", &Screen::Leave)},
         ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckBoundNames("UITwins", c.table), c.refusal) << c.what;
    }
    struct UIRefused final : CGameUI {
        [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
        eng::Button* ok = nullptr;
    };
    const BindTable<UIRefused> refused{Bind::Button("goA/btnOk", &UIRefused::ok),
                                       BoundWidget<UIRefused>(eng::WidgetRow{"goB/btnOk", K::Btn, {}})};
    try {
        DialogRegistry::RegisterBound<UIRefused, CGameUI>("Test/UIRefused", true, refused);
        ADD_FAILURE() << "the registration was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("UIRefused: the bound row 'goA/btnOk'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(DialogRegistry::Find(typeid(UIRefused)), nullptr) << "the class stays unregistered";
}

}  // namespace
}  // namespace wendle
