// The map input handler's set-up, frame and state, and its answers to the map's other events.
#include "base/input/BaseMapHandler.h"

#include "base/buildings/BuildingData.h"
#include "base/input/detail/MapHandlerParts.h"
#include "base/map/IMapCommon.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "base/models/MapUIModel.h"
#include "base/ui/MapMarkers.h"
#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

using namespace map_handler_detail;

namespace {

// The result is null when the path finds no object, so the marker fields filled from here can be
// null and OnDrag tests _rallyFlag before using it.
template <class T>
T* FindMarker(const char* path) {
    eng::SceneObject* o = eng::SceneObject::Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// The range circle is hidden by deactivating its object, which a plain find no longer sees:
// it is looked up under its parent, so the handler of a rebuilt map finds it again.
BuildingCircle* FindCircle() {
    eng::SceneObject* parent = eng::SceneObject::Find("SceneObject/MapDefine");
    eng::SceneObject* o = parent ? parent->FindChild("BuildingCircle") : nullptr;
    return o ? o->GetComponent<BuildingCircle>() : nullptr;
}

}  // namespace

// Initialize is virtual, but while this constructor runs the call resolves to BaseMapHandler's own
// version. An override in a mode handler is not reached from here; such a class takes the OwnSetUp
// constructor and sets itself up.
BaseMapHandler::BaseMapHandler(IMapCommon* mapCommon) { InitializeOnCreate(mapCommon); }

// The map argument goes unused and both controllers stay null, which is one reason why Update and
// the camera and touch setters test them first.
BaseMapHandler::BaseMapHandler(IMapCommon*, OwnSetUp) {}

// Takes the same steps as Initialize up to the events. Without the move, confirm and prebuild
// registrations, such events fired elsewhere do not reach this handler through this set-up.
void BaseMapHandler::InitializeViewOnly(IMapCommon* mapCommon) {
    CameraCtr = std::make_unique<MapCameraCtr>(mapCommon);
    // The type needs its namespace here because the member of the same name hides it.
    MultiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    InitCtrlUI();
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](const EventSender&, CEvent::MapMouseEvent e) { OnHandleMapMouseEvent(e); });
}

// With State at Nono, the next OnDrag takes its camera branch at once, whatever the building and
// rally drag flags hold.
void BaseMapHandler::ViewOnlyPress(const MouseEvent& e) {
    if (CameraCtr) {
        CameraCtr->SetBeforeMovePosition(e.worldPosition);
    }
    MovingCamera = false;
    State = MapHandleState::Nono;
}

void BaseMapHandler::HandleOnDragCamera(const MouseEvent& e) {
    if (CameraCtr) {
        CameraCtr->Move(e.worldPosition);
    }
    // Tells OnEndDrag to finish the pan with SmoothMove; that method clears the flag again.
    MovingCamera = true;
}

// The registered lambdas hold a bare this, so they must be gone before the object is, even if
// UnInitialize was not called. After UnInitialize this is a repeated call for the same owner.
BaseMapHandler::~BaseMapHandler() { CEventManager::UnregEventHandler(this); }

void BaseMapHandler::Initialize(IMapCommon* mapCommon) {
    CameraCtr = std::make_unique<MapCameraCtr>(mapCommon);
    MultiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    InitCtrlUI();
    RegisterEvents();
}

// Registers everything with this as the owner, so that a single UnregEventHandler(this) can remove
// it all. A handler added here needs the same owner, or it would outlive the object.
void BaseMapHandler::RegisterEvents() {
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](const EventSender&, CEvent::MapMouseEvent e) { OnHandleMapMouseEvent(e); });
    CEventManager::RegEventHandler<CEvent::PlayerBaseUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerBaseUpdate& e) { OnPlayerBaseUpdate(e); });
    CEventManager::RegEventHandler<CEvent::MoveBuild>(
        this, [this](const EventSender&, CEvent::MoveBuild e) { OnHandleMoveBuild(e); });
    CEventManager::RegEventHandler<CEvent::ConfirmBuild>(
        this, [this](const EventSender&, CEvent::ConfirmBuild e) { OnConfirmBuild(e.data); });
    CEventManager::RegEventHandler<CEvent::CancelBuild>(
        this, [this](const EventSender&, CEvent::CancelBuild e) { OnCancelPreBuild(e.data); });
    CEventManager::RegEventHandler<CEvent::BuildSuccess>(
        this, [this](const EventSender&, CEvent::BuildSuccess e) { OnCreateBuildingSuccess(e); });
    CEventManager::RegEventHandler<CEvent::ResetSelectBuild>(
        this, [this](const EventSender&, CEvent::ResetSelectBuild) { OnResetSelectBuild(); });
    CEventManager::RegEventHandler<CEvent::Prebuild>(
        this, [this](const EventSender&, const CEvent::Prebuild& e) { OnPreBuild(e); });
    // The overlay tips follow the player's data.
    CEventManager::RegEventHandler<CEvent::MapSceneUILoaded>(
        this, [](const EventSender&, const CEvent::MapSceneUILoaded&) { MapUIModel::OnMapSceneUILoaded(); });
    // The lambda captures nothing, so the handlers below can keep copies of it after this method
    // returns. The current map is looked up when an event arrives, so a map switched in the
    // meantime is the one checked.
    auto tipsOf = [](BUILDING_TYPE model) {
        IMapDataControl* map = MapDefine::CurrentMap();
        if (map) {
            const auto list = map->GetMapBuildListByModelID(static_cast<int32_t>(model));
            MapUIModel::GlobalTipCheck(&list);
        }
    };
    CEventManager::RegEventHandler<CEvent::LotterySuccess>(
        this,
        [tipsOf](const EventSender&, const CEvent::LotterySuccess&) { tipsOf(BUILDING_TYPE::BUILDING_HERO_ALTAR); });
    CEventManager::RegEventHandler<CEvent::HeroGoBattle>(
        this, [tipsOf](const EventSender&, const CEvent::HeroGoBattle&) { tipsOf(BUILDING_TYPE::BUILDING_HERO_BASE); });
    CEventManager::RegEventHandler<CEvent::AllianceHelp>(
        this,
        [tipsOf](const EventSender&, const CEvent::AllianceHelp&) { tipsOf(BUILDING_TYPE::BUILDING_RADIO_TOWER); });
    CEventManager::RegEventHandler<CEvent::SlgUnitUpdateEnd>(
        this, [tipsOf](const EventSender&, const CEvent::SlgUnitUpdateEnd&) {
            tipsOf(BUILDING_TYPE::BUILDING_RECYCLING_STATION);
        });
}

void BaseMapHandler::OnPlayerBaseUpdate(const CEvent::PlayerBaseUpdate& e) {
    // A base grown on the server rebuilds the own base at its new size, in its own mode only.
    auto* host = dynamic_cast<HostMap*>(MapDefine::CurrentMap());
    // The comparison is strict, so an update that repeats the known size rebuilds nothing: a shown
    // size of 2 grows on a reported 3, while 3 against 3 is left alone. The cast gives null for a
    // map that is not a HostMap.
    if (e.Base && host && host->Mode() == HostMapMode::hostMap && host->ExpandNumber() < e.Base->ex_pansion) {
        host->MapExpand(e.Base->ex_pansion, true);
    }
    // Runs for every base update, grown or not, and passes no building list, unlike the checks
    // made for single building types.
    MapUIModel::GlobalTipCheck(nullptr);
}

void BaseMapHandler::InitCtrlUI() {
    _arrow = FindMarker<SelectArrows>("SceneObject/MapDefine/SelectArrows");
    _gateway = FindMarker<Gateway>("SceneObject/MapDefine/Gateway");
    _rallyFlag = FindMarker<RallyFlag>("SceneObject/MapDefine/RallyFlag");
    _cursorMove = FindMarker<Cursor>("SceneObject/MapDefine/CursorMove");
    // The circle is handed to MapUIModel before the next line hides it, so that the hide applies
    // to the circle of this map.
    MapUIModel::RefBuildingCircle(FindCircle());
    MapUIModel::SetBuildingCircleVisible(false);
    Hide(_arrow);
    Hide(_gateway);
    Hide(_rallyFlag);
    Hide(_cursorMove);
}

// Hides the markers while their pointers are still held, then drops the pointers and the
// controllers. Afterwards Update and the setters do nothing, as they find both controllers null.
void BaseMapHandler::UnInitialize() {
    Hide(_arrow);
    Hide(_rallyFlag);
    Hide(_gateway);
    Hide(_cursorMove);
    MapUIModel::SetBuildingCircleVisible(false);
    _arrow = nullptr;
    _rallyFlag = nullptr;
    _gateway = nullptr;
    _cursorMove = nullptr;
    MapUIModel::RefBuildingCircle(nullptr);
    if (CameraCtr) {
        CameraCtr->UnInitialize();
        CameraCtr.reset();
    }
    if (MultiTouchHandler) {
        MultiTouchHandler->UnInitialize();
        MultiTouchHandler.reset();
    }
    CEventManager::UnregEventHandler(this);
}

void BaseMapHandler::Update() {
    if (CameraCtr) {
        CameraCtr->Update();
    }
    if (MultiTouchHandler) {
        MultiTouchHandler->MobileHandle();
    }
}

void BaseMapHandler::SetMultiTouchEnable(bool enable) {
    if (MultiTouchHandler) {
        MultiTouchHandler->Enable = enable;
    }
}

void BaseMapHandler::SetCameraViewSize(float offset) {
    if (CameraCtr) {
        CameraCtr->SetViewSize(offset);
    }
}

MapMouseEventTrigger* BaseMapHandler::GetTrigger() {
    // HasInstance is asked first, so Instance is not called while there is no MapDefine. The
    // trigger is then null, and callers must expect that.
    IMapCommon* common = MapDefine::HasInstance() ? MapDefine::Instance()->MapCommon() : nullptr;
    return common ? common->GetTrigger() : nullptr;
}

// MovingCamera alone is not enough, because HandleOnDragCamera sets it even when there is no
// camera controller.
bool BaseMapHandler::CameraIsDragMoving() const { return MovingCamera && CameraCtr && CameraCtr->EnableMovePosition(); }

bool BaseMapHandler::IsSelectedUnit() const {
    // For a single unit 0 means none, whereas SelectId uses -1 for no building.
    return _selectUnitId != 0 || !_selectKindUnitIdList.empty() || !_selectMixUnitIdList.empty();
}

// ---- other events ----

void BaseMapHandler::UpdateSelectingBuild(int64_t id) {
    // For a selected group the change is announced by an event and the group stays selected. An id
    // other than SelectId is ignored in both branches.
    if ((State == MapHandleState::SelectingBuildList || State == MapHandleState::MoveBuildingList) && id == SelectId) {
        CEvent::UpgradeWallListEnd e;
        e.buildingId = id;
        CEventManager::FireEvent(this, e);
    } else if (id == SelectId) {
        // Of the six flags only fireMsg and setArrowTip are on. State and the cached position are
        // not to be renewed, since a move in progress still needs that position to return to.
        SelectingBuild(id, false, false, true, false, false, true);
    }
}

void BaseMapHandler::OnResetSelectBuild() {
    // A drag that awaits its commit takes precedence: HandleLastState commits it or puts it back,
    // and a sent move ends its selection when the reply arrives. For a dragged placeholder the
    // base version does nothing, so it keeps waiting for confirm or cancel.
    if (_haveMoveHandle || _haveRallyHandle) {
        HandleLastState();
        return;
    }
    switch (State) {
        case MapHandleState::SelectingUnit:
        case MapHandleState::SelectingKindsUnit:
        case MapHandleState::SelectingMixUnits:
            UnSelectUnits();
            break;
        case MapHandleState::SetRallyFlag:
            // No rally handle is waiting at this point, so there is no dragged point to send and
            // false is passed.
            OnSetRallyFlag(false);
            UnSelectBuilding(SelectId, true, true);
            break;
        case MapHandleState::SelectingBuild:
            UnSelectBuilding(SelectId, true, true);
            break;
        case MapHandleState::SelectingBuildList:
            UnSelectBuildingList();
            break;
        default:
            break;
    }
}

// Clears data alone: no event is fired and no marker hidden. Callers do that first, while the
// selected records can still be reached, as MoveBuildingListSuccess does. MovingCamera is not
// touched, since it belongs to the camera drag.
void BaseMapHandler::ResetHandleState() {
    State = MapHandleState::Nono;
    SelectId = -1;
    selectMapBuild.reset();
    selectMapBuildList.reset();
    _lastClickTime = 0;
    _selectUnitId = 0;
    _haveMoveHandle = false;
    _dragSelectedBuild = false;
    _haveRallyHandle = false;
    _dragRallyFlag = false;
    _reqCreateBuild = false;
    _isSelectUnitAndBuilding = false;
    _dragXY = {0, 0};
    _selectKindUnitIdList.clear();
    _selectMixUnitIdList.clear();
}

}  // namespace wendle
