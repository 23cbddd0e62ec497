// The world-map state: the hall view, the world map's loading and showing, and the way back to the hall.
#include "app/SLGState.h"

#include <memory>

#include "app/HallState.h"
#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/SlgMapPort.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"

namespace wendle {

SLGState::~SLGState() { CEventManager::UnregEventHandler(this); }

void SLGState::Initialize() {
    CEventManager::RegEventHandler<CEvent::GoSLGMapEvent>(this, [](const EventSender&, const CEvent::GoSLGMapEvent& e) {
        if (e.type != CEvent::GoSLGMapEvent::eType::Out) {
            return;  // the hall takes the player in
        }
        DialogsPort::Current()->CloudsCLose([] {
            if (SLGState* slg = SLGState::Instance(); slg && slg->ParentFsm()) {
                slg->ParentFsm()->EnterState(HallState::Name());
            }
        });
    });
}

void SLGState::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SLGState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    PlayBgm(true);
    Scheduler::Instance()->StartCoroutine(DoEnter(), enter_);
}

void SLGState::OnLeaveState() {
    PlayBgm(false);
    // An entry still waiting for the scene must not open the clouds and refresh the map after the leave.
    Scheduler::Instance()->StopCoroutine(enter_);
    DoLeave();
}

void SLGState::PlayBgm(bool play) { AudioPort::Current()->SetBgm(play ? kBgm : ""); }

eng::Routine SLGState::DoEnter() {
    if (HallState* hall = HallState::Instance()) {
        hall->CurState = EMainState::SlgMap;
    }
    SlgMapPort& map = *SlgMapPort::Current();
    map.InitMap();
    const DialogContext context;
    DialogsPort::Current()->OpenUI("UISlgMain", &context, false);
    map.EnterMap(true);
    while (!SlgMapPort::Current()->IsLoadedMap()) {
        co_await eng::WaitSeconds{kLoadedPoll};
    }
    auto open = std::make_shared<bool>(false);  // outlives a stopped routine
    DialogsPort::Current()->CloudsOpen([open] { *open = true; });
    while (!*open) {
        co_await eng::NextFrame{};
    }
    CEventManager::FireEvent(EventSender(this), CEvent::ChangeHallState{});
    SlgMapPort::Current()->GetEarlyWarningPaths();
    SlgMapPort::Current()->MsgReqSlgState();
}

void SLGState::DoLeave() {
    SlgMapPort& map = *SlgMapPort::Current();
    if (map.IsEnterMap()) {
        if (DialogsPort::Current()->IsUIOpen("UISlgMain")) {
            DialogsPort::Current()->DisposeUI("UISlgMain");
        }
        map.EnterMap(false);
        for (const SlgMapPort::Pool pool :
             {SlgMapPort::Pool::Path, SlgMapPort::Pool::City, SlgMapPort::Pool::SystemCity, SlgMapPort::Pool::Resource,
              SlgMapPort::Pool::Enemy}) {
            map.ClearPool(pool);
        }
        map.SetPanning(false);
    }
    if (HallState* hall = HallState::Instance()) {
        hall->CurState = EMainState::Home;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::ChangeHallState{});
    DialogsPort::Current()->CloudsOpen(nullptr);
}

}  // namespace wendle
