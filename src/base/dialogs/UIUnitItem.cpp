// A cell of a unit the building can produce.
#include "base/dialogs/UIUnitItem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/dialogs/PointerFlags.h"
#include "base/dialogs/UIUnitInfoDialog.h"
#include "base/dialogs/UIUnitItemInfoBtn.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIUnitItem;
    using eng::Image;
    std::vector<eng::UiField> f = {
        ComponentRef<T, Image>(
            "imgIcon", "Image", [](const T& t) { return t.imgIcon.get(); }, [](T& t, Image* i) { t.imgIcon = i; }),
        ComponentRef<T, eng::Text>(
            "txtCnt", "Text", [](const T& t) { return t.txtCnt.get(); }, [](T& t, eng::Text* x) { t.txtCnt = x; }),
        ComponentRef<T, Image>(
            "imgType", "Image", [](const T& t) { return t.imgType.get(); }, [](T& t, Image* i) { t.imgType = i; })};
    for (size_t i = 0; i < UIUnitItem::kStarCount; ++i) {
        f.push_back(ComponentRef<T, Image>(
            "imgStars" + std::to_string(i), "Image", [i](const T& t) { return t.imgStars[i].get(); },
            [i](T& t, Image* img) { t.imgStars[i] = img; }));
    }
    for (size_t i = 0; i < 2; ++i) {
        f.push_back(SpriteName<T>(
            "sprStars" + std::to_string(i), [i](const T& t) { return t.sprStars[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprStars[i] = std::move(s); }));
    }
    for (size_t i = 0; i < 3; ++i) {
        f.push_back(SpriteName<T>(
            "sprType" + std::to_string(i), [i](const T& t) { return t.sprType[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprType[i] = std::move(s); }));
    }
    // Last, so a press at the cell's centre lands on the cell and not on its info button.
    f.push_back(ComponentRef<T, eng::Button>(
        "btnInfo", "Button", [](const T& t) { return t.btnInfo.get(); }, [](T& t, eng::Button* b) { t.btnInfo = b; }));
    table.Register<T>("UIUnitItem", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UIUnitItem::Awake() {
    if (eng::Button* b = btnInfo.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIUnitItem::OnClickInfo));
        // The layout puts the slide-off marker on the info button; a layout made without it gets it here, so a
        // press that slides onto the button still ends there.
        if (!b->GameObject().GetComponent<UIUnitItemInfoBtn>()) {
            b->GameObject().AddComponent<UIUnitItemInfoBtn>();
        }
    }
}

void UIUnitItem::OnEnable() {
    CEventManager::RegEventHandler<CEvent::PointerEnterUnitItemInfoBtn>(
        this,
        [this](const EventSender&, const CEvent::PointerEnterUnitItemInfoBtn&) { EndPress(EPointerFlags::Exit_End); });
}

void UIUnitItem::OnDisable() {
    CEventManager::UnregEventHandler(this);
    // A cell hidden while held would otherwise keep ticking for a press that can no longer end.
    CancelInvoke(&UIUnitItem::LongPress);
}

void UIUnitItem::SetShowData(std::shared_ptr<UnitData> data, Callback callback) {
    data_ = std::move(data);
    callback_ = std::move(callback);
    RefreshContent();
}

void UIUnitItem::RefreshContent() {
    if (!data_) {
        return;
    }
    UnitData& unit = *data_;
    const int32_t queued = unit.ProduceCnt();
    const int32_t owned = UnitMgr::Instance()->GetOwnedUnitCnt(unit.TypeID());
    const int64_t sum = static_cast<int64_t>(queued) + owned;
    if (unit.TypeID() == 302 && GuideMgr::Instance()->GuideFightIndex() == 2 && sum > 6) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{});
    }
    if (txtCnt) {
        txtCnt->SetText(queued < 1 || sum < 1 ? std::to_string(sum) : text::Format("{0}/{1}", owned, sum));
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), unit.Icon(), std::string(UnitData::IconRoot), true);
    const int32_t badge = std::clamp(unit.Group() - 1, 0, 2);
    if (imgType && sprType[static_cast<size_t>(badge)]) {
        imgType->SetSprite(sprType[static_cast<size_t>(badge)]);
    }
    const int32_t level = unit.Level(), maxLevel = unit.MaxLevel();
    for (int32_t i = 0; i < kStarCount; ++i) {
        eng::Image* star = imgStars[static_cast<size_t>(i)].get();
        if (!star) {
            continue;
        }
        star->SetSprite(sprStars[i < level ? 1 : 0]);
        SetShown(star, i < maxLevel);
    }
    gray_ = level < 1;
    UIUtils::SetUIGray(&GameObject(), gray_);
}

void UIUnitItem::OnPointerDown(eng::PointerEventData&) {
    pointerFlag_ = EPointerFlags::Down_Start;
    CancelInvoke(&UIUnitItem::LongPress);
    InvokeRepeating(&UIUnitItem::LongPress, kLongDelay, kLongRate);
}

void UIUnitItem::OnPointerUp(eng::PointerEventData&) {
    // A release that is neither a click on the cell nor after leaving it (the press went to a widget that came
    // over the cell) still ends the ticks, so they never outlive the finger.
    CancelInvoke(&UIUnitItem::LongPress);
}

void UIUnitItem::OnPointerClick(eng::PointerEventData&) { EndPress(EPointerFlags::Click_End); }

void UIUnitItem::OnPointerExit(eng::PointerEventData&) { EndPress(EPointerFlags::Exit_End); }

void UIUnitItem::LongPress() {
    pointerFlag_ |= EPointerFlags::Press_Long;
    Report();
}

void UIUnitItem::EndPress(EPointerFlags end) {
    pointerFlag_ |= end;
    CancelInvoke(&UIUnitItem::LongPress);
    Report();
    pointerFlag_ = EPointerFlags::Free;
}

void UIUnitItem::Report() {
    if (!callback_ || !data_) {
        return;
    }
    // Copies: the callback may rebind this cell (a refresh of its dialog) while it runs.
    const Callback call = callback_;
    const std::shared_ptr<UnitData> unit = data_;
    call(unit, pointerFlag_);
}

void UIUnitItem::OnClickInfo() {
    if (GuideMgr::Instance()->IsGuideFight() || !data_) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        UIUnitInfoDialog::RegisterClass();
        mgr->OpenUI<UIUnitInfoDialog>(std::make_shared<UIContex>(0, std::any(data_)));
    }
}

}  // namespace wendle
