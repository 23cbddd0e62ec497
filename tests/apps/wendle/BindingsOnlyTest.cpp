// Every screen's and part's bound table binds and says nothing of its layout, which goes in its layout hints.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogStartup.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle::test {
namespace {

// Every registered screen, and every part whose rows a host lays out, binds from its table and keeps its layout in its
// hints: registering them all notes no table that mixes the two.
TEST(BindingsOnly, NoScreenOrPartCarriesLayoutInItsBindings) {
    eng::test::EngineHarness h;
    app::RegisterAllDialogs();
    for (const std::string& note : TablesWithLayoutInBindings()) {
        ADD_FAILURE() << note << ": move the layout into the class's LayoutHints()";
    }
}

struct Shown {
    eng::SceneObject* list = nullptr;
    eng::Text* title = nullptr;
};

// What a bound table may hold: rows that bind, with their kind and type; a row only the layout has, or a bound row
// dressed for the layout, is named with what it carries.
TEST(BindingsOnly, ABoundTableIsRefusedARowThatBindsNothingAndABoundRowThatCarriesItsLayout) {
    using K = eng::WidgetKind;
    eng::WidgetRow hidden{"goList", K::Go, {}};
    hidden.inactive = true;
    eng::WidgetRow grouped{"goList", K::Go, {}, {"VerticalLayoutGroup"}};
    eng::WidgetRow tabs{"goList", K::Go, {}};
    tabs.tabs = 2;
    eng::WidgetRow sized{"goList", K::Go, {}};
    sized.values = {{"CellSize", eng::LayoutValue::Number(40)}};
    eng::WidgetRow wide{"goList", K::Go, {}};
    wide.cols = 3;
    eng::WidgetRow area{"goList", K::Go, {}};
    area.area = true;
    struct Case {
        const char* what;
        BindTable<Shown> table;
        const char* refused;  ///< "" when the table binds only
    };
    const Case cases[] = {
        {"bound rows", {Bind::Text("txtTitle", &Shown::title), Bind::Object("goList", &Shown::list)}, ""},
        {"a bound row with its kind and type",
         {Bind::Widget(eng::WidgetRow{"goList", K::Registered, "ScrollRect"}, &Shown::list)},
         ""},
        {"a row that binds nothing",
         {Bind::Text("txtTitle", &Shown::title), BoundWidget<Shown>(eng::WidgetRow{"goList/goRow", K::Go, {}})},
         "Dlg: the row 'goList/goRow' binds nothing (a widget only the layout has goes in the layout hints)"},
        {"a hidden bound row",
         {Bind::Widget(hidden, &Shown::list)},
         "Dlg: the bound row 'goList' carries a hidden flag (a widget's layout goes in the layout hints)"},
        {"a bound row with a layout group",
         {Bind::Widget(grouped, &Shown::list)},
         "Dlg: the bound row 'goList' carries components besides its kind's (a widget's layout goes in the layout "
         "hints)"},
        {"a bound row with tab buttons",
         {Bind::Widget(tabs, &Shown::list)},
         "Dlg: the bound row 'goList' carries tab buttons (a widget's layout goes in the layout hints)"},
        {"a bound row with a cell size",
         {Bind::Widget(sized, &Shown::list)},
         "Dlg: the bound row 'goList' carries field values (a widget's layout goes in the layout hints)"},
        {"a bound row with columns",
         {Bind::Widget(wide, &Shown::list)},
         "Dlg: the bound row 'goList' carries its room on the grid (a widget's layout goes in the layout hints)"},
        {"a bound page area",
         {Bind::Widget(area, &Shown::list)},
         "Dlg: the bound row 'goList' carries its room on the grid (a widget's layout goes in the layout hints)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckBindingsOnly("Dlg", c.table), c.refused) << c.what;
    }
}

}  // namespace
}  // namespace wendle::test
