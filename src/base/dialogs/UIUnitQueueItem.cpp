// A slot of a production queue.
#include "base/dialogs/UIUnitQueueItem.h"

#include <string>
#include <utility>

#include "base/dialogs/PointerFlags.h"
#include "base/units/UnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIUnitQueueItem;
    table.Register<T>(
        "UIUnitQueueItem",
        {ComponentRef<T, eng::Text>(
             "txtCnt", "Text", [](const T& t) { return t.txtCnt.get(); }, [](T& t, eng::Text* x) { t.txtCnt = x; }),
         ComponentRef<T, eng::Image>(
             "imgIcon", "Image", [](const T& t) { return t.imgIcon.get(); },
             [](T& t, eng::Image* i) { t.imgIcon = i; }),
         ObjectRef<T>(
             "goDec", [](const T& t) { return t.goDec.get(); }, [](T& t, eng::SceneObject* o) { t.goDec = o; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIUnitQueueItem::SetShowData(std::shared_ptr<UnitData> data, Callback callback) {
    data_ = std::move(data);
    callback_ = std::move(callback);
    RefreshContent();
}

void UIUnitQueueItem::RefreshContent() {
    const bool on = data_ != nullptr;
    if (txtCnt) {
        txtCnt->GameObject().SetActive(on);
    }
    if (imgIcon) {
        imgIcon->GameObject().SetActive(on);
    }
    if (goDec) {
        goDec->SetActive(on);
    }
    if (!on) {
        return;
    }
    if (txtCnt) {
        txtCnt->SetText(std::to_string(data_->ProduceCnt()));
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), data_->Icon(), std::string(UnitData::IconRoot), true);
}

void UIUnitQueueItem::OnDisable() {
    // A slot hidden while held would otherwise keep ticking for a press that can no longer end.
    CancelInvoke(&UIUnitQueueItem::LongPress);
}

void UIUnitQueueItem::OnPointerDown(eng::PointerEventData&) {
    pointerFlag_ = EPointerFlags::Down_Start;
    CancelInvoke(&UIUnitQueueItem::LongPress);
    InvokeRepeating(&UIUnitQueueItem::LongPress, kLongDelay, kLongRate);
}

void UIUnitQueueItem::OnPointerUp(eng::PointerEventData&) {
    // A release that is neither a click on the slot nor after leaving it still ends the ticks.
    CancelInvoke(&UIUnitQueueItem::LongPress);
}

void UIUnitQueueItem::OnPointerClick(eng::PointerEventData&) { EndPress(EPointerFlags::Click_End); }

void UIUnitQueueItem::OnPointerExit(eng::PointerEventData&) { EndPress(EPointerFlags::Exit_End); }

void UIUnitQueueItem::LongPress() {
    pointerFlag_ |= EPointerFlags::Press_Long;
    Report();
}

void UIUnitQueueItem::EndPress(EPointerFlags end) {
    pointerFlag_ |= end;
    CancelInvoke(&UIUnitQueueItem::LongPress);
    Report();
    pointerFlag_ = EPointerFlags::Free;
}

void UIUnitQueueItem::Report() {
    if (!callback_) {
        return;
    }
    // A copy: the callback may rebind this slot (a refresh of its dialog) while it runs.
    const Callback call = callback_;
    call(*this, pointerFlag_);
}

}  // namespace wendle
