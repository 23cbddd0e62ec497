// One bullet of a year-beast shooting round: its binding and its drawing.
#include "activities/ui/events/nian/NianBullectCell.h"

#include <string>
#include <vector>

#include "activities/ui/events/nian/NianCellRows.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Draws one shot of a round from four plain values and keeps none of them, so each call must pass
// the whole state. Widgets builds the cell's rows from the same binding table that Bind uses to
// fill the references, so a widget is named in one place for both. Drawing binds first and
// therefore doesn't depend on Awake having run.
void RegisterFields(eng::UiTypeTable& table) { table.Register<NianBullectCell>("NianBullectCell", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void SetLabel(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.get()) {
        p->SetText(text);
    }
}

}  // namespace

// The cell's widgets, each named once: the hit mark, the ring's picture and count, the multiple and the score.
const BindTable<NianBullectCell>& NianBullectCell::Bindings() {
    static const BindTable<NianBullectCell> table = [] {
        using C = NianBullectCell;
        return BindTable<C>{
            Bind::Object("goShootDown", &C::goShootDown_), Bind::Image("imgWen", &C::imgWen_),
            Bind::Text("txtOrder", &C::txtOrder_),         Bind::Text("txtWen", &C::txtWen_),
            Bind::Text("txtScore", &C::txtScore_),
        };
    }();
    return table;
}

std::vector<eng::WidgetRow> NianBullectCell::Widgets(const std::string& path) {
    return TemplateRows(path, WidgetRows(Bindings()), "NianBullectCell", false);
}

// The flag is set only once a UILink is found, so a call made without a link leaves the cell
// unbound and the next call tries again.
void NianBullectCell::Bind() { nian_cells::BindOnce(*this, bound_, Bindings()); }

void NianBullectCell::SetBaseInfo(int32_t wenNum, int32_t orderNum, int32_t score, bool isNull) {
    Bind();
    if (eng::SceneObject* mark = goShootDown_.get()) {
        mark->SetActive(wenNum > 0);
    }
    if (eng::Image* img = imgWen_.get()) {
        img->SetColor(wenNum > 0 ? BULE : GRAY);
    }
    SetLabel(txtWen_, wenNum < 1 ? std::string("?") : std::to_string(wenNum));
    SetLabel(txtOrder_, "x" + std::to_string(orderNum));
    // The ring and the score are hidden separately: (0, 2, 0, true) reads "?", "x2", "?", while
    // (8, 2, 16, false) reads "8", "x2" and "16" followed by the localized suffix.
    SetLabel(txtScore_, isNull ? std::string("?") : std::to_string(score) + Localization::GetText("nian_beast_17"));
}

}  // namespace wendle
