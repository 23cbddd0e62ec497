// The zone arena's cell: its layout fields and its labels.
#include "battle/ui/modes/UIArenaPKItem.h"

#include <string>
#include <utility>

#include "battle/ui/modes/UIArenaCellFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Describes the zone arena cell to the layout system and fills it from one arena entry.
// RegisterType adds the level label to the fields the arena cells have in common, so Fill can
// write to it beside the inherited name and rank labels.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIArenaPKItem;
    std::vector<eng::UiField> fields = arena_cell::CommonFields<T>();
    fields.push_back(arena_cell::Ref<T, eng::Text>("_txtLevel", "Text", &T::_txtLevel));
    table.Register<T>("UIArenaPKItem", std::move(fields));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIArenaPKItem::Fill(const ArenaCellEntry& entry) {
    widget_show::SetText(_txtLevel.get(), std::to_string(entry.lev));
    widget_show::SetText(_txtName.get(), entry.name);
    // The entry's rank counts from zero, so the first place, 0, reads as the base_rank text
    // followed by ":1".
    widget_show::SetText(_txtRank.get(), Localization::GetText("base_rank") + ":" + std::to_string(entry.rank + 1));
    FillFlag(entry.unionIcon);
}

}  // namespace wendle
