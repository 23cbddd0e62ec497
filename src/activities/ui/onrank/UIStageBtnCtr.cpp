// One stage tab button of the ranking activity.
#include "activities/ui/onrank/UIStageBtnCtr.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIStageBtnCtr;

// Keeps one tab button in step with the others through two events. UpdateTabBtn carries the
// running tab and sets the button's status and lock; SelectTabBtn carries the chosen tab and sets
// its look. A click only fires SelectTabBtn, so the clicked button changes its look through its
// own handler, like the other enabled ones.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIStageBtnCtr",
        {MemberObjectRef<&T::_imgSelect>("_imgSelect"), MemberObjectRef<&T::_imgUnselect>("_imgUnselect"),
         MemberObjectRef<&T::_imgLock>("_imgLock"), MemberComponentRef<eng::Button, &T::_button>("_button", "Button"),
         Int32<T>(
             "_stageIndex", [](const T& t) { return t._stageIndex; }, [](T& t, int32_t v) { t._stageIndex = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UIStageBtnCtr::Awake() {
    if (eng::Button* b = _button.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIStageBtnCtr::OnButtonClick));
    }
}

void UIStageBtnCtr::OnEnable() {
    // Both handlers are registered under this object, so OnDisable drops them with one call. A
    // disabled button misses events and keeps its last status and look.
    CEventManager::RegEventHandler<CEvent::SelectTabBtn>(
        this, [this](const EventSender&, const CEvent::SelectTabBtn& e) { OnTabBtnSelect(e.index); });
    CEventManager::RegEventHandler<CEvent::UpdateTabBtn>(
        this, [this](const EventSender&, const CEvent::UpdateTabBtn& e) { OnTabUpdate(e.index); });
}

void UIStageBtnCtr::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIStageBtnCtr::OnTabUpdate(int32_t running) {
    // With tab 2 running, tab 1 is finished, tab 2 is opening, and tabs 3 and 4 are unOpen and
    // show the lock.
    if (running < _stageIndex) {
        _curStatus = TabBtnStatus::unOpen;
    } else if (running == _stageIndex) {
        _curStatus = TabBtnStatus::opening;
    } else {
        _curStatus = TabBtnStatus::finished;
    }
    SetShown(_imgLock.get(), _curStatus == TabBtnStatus::unOpen);
}

void UIStageBtnCtr::OnTabBtnSelect(int32_t index) { SetSelect(index == _stageIndex); }

void UIStageBtnCtr::OnButtonClick() {
    // The status travels with the index, so a receiver can tell a locked tab. Until the first
    // UpdateTabBtn arrives it is finished.
    CEventManager::FireEvent(EventSender(this), CEvent::SelectTabBtn(_stageIndex, _curStatus));
}

void UIStageBtnCtr::SetSelect(bool select) {
    // The two images are opposites; set them together, or both looks could show at once.
    SetShown(_imgSelect.get(), select);
    SetShown(_imgUnselect.get(), !select);
}

}  // namespace wendle
