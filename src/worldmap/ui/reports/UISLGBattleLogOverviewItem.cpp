// One side's card of the overview.
#include "worldmap/ui/reports/UISLGBattleLogOverviewItem.h"

#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::N0;

// Fills one side's overview card: names, power, troop counts, map position and alliance flag. One
// binding table both describes the card's layout rows and links its members, so the type is
// registered with no fields of its own. The host calls InitBase before Show, because Show writes
// straight to the linked widgets.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogOverviewItem>("UISLGBattleLogOverviewItem", {});
}

// Runs during static initialisation; the constant exists for that side effect and nothing reads
// it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The card's widgets, each named once: the name, the alliance, the power, the troops in all, dead, wounded, hurt and
// left, the alliance flag and the position.
const BindTable<UISLGBattleLogOverviewItem>& UISLGBattleLogOverviewItem::Bindings() {
    // Built on the first call and then shared by all cards, so it must hold nothing that belongs
    // to a single card.
    static const BindTable<UISLGBattleLogOverviewItem> table = [] {
        using U = UISLGBattleLogOverviewItem;
        // The numbered texts say nothing about their meaning, so this is where it is fixed: 1 is
        // dead, 2 hospital, 3 damage and 4 live. Swapping two entries would put right figures
        // under wrong captions without an error.
        return BindTable<U>{Bind::Text("txtName", &U::_txtName),        Bind::Text("txtUnion", &U::_txtUnionName),
                            Bind::Text("txtPower", &U::_txtPower),      Bind::Text("txtAllUnit", &U::_txtAllUnit),
                            Bind::Text("txtUnit1", &U::_txtUnitDead),   Bind::Text("txtUnit2", &U::_txtUnitHospital),
                            Bind::Text("txtUnit3", &U::_txtUnitDamage), Bind::Text("txtUnit4", &U::_txtUnitLive),
                            Bind::Image("imgIcon", &U::_imgUnion),      Bind::Part("txtPos", &U::_comPos)};
    }();
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogOverviewItem::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogOverviewItem"});
}

void UISLGBattleLogOverviewItem::Show(const BattleLogOverviewData& viewData) {
    widget_show::SetText(_txtName.get(), viewData.name);
    widget_show::SetText(_txtUnionName.get(), viewData.unionName);
    widget_show::SetText(_txtPower.get(), text::Format("{0}:{1:N0}", Localization::GetText("ui_slg_log_43"),
                                                       -static_cast<int64_t>(viewData.power)));
    widget_show::SetText(_txtAllUnit.get(), N0(viewData.unitNum));
    widget_show::SetText(_txtUnitDead.get(), N0(viewData.deadUnitNum));
    widget_show::SetText(_txtUnitHospital.get(), N0(viewData.hospitalUnitNum));
    widget_show::SetText(_txtUnitDamage.get(), N0(viewData.damageUnitNum));
    widget_show::SetText(_txtUnitLive.get(), N0(viewData.liveUnitNum));
    // The position is a component with its own display code, so it gets the raw position instead
    // of a formatted text.
    if (UICommonPos* pos = _comPos.get()) {
        pos->ShowPos(viewData.pos);
    }
    // An empty alliance name stands for no alliance: the flag is hidden and its sprite is left
    // alone. Otherwise the sprite name is built from the icon number, so 7 gives "u_f7".
    // Visibility is set in both cases because a reused card may have hidden its flag earlier.
    const bool badge = !viewData.unionName.empty();
    widget_show::SetShown(_imgUnion.get(), badge);
    if (badge) {
        ImageRefHelperExt::SetSpriteDynamic(_imgUnion.get(), "u_f" + std::to_string(viewData.unionIcon));
    }
}

}  // namespace wendle
