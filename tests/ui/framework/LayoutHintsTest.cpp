// Layout hints beside a bound table: the table a layout is synthesised from, in the hints' order, binding unchanged.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/WidgetFixture.h"
#include "ui/framework/LayoutHints.h"

namespace wendle {
namespace {

struct ListScreen {
    void OnOk() { ++oks; }

    eng::Text* title = nullptr;
    eng::SceneObject* list = nullptr;
    eng::Button* ok = nullptr;
    int oks = 0;
};

class LayoutHintsTest : public test::WidgetTest {};

TEST_F(LayoutHintsTest, HintsDressTheirBoundRowsAndStandTheirOwnRowsInOrderWhileTheTableStillBinds) {
    using K = eng::WidgetKind;
    const BindTable<ListScreen> table{
        Bind::Text("txtTitle", &ListScreen::title),
        Bind::Object("goList", &ListScreen::list),
        Bind::Button("btnOk", &ListScreen::ok, &ListScreen::OnOk),
    };
    eng::WidgetRow list = HintFor("goList");
    list.parts = {"VerticalLayoutGroup"};
    eng::WidgetRow row{"goList/goRow", K::Go, {}};
    row.inactive = true;
    eng::WidgetRow ok = HintFor("btnOk");  // a hint's kind is not the widget's: the binding's stays
    ok.values = {{"interactable", eng::LayoutValue::Bool(true)}};
    const LayoutHintTable hints{
        eng::WidgetRow{"imgBackdrop", K::Img, {}},  // before any bound widget: first
        std::move(ok),                              // the bound rows keep the table's order
        std::move(list),
        std::move(row),
        eng::WidgetRow{"goList/goRow/txtCell", K::Txt, {}},
    };

    const std::vector<eng::WidgetRow> rows = WithLayoutHints(table, hints);
    struct Expected {
        const char* name;
        K kind;
        bool inactive;
        size_t parts;
        size_t values;
    };
    const Expected expected[] = {
        {"imgBackdrop", K::Img, false, 0, 0},
        {"txtTitle", K::Txt, false, 0, 0},
        {"goList", K::Go, false, 1, 0},
        {"goList/goRow", K::Go, true, 0, 0},
        {"goList/goRow/txtCell", K::Txt, false, 0, 0},
        {"btnOk", K::Btn, false, 0, 1},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(rows[i].kind, expected[i].kind) << rows[i].name;
        EXPECT_EQ(rows[i].inactive, expected[i].inactive) << rows[i].name;
        EXPECT_EQ(rows[i].parts.size(), expected[i].parts) << rows[i].name;
        EXPECT_EQ(rows[i].values.size(), expected[i].values) << rows[i].name;
    }

    eng::SceneObject* root = Build(Layout("Dlg", rows));
    ASSERT_TRUE(root);
    UILink* link = root->GetComponent<UILink>();
    ASSERT_TRUE(link);
    ListScreen screen;
    BindWidgets(table, screen, *link);
    h.Frame();
    ASSERT_TRUE(screen.list && screen.title && screen.ok);
    EXPECT_TRUE(screen.list->GetComponent<eng::VerticalLayoutGroup>()) << "the hint's layout group";
    const eng::SceneObject* tmpl = screen.list->FindChild("goRow");
    ASSERT_TRUE(tmpl);
    EXPECT_FALSE(tmpl->ActiveSelf()) << "the row template is saved hidden";
    EXPECT_TRUE(ui.Click("btnOk"));
    EXPECT_EQ(screen.oks, 1);
}

}  // namespace
}  // namespace wendle
