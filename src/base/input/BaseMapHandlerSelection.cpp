// The map input handler's gestures: the press, the click on a unit or a building, selections and their tips.
#include <algorithm>
#include <cmath>

#include "app/HallState.h"
#include "base/buildings/BuildingData.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/detail/MapHandlerParts.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/models/MapUIModel.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/ui/MapMarkers.h"
#include "engine/core/Engine.h"
#include "events/CEventManager.h"

namespace wendle {

using namespace map_handler_detail;

namespace {

// HasInstance is asked first, so the check does not touch the hall state before it exists and then
// counts as not being in the sea view.
bool InSeaView() { return HallState::HasInstance() && HallState::Instance()->CurState == EMainState::Sea; }

}  // namespace

// ---- dispatch and gestures ----

void BaseMapHandler::OnHandleMapMouseEvent(const MouseEvent& e) {
    // Single-pointer gestures are dropped whole while several fingers are at work, so a pinch does
    // not also drag, select or place.
    if (InSeaView() || IsMultiTouchWorking()) {
        return;
    }
    switch (e.type) {
        case Type::MouseDown:
            OnMouseDown(e);
            break;
        case Type::MouseUp:
            OnMouseUp(e);
            break;
        case Type::LongPress:
            OnLongPress(e);
            break;
        case Type::MouseClick:
            (void)OnMouseClick(e);
            break;
        case Type::BeginDrag:
            OnBeginDrag(e);
            break;
        case Type::Drag:
            OnDrag(e);
            break;
        case Type::EndDrag:
            OnEndDrag(e);
            break;
    }
}

// A press only records what a following drag would take hold of: the selected building, the
// selected list or the rally flag. Selection itself changes on the click.
void BaseMapHandler::OnMouseDown(MouseEvent e) {
    if (CameraCtr) {
        CameraCtr->SetBeforeMovePosition(e.worldPosition);
    }
    MovingCamera = false;
    switch (State) {
        case MapHandleState::SelectingBuild:
        case MapHandleState::MoveBuilding:
        case MapHandleState::PreCreateBuilding:
            // The current selection is passed to the hit test, and the drag belongs to the
            // building only if the test answers with that same id.
            _dragSelectedBuild = MapBuildModel::BuildingsClickAreaTest(e.worldPosition, SelectId) == SelectId;
            break;
        case MapHandleState::SelectingBuildList:
        case MapHandleState::MoveBuildingList: {
            const int64_t hit = MapBuildModel::BuildingsClickAreaTest(e.worldPosition, 0);
            // Pressing one member is enough to drag the whole list. A press on a building outside
            // the list, or with no list, leaves the flag false.
            _dragSelectedBuild =
                selectMapBuildList && std::any_of(selectMapBuildList->begin(), selectMapBuildList->end(),
                                                  [hit](const BuildRef& b) { return b && b->Id == hit; });
            break;
        }
        case MapHandleState::SetRallyFlag:
            if (_rallyFlag) {
                const eng::Vector2 d = e.worldPosition - _rallyFlag->Position();
                // Straight-line distance from the flag, with the limit included: a press 3 across
                // and 4 up from it counts as 5 away.
                _dragRallyFlag = std::sqrt(d.x * d.x + d.y * d.y) <= kRallyFlagReach;
            }
            break;
        default:
            break;
    }
}

void BaseMapHandler::OnLongPress(MouseEvent) {}

void BaseMapHandler::OnMouseUp(MouseEvent) {}

// Returns true when the click was used up. A false result means that neither a unit, a building
// nor the current state had a use for it, and BattleEditorHandler then takes the click as a place
// to put a unit.
bool BaseMapHandler::OnMouseClick(MouseEvent e) {
    if (State == MapHandleState::PreCreateBuilding) {
        return true;  // the confirm widget decides
    }
    // A move or rally change still waiting is settled first, and the click does nothing else.
    // Testing this before the SetRallyFlag state matters, since the branch below would put a
    // dragged flag back.
    if (_haveMoveHandle || _haveRallyHandle) {
        HandleLastState();
        return true;
    }
    if (State == MapHandleState::SetRallyFlag) {
        OnSetRallyFlag(false);
        return true;
    }
    // Units are tried before buildings, so a unit standing over a building gets the click unless
    // the event asks for buildings only.
    if (!e.onlyBuilding && HandleClickUnits(e.worldPosition)) {
        return true;
    }
    return HandleClickBuildings(e.worldPosition);
}

bool BaseMapHandler::HandleClickUnits(eng::Vector2 worldPosition) {
    BaseMapWorld* world = World();
    if (!world) {
        return false;
    }
    // FindClickUnit reports its hit through id, and -1 left in place means that no unit was under
    // the point.
    int64_t id = -1;
    world->FindClickUnit(worldPosition, id);
    if (id == -1) {
        return false;
    }
    const double now = eng::Time::RealtimeSinceStartup();
    const double interval = now - _lastClickTime;
    _lastClickTime = now;
    switch (State) {
        case MapHandleState::Nono:
        case MapHandleState::SelectingUnit:
        case MapHandleState::SelectingKindsUnit:
        case MapHandleState::SelectingMixUnits:
            // With a building selected alongside units, the click drops just the building. Both
            // flags are false, so no event is fired, State is not reset and the units stay
            // selected.
            if (_isSelectUnitAndBuilding) {
                _isSelectUnitAndBuilding = false;
                UnSelectBuilding(SelectId, false, false);
            } else if (interval < kDoubleTapSeconds) {
                SelectKindsUnit(id);
            } else if (State == MapHandleState::SelectingUnit && id == _selectUnitId) {
                UnSelectUnits();
            } else {
                SelectUnit(id);
            }
            break;
        case MapHandleState::SelectingBuild:
            UnSelectBuilding(SelectId, true, true);
            break;
        default:
            break;
    }
    // The hit is used up even in states that do nothing with it, so the click does not go on to a
    // building behind the unit.
    return true;
}

void BaseMapHandler::SelectUnit(int64_t id) {
    State = MapHandleState::SelectingUnit;
    if (BaseMapWorld* world = World()) {
        // All units are cleared before the one is marked, so that earlier marks do not linger
        // beside the new selection.
        world->SelectAllUnits(false);
        world->SelectUnit(id, true);
    }
    _selectUnitId = id;
    CEvent::SelectUnit e;
    e.ids = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{id});
    CEventManager::FireEvent(this, e);
}

void BaseMapHandler::SelectKindsUnit(int64_t id) {
    State = MapHandleState::SelectingKindsUnit;
    _selectUnitId = id;
    // Emptied before it is refilled, since the list may still hold an earlier selection. Without a
    // world it stays empty and the event carries no ids.
    _selectKindUnitIdList.clear();
    if (BaseMapWorld* world = World()) {
        world->FindKindsUnit(id, _selectKindUnitIdList);
        world->SelectAllUnits(false);
        world->SelectKindsUnits(_selectKindUnitIdList, true);
    }
    CEvent::SelectUnit e;
    // Listeners get a copy, so clearing the member list in UnSelectUnits does not change what they
    // hold.
    e.ids = std::make_shared<std::vector<int64_t>>(_selectKindUnitIdList);
    CEventManager::FireEvent(this, e);
}

// Works in two halves. On a building, the old selection is dropped and the new one made, unless
// the units can be paired with it or it was already selected. On open ground, the click deselects
// buildings or sends the selected units there; with nothing selected it returns false.
bool BaseMapHandler::HandleClickBuildings(eng::Vector2 worldPosition) {
    const int64_t hit = MapBuildModel::BuildingsClickAreaTest(worldPosition, 0);
    if (hit != -1) {
        switch (State) {
            case MapHandleState::SelectingUnit:
            case MapHandleState::SelectingKindsUnit:
            case MapHandleState::SelectingMixUnits:
                // Pairing gets the first try, because it needs the units still selected. Only when
                // it fails are they dropped and the building selected alone.
                if (HandleSelectUnitState(hit)) {
                    return true;
                }
                UnSelectUnits();
                UnSelectBuilding(SelectId, true, true);
                ResetHandleState();
                break;
            case MapHandleState::SelectingBuildList:
                UnSelectBuildingList();
                break;
            case MapHandleState::SelectingBuild: {
                // The id is kept before deselecting, which may reset SelectId. With 7 selected, a
                // tap on 7 ends here, while a tap on 9 drops 7 and goes on to select 9.
                const int64_t old = SelectId;
                UnSelectBuilding(SelectId, true, true);
                if (hit == old) {
                    return true;  // a second tap only deselects
                }
                break;
            }
            case MapHandleState::Nono:
                if (SelectId != -1) {
                    UnSelectBuilding(SelectId, true, true);
                }
                break;
            default:
                return false;
        }
        SelectingBuild(hit, true, true, true, true, true, true);
        return true;
    }
    // The first tap on open ground only undoes the pairing. The units stay selected, and it takes
    // another tap to send them off.
    if (_isSelectUnitAndBuilding) {
        _isSelectUnitAndBuilding = false;
        UnSelectBuilding(SelectId, false, false);
        return true;
    }
    switch (State) {
        case MapHandleState::SelectingBuild:
            UnSelectBuilding(SelectId, true, true);
            return true;
        case MapHandleState::SelectingUnit: {
            IMapDataControl* map = Map();
            if (auto unit = map ? map->GetMapUnitData(_selectUnitId) : nullptr) {
                unit->MoveTo(worldPosition, BaseMapUnitData::MoveState::None);
                if (_cursorMove) {
                    _cursorMove->SetPosition(worldPosition);
                }
            }
            // The click counts as used even when the unit has no data any more, so it is not
            // passed on as a free spot.
            return true;
        }
        case MapHandleState::SelectingKindsUnit:
        case MapHandleState::SelectingMixUnits:
            if (BaseMapWorld* world = World()) {
                world->UnitsMoveTo(
                    State == MapHandleState::SelectingKindsUnit ? _selectKindUnitIdList : _selectMixUnitIdList,
                    worldPosition);
            }
            if (_cursorMove) {
                _cursorMove->SetPosition(worldPosition);
            }
            return true;
        case MapHandleState::SelectingBuildList:
            UnSelectBuildingList();
            return true;
        default:
            return false;
    }
}

// Decides whether the selected units can go with the tapped building: group 1 with an infantry
// bunker, group 2 with a recycle station, either of them at level 1 or higher. One fitting unit in
// a mixed selection is enough: groups {1, 3} match a level 2 bunker, {3} alone does not. False
// leaves the selection untouched.
bool BaseMapHandler::HandleSelectUnitState(int64_t buildingId) {
    IMapDataControl* map = Map();
    BaseMapWorld* world = World();
    if (!map || !world) {
        return false;
    }
    std::vector<int32_t> groups;
    const auto groupOf = [&](int64_t unitId) {
        if (auto unit = map->GetMapUnitData(unitId)) {
            const int32_t g = world->ViewFactory().UnitGroup(unit->TypeID());
            if (std::find(groups.begin(), groups.end(), g) == groups.end()) {
                groups.push_back(g);
            }
        }
    };
    if (State == MapHandleState::SelectingUnit || State == MapHandleState::SelectingKindsUnit) {
        // One unit stands for the whole selection here: SelectKindsUnit stores the tapped unit's
        // id along with the list it gathers.
        groupOf(_selectUnitId);
    } else if (State == MapHandleState::SelectingMixUnits) {
        for (int64_t id : _selectMixUnitIdList) {
            groupOf(id);
        }
    }
    const auto has = [&groups](int32_t g) { return std::find(groups.begin(), groups.end(), g) != groups.end(); };
    const BuildRef building = map->GetMapBuildData(buildingId);
    const BuildingData* data = building ? building->buildingData.get() : nullptr;
    const bool bunker = data && data->IsInfantryBunker() && data->Level() > 0 && has(1);
    const bool recycle = data && !bunker && data->IsRecycleStation() && data->Level() >= 1 && has(2);
    if (!bunker && !recycle) {
        return false;
    }
    // The building is selected with the units, which stay selected.
    UnSelectBuilding(SelectId, false, false);
    // The setState argument is false, so State keeps its unit value and later clicks still go
    // through the unit branches.
    SelectingBuild(buildingId, true, true, true, false, true, true);
    Hide(_cursorMove);
    // This flag is what tells the click handlers that a building is held beside the units and has
    // to be let go first.
    _isSelectUnitAndBuilding = true;
    if (recycle) {
        MapUIModel::ShowRecycleDialog();
    }
    return true;
}

void BaseMapHandler::SelectingBuild(int64_t id, bool collectResource, bool sendAllianceHelp, bool fireMsg,
                                    bool setState, bool cachePosition, bool setArrowTip) {
    // A tap on a tip acts on the tip instead of selecting.
    if (collectResource && MapBuildModel::HandleCollectResource(id)) {
        return;
    }
    if (sendAllianceHelp && MapBuildModel::HandleAllianceHelp(id)) {
        return;
    }
    IMapDataControl* map = Map();
    // A finished soldier queue is collected by the tap, which then ends without selecting the
    // building.
    if (auto tapped = map ? map->GetMapBuildData(id) : nullptr;
        tapped && tapped->buildingData && tapped->buildingData->IsProduceOverSoldierQueue()) {
        SlgUnitMgr::Instance()->ReqSoldierReceiveQueue(tapped->buildingData->BuildingId());
        return;
    }
    if (!SelectBuildRecord(id, fireMsg, setState, cachePosition, false)) {
        return;
    }
    if (setArrowTip) {
        SetSelectTipPosition(selectMapBuild);
    }
    SetRallyFlagPosition(selectMapBuild);
}

// False means that the id has no record on the map. SelectId, and State if asked for, have changed
// by then and selectMapBuild is null, so callers must stop at a false result.
bool BaseMapHandler::SelectBuildRecord(int64_t id, bool fireMsg, bool setState, bool cachePosition, bool battleEditor) {
    SelectId = id;
    if (setState) {
        State = MapHandleState::SelectingBuild;
    }
    IMapDataControl* map = Map();
    selectMapBuild = map ? map->GetMapBuildData(id) : nullptr;
    if (!selectMapBuild) {
        return false;
    }
    // The position is cached before the event goes out, so listeners get a record whose cached
    // position is current.
    if (cachePosition) {
        selectMapBuild->CachePosition();
    }
    if (fireMsg) {
        CEvent::SelectBuild e;
        e.data = selectMapBuild;
        e.battleEditor = battleEditor;
        CEventManager::FireEvent(this, e);
    }
    return true;
}

void BaseMapHandler::UnSelectBuilding(int64_t id, bool fireMsg, bool resetData) {
    IMapDataControl* map = Map();
    BuildRef data = map ? map->GetMapBuildData(id) : nullptr;
    // An id without a record, such as -1 for no selection, ends here: no event is fired and no
    // state is reset.
    if (!data) {
        return;
    }
    SetSelectTipVisible(false, data);
    if (fireMsg) {
        FireUnSelectBuild(this, data);
    }
    if (resetData) {
        ResetHandleState();
    }
    Hide(_rallyFlag);
}

void BaseMapHandler::SetSelectTipVisible(bool visible, const BuildRef& data) {
    // Without arrow parts the whole call is skipped, including the building's own highlight, layer
    // and circle.
    if (!_arrow || _arrow->Count() <= 0 || !data) {
        return;
    }
    _arrow->SetVisible(visible);
    data->SetViewEntitySelected(visible);
    data->SetViewEntityLayer(visible ? 2 : 1);
    data->SetSelectTweenColor(visible);
    MapUIModel::SetBuildingCircle(visible, data);
}

// The list form switches highlight and layer for each building but leaves out the colour tween and
// the circle of the single form.
void BaseMapHandler::SetSelectTipVisible(bool visible, const std::vector<BuildRef>& list) {
    if (!_arrow || _arrow->Count() <= 0) {
        return;
    }
    _arrow->SetVisible(visible);
    for (const auto& b : list) {
        if (b) {
            b->SetViewEntitySelected(visible);
            b->SetViewEntityLayer(visible ? 2 : 1);
        }
    }
}

void BaseMapHandler::SetSelectTipPosition(const BuildRef& data) {
    if (!_arrow || _arrow->Count() <= 0 || !data) {
        return;
    }
    // The arrow is moved before it is shown, so it does not appear at the previous building first.
    _arrow->SetPosition(*data);
    SetSelectTipVisible(true, data);
}

void BaseMapHandler::SetSelectTipPosition(const std::vector<BuildRef>& list) {
    if (!_arrow || _arrow->Count() <= 0 || list.empty()) {
        return;
    }
    _arrow->SetPosition(list);
    SetSelectTipVisible(true, list);
}

void BaseMapHandler::SetRallyFlagPosition(const BuildRef& data) {
    if (!_rallyFlag || !data || !data->buildingData || !data->buildingData->IsRallyBuilding()) {
        return;
    }
    _rallyFlag->SetPosition(data->ClickRectCenter(), data->buildingData->RallyPoints());
    _rallyFlag->YellowOnly();
}

// ---- units ----

void BaseMapHandler::SetSelectMixUnitState(const std::vector<int64_t>& ids) {
    _selectMixUnitIdList = ids;
    State = MapHandleState::SelectingMixUnits;
    CEvent::SelectUnit e;
    e.ids = std::make_shared<std::vector<int64_t>>(ids);
    CEventManager::FireEvent(this, e);
}

// Keeps the full selection but announces just the additions: with selectIds {1, 2, 3} and
// newAddIds {3}, all three are stored and the event carries 3.
void BaseMapHandler::SetSelectMixUnitState(const std::vector<int64_t>& selectIds,
                                           const std::vector<int64_t>& newAddIds) {
    // Has to run before State is overwritten, or the open building move would no longer be
    // recognised and would be left unresolved.
    if (State == MapHandleState::MoveBuilding) {
        MoveBuildingFail();
    }
    _selectMixUnitIdList = selectIds;
    State = MapHandleState::SelectingMixUnits;
    CEvent::SelectUnit e;
    e.ids = std::make_shared<std::vector<int64_t>>(newAddIds);
    CEventManager::FireEvent(this, e);
}

// Clears the ids of all three kinds of unit selection at once, so callers need not know which was
// active. The event is fired even if nothing was selected.
void BaseMapHandler::UnSelectUnits() {
    State = MapHandleState::Nono;
    if (BaseMapWorld* world = World()) {
        world->SelectAllUnits(false);
    }
    _selectUnitId = 0;
    _selectKindUnitIdList.clear();
    _selectMixUnitIdList.clear();
    Hide(_cursorMove);
    CEventManager::FireEvent(this, CEvent::UnSelectUnit{});
}

void BaseMapHandler::ClearMovingHandleState() {
    // Does nothing outside the three unit selections, so a building that is being moved or placed
    // is not disturbed.
    if (State != MapHandleState::SelectingUnit && State != MapHandleState::SelectingKindsUnit &&
        State != MapHandleState::SelectingMixUnits) {
        return;
    }
    CEventManager::FireEvent(nullptr, CEvent::UnSelectUnit{});
    CEventManager::FireEvent(nullptr, CEvent::UnSelectBuild{});
    ResetHandleState();
}

}  // namespace wendle
