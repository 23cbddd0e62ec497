// The info button of a unit cell.
#include "base/dialogs/UIUnitItemInfoBtn.h"

#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

// Registers the info button as a layout type without fields and turns each pointer entry into an
// event that carries no data, so a listener must know itself whether it holds a press.
void RegisterFields(eng::UiTypeTable& table) { table.Register<UIUnitItemInfoBtn>("UIUnitItemInfoBtn", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIUnitItemInfoBtn::OnPointerEnter(eng::PointerEventData&) {
    CEventManager::FireEvent(EventSender(this), CEvent::PointerEnterUnitItemInfoBtn{});
}

}  // namespace wendle
