// The hero arena's line-up state: the arena map and its deploy screen behind the cloud transition.
#include "app/DeployHeroArenaState.h"

#include <functional>
#include <memory>
#include <utility>

#include "app/AwaitCallback.h"
#include "app/BattleState.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"

namespace wendle {

// Puts the arena map and its deploy screen in place while closed clouds hide the change. Entering
// subscribes the go-home handler and starts EnterDeployHeroArena through routine_; leaving drops
// both before it disposes the map and fires the close event. The destructor unsubscribes too, so
// the handler, which captures this, does not outlive the state.
DeployHeroArenaState::~DeployHeroArenaState() { CEventManager::UnregEventHandler(this); }

void DeployHeroArenaState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    CEventManager::RegEventHandler<CEvent::GoHostMap>(this, [this](const EventSender&, const CEvent::GoHostMap&) {
        // The window is stored before the state change, so the hall already has it when it is
        // entered.
        if (HallState* hall = HallState::Instance()) {
            hall->SetOpenWindow(kHeroBattleGroundWindow);
        }
        if (ParentFsm()) {
            ParentFsm()->EnterState(HallState::Name());
        }
    });
    Scheduler::Instance()->StartCoroutine(EnterDeployHeroArena(), routine_);
}

void DeployHeroArenaState::OnLeaveState() {
    CEventManager::UnregEventHandler(this);
    // A line-up still opening must not build the arena over the state that follows.
    Scheduler::Instance()->StopCoroutine(routine_);
    MapDefinePort::Current()->Dispose();
    CEventManager::FireEvent(EventSender(this), CEvent::CloseMapSceneUI{});
}

eng::Routine DeployHeroArenaState::EnterDeployHeroArena() {
    co_await AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsCLose(std::move(done)); });
    MapDefinePort::Current()->Dispose();
    MapDefinePort::Current()->InitArenaMap(PlayerModelPort::Current()->CachedPlayerData(), false);
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    dialogs->OpenUI("MapSceneUI", nullptr, false);
    // The context lives in the coroutine frame, so its address stays valid through the waits
    // below.
    DialogContext context;
    context.customContex = BattleLoadingState::EHeroBattleGroundType::Deploy;
    dialogs->OpenUI(kDeployUI, &context, false);
    // The lambda holds its own shared pointer, so the dialogs object stays alive for as long as
    // the wait runs.
    eng::Until opened{[dialogs] { return dialogs->IsUIOpen(kDeployUI); }};
    co_await std::move(opened);
    co_await AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsOpen(std::move(done)); });
    co_await eng::NextFrame{};
}

}  // namespace wendle
