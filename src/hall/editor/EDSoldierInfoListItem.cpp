// One soldier row of the level editor's bunker panel.
#include "hall/editor/EDSoldierInfoListItem.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/editor/EditorPanelFields.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {
namespace {

// Shows the type and id of one unit and, when its button is pressed, fires an event asking for the
// unit to leave its bunker.
void RegisterFields(eng::UiTypeTable& table) {
    using T = EDSoldierInfoListItem;
    table.Register<T>("EDSoldierInfoListItem", {editor::Ref<T, eng::Text>("_desc", "Text", &T::_desc),
                                                editor::Ref<T, eng::Button>("_btnRemove", "Button", &T::_btnRemove)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void EDSoldierInfoListItem::Awake() {
    if (_btnRemove) {
        _btnRemove->onClick.AddListener(eng::Delegate<void()>(this, &EDSoldierInfoListItem::OnRemove));
    }
}

// With a null unit the old text stays, but `_data` is cleared, so the button then does nothing.
void EDSoldierInfoListItem::UpdateUI(std::shared_ptr<CJsonUnit> unit) {
    _data = std::move(unit);
    if (_desc && _data) {
        _desc->SetText("[Type:" + std::to_string(_data->type) + "],[ID:" + std::to_string(_data->id) + "]");
    }
}

void EDSoldierInfoListItem::OnRemove() {
    // A container of 0 means the unit is in no building, so there is nothing to take it out of.
    if (!_data || _data->container == 0) {
        return;
    }
    // Both ids are read from the record at the press, not when the row was filled. The row itself
    // stays until the panel rebuilds its list.
    CEventManager::FireEvent(EventSender(this), CEvent::RemoveBuildingUnit(_data->container, _data->id));
}

}  // namespace wendle
