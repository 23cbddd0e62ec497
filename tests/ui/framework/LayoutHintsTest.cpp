// Layout hints beside a bound table: the table a layout is synthesised from, in the hints' order, binding unchanged.
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/WidgetFixture.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUILayer.h"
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

/// A dialog whose hints dress a widget its table does not have.
// A part's own rows as hints of a host that binds the part's object: the host's table is the part's rows again, the
// object keeping the binding's kind with the part's dressing; a host that does not bind the object, and rows that do
// not start with it, are refused.
TEST(LayoutHintsCheck, APartsOwnRowsDressTheBoundObjectAndFollowItInOrder) {
    using K = eng::WidgetKind;
    const BindTable<ListScreen> table{
        Bind::Text("txtTitle", &ListScreen::title),
        Bind::Object("goList", &ListScreen::list),
    };
    eng::WidgetRow object{"goList", K::Registered, "ScrollRect", {"VerticalLayoutGroup"}};
    object.inactive = true;
    object.values = {{"content", eng::LayoutValue::String("goList/goRow")}};
    const std::vector<eng::WidgetRow> part{object, {"goList/goRow", K::Go, {}}, {"goList/goRow/txtCell", K::Txt, {}}};

    const std::vector<eng::WidgetRow> rows = WithLayoutHints(table, PartHints(part, "goList"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "txtTitle");
    EXPECT_EQ(rows[1].name, "goList");
    EXPECT_EQ(rows[1].kind, K::Go);
    EXPECT_TRUE(rows[1].type.empty());
    EXPECT_EQ(rows[1].parts, std::vector<std::string>{"VerticalLayoutGroup"});
    EXPECT_TRUE(rows[1].inactive);
    EXPECT_EQ(rows[1].values.size(), 1u);
    EXPECT_EQ(rows[2].name, "goList/goRow");
    EXPECT_EQ(rows[3].name, "goList/goRow/txtCell");
    EXPECT_EQ(CheckLayoutHints("Dlg", table, PartHints(part, "goList")), "");
    // The object only dresses the bound row: a host that does not bind it is refused, as a misspelt hint is.
    const BindTable<ListScreen> unbound{Bind::Text("txtTitle", &ListScreen::title)};
    EXPECT_EQ(CheckLayoutHints("Dlg", unbound, PartHints(part, "goList")),
              "Dlg: the layout hint 'goList' names no widget of its table");

    EXPECT_THROW(PartHints({part[1], part[0]}, "goList"), std::logic_error);
    EXPECT_THROW(PartHints({}, "goList"), std::logic_error);
}

class MisnamedHintDialog final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
    eng::Text* title = nullptr;
};

// Which hints a table takes: a hint dressing a bound widget or a full layout-only row, never a dressing hint that
// names no bound widget (a misspelt name would otherwise become a stray widget), nor a layout-only row that an
// authored layout could hand to a bound nested row of the same last name.
TEST(LayoutHintsCheck, ADressingHintMustNameABoundWidgetAndNoRowMayShareABoundNestedRowsName) {
    using K = eng::WidgetKind;
    const BindTable<ListScreen> table{
        Bind::Text("goHead/txtTitle", &ListScreen::title),
        Bind::Object("goList", &ListScreen::list),
    };
    struct Case {
        const char* what;
        eng::WidgetRow hint;
        const char* refused;  ///< the refusal, "" when taken
    };
    const Case cases[] = {
        {"a bound widget dressed", HintFor("goList"), ""},
        {"a bound nested widget dressed", HintFor("goHead/txtTitle"), ""},
        {"a layout-only row", eng::WidgetRow{"goList/goRow", K::Go, {}}, ""},
        {"a layout-only registered row", eng::WidgetRow{"goList/goRow", K::Registered, "ScrollRect"}, ""},
        {"a misspelt widget dressed", HintFor("goLsit"), "Dlg: the layout hint 'goLsit' names no widget of its table"},
        {"a dressing hint at a path of no bound widget", HintFor("goList/goRow"),
         "Dlg: the layout hint 'goList/goRow' names no widget of its table"},
        {"a layout-only row sharing a bound nested row's last name", eng::WidgetRow{"goList/txtTitle", K::Txt, {}},
         "Dlg: the bound row 'goHead/txtTitle' shares its last name with 'goList/txtTitle'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckLayoutHints("Dlg", table, LayoutHintTable{c.hint}), c.refused) << c.what;
    }
}

TEST(LayoutHintsCheck, RegistrationRefusesADressingHintOfNoBoundWidgetNamingTheDialogAndTheHint) {
    static const BindTable<MisnamedHintDialog> table{Bind::Text("txtTitle", &MisnamedHintDialog::title)};
    static const LayoutHintTable hints{HintFor("txtTilte")};
    try {
        RegisterBoundWithHints<MisnamedHintDialog, CGameUI>("", true, table, hints);
        ADD_FAILURE() << "registered";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "DialogRegistry: MisnamedHintDialog: the layout hint 'txtTilte' names no widget of its "
                     "table");
    }
    EXPECT_EQ(DialogRegistry::Of<MisnamedHintDialog>(), nullptr);
}

}  // namespace
}  // namespace wendle
