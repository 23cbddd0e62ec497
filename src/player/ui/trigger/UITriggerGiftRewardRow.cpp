// One reward row of a trigger-gift card: its table and its fill.
#include "player/ui/trigger/UITriggerGiftRewardRow.h"

#include <string>

#include "config/items/JCItemData.gen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UITriggerGiftRewardRow>("UITriggerGiftRewardRow"); });
    return true;
}();

}  // namespace

// The row's widgets, each named once: the item's icon, its name and its count.
const BindTable<UITriggerGiftRewardRow>& UITriggerGiftRewardRow::Bindings() {
    static const BindTable<UITriggerGiftRewardRow> table = [] {
        using R = UITriggerGiftRewardRow;
        return BindTable<R>{
            Bind::Part("goPropItem", &R::_propItem),
            Bind::Text("txtName", &R::_txtName),
            Bind::Text("txtCount", &R::_txtCount),
        };
    }();
    return table;
}

void UITriggerGiftRewardRow::Show(JCItemData& item) {
    BindOnce();
    if (UIPropItem* prop = _propItem.get()) {
        prop->Show(item);
        prop->SetCountEnable(false);
        prop->SetDescEnable(true);
    }
    widget_show::SetText(_txtName.get(), item.Name());
    widget_show::SetText(_txtCount.get(), "x" + std::to_string(item.number));
}

}  // namespace wendle
