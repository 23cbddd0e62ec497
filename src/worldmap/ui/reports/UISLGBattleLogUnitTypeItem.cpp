// One troop type of a troops-by-type item; its widgets are set in the item's layout.
#include "worldmap/ui/reports/UISLGBattleLogUnitTypeItem.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws one troop type as an icon, an average level and a count, using three widgets that the
// layout links through the fields registered here. `Show` uses the level twice: floored to look up
// the unit config for the icon, and with up to two decimals in `LevelText`. A level of 3.7 thus
// takes the icon of level 3 and reads "Lv.3.7". `LevelText` keeps no state and can be called
// without a cell.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using C = UISLGBattleLogUnitTypeItem;
    table.Register<C>("UISLGBattleLogUnitTypeItem",
                      {MemberComponentRef<eng::Image, &C::_unitIcon>("_unitIcon", "Image"),
                       MemberComponentRef<eng::Text, &C::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Text, &C::_txtNum>("_txtNum", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

std::string UISLGBattleLogUnitTypeItem::LevelText(float level) {
    // The default rounding mode rounds halves to even, as the level line asks.
    const double rounded = std::nearbyint(static_cast<double>(level) * 100.0) / 100.0;
    char buffer[64];
    // A level that is not finite is written as 0. The buffer has room for the largest float, which
    // needs 39 digits before the point.
    std::snprintf(buffer, sizeof buffer, "%.2f", std::isfinite(rounded) ? rounded : 0.0);
    std::string text = buffer;
    // "%.2f" always writes a point, so the loop stops there at the latest and the zeros of whole
    // numbers stay: "10.00" becomes "10." and then "10", while "12.50" becomes "12.5".
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return "Lv." + text;
}

void UISLGBattleLogUnitTypeItem::Show(ESlgUnitType type, float count, float level) {
    const auto cfg =
        SlgUnitMgr::Instance()->GetUnitConfig(static_cast<int32_t>(type), static_cast<int32_t>(std::floor(level)));
    // Without a config the icon is left as it was, but both texts are still written.
    if (cfg) {
        ImageRefHelperExt::SetSpriteDynamic(_unitIcon.get(), "LG_SLD_NAME_" + std::to_string(cfg->id), kIconRoot);
    }
    widget_show::SetText(_txtLevel.get(), LevelText(level));
    // Casting a NaN or an infinity to an integer is undefined, so such a count becomes 0 first. A
    // count of 999.9 shows as 999.
    const double whole = std::isfinite(count) ? std::trunc(static_cast<double>(count)) : 0.0;
    widget_show::SetText(_txtNum.get(), Util::NumberShort(static_cast<int64_t>(whole)));
}

}  // namespace wendle
