/*
 * Handles input and alliance events for an alliance city, acting on gestures, building updates and
 * move answers only while the current map is the city of the player's own alliance. Gestures that
 * pass the check go to BaseMapHandler, and HandleLastState reads the inherited State and selection
 * to finish a move. A finished move is tried on the local map first and sent through AlliancePort
 * only if the map accepts it. The answer arrives as AllianceCityBuildingMove and is handed to the
 * base class as a MoveBuild.
 */
#include "base/input/AllianceMapHandler.h"

#include <vector>

#include "app/ports/AlliancePort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/AllianceMap.h"
#include "base/models/MapUIModel.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

// The alliance wants each building's server position: the packed position with y negated.
void ReqMove(const std::vector<BaseMapHandler::BuildRef>& list) {
    std::vector<AllianceBuildingMoveData> points;
    points.reserve(list.size());
    for (const auto& b : list) {
        AllianceBuildingMoveData p;
        p.id = b->Id;
        p.x = b->SPosition().x;
        // The cast comes before the minus, so the negation is done in 64 bits; a y of 30 is sent
        // as -30.
        p.y = -static_cast<int64_t>(b->SPosition().y);
        points.push_back(p);
    }
    AlliancePort::Current()->ReqMoveBuilding(points);
}

}  // namespace

AllianceMapHandler::AllianceMapHandler(IMapCommon* mapCommon) : BaseMapHandler(mapCommon, OwnSetUp{}) {
    // While the base constructor runs, a virtual call cannot reach this override, so the set-up
    // has to be started from here.
    AllianceMapHandler::Initialize(mapCommon);
}

void AllianceMapHandler::Initialize(IMapCommon* mapCommon) {
    CameraCtr = std::make_unique<MapCameraCtr>(mapCommon);
    // The member has the same name as its type and hides it inside the class, hence the wendle::
    // prefix.
    MultiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    InitCtrlUI();
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](const EventSender&, CEvent::MapMouseEvent e) { OnHandleMapMouseEvent(e); });
    // This event and ResetSelectBuild go straight to inherited methods, without the own-alliance
    // check that the other handlers make.
    CEventManager::RegEventHandler<CEvent::PlayerBaseUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerBaseUpdate& e) { OnPlayerBaseUpdate(e); });
    CEventManager::RegEventHandler<CEvent::AllianceBuildingUpdate>(
        this, [this](const EventSender&, const CEvent::AllianceBuildingUpdate& e) { OnBuildingChange(e); });
    CEventManager::RegEventHandler<CEvent::AllianceCityBuildingMove>(
        this, [this](const EventSender&, const CEvent::AllianceCityBuildingMove& e) { OnHandleMoveBuild(e); });
    CEventManager::RegEventHandler<CEvent::MapSceneUILoaded>(
        this, [this](const EventSender&, const CEvent::MapSceneUILoaded&) { OnSceneUILoaded(); });
    CEventManager::RegEventHandler<CEvent::ResetSelectBuild>(
        this, [this](const EventSender&, CEvent::ResetSelectBuild) { OnResetSelectBuild(); });
}

bool AllianceMapHandler::CheckIsMineAlliance() {
    // The cast gives null both without a map and on another kind of map, so either case answers
    // false. IsInUnion is asked before the ids are compared, so a player without an alliance
    // cannot match by id.
    const auto* city = dynamic_cast<const AllianceMap*>(MapDefine::CurrentMap());
    const PlayerInfo& self = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return city && city->AllianceInfo() && self.IsInUnion() && city->AllianceInfo()->union_id == self.UnionId();
}

void AllianceMapHandler::OnHandleMapMouseEvent(const MouseEvent& e) {
    if (!CheckIsMineAlliance()) {
        return;
    }
    // With SelectId 7 outside editing, a Drag stops here while a MouseClick still passes; with
    // SelectId -1 both pass.
    if (AlliancePort::Current()->IsInEditing() || e.type == MouseEvent::eType::MouseClick || SelectId == -1) {
        BaseMapHandler::OnHandleMapMouseEvent(e);
    }
}

void AllianceMapHandler::HandleLastState() {
    IMapDataControl* map = MapDefine::CurrentMap();
    switch (State) {
        case MapHandleState::MoveBuilding:
            if (!selectMapBuild) {
                return;
            }
            // A building dropped back on its starting cell takes the failure path, so no request
            // is sent for a move that changes nothing.
            if (selectMapBuild->XY == selectMapBuild->CacheXY()) {
                MoveBuildingFail();
            } else if (map && map->TryPlaceBuilding(selectMapBuild, true, true)) {
                ReqMove({selectMapBuild});
            } else {
                MoveBuildingFail();
            }
            break;
        case MapHandleState::MoveBuildingList: {
            if (!selectMapBuildList) {
                return;
            }
            const auto& group = *selectMapBuildList;
            // Only an empty group or a single unmoved building stops here; two or more are always
            // tried. The empty test must come before group[0] is read.
            if (group.size() <= 1 && (group.empty() || group[0]->XY == group[0]->CacheXY())) {
                MoveBuildingListFail();
                return;
            }
            bool allOk = map != nullptr;
            for (const auto& m : group) {
                // The placement call stands left of allOk so that it runs for each member even
                // after a refusal. If the second of three is refused, the third is still tried,
                // and the whole group then fails.
                allOk = map && map->TryPlaceBuilding(m, true, true) && allOk;
            }
            if (allOk) {
                ReqMove(group);
            } else {
                MoveBuildingListFail();
            }
            break;
        }
        default:
            break;  // an alliance city has no rally points
    }
}

void AllianceMapHandler::OnBuildingChange(const CEvent::AllianceBuildingUpdate& e) {
    if (CheckIsMineAlliance()) {
        // The event carries just an id; the building's data is fetched from the port at this
        // moment.
        MapBuildModel::OnAllianceBuildingChange(AlliancePort::Current()->GetBuildingData(e.BuildingId));
    }
}

void AllianceMapHandler::OnHandleMoveBuild(const CEvent::AllianceCityBuildingMove& e) {
    if (CheckIsMineAlliance()) {
        BaseMapHandler::OnHandleMoveBuild(CEvent::MoveBuild(e.receiveMsg, e.success, e.idList));
    }
}

void AllianceMapHandler::OnSceneUILoaded() {
    if (CheckIsMineAlliance()) {
        MapUIModel::OnMapSceneUILoaded();
    }
}

}  // namespace wendle
