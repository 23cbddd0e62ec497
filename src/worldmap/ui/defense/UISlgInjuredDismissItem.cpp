// The dismiss panel's row: its count, what it reports and its cancel button.
#include "worldmap/ui/defense/UISlgInjuredDismissItem.h"

#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {

void UISlgInjuredDismissItem::SetContentData(std::shared_ptr<SlgInjuredData> data) {
    Bind();
    _info = std::move(data);
    if (_info) {
        InitUI();
    }
}

void UISlgInjuredDismissItem::InitSlider() {
    _sliderMax = _info ? _info->InjuredNumber() : 0;  // soldiers in cure cannot be dismissed
    _chooseCnt = 0;
    UpdateNumber();
    UpdateSlider();
}

void UISlgInjuredDismissItem::ReportCount(int32_t type, int32_t count) {
    CEventManager::FireEvent(EventSender(this), CEvent::NeedDismissSoldierCntChanged(type, count));
}

void UISlgInjuredDismissItem::OnCancelClick() { DebugLogger::Log("ONCancelClick"); }

}  // namespace wendle
