// The map input handler's placements: the rally point and a new building before and after it is built.
#include <string>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/detail/MapHandlerParts.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/ui/MapMarkers.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using namespace map_handler_detail;

// ---- rally point ----

void BaseMapHandler::SetRallyFlagState() {
    // Flag placing starts from a single selected rally building; in other states, or with another
    // kind of building, the call changes nothing.
    if (State != MapHandleState::SelectingBuild || !selectMapBuild || !selectMapBuild->buildingData ||
        !selectMapBuild->buildingData->IsRallyBuilding()) {
        return;
    }
    if (_rallyFlag) {
        _rallyFlag->YellowWithArrows();
    }
    if (BaseMapWorld* world = World()) {
        world->SelectAllBuilding(true);
    }
    Hide(_arrow);
    State = MapHandleState::SetRallyFlag;
}

// Ends flag placing in one of two ways: a valid spot with sendMsg true goes out as a request,
// anything else puts the flag back at the building's own rally points. Both ways return to
// SelectingBuild and clear the pending rally mark.
void BaseMapHandler::OnSetRallyFlag(bool sendMsg) {
    if (!selectMapBuild) {
        return;
    }
    const bool valid = _rallyFlag && _rallyFlag->Valid;
    if (valid && sendMsg && _rallyFlag->MapBuildData()) {
        const eng::Vector2Int p = _rallyFlag->MapBuildData()->SPosition();
        // The request takes y with the opposite sign to the map's, so a flag at (5, 12) goes out
        // as 5 and -12. Widening to 64 bits before negating keeps the negation from overflowing.
        BuildingMgr::Instance()->ReqSetUnitPosition(SelectId, p.x, -int64_t{p.y});
    } else if (_rallyFlag && selectMapBuild->buildingData) {
        _rallyFlag->SetPosition(selectMapBuild->ClickRectCenter(), selectMapBuild->buildingData->RallyPoints());
    }
    State = MapHandleState::SelectingBuild;
    if (BaseMapWorld* world = World()) {
        world->UnSelectAllBuildingExcept(selectMapBuild->Id);
    }
    if (_rallyFlag) {
        _rallyFlag->YellowOnly();
    }
    if (_arrow) {
        _arrow->SetVisible(true);
    }
    _haveRallyHandle = false;
}

// ---- placing a new building ----

void BaseMapHandler::SetPreCreateBuildState(const BuildRef& data) {
    if (!data) {
        return;
    }
    SelectingBuild(data->Id, false, true, false, false, true, true);
    // Set here because SelectingBuild is told to leave State alone; clicks and presses read it to
    // know that a placement is open.
    State = MapHandleState::PreCreateBuilding;
    CEvent::OpenConfirmBuildUI e;
    e.data = data;
    CEventManager::FireEvent(nullptr, e);
}

void BaseMapHandler::OnConfirmBuild(const BuildRef& data) {
    if (!data) {
        return;
    }
    _reqCreateBuild = true;
    const BuildView view(*data);
    if (data->ModelID == static_cast<int32_t>(BUILDING_TYPE::BUILDING_MINE)) {
        BuildingMgr::Instance()->ReqSetMineFields(&view);
    } else {
        BuildingMgr::Instance()->ReqCreateBuilding(&view);
    }
}

void BaseMapHandler::OnCreateBuildingSuccess(const CEvent::BuildSuccess& e) {
    // Only the building this handler asked for turns its placeholder into the real one.
    if (!_reqCreateBuild || !selectMapBuild) {
        return;
    }
    IMapDataControl* map = Map();
    // This reference keeps the building at hand for the calls below, whatever the reset does to
    // selectMapBuild.
    BuildRef record = selectMapBuild;
    if (map) {
        map->UpdatePreAddBuilding(record, e.buildingData);
        map->TryPlaceBuilding(record, false, true);
    }
    SetSelectTipVisible(false, record);
    Hide(_rallyFlag);
    // The reset comes before ContinuousBuildCheck, which can open the next placement through
    // OnPreBuild. That method cancels selectMapBuild if State still reads PreCreateBuilding, and
    // here that would be the building just finished.
    ResetHandleState();
    ContinuousBuildCheck(record);
    FireUnSelectBuild(this, nullptr);
}

void BaseMapHandler::OnPreBuild(const CEvent::Prebuild& e) {
    // An unfinished placement is cancelled first, so that its placeholder is taken off the map
    // before the next one is made.
    if (State == MapHandleState::PreCreateBuilding) {
        OnCancelPreBuild(selectMapBuild);
    }
    BuildRef placeholder = MapBuildModel::PreBuildMapBuilding(e);
    if (!placeholder) {
        DebugLogger::LogError("预建造失败TypeID:" + std::to_string(e.typeId));
        return;
    }
    if (e.parentId != 0) {
        placeholder->ParentBuildingId = e.parentId;
    }
    // The map model has no way to this handler, so the placing state is entered here.
    SetPreCreateBuildState(placeholder);
    // SelectingBuild can return before it sets the selection, so the placeholder is assigned here
    // in any case.
    selectMapBuild = placeholder;
}

void BaseMapHandler::ContinuousBuildCheck(const BuildRef& built) {
    BuildingData* data = built ? built->buildingData.get() : nullptr;
    if (!data || !data->IsContinuousBuildType()) {
        return;
    }
    // While more may be built, a new placeholder of the same type and parent starts from the
    // position of the one just built.
    if (data->ContinuousBuildEnable()) {
        OnPreBuild(CEvent::Prebuild(data->TypeID(), built->ParentBuildingId, true, built->XY));
        return;
    }
    FireUnSelectBuild(this, built);
    // For types other than mines the message needs a full count: 5 of 5 shows it, 4 of 5 ends the
    // series silently.
    if (data->IDType() == BUILDING_TYPE::BUILDING_MINE || data->BuildingCount() >= data->MaxBuildingCount()) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("base_builderr_onlybuildx"),
                                            static_cast<int32_t>(EMessageTipsStyle::NORMAL));
    }
}

void BaseMapHandler::OnCancelPreBuild(const BuildRef& data) {
    // Null data removes nothing, but the handler state is still reset.
    if (data) {
        if (IMapDataControl* map = Map()) {
            map->RemoveBuilding(data->Id, true);
        }
    }
    ResetHandleState();
}

}  // namespace wendle
