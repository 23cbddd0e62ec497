// One banner of the activity carousel: its layout fields, its content and its pointer events.
#include "activities/ui/list/ActivityScrollItem.h"

#include <string>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "engine/app/Screen.h"
#include "engine/core/GlobalState.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Shows one activity as a carousel banner and turns pointer input into bus events. InitView copies
// the config row, which the picture, name, remaining time and activity id are then read from. The
// drag handlers convert pointer positions to canvas units and fire the distance since the last
// accepted step; they never move the banner themselves. A click dispatches the activity only if no
// drag step followed the press and this banner's index matches the shared selectDiIndex.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = ActivityScrollItem;
    table.Register<T>("ActivityScrollItem",
                      {MemberComponentRef<eng::Image, &T::image>("image", "Image"), MemberObjectRef<&T::info>("info"),
                       MemberComponentRef<eng::Text, &T::acvivity_mame>("acvivity_mame", "Text"),
                       MemberComponentRef<eng::Text, &T::showTime>("showTime", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

CarouselShared& ActivityScrollItem::Shared() { return eng::Global<CarouselShared>(); }

// Copies the row, so later reads don't depend on the manager's pointer. With no row for the id,
// the name and time are blank and the activity id is 0. ShowDelayTime reads the copy and so has to
// run after it is set.
void ActivityScrollItem::InitView(int64_t id, eng::Vector2 screenScale, int32_t dataIndex) {
    screenScale_ = screenScale;
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromId(id);
    _activityBtnData = config ? std::optional<JCActivityData>(*config) : std::nullopt;
    ImageRefHelperExt::SetSpriteDynamic(image.get(), "ActBig_" + std::to_string(ActivityID()), kPictureRoot, false);
    if (eng::Text* name = acvivity_mame.get()) {
        name->SetText(_activityBtnData ? _activityBtnData->ActName() : std::string());
    }
    if (eng::SceneObject* group = info.get()) {
        // Starts hidden; the carousel turns it on for its top banner.
        group->SetActive(false);
    }
    index = dataIndex;
    ShowDelayTime();
}

int32_t ActivityScrollItem::ActivityID() const {
    return _activityBtnData ? JCActivityData(*_activityBtnData).ActivityID() : 0;
}

void ActivityScrollItem::ShowDelayTime() {
    eng::Text* text = showTime.get();
    if (!text) {
        return;
    }
    if (!_activityBtnData || _activityBtnData->timeType == 0) {
        text->SetText("");
        return;
    }
    const JCActivityData& c = *_activityBtnData;
    // Widening to 64 bits comes before the sum and the product, so neither overflows. A start of
    // 1000 with 10 + 5 minutes ends at 1900; at server time 1300, 600 seconds remain.
    const int64_t remaining = c.startTime + (int64_t{c.durationTime} + c.delayEndTime) * 60 - Utility::GetServerTime();
    text->SetText(remaining < 1 ? std::string()
                                : Utility::ToDayHourMin(static_cast<int32_t>(std::min<int64_t>(remaining, INT32_MAX))));
}

// The origin moves to the screen's centre: on a 1920-wide screen with a 1280-wide canvas, x 1440
// becomes 960 - 640 = 320. A screen size of 0 counts as 1 to avoid dividing by zero.
eng::Vector2 ActivityScrollItem::CanvasPoint(eng::Vector2 screen) const {
    const eng::Screen& s = eng::Screen::Get();
    const float w = s.width > 0 ? static_cast<float>(s.width) : 1.0f;
    const float h = s.height > 0 ? static_cast<float>(s.height) : 1.0f;
    return {screen.x * screenScale_.x / w - screenScale_.x / 2, screen.y * screenScale_.y / h - screenScale_.y / 2};
}

void ActivityScrollItem::OnPointerDown(eng::PointerEventData& e) {
    (void)e;
    _isDrag = false;
}

void ActivityScrollItem::OnBeginDrag(eng::PointerEventData& e) {
    const eng::Vector2 p = CanvasPoint(e.position);
    _orginPos = {p.x, p.y, 0};
    CEventManager::FireEvent(EventSender(this), CEvent::DragItemBegin());
}

void ActivityScrollItem::OnDrag(eng::PointerEventData& e) {
    // Set before the limit check, so even a dropped step stops the release from counting as a
    // click. Only the next press clears it.
    _isDrag = true;
    const eng::Vector2 p = CanvasPoint(e.position);
    if (!(p.x > -kDragLimit && p.x < kDragLimit)) {
        return;
    }
    // The flag is true when the pointer moved left. A dropped step leaves _orginPos alone, so the
    // next accepted one covers the whole distance: 430, 450 (dropped), 420 fires -10.
    CEventManager::FireEvent(EventSender(this), CEvent::DragItem(p.x - _orginPos.x, p.x < _orginPos.x));
    _orginPos = {p.x, p.y, 0};
}

void ActivityScrollItem::OnEndDrag(eng::PointerEventData& e) {
    const eng::Vector2 p = CanvasPoint(e.position);
    CEventManager::FireEvent(EventSender(this), CEvent::DragItemEnd(p.x < _orginPos.x));
}

void ActivityScrollItem::OnPointerClick(eng::PointerEventData& e) {
    (void)e;
    if (!_isDrag && index == Shared().selectDiIndex) {
        ActivityEventManager::Instance()->Dispatch(ActivityID());
    }
}

}  // namespace wendle
