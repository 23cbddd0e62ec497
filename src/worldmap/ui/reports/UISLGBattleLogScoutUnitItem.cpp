// One scouted troop: icon, type, level, name and count in short form.
#include "worldmap/ui/reports/UISLGBattleLogScoutUnitItem.h"

#include <string>

#include "base/soldiers/SlgUnitData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws one troop row of a scout report and registers the cell type with its two images and three
// texts. Static initialisation passes the registering function to the type table; Show later reads
// everything from the unit record in one go and keeps no reference to it.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using U = UISLGBattleLogScoutUnitItem;
    table.Register<U>("UISLGBattleLogScoutUnitItem", {MemberComponentRef<eng::Image, &U::_imgIcon>("_imgIcon", "Image"),
                                                      MemberComponentRef<eng::Image, &U::_imgType>("_imgType", "Image"),
                                                      MemberComponentRef<eng::Text, &U::_txtLevel>("_txtLevel", "Text"),
                                                      MemberComponentRef<eng::Text, &U::_txtName>("_txtName", "Text"),
                                                      MemberComponentRef<eng::Text, &U::_txtNum>("_txtNum", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogScoutUnitItem::Show(const SlgUnitData& data) {
    // Each picture name is passed with its own root, so the two pairs must not be mixed.
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), data.Icon(), std::string(SlgUnitData::IconRoot));
    ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), data.TypeIcon(), std::string(SlgUnitData::TypeIconRoot));
    // Level 7 reads Lv.7; the prefix is fixed text and not looked up in the localisation.
    widget_show::SetText(_txtLevel.get(), "Lv." + std::to_string(data.Level()));
    widget_show::SetText(_txtName.get(), data.Name());
    widget_show::SetText(_txtNum.get(), Util::NumberShort(data.Number()));
}

}  // namespace wendle
