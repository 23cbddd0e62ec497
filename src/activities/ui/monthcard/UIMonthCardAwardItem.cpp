// One reward icon of a month card.
#include "activities/ui/monthcard/UIMonthCardAwardItem.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

using T = UIMonthCardAwardItem;

// Ties the layout field "prop" to the item widget at load, then SetData fills that widget,
// skipping the work when type, id and number all match the item held.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIMonthCardAwardItem", {MemberComponentRef<UIPropItem, &T::prop>("prop", "UIPropItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

bool Same(const JCItemData& a, const JCItemData& b) { return a.type == b.type && a.id == b.id && a.number == b.number; }

}  // namespace

void UIMonthCardAwardItem::SetData(const JCItemData& data) {
    if (_data && Same(*_data, data)) {
        return;
    }
    // Kept even when no widget is bound, so Data() still reports the item.
    _data = data.Clone();
    if (UIPropItem* item = prop.get()) {
        // Show gets its own clone, separate from the kept _data.
        JCItemData shown = data.Clone();
        item->Show(shown);
        item->SetDescEnable(true);
    }
}

}  // namespace wendle
