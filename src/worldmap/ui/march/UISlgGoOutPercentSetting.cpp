// The troop ratio panel of the march set-up.
#include "worldmap/ui/march/UISlgGoOutPercentSetting.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingData.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingItem.h"

namespace wendle {
namespace {

// Drives the panel where the troop ratio is entered but keeps no percentages itself: they live in
// the table handed to `InitUI`, and the three rows write to that table directly. A stored entry
// raises a change event, which the panel takes while enabled to redraw the total. Confirming
// raises another event that the table answers, so the panel never asks for the fill itself. The
// layout fields are bound by name through the type table, and each is checked for null before use.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISlgGoOutPercentSetting;
    using Row = UISlgGoOutPercentSettingItem;
    table.Register<T>("UISlgGoOutPercentSetting",
                      {MemberComponentRef<eng::Button, &T::_btnClose>("_btnClose", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtPercent>("_txtPercent", "Text"),
                       MemberComponentRef<Row, &T::_item1>("_item1", "UISlgGoOutPercentSettingItem"),
                       MemberComponentRef<Row, &T::_item2>("_item2", "UISlgGoOutPercentSettingItem"),
                       MemberComponentRef<Row, &T::_item3>("_item3", "UISlgGoOutPercentSettingItem"),
                       MemberComponentRef<eng::Button, &T::_btnIsDefault>("_btnIsDefault", "Button"),
                       MemberObjectRef<&T::_goTipContent>("_goTipContent"),
                       MemberComponentRef<eng::Button, &T::_btnTip>("_btnTip", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnConfirm>("_btnConfirm", "Button")});
}

// The lambda runs when this file's static objects are initialized, which hands in the registration
// without a call from elsewhere; the constant's value is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void Bind(eng::Button* button, UISlgGoOutPercentSetting* panel, void (UISlgGoOutPercentSetting::*method)()) {
    if (button) {
        button->onClick.AddListener(eng::Delegate<void()>(panel, method));
    }
}

}  // namespace

// Listeners go in here and not in `OnEnable`, which runs again as the panel is hidden and shown.
// Added there, they would pile up, and a toggle run twice by one click would cancel itself out.
void UISlgGoOutPercentSetting::Awake() {
    Bind(_btnClose.get(), this, &UISlgGoOutPercentSetting::OnClickClose);
    Bind(_btnIsDefault.get(), this, &UISlgGoOutPercentSetting::OnClickDefault);
    Bind(_btnTip.get(), this, &UISlgGoOutPercentSetting::OnClickTip);
    Bind(_btnConfirm.get(), this, &UISlgGoOutPercentSetting::OnClickConfirm);
}

void UISlgGoOutPercentSetting::OnEnable() {
    // The sender is ignored and the total is read from the panel's own table, so an event that
    // arrives before `InitUI` has set one changes nothing.
    CEventManager::RegEventHandler<CEvent::GoOutPercentSettingChange>(
        this, [this](const EventSender&, const CEvent::GoOutPercentSettingChange&) { RefreshPercent(); });
}

void UISlgGoOutPercentSetting::OnDisable() { CEventManager::UnregEventHandler(this); }

void UISlgGoOutPercentSetting::InitUI(UISlgGoOutPercentSettingData* percentSettingData) {
    // Activation comes before the new table is stored, so code run by enabling still sees the
    // former one. The `RefreshUI` at the end has to follow the assignment to draw the new table.
    GameObject().SetActive(true);
    _percentSettingData = percentSettingData;
    if (_goTipContent) {
        _goTipContent->SetActive(false);
    }
    RefreshUI();
}

void UISlgGoOutPercentSetting::RefreshUI() {
    RefreshPercent();
    // Setting up a row can lower its entry, because a slider whose value changes applies the row's
    // maximum. The change event then redraws the total written just before.
    RefreshPercentList();
    RefreshBtnDefaultStatus();
}

void UISlgGoOutPercentSetting::RefreshPercent() {
    if (_txtPercent && _percentSettingData) {
        _txtPercent->SetText(text::Format("{0}% / 100%", _percentSettingData->GetUnitToTalPercent()));
    }
}

void UISlgGoOutPercentSetting::RefreshPercentList() {
    // The table may be null here; a row then still gets its icon and name but leaves its number
    // and slider alone.
    UISlgGoOutPercentSettingData* data = _percentSettingData.get();
    if (_item1) {
        _item1->InitUI(ESlgUnitType::Tank, data);
    }
    if (_item2) {
        _item2->InitUI(ESlgUnitType::Soldier, data);
    }
    if (_item3) {
        _item3->InitUI(ESlgUnitType::AirPlane, data);
    }
}

void UISlgGoOutPercentSetting::RefreshBtnDefaultStatus() {
    if (!_btnIsDefault || !_percentSettingData) {
        return;
    }
    auto* image = _btnIsDefault->GameObject().GetComponent<eng::Image>();
    ImageRefHelperExt::SetSpriteDynamic(image, _percentSettingData->UsePercent ? "build_ok_000" : "build_nok_000",
                                        kToggleRoot);
}

void UISlgGoOutPercentSetting::OnClickDefault() {
    if (_percentSettingData) {
        // Only the table's own flag flips; it takes effect when a confirm reads it.
        _percentSettingData->UsePercent = !_percentSettingData->UsePercent;
    }
    RefreshBtnDefaultStatus();
}

void UISlgGoOutPercentSetting::OnClickTip() {
    if (_goTipContent) {
        _goTipContent->SetActive(!_goTipContent->ActiveSelf());
    }
}

void UISlgGoOutPercentSetting::OnClickClose() { GameObject().SetActive(false); }

void UISlgGoOutPercentSetting::OnClickConfirm() {
    CEventManager::FireEvent(EventSender(this), CEvent::SlgGoOutPercentSettingConfirm{});
    GameObject().SetActive(false);
}

}  // namespace wendle
