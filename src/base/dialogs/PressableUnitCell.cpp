// A pressed unit cell: its info button, its press phases and repeat ticks, its stars.
#include "base/dialogs/PressableUnitCell.h"

#include "base/dialogs/PointerFlags.h"
#include "base/dialogs/UIUnitItemInfoBtn.h"
#include "base/units/UnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void PressableUnitCell::Awake() {
    if (eng::Button* b = btnInfo.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickInfo(); });
        // The layout puts the slide-off marker on the info button; a layout made without it gets it here, so a
        // press that slides onto the button still ends there.
        if (!b->GameObject().GetComponent<UIUnitItemInfoBtn>()) {
            b->GameObject().AddComponent<UIUnitItemInfoBtn>();
        }
    }
}

void PressableUnitCell::OnEnable() {
    CEventManager::RegEventHandler<CEvent::PointerEnterUnitItemInfoBtn>(
        this,
        [this](const EventSender&, const CEvent::PointerEnterUnitItemInfoBtn&) { EndPress(EPointerFlags::Exit_End); });
}

void PressableUnitCell::OnDisable() {
    CEventManager::UnregEventHandler(this);
    // A cell hidden while held would otherwise keep ticking for a press that can no longer end.
    StopTicks();
}

void PressableUnitCell::Bind(std::shared_ptr<UnitData> data, Callback callback) {
    data_ = std::move(data);
    callback_ = std::move(callback);
}

void PressableUnitCell::ShowStars(const UnitData& unit) {
    const int32_t level = unit.Level(), maxLevel = unit.MaxLevel();
    for (int32_t i = 0; i < kStarCount; ++i) {
        eng::Image* star = imgStars[static_cast<size_t>(i)].get();
        if (!star) {
            continue;
        }
        star->SetSprite(sprStars[i < level ? 1 : 0]);
        widget_show::SetShown(star, i < maxLevel);
    }
}

void PressableUnitCell::StopTicks() { CancelInvoke(&PressableUnitCell::LongPress); }

void PressableUnitCell::OnPointerDown(eng::PointerEventData&) {
    pointerFlag_ = EPointerFlags::Down_Start;
    StopTicks();
    InvokeRepeating(&PressableUnitCell::LongPress, kLongDelay, longRate_);
}

void PressableUnitCell::OnPointerClick(eng::PointerEventData&) { EndPress(EPointerFlags::Click_End); }

void PressableUnitCell::OnPointerExit(eng::PointerEventData&) { EndPress(EPointerFlags::Exit_End); }

void PressableUnitCell::LongPress() {
    pointerFlag_ |= EPointerFlags::Press_Long;
    Report();
}

void PressableUnitCell::EndPress(EPointerFlags end) {
    pointerFlag_ |= end;
    StopTicks();
    Report();
    pointerFlag_ = EPointerFlags::Free;
}

void PressableUnitCell::Report() {
    if (!callback_ || !data_) {
        return;
    }
    // Copies: the callback may rebind this cell (a refresh of its list) while it runs.
    const Callback call = callback_;
    const std::shared_ptr<UnitData> unit = data_;
    call(unit, pointerFlag_);
}

}  // namespace wendle
