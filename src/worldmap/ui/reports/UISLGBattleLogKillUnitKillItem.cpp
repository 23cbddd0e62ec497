// One soldier type and level of a participant; its widgets are set in the row's layout.
#include "worldmap/ui/reports/UISLGBattleLogKillUnitKillItem.h"

#include <string>

#include "base/soldiers/SlgUnitData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"

namespace wendle {
namespace {

using battle_log_section_util::N0;

// Ties one soldier row's two images and six texts to their widgets by name, and fills them from a
// single kill record. The table entry is handed over while statics initialise, before a row can be
// built from it; after that, Show can be called again on the same row, since it overwrites the
// figures in place.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using L = UISLGBattleLogKillUnitKillItem;
    // Each string is matched at run time, so the compiler won't catch a misspelt name; a new
    // widget field needs an entry here as well as in the class.
    table.Register<L>("UISLGBattleLogKillUnitKillItem",
                      {MemberComponentRef<eng::Image, &L::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Image, &L::_imgType>("_imgType", "Image"),
                       MemberComponentRef<eng::Text, &L::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Text, &L::_txtKill>("_txtKill", "Text"),
                       MemberComponentRef<eng::Text, &L::_txtDead>("_txtDead", "Text"),
                       MemberComponentRef<eng::Text, &L::_txtHospital>("_txtHospital", "Text"),
                       MemberComponentRef<eng::Text, &L::_txtMinor>("_txtMinor", "Text"),
                       MemberComponentRef<eng::Text, &L::_txtAlive>("_txtAlive", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogKillUnitKillItem::Show(const ReportUnitKillNum& killInfo) {
    // A record without unit data skips both icons and the level, which then keep what the row
    // showed before, while the five figures below are still written. With a unit of level 3 the
    // text is "Lv.3".
    if (const SlgUnitData* unit = killInfo.unitData.get()) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), unit->Icon(), std::string(SlgUnitData::IconRoot));
        ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), unit->TypeIcon(), std::string(SlgUnitData::TypeIconRoot));
        widget_show::SetText(_txtLevel.get(), "Lv." + std::to_string(unit->Level()));
    }
    widget_show::SetText(_txtKill.get(), N0(killInfo.kill));
    widget_show::SetText(_txtDead.get(), N0(killInfo.dead));
    widget_show::SetText(_txtHospital.get(), N0(killInfo.hospital));
    widget_show::SetText(_txtMinor.get(), N0(killInfo.minor));
    widget_show::SetText(_txtAlive.get(), N0(killInfo.alive));
}

}  // namespace wendle
