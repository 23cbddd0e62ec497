// One row of the hospital's list: its count, the disabling during a cure, the quick-select and the cancel button.
#include "worldmap/ui/defense/UISlgInjuredItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle {

// Links one row with the shared selection over the bus: quick-select events set its count, and
// ReportCount sends the count under the row's kind for the model to store. Registration follows
// enabling, so a disabled row does not answer the quick-select.
void UISlgInjuredItem::OnEnable() {
    CEventManager::RegEventHandler<CEvent::QuickSelect>(
        this, [this](const EventSender&, const CEvent::QuickSelect& e) { OnQuickSelect(e.selectAll); });
}

void UISlgInjuredItem::OnDisable() { CEventManager::UnregEventHandler(this); }

void UISlgInjuredItem::SetContentData(std::shared_ptr<SlgInjuredData> data, bool isCuring) {
    Bind();
    _info = std::move(data);
    if (!_info) {
        return;
    }
    InitUI();
    for (eng::Button* b : {_btnAdd.get(), _btnSub.get()}) {
        if (b) {
            // Written in both directions because rows are reused: one locked during a cure must be
            // freed by the next fill.
            b->SetInteractable(!isCuring);
        }
    }
    if (_slider) {
        _slider->SetInteractable(!isCuring);
    }
}

void UISlgInjuredItem::InitSlider() {
    // The count starts at the number in cure, out of a maximum that takes in the kind's whole
    // total.
    const int32_t c = _info ? _info->CuringNumber() : 0;
    _sliderMax = _info ? _info->GetTotalInjuredUnits() : 0;
    _chooseCnt = c;
    UpdateNumber();
    UpdateSlider();
}

void UISlgInjuredItem::ReportCount(int32_t type, int32_t count) {
    CEventManager::FireEvent(EventSender(this), CEvent::NeedCureSoldierCntChanged(type, count));
}

void UISlgInjuredItem::OnQuickSelect(bool selectAll) {
    // Overrides a count chosen by hand, in both directions.
    _chooseCnt = selectAll ? _sliderMax : 0;
    UpdateNumber();
    UpdateSlider();
}

void UISlgInjuredItem::OnCancelClick() {
    if (_info && _info->InjuredNumber() >= 1) {
        CEventManager::FireEvent(EventSender(this), CEvent::PreDismiss(_info));
    }
}

}  // namespace wendle
