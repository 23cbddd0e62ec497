// A part's rows in a host's layout hints and a part's own hints: the layouts made from them are the ones made when
// every row stood in the bound tables, the binding unchanged.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using K = eng::WidgetKind;

struct Cell {
    eng::Text* title = nullptr;
};

struct Host {
    eng::SceneObject* cell = nullptr;
    eng::SceneObject* close = nullptr;
};

/// A cell part's rows at `path`, as its `Widgets(path)` gives them: its object (a template saved hidden, its
/// components and a value naming one of its widgets) first, then its own widgets.
std::vector<eng::WidgetRow> CellRows(const std::string& path) {
    eng::WidgetRow own{path, K::Registered, "UILink", {"HorizontalLayoutGroup"}};
    own.inactive = true;
    own.values = {{"links", eng::LayoutValue::String(path + "/txtTitle")}};
    return {own, {path + "/txtTitle", K::Txt, {}}, {path + "/imgIcon", K::Img, {}}};
}

std::string Json(const std::vector<eng::WidgetRow>& rows) {
    return eng::LayoutToJson(eng::SynthesizeLayout("Dlg", rows, UILink::SynthesisOptions()));
}

TEST(WidgetPutTest, APartBoundByAHostRowWithItsRowsInTheHostsHintsLaysOutAsWhenTheHostTookThemAll) {
    const std::string cell = "goList/goCell";
    BindTable<Host> all{Bind::Object("btnClose", &Host::close), {eng::WidgetRow{"goList", K::Go, {}}}};
    Append(all, Bind::PartRows(CellRows(cell), cell, &Host::cell));

    const BindTable<Host> bound{Bind::Object("btnClose", &Host::close),
                                Bind::Widget(eng::WidgetRow{cell, K::Registered, "UILink"}, &Host::cell)};
    LayoutHintTable hints{HintFor("btnClose"), eng::WidgetRow{"goList", K::Go, {}}};
    Append(hints, PartHints(CellRows(cell), cell));

    EXPECT_EQ(CheckLayoutHints("Host", bound, hints), "");
    EXPECT_EQ(Json(WithLayoutHints(bound, hints)), Json(WidgetRows(all)));
}

TEST(WidgetPutTest, PartHintsRefuseRowsThatDoNotStartWithThePartsObject) {
    EXPECT_THROW(static_cast<void>(PartHints(CellRows("goCell"), "goOther")), std::logic_error);
    EXPECT_THROW(static_cast<void>(PartHints({}, "goCell")), std::logic_error);
}

TEST(WidgetPutTest, APartWithHintsIsPlacedAsWithEveryRowInItsTableAndItsLinkNamesOnlyWhatItBinds) {
    BindTable<Cell> all{Bind::Text("txtTitle", &Cell::title), {eng::WidgetRow{"goIcons", K::Go, {}}}};
    all.front().values = {{"target", eng::LayoutValue::String("goIcons")}};
    all.back().parts = {"HorizontalLayoutGroup"};
    all.back().refLists = {{"items", {"txtTitle"}}};

    const BindTable<Cell> bound{Bind::Text("txtTitle", &Cell::title)};
    eng::WidgetRow title = HintFor("txtTitle");
    title.values = {{"target", eng::LayoutValue::String("goIcons")}};
    eng::WidgetRow icons{"goIcons", K::Go, {}, {"HorizontalLayoutGroup"}};
    icons.refLists = {{"items", {"txtTitle"}}};
    const LayoutHintTable hints{title, icons};

    const std::vector<eng::WidgetRow> rows = widget_put::PartAt(bound, hints, "goPart", {"Cell"});
    EXPECT_EQ(Json(rows), Json(widget_put::PartAt(all, "goPart", {"Cell"})));
    ASSERT_EQ(rows.size(), 3u);
    // The values and reference lists the hints give are paths from the part's object, rebased onto the host's root.
    EXPECT_EQ(rows[1].values.at(0).second.text, "goPart/goIcons");
    EXPECT_EQ(rows[2].refLists.at(0).second.at(0), "goPart/txtTitle");

    const LayoutHintTable misspelt{HintFor("txtTitel")};
    EXPECT_THROW(static_cast<void>(widget_put::PartAt(bound, misspelt, "goPart", {"Cell"})), std::logic_error);
}

}  // namespace
}  // namespace wendle
