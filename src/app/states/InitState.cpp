// The init state: the splash dialog, then the login.
#include "app/states/InitState.h"

#include "app/ports/DialogsPort.h"
#include "app/states/LoginState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"

namespace wendle {

// Opens the splash dialog and enters the login state when its finish event arrives. The
// subscription comes before the dialog, so a finish fired while it opens is still heard. Leaving
// drops it again, and a finish heard while the state is inactive changes nothing.
void InitState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    CEventManager::RegEventHandler<CEvent::SplashFinishEvent>(
        this, [this](const EventSender& sender, const CEvent::SplashFinishEvent&) { OnSplashFinish(sender); });
    DialogsPort::Current()->OpenUI("UIInit", nullptr, false);
}

void InitState::OnSplashFinish(const EventSender& sender) {
    (void)sender;
    ToLogin();
}

void InitState::ToLogin() {
    if (Active()) {
        ParentFsm()->EnterState(LoginState::Name());
    }
}

eng::Routine InitState::DelayFinish() {
    while (!Active()) {
        co_await eng::NextFrame{};
    }
    co_await eng::NextFrame{};
    ToLogin();
}

void InitState::OnLeaveState() {
    // Without a scheduler there is nothing to stop; the handle is cleared either way.
    if (_coroutine && Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(_coroutine);
    }
    _coroutine = {};
    CEventManager::UnregEventHandler(this);
}

}  // namespace wendle
