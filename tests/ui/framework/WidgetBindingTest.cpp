// Bound widget tables: the members they fill and the clicks they wire, clicks declared on a base class included.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/WidgetFixture.h"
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

}  // namespace
}  // namespace wendle
