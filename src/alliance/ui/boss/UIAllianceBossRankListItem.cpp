// One row of the alliance boss's damage ranking.
#include "alliance/ui/boss/UIAllianceBossRankListItem.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceBossRankListItem;

// Fills one ranking row from a player record, with the two texts tied to the layout by the
// registration that the static initializer hands to the type table.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceBossRankListItem",
                      {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDamage>("_txtDamage", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceBossRankListItem::RefreshInfo(const CJsonPlayerBase& entry) {
    widget_show::SetText(_txtName.get(), entry.name);
    // The score is written as plain digits without grouping, so 12500 reads "12500"; the name is
    // taken over unchanged.
    widget_show::SetText(_txtDamage.get(), std::to_string(entry.score));
}

}  // namespace wendle
