// The map input handler's moves: dragging buildings, committing a move and the server's reply to it.
#include <cmath>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/detail/MapHandlerParts.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/ports/IMapBuildView.h"
#include "base/ui/MapMarkers.h"
#include "engine/core/Log.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using namespace map_handler_detail;

namespace {

// Entries must not be null, as each is dereferenced; CommitPendingMove checks this before it
// passes a list on. The views are locals, so the pointers given to ReqMoveBuilding are valid only
// until this function returns.
void ReqMove(const std::vector<BaseMapHandler::BuildRef>& list) {
    std::vector<BuildView> views;
    views.reserve(list.size());
    for (const auto& b : list) {
        views.emplace_back(*b);
    }
    // Addresses are taken once views is complete, because a vector that grows moves its elements
    // and would leave earlier pointers dangling.
    std::vector<const IMapBuildView*> ptrs;
    for (const BuildView& v : views) {
        ptrs.push_back(&v);
    }
    BuildingMgr::Instance()->ReqMoveBuilding(ptrs);
}

}  // namespace

// ---- drags ----

void BaseMapHandler::OnBeginDrag(MouseEvent e) {
    // Without a grabbed building there is nothing to anchor; OnDrag then pans the camera or moves
    // the rally flag.
    if (!_dragSelectedBuild) {
        return;
    }
    switch (State) {
        case MapHandleState::SelectingBuild:
        case MapHandleState::MoveBuilding:
            State = MapHandleState::MoveBuilding;
            // The anchor is the cell under the pointer, not the building's own cell, so the
            // building keeps its offset from the pointer. Grabbed at (12, 7) while standing at
            // (10, 6), it moves to (11, 6) when the pointer reaches (13, 7).
            _dragXY = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
            break;
        case MapHandleState::SelectingBuildList:
        case MapHandleState::MoveBuildingList:
            State = MapHandleState::MoveBuildingList;
            _dragXY = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
            break;
        case MapHandleState::PreCreateBuilding:
            // The state stays as it is, because a placeholder still waits for confirm or cancel
            // after being dragged.
            _dragXY = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
            break;
        default:
            break;
    }
}

void BaseMapHandler::OnDrag(MouseEvent e) {
    // A selection alone does not stop the camera: unless the press grabbed the building or the
    // flag, the drag pans the map and leaves the selection as it was.
    if (State == MapHandleState::Nono || (!_dragSelectedBuild && !_dragRallyFlag)) {
        HandleOnDragCamera(e);
        return;
    }
    BaseMapWorld* world = World();
    if ((State == MapHandleState::MoveBuilding || State == MapHandleState::PreCreateBuilding) && _dragSelectedBuild &&
        selectMapBuild) {
        const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
        // Movement inside one cell changes nothing, so the placement test and the redraw are
        // skipped.
        if (cell == _dragXY) {
            return;
        }
        const eng::Vector2Int delta{cell.x - _dragXY.x, cell.y - _dragXY.y};
        _dragXY = cell;
        BaseMapBuildData& r = *selectMapBuild;
        // SPosition and XY must move by the same delta. The commit compares XY with the cached
        // cell, while WriteBuildingPositions stores SPosition, so if they drifted apart the wrong
        // place would be recorded.
        r.SetSPosition(MapBuildModel::OffsetSPosition(r, {static_cast<float>(delta.x), static_cast<float>(delta.y)}));
        r.XY = {r.XY.x + delta.x, r.XY.y + delta.y};
        const bool ok = MapBuildModel::BuildingCrossTest(r);
        r.SetBuildingPosition(r.VPosition());
        r.SetBuildingIsOverlap(!ok);
        if (world) {
            world->SelectAllBuilding(true);
        }
        SetSelectTipPosition(selectMapBuild);
        SetRallyFlagPosition(selectMapBuild);
        MapBuildModel::SetPreBuildMoveOffset(delta);
        return;
    }
    if (State == MapHandleState::MoveBuildingList && _dragSelectedBuild && selectMapBuildList) {
        const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
        if (cell == _dragXY) {
            return;
        }
        const eng::Vector2Int delta{cell.x - _dragXY.x, cell.y - _dragXY.y};
        _dragXY = cell;
        bool allOk = true;
        // The group is handled in three passes. All members move first, so that none is tested
        // while others still stand on their old cells; then all are tested; then all get the same
        // mark.
        for (const auto& m : *selectMapBuildList) {
            m->SetSPosition(
                MapBuildModel::OffsetSPosition(*m, {static_cast<float>(delta.x), static_cast<float>(delta.y)}));
            m->XY = {m->XY.x + delta.x, m->XY.y + delta.y};
            m->SetBuildingPosition(m->VPosition());
        }
        for (const auto& m : *selectMapBuildList) {
            // The test stands left of the && so that it runs for every member, even after one has
            // failed.
            allOk = MapBuildModel::BuildingCrossTest(*m) && allOk;
        }
        for (const auto& m : *selectMapBuildList) {
            // One blocked member marks the whole group: with three walls and one on an occupied
            // cell, all three show the overlap, since the commit also accepts or refuses them
            // together.
            m->SetBuildingIsOverlap(!allOk);
        }
        if (world) {
            world->SelectAllBuilding(true);
        }
        SetSelectTipPosition(*selectMapBuildList);
        return;
    }
    if (State == MapHandleState::SetRallyFlag && _dragRallyFlag && _rallyFlag && selectMapBuild) {
        _rallyFlag->SetPosition(selectMapBuild->ClickRectCenter(), e.worldPosition);
        // The result sets the colour only; the flag stays where it was dragged even when the spot
        // is refused.
        if (MapBuildModel::BuildingCrossTest(*_rallyFlag->MapBuildData())) {
            _rallyFlag->GreenWithArrows();
        } else {
            _rallyFlag->RedWithArrows();
        }
    }
}

void BaseMapHandler::OnEndDrag(MouseEvent e) {
    if (MovingCamera) {
        if (CameraCtr) {
            CameraCtr->SmoothMove(e.worldPosition);
        }
        MovingCamera = false;
    }
    BaseMapWorld* world = World();
    if ((State == MapHandleState::MoveBuilding || State == MapHandleState::PreCreateBuilding) && _dragSelectedBuild) {
        // Letting go commits nothing. The state remains a move or placing state, so the building
        // can be grabbed and dragged again until HandleLastState or a confirm settles it.
        _haveMoveHandle = true;
        if (world) {
            world->SelectAllBuilding(false);
        }
        _dragSelectedBuild = false;
        if (selectMapBuild) {
            // Comes after SelectAllBuilding(false), so that the dragged building ends up marked as
            // selected.
            selectMapBuild->SetViewEntitySelected(true);
        }
    } else if (State == MapHandleState::SetRallyFlag && _dragRallyFlag) {
        _haveRallyHandle = true;
        _dragRallyFlag = false;
    } else if (State == MapHandleState::MoveBuildingList && _dragSelectedBuild) {
        _haveMoveHandle = true;
        if (world) {
            world->SelectAllBuilding(false);
        }
        if (selectMapBuildList) {
            for (const auto& m : *selectMapBuildList) {
                m->SetViewEntitySelected(true);
            }
        }
        _dragSelectedBuild = false;
    }
}

// ---- committing and the reply ----

void BaseMapHandler::HandleLastState() {
    // The server's reply finishes a move (OnHandleMoveBuild).
    if (CommitPendingMove(ReqMove)) {
        return;
    }
    if (State == MapHandleState::SetRallyFlag) {
        OnSetRallyFlag(true);
    }
}

// True means that State was one of the two move states, not that the move succeeded: a refused
// move and a lost selection return true as well. HandleLastState relies on this to try the rally
// flag only when no move state was handled.
bool BaseMapHandler::CommitPendingMove(const std::function<void(const std::vector<BuildRef>&)>& placed) {
    IMapDataControl* map = Map();
    switch (State) {
        case MapHandleState::MoveBuilding: {
            if (!selectMapBuild) {
                return true;
            }
            // Holds its own reference, since both placed and MoveBuildingFail may clear
            // selectMapBuild.
            const BuildRef record = selectMapBuild;
            // A building dropped back on its starting cell needs no request; MoveBuildingFail
            // restores it and ends the selection.
            if (record->XY == record->CacheXY()) {
                MoveBuildingFail();
            } else if (map && map->TryPlaceBuilding(record, true, true)) {
                placed({record});
            } else {
                MoveBuildingFail();
            }
            return true;
        }
        case MapHandleState::MoveBuildingList: {
            if (!selectMapBuildList) {
                return true;
            }
            // A copy: committing may replace the selection the group came from.
            const std::vector<BuildRef> group = *selectMapBuildList;
            // An empty group and a single member on its old cell end here. A larger group goes on
            // to the test without this comparison.
            if (group.size() <= 1 && (group.empty() || group[0]->XY == group[0]->CacheXY())) {
                MoveBuildingListFail();
                return true;
            }
            // Starts false when there is no map, so the group is put back rather than passed on.
            bool allOk = map != nullptr;
            for (const auto& m : group) {
                // As in the drag, allOk comes last so that one refusal does not cut the remaining
                // tests short.
                allOk = map && m && map->TryPlaceBuilding(m, true, true) && allOk;
            }
            if (allOk) {
                placed(group);
            } else {
                MoveBuildingListFail();
            }
            return true;
        }
        default:
            return false;
    }
}

bool BaseMapHandler::CommitLocalMove(const std::function<void(const std::vector<BuildRef>&)>& record) {
    const bool group = State == MapHandleState::MoveBuildingList;
    // The callback runs before CommitPendingMove returns, which makes capturing record by
    // reference valid. Success is reported right here, whereas a move sent by ReqMove waits for
    // OnHandleMoveBuild.
    return CommitPendingMove([this, &record, group](const std::vector<BuildRef>& list) {
        record(list);
        if (group) {
            MoveBuildingListSuccess();
        } else {
            MoveBuildingSuccess();
        }
    });
}

void BaseMapHandler::WriteBuildingPositions(
    const std::vector<BuildRef>& list, const char* noRecords, const char* missing,
    const std::function<void(int64_t, const std::shared_ptr<CJsonBuilding>&)>& written) {
    IMapDataControl* map = Map();
    const std::shared_ptr<CJsonPlayer> player = map ? map->player() : nullptr;
    // Without a map the player is null too, so this one test covers a missing map, a missing
    // player and an empty table.
    if (!player || player->building.empty()) {
        DebugLogger::LogError(noRecords);
        return;
    }
    for (const auto& build : list) {
        if (!build) {
            continue;
        }
        const std::shared_ptr<CJsonBuilding>* found = player->building.Find(build->Id);
        // Two cases count as missing: the id is not in the table, or its entry holds a null
        // record. The rest of the list is still written.
        if (!found || !*found) {
            DebugLogger::LogError(missing + std::to_string(build->Id));
            continue;
        }
        // The record stores y with the opposite sign, so a packed (5, 12) is written as x 5 and y
        // -12. The value is widened to 64 bits before it is negated, so the smallest 32-bit number
        // cannot overflow.
        const eng::Vector2Int packed = build->SPosition();
        (*found)->x = packed.x;
        (*found)->y = -int64_t{packed.y};
        if (written) {
            written(build->Id, *found);
        }
    }
}

void BaseMapHandler::OnHandleMoveBuild(const CEvent::MoveBuild& e) {
    // A reply counts as success only with all four conditions met; a successful reply without ids
    // falls through to the failure handling below.
    if (e.receiveMsg && e.success && e.idList && !e.idList->empty()) {
        if (State == MapHandleState::MoveBuildingList) {
            // Only the number of ids is compared for a group. If five buildings were moved and the
            // reply names four, the whole group goes back.
            if (selectMapBuildList && e.idList->size() == selectMapBuildList->size()) {
                MoveBuildingListSuccess();
            } else {
                MoveBuildingListFail();
                eng::Logger::Write(eng::LogType::Error, "批量移动服务端和客户端移动目标不一致");
            }
        } else if (State == MapHandleState::MoveBuilding) {
            if (selectMapBuild && e.idList->front() == selectMapBuild->Id) {
                MoveBuildingSuccess();
            } else {
                MoveBuildingFail();
                eng::Logger::Write(eng::LogType::Error, "单个移动服务端和客户端移动目标不一致");
            }
        }
        // A successful reply that arrives in any other state is ignored, for example after the
        // selection has already been reset.
        return;
    }
    if (State == MapHandleState::MoveBuilding) {
        MoveBuildingFail();
    } else if (State == MapHandleState::MoveBuildingList) {
        MoveBuildingListFail();
    }
}

void BaseMapHandler::MoveBuildingSuccess() {
    if (!selectMapBuild) {
        ResetHandleState();
        return;
    }
    // The local reference keeps the record usable while UnSelectBuilding is told to reset the
    // selection data that also holds it.
    BuildRef record = selectMapBuild;
    if (IMapDataControl* map = Map()) {
        map->TryPlaceBuilding(record, false, true);
    }
    UnSelectBuilding(record->Id, true, true);
}

void BaseMapHandler::MoveBuildingFail() {
    if (!selectMapBuild) {
        ResetHandleState();
        return;
    }
    BuildRef record = selectMapBuild;
    // The old position must be restored before the building is placed again, or it would be put
    // down on the refused cell.
    record->ResetPosition();
    if (IMapDataControl* map = Map()) {
        map->TryPlaceBuilding(record, false, true);
    }
    UnSelectBuilding(record->Id, true, true);
}

void BaseMapHandler::MoveBuildingListSuccess() {
    if (selectMapBuildList) {
        IMapDataControl* map = Map();
        for (const auto& m : *selectMapBuildList) {
            if (map) {
                map->TryPlaceBuilding(m, false, true);
            }
            SetSelectTipVisible(false, m);
            FireUnSelectBuild(this, m);
        }
    }
    // Runs after the loop because it releases the list being walked. It also runs when there is no
    // list, so the handler does not stay in the move state.
    ResetHandleState();
}

void BaseMapHandler::MoveBuildingListFail() {
    if (selectMapBuildList) {
        IMapDataControl* map = Map();
        for (const auto& m : *selectMapBuildList) {
            // Goes back to the position that SelectGroup cached when the group was formed.
            m->ResetPosition();
            if (map) {
                map->TryPlaceBuilding(m, false, true);
            }
            SetSelectTipVisible(false, m);
            FireUnSelectBuild(this, m);
        }
    }
    ResetHandleState();
}

// Ends a group selection without touching positions, so it suits a group that was not moved; a
// moved one goes through the success or failure method.
void BaseMapHandler::UnSelectBuildingList() {
    if (selectMapBuildList) {
        for (const auto& m : *selectMapBuildList) {
            SetSelectTipVisible(false, m);
            FireUnSelectBuild(this, m);
        }
    }
    ResetHandleState();
}

void BaseMapHandler::SetSelectingBuildListState() {
    // Walls only, and only from the single selection state, so a group or a move under way cannot
    // be replaced by this call.
    if (State != MapHandleState::SelectingBuild || !selectMapBuild || !selectMapBuild->buildingData ||
        selectMapBuild->buildingData->IDType() != BUILDING_TYPE::BUILDING_WALL) {
        return;
    }
    SelectGroup(MapBuildModel::FindWallList(*selectMapBuild));
}

void BaseMapHandler::SetSelectingBuildListStateNew() {
    if (State != MapHandleState::SelectingBuild || !selectMapBuild || !selectMapBuild->buildingData) {
        return;
    }
    const BUILDING_TYPE kind = selectMapBuild->buildingData->IDType();
    if (kind != BUILDING_TYPE::BUILDING_WALL && kind != BUILDING_TYPE::BUILDING_MINE) {
        return;
    }
    SelectGroup(MapBuildModel::FindSameBuildingList(*selectMapBuild));
}

void BaseMapHandler::SelectGroup(std::shared_ptr<std::vector<BuildRef>> group) {
    // With no group found, the single selection and its state remain unchanged.
    if (!group) {
        return;
    }
    selectMapBuildList = std::move(group);
    for (const auto& m : *selectMapBuildList) {
        // Must happen before any drag: ResetPosition returns to this position, and the commit
        // compares XY with the cached cell.
        m->CachePosition();
    }
    SetSelectTipPosition(*selectMapBuildList);
    // SelectId is kept, which lets UpdateSelectingBuild still recognise the building from which
    // the group was formed.
    State = MapHandleState::SelectingBuildList;
}

}  // namespace wendle
