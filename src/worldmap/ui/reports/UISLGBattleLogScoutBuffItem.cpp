// One bonus of the scouted team: its name and value.
#include "worldmap/ui/reports/UISLGBattleLogScoutBuffItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/SlgBuffData.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Writes one bonus into a row of two texts. The registration ties both members to their layout
// entries by name, and Show overwrites both texts, so a row can be filled again without a reset.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using B = UISLGBattleLogScoutBuffItem;
    table.Register<B>("UISLGBattleLogScoutBuffItem",
                      {MemberComponentRef<eng::Text, &B::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &B::_txtValue>("_txtValue", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The data is read only during the call; the row keeps no reference to it.
void UISLGBattleLogScoutBuffItem::Show(const SlgBuffData& data) {
    widget_show::SetText(_txtName.get(), data.Name());
    widget_show::SetText(_txtValue.get(), data.StrValue(false));
}

}  // namespace wendle
