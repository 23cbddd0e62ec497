/*
 * Adds the gateway, and building selection requested by event, to the normal input of the player's
 * own base. A coroutine started in the constructor waits for the check delay and then shows or
 * hides the gateway through BattleCenterBuildingCheck. Clicks go to the base handler first and
 * reach the gateway only when it returns false. Taps on the gateway and the SelectGateway event
 * both keep bSelectGateway and the marker's highlight in step.
 */
#include "base/input/HostMapHandler.h"

#include <cmath>
#include <string>

#include "app/HallState.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/MapMarkers.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2Int.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "util/log/DebugLogger.h"

namespace wendle {

HostMapHandler::HostMapHandler(IMapCommon* mapCommon) : BaseMapHandler(mapCommon) {
    CEventManager::RegEventHandler<CEvent::SelectGateway>(
        this, [this](const EventSender&, const CEvent::SelectGateway& e) { OnSelectGateway(e); });
    CEventManager::RegEventHandler<CEvent::SelectBuildingInHost>(
        this, [this](const EventSender&, const CEvent::SelectBuildingInHost& e) { OnSelectBuildingInHost(e); });
    // The handle is kept so that UnInitialize and the destructor can both stop the routine, which
    // uses this handler after its wait.
    Scheduler::Instance()->StartCoroutine(StartGatewayCheck(), _gatewayCheck);
}

HostMapHandler::~HostMapHandler() {
    // The check runs on the scheduler, which outlives the handler: it must never wake up on a
    // handler that is gone, even one dropped without UnInitialize.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(_gatewayCheck);
    }
}

void HostMapHandler::UnInitialize() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(_gatewayCheck);
    }
    BaseMapHandler::UnInitialize();
}

eng::Routine HostMapHandler::StartGatewayCheck() {
    co_await eng::WaitSeconds{kGatewayCheckDelay};
    // Set whatever the check finds: it says that the check ran, not that the gateway is shown.
    _gatewayChecked = true;
    BattleCenterBuildingCheck();
}

void HostMapHandler::BattleCenterBuildingCheck() {
    if (FunctionMgrPort::Current()->IsFuncUnlock(kBattleCenterFunc, false)) {
        InitGateway();
        // Computed for the log line only, with the same formula as FixedPosition: a map of 40 by
        // 40 cells gives (20, 44).
        const eng::Vector2Int cell{MapBuildModel::XNumber() / 2, MapBuildModel::YNumber() + 4};
        eng::Logger::Write(
            eng::LogType::Log,
            _gateway ? "map: gateway shown at cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"
                     : std::string("map: gateway unlocked, but the scene has no gateway marker"));
        return;
    }
    if (_gateway) {
        _gateway->Hide();
    }
    // A hidden gateway takes no taps, so no later tap on it could clear a selection left set here.
    bSelectGateway = false;
    eng::Logger::Write(eng::LogType::Log, "map: gateway hidden (battle center locked)");
}

void HostMapHandler::InitGateway() {
    if (!_gateway) {
        return;
    }
    _gateway->SetGatewayVisible(true, false);
    const eng::Vector2 at = FixedPosition();
    _gateway->SetPosition(at);
    bSelectGateway = false;
}

eng::Vector2 HostMapHandler::FixedPosition() {
    return MapBuildModel::MapXYToWorldPosition(static_cast<float>(MapBuildModel::XNumber() / 2),
                                               static_cast<float>(MapBuildModel::YNumber() + 4));
}

bool HostMapHandler::OnMouseClick(MouseEvent e) {
    if (BaseMapHandler::OnMouseClick(e)) {
        return true;
    }
    return HandleClickGateway(e.worldPosition);
}

bool HostMapHandler::IsClickedGateway(eng::Vector2 point) const {
    // A hidden gateway (battle center locked, or not checked yet) cannot be tapped.
    if (!_gateway || !_gateway->Shown()) {
        return false;
    }
    const eng::Vector2 d = point - _gateway->Position();
    // The hit area is a circle, not a box: with a reach of 1.0, a tap off by (0.6, 0.6) is about
    // 0.85 away and hits, while (0.8, 0.8) is about 1.13 away and misses.
    return std::sqrt(d.x * d.x + d.y * d.y) <= kGatewayReach;
}

void HostMapHandler::UnSelectGateway() {
    if (_gateway) {
        _gateway->SetSelect(false);
    }
    bSelectGateway = false;
    DebugLogger::Log("UnSelect gateway.");
}

bool HostMapHandler::HandleClickGateway(eng::Vector2 point) {
    if (!IsClickedGateway(point)) {
        // A tap elsewhere drops the selection but still returns false, so the caller sees it as
        // not taken.
        if (bSelectGateway) {
            UnSelectGateway();
        }
        return false;
    }
    if (bSelectGateway) {
        UnSelectGateway();
        return true;
    }
    DebugLogger::Log("Select gateway.");
    // IsClickedGateway has already ruled out a null marker, so it is used here without a check.
    _gateway->SetSelect(true);
    bSelectGateway = true;
    FunctionMgrPort::Current()->JumpFunc(kBattleCenterFunc, {});
    return true;
}

void HostMapHandler::OnSelectGateway(const CEvent::SelectGateway& e) {
    bSelectGateway = e.select;
    if (_gateway) {
        _gateway->SetSelect(e.select);
    }
}

void HostMapHandler::OnSelectBuildingInHost(const CEvent::SelectBuildingInHost& e) {
    if (!HallState::HasInstance() || HallState::Instance()->CurState != EMainState::Home) {
        return;
    }
    const int64_t buildingId = e.buildingId;
    switch (State) {
        case MapHandleState::SelectingUnit:
        case MapHandleState::SelectingKindsUnit:
        case MapHandleState::SelectingMixUnits:
            // A true result ends the request here, and the building itself is not selected.
            if (HandleSelectUnitState(buildingId)) {
                return;
            }
            UnSelectUnits();
            UnSelectBuilding(SelectId, true, true);
            ResetHandleState();
            // An id of -1 means that no building is selected; one still recorded after the reset
            // is unselected as well.
            if (SelectId != -1) {
                UnSelectBuilding(SelectId, true, true);
            }
            break;
        case MapHandleState::SelectingBuildList:
            UnSelectBuildingList();
            break;
        case MapHandleState::SelectingBuild: {
            // The id is saved first because unselecting may change SelectId. A request for the
            // building already selected works as a toggle: with 7 selected, asking for 7 ends with
            // nothing selected, while asking for 9 goes on to select 9.
            const int64_t old = SelectId;
            UnSelectBuilding(SelectId, true, true);
            if (buildingId == old) {
                return;
            }
            break;
        }
        case MapHandleState::Nono:
            if (SelectId != -1) {
                UnSelectBuilding(SelectId, true, true);
            }
            break;
        // Other states, such as PreCreateBuilding, ignore the request, so an operation in progress
        // is not disturbed.
        default:
            return;
    }
    SelectingBuild(buildingId, false, true, true, true, true, true);
}

}  // namespace wendle
