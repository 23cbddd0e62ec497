// The alliance war's hall box: its visibility from the war state and function 10072, the stage line, the sign-up
// pop-up routine and the jump.
#include "hall/UIHallMainGVGBox.h"

#include "alliance/AllianceWarMgr.h"
#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/FunctionData.h"
#include "guide/FunctionDataSpecials.h"
#include "guide/FunctionMgr.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {
void UIHallMainGVGBox::Show() {
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::AllianceWarStateChange>(
        this, [this](const EventSender&, const CEvent::AllianceWarStateChange&) { OnStateChange(); });
    FunctionData* function = FunctionMgr::Instance()->GetFunctionData(kFuncId);
    const bool visible = function && function->CheckUnlock(false) &&
                         AllianceWarMgr::Instance()->AllianceWarState() > EAllianceWarState::Close;
    // Hiding disables the object, which takes the subscription just made: a hidden box sees no state change
    // until its group shows it again.
    GameObject().SetActive(visible);
    if (!visible) {
        return;
    }
    if (auto* war = dynamic_cast<FunctionData_10072*>(function)) {
        SetTime(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(war->GetRemainingTime()))));
        SetName(war->GetStageInfo());
        InitPopUp();
    }
}

void UIHallMainGVGBox::InitPopUp() {
    bool& showed = AllianceWarMgr::IsShowedPopUp();
    if (showed || AllianceWarMgr::Instance()->AllianceWarState() != EAllianceWarState::Join) {
        return;
    }
    showed = true;
    Scheduler::Instance()->StartCoroutine(ShowPopUp(), coroutine);
}

eng::Routine UIHallMainGVGBox::ShowPopUp() {
    while (HallMainState::havePopupShow()) {
        co_await eng::WaitSeconds{kPopupPollSeconds};
    }
    DialogsPort::Current()->OpenUI(kPopUp, nullptr, false);
    co_await eng::WaitSeconds{kPopupAfterSeconds};
}

void UIHallMainGVGBox::OnStateChange() { Show(); }

void UIHallMainGVGBox::OnDispose() {
    // Stopping here while the flag stays set loses the pop-up for the rest of the login, as the war box does.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(coroutine);
    }
    coroutine = {};
}

void UIHallMainGVGBox::InitBtn() { UIHallMainBox::InitBtn(); }

void UIHallMainGVGBox::OnClick() { FunctionMgr::Instance()->JumpFunc(kFuncId); }

}  // namespace wendle
