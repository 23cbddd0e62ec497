// A cell of the super-trap list.
#include "base/dialogs/UITrapItem.h"

#include <utility>
#include <vector>

#include "base/dialogs/SuperItemEntry.h"
#include "base/units/UnitData.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Registers the trap cell with just the layout fields its base class lists, and overrides two
// steps of that base: the stars count the level directly, and the info button hands on the unit's
// type id.
void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UITrapItem>("UITrapItem", UIMountItem::LayoutFields({}));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UITrapItem::DrawStars(int32_t level) { ShowLevelStars(level); }

void UITrapItem::OpenInfo() { super_item_entry::OpenProduction(Data()->TypeID()); }

}  // namespace wendle
