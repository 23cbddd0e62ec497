// The alliance-city state: the city screen and map on arrival, the own base's scene again on the way out.
#include "app/AllianceCityState.h"

#include "app/HallState.h"
#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {

// Runs the visit to an alliance city: entering builds the screen, map and scene and starts a
// delayed overlay, and leaving takes them down. The Out event leads to HallState through the
// parent state machine. The subscription belongs to the state object, not to one visit, and is
// dropped both in Uninitialize and here, so no handler outlives its owner.
AllianceCityState::~AllianceCityState() { CEventManager::UnregEventHandler(this); }

void AllianceCityState::Initialize() {
    CEventManager::RegEventHandler<CEvent::GoAllianceCityEvent>(
        this, [](const EventSender&, const CEvent::GoAllianceCityEvent& e) {
            if (e.type != CEvent::GoAllianceCityEvent::eType::Out) {
                return;  // the hall takes the player in
            }
            // The handler captures nothing and looks the state up when the event arrives; without
            // an instance or a parent machine the event is ignored.
            if (AllianceCityState* city = AllianceCityState::Instance(); city && city->ParentFsm()) {
                city->ParentFsm()->EnterState(HallState::Name());
            }
        });
}

void AllianceCityState::Uninitialize() { CEventManager::UnregEventHandler(this); }

void AllianceCityState::OnEnterState(const AnyRef& arg) {
    PlayBgm(true);
    // Stored first, since the screen's context and the map both take it.
    cityInfo = arg.Shared<CJsonAllianceInfo>();
    DialogContext context;
    context.customContex = cityInfo;
    DialogsPort::Current()->OpenUI("UIAllianceCityMain", &context, false);
    _mapDefine = true;
    MapDefinePort::Current()->InitAllianceMap(cityInfo);
    MapDefinePort::Current()->SetNavGrid();
    SceneMgrPort::Current()->SwitchBackground(SceneMgrPort::Union, -1);
    // The handle is kept so that OnLeaveState can cancel the wait.
    Scheduler::Instance()->StartCoroutine(OpenAllianceCityUI(), _coroutine);
}

void AllianceCityState::OnLeaveState() {
    // Without this, leaving within the 2 s delay would let MapSceneUI open after the city is gone.
    Scheduler::Instance()->StopCoroutine(_coroutine);
    PlayBgm(false);
    if (_mapDefine) {
        // Cleared so that one arrival disposes the map at most once.
        _mapDefine = false;
        MapDefinePort::Current()->Dispose();
    }
    if (DialogsPort::Current()->IsUIOpen("UIAllianceCityMain")) {
        DialogsPort::Current()->DisposeUI("UIAllianceCityMain");
    }
    SceneMgrPort::Current()->SwitchBackground(SceneMgrPort::Normal, PlayerModelPort::Current()->BaseMapId());
    // Stopping the coroutine cannot close an overlay that has already opened, so the closing goes
    // out as an event.
    CEventManager::FireEvent(EventSender(this), CEvent::CloseMapSceneUI{});
}

void AllianceCityState::PlayBgm(bool play) { AudioPort::Current()->SetBgm(play ? kBgm : ""); }

eng::Routine AllianceCityState::OpenAllianceCityUI() {
    co_await eng::WaitSeconds{kMapSceneUIDelay};
    DialogsPort::Current()->OpenUI("MapSceneUI", nullptr, false);
}

}  // namespace wendle
