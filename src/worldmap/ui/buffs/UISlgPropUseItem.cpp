// One item of the prop-use dialog.
#include "worldmap/ui/buffs/UISlgPropUseItem.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "ui/shared/UIPropItem.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"

namespace wendle {

namespace {

// Adapts the city buff item cell to the prop-use dialog: it keeps the opener's list for the
// request and runs the opener's action after a successful recall.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) {
        UISlgBuffPropItem::RegisterLayoutType<UISlgPropUseItem>(table, "UISlgPropUseItem");
    });
    return true;
}();

}  // namespace

void UISlgPropUseItem::SetData(std::shared_ptr<PropData> item, Args args, std::function<void()> used) {
    // Both are stored before the base call, so whatever the base does with the item already finds
    // them in place. The base gets a null group, as HasWhatItNeeds asks only for the item.
    _args = std::move(args);
    _usedCallback = std::move(used);
    UISlgBuffPropItem::SetData(std::move(item), nullptr);
}

// The group number comes from the item itself because no group object is set; 0 stands for no
// item.
int32_t UISlgPropUseItem::MoveGroupOf() const { return _data ? _data->PropGroup() : 0; }

// Items of groups other than TeamCallback skip the action, so their success leaves the dialog
// open.
void UISlgPropUseItem::AfterSuccess() {
    if (_data && _data->PropGroup() == static_cast<int32_t>(ESlgBuffGroup::TeamCallback) && _usedCallback) {
        // A copy: the action destroys the dialog that holds this cell.
        const std::function<void()> used = _usedCallback;
        used();
    }
}

}  // namespace wendle
