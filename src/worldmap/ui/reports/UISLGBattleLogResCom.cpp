// One gathering trip of a gathering report: its resources, time and tile.
#include "worldmap/ui/reports/UISLGBattleLogResCom.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::RectOf;

// Shows one trip out of a gathering record. OnShow reads the trip's index and the record from
// args, copies that trip's resources into _showList, and lets InitRes turn the list into cells. A
// derived block reuses the widgets and InitRes with an OnShow of its own, so _showList is the
// hand-over point: whichever OnShow runs has to fill it before InitRes is called.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogResCom>("UISLGBattleLogResCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the title, the time, the cells' parent, the cell template and the position.
const BindTable<UISLGBattleLogResCom>& UISLGBattleLogResCom::Bindings() {
    static const BindTable<UISLGBattleLogResCom> table = [] {
        using U = UISLGBattleLogResCom;
        return BindTable<U>{Bind::Text("txtResTitle", &U::_txtTitle), Bind::Text("txtTime", &U::_txtTime),
                            Bind::Object("goResContent", &U::_goContent),
                            Bind::Widget(eng::WidgetRow{"goRes", eng::WidgetKind::Registered, "ResItem"}, &U::_goItem),
                            Bind::Part("txtPos", &U::_comPos)};
    }();
    return table;
}

// How the widgets are laid out: the cell template saved hidden.
const LayoutHintTable& UISLGBattleLogResCom::LayoutHints() {
    static const LayoutHintTable hints{HiddenHint("goRes")};
    return hints;
}

// The type is a parameter because a derived block has the same widgets and hints but is registered
// under its own class name.
std::vector<eng::WidgetRow> UISLGBattleLogResCom::Widgets(const std::string& path, const std::string& type) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {type});
}

// The bound cell serves only as the template InitRes passes to the cell list, so it must not
// appear as a resource itself.
void UISLGBattleLogResCom::OnBound() { widget_show::SetShown(_goItem.get(), false); }

void UISLGBattleLogResCom::OnShow() {
    // The pointer form of any_cast gives null instead of throwing when the argument holds another
    // type, so a missing or mistyped index becomes -1.
    const auto* index = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    _showResIndex = index ? *index : -1;
    _showData = Arg<SlgReportResData>(args, 1);
    // Cleared before the lookup, so that when no trip is found InitRes asks for zero cells instead
    // of repeating the previous showing's resources.
    _showList.clear();
    _resData = _showData ? _showData->ItemAllRes(_showResIndex) : nullptr;
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    if (_resData) {
        _showList = _resData->Res();
        widget_show::SetText(_txtTime.get(), Utility::UtcToAllDay(_resData->time, true));
        if (UICommonPos* pos = _comPos.get()) {
            pos->ShowPos(_resData->ResPosName(), _resData->pos);
        }
    }
    widget_show::SetShown(_txtTime.get(), true);
    widget_show::SetShown(_comPos.get(), true);
    InitRes();
}

// For a derived OnShow that replaces the base one; running the base OnShow afterwards would show
// both widgets again.
void UISLGBattleLogResCom::HideTimeAndPos() {
    widget_show::SetShown(_txtTime.get(), false);
    widget_show::SetShown(_comPos.get(), false);
}

void UISLGBattleLogResCom::InitRes() {
    _listItem.Fill(_goItem.get(), _goContent.get(), _showList.size(),
                   [this](ResItem& cell, size_t i) { cell.SetData(_showList[i], false); });
}

}  // namespace wendle
