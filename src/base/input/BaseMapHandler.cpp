// The map input handler's gestures, selections, moves, rally point and new-building placement.
#include "base/input/BaseMapHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapCommon.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "base/models/MapUIModel.h"
#include "base/ports/IMapBuildView.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/ui/MapMarkers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using Type = CEvent::MapMouseEvent::eType;

bool InSeaView() { return HallState::HasInstance() && HallState::Instance()->CurState == EMainState::Sea; }

IMapDataControl* Map() { return MapDefine::CurrentMap(); }

BaseMapWorld* World() {
    IMapDataControl* map = Map();
    return map ? map->MapWorld() : nullptr;
}

// What the building requests read of a map record.
class BuildView final : public IMapBuildView {
public:
    explicit BuildView(const BaseMapBuildData& d) : d_(d) {}
    int64_t Id() const override { return d_.Id; }
    int32_t LocalConfigID() const override { return d_.LocalConfigID; }
    eng::Vector2Int SPosition() const override { return d_.SPosition(); }
    int64_t ParentBuildingId() const override { return d_.ParentBuildingId; }

private:
    const BaseMapBuildData& d_;
};

void ReqMove(const std::vector<BaseMapHandler::BuildRef>& list) {
    std::vector<BuildView> views;
    views.reserve(list.size());
    for (const auto& b : list) {
        views.emplace_back(*b);
    }
    std::vector<const IMapBuildView*> ptrs;
    for (const BuildView& v : views) {
        ptrs.push_back(&v);
    }
    BuildingMgr::Instance()->ReqMoveBuilding(ptrs);
}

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

template <class T>
void Hide(T* marker) {
    if (marker) {
        marker->Show(false);
    }
}

void FireUnSelectBuild(const EventSender& sender, const BaseMapHandler::BuildRef& data) {
    CEvent::UnSelectBuild e;
    e.data = data;
    CEventManager::FireEvent(sender, e);
}

}  // namespace

BaseMapHandler::BaseMapHandler(IMapCommon* mapCommon) { _Initialize(mapCommon); }

BaseMapHandler::BaseMapHandler(IMapCommon*, OwnSetUp) {}

void BaseMapHandler::InitializeViewOnly(IMapCommon* mapCommon) {
    CameraCtr = std::make_unique<MapCameraCtr>(mapCommon);
    MultiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    InitCtrlUI();
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](const EventSender&, CEvent::MapMouseEvent e) { OnHandleMapMouseEvent(e); });
}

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
    MovingCamera = true;
}

BaseMapHandler::~BaseMapHandler() { CEventManager::UnregEventHandler(this); }

void BaseMapHandler::Initialize(IMapCommon* mapCommon) {
    CameraCtr = std::make_unique<MapCameraCtr>(mapCommon);
    MultiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    InitCtrlUI();
    RegisterEvents();
}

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
    if (e.Base && host && host->Mode() == HostMapMode::hostMap && host->ExpandNumber() < e.Base->ex_pansion) {
        host->MapExpand(e.Base->ex_pansion, true);
    }
    MapUIModel::GlobalTipCheck(nullptr);
}

void BaseMapHandler::InitCtrlUI() {
    _arrow = FindMarker<SelectArrows>("SceneObject/MapDefine/SelectArrows");
    _gateway = FindMarker<Gateway>("SceneObject/MapDefine/Gateway");
    _rallyFlag = FindMarker<RallyFlag>("SceneObject/MapDefine/RallyFlag");
    _cursorMove = FindMarker<Cursor>("SceneObject/MapDefine/CursorMove");
    MapUIModel::RefBuildingCircle(FindCircle());
    MapUIModel::SetBuildingCircleVisible(false);
    Hide(_arrow);
    Hide(_gateway);
    Hide(_rallyFlag);
    Hide(_cursorMove);
}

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
    IMapCommon* common = MapDefine::HasInstance() ? MapDefine::Instance()->MapCommon() : nullptr;
    return common ? common->GetTrigger() : nullptr;
}

bool BaseMapHandler::CameraIsDragMoving() const { return MovingCamera && CameraCtr && CameraCtr->EnableMovePosition(); }

bool BaseMapHandler::IsSelectedUnit() const {
    return _selectUnitId != 0 || !_selectKindUnitIdList.empty() || !_selectMixUnitIdList.empty();
}

// ---- dispatch and gestures ----

void BaseMapHandler::OnHandleMapMouseEvent(const MouseEvent& e) {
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

void BaseMapHandler::OnMouseDown(MouseEvent e) {
    if (CameraCtr) {
        CameraCtr->SetBeforeMovePosition(e.worldPosition);
    }
    MovingCamera = false;
    switch (State) {
        case MapHandleState::SelectingBuild:
        case MapHandleState::MoveBuilding:
        case MapHandleState::PreCreateBuilding:
            _dragSelectedBuild = MapBuildModel::BuildingsClickAreaTest(e.worldPosition, SelectId) == SelectId;
            break;
        case MapHandleState::SelectingBuildList:
        case MapHandleState::MoveBuildingList: {
            const int64_t hit = MapBuildModel::BuildingsClickAreaTest(e.worldPosition, 0);
            _dragSelectedBuild =
                selectMapBuildList && std::any_of(selectMapBuildList->begin(), selectMapBuildList->end(),
                                                  [hit](const BuildRef& b) { return b && b->Id == hit; });
            break;
        }
        case MapHandleState::SetRallyFlag:
            if (_rallyFlag) {
                const eng::Vector2 d = e.worldPosition - _rallyFlag->Position;
                _dragRallyFlag = std::sqrt(d.x * d.x + d.y * d.y) <= kRallyFlagReach;
            }
            break;
        default:
            break;
    }
}

void BaseMapHandler::OnLongPress(MouseEvent) {}

void BaseMapHandler::OnMouseUp(MouseEvent) {}

bool BaseMapHandler::OnMouseClick(MouseEvent e) {
    if (State == MapHandleState::PreCreateBuilding) {
        return true;  // the confirm widget decides
    }
    if (_haveMoveHandle || _haveRallyHandle) {
        HandleLastState();
        return true;
    }
    if (State == MapHandleState::SetRallyFlag) {
        _OnSetRallyFlay(false);
        return true;
    }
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
    return true;
}

void BaseMapHandler::SelectUnit(int64_t id) {
    State = MapHandleState::SelectingUnit;
    if (BaseMapWorld* world = World()) {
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
    _selectKindUnitIdList.clear();
    if (BaseMapWorld* world = World()) {
        world->FindKindsUnit(id, _selectKindUnitIdList);
        world->SelectAllUnits(false);
        world->SelectKindsUnits(_selectKindUnitIdList, true);
    }
    CEvent::SelectUnit e;
    e.ids = std::make_shared<std::vector<int64_t>>(_selectKindUnitIdList);
    CEventManager::FireEvent(this, e);
}

bool BaseMapHandler::HandleClickBuildings(eng::Vector2 worldPosition) {
    const int64_t hit = MapBuildModel::BuildingsClickAreaTest(worldPosition, 0);
    if (hit != -1) {
        switch (State) {
            case MapHandleState::SelectingUnit:
            case MapHandleState::SelectingKindsUnit:
            case MapHandleState::SelectingMixUnits:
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
                    _cursorMove->ShowAt(worldPosition);
                }
            }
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
                _cursorMove->ShowAt(worldPosition);
            }
            return true;
        case MapHandleState::SelectingBuildList:
            UnSelectBuildingList();
            return true;
        default:
            return false;
    }
}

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
    SelectingBuild(buildingId, true, true, true, false, true, true);
    Hide(_cursorMove);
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
    if (!_arrow || _arrow->Count <= 0 || !data) {
        return;
    }
    _arrow->Show(visible);
    data->SetViewEntitySelected(visible);
    data->SetViewEntityLayer(visible ? 2 : 1);
    data->SetSelectTweenColor(visible);
    MapUIModel::SetBuildingCircle(visible, data);
}

void BaseMapHandler::SetSelectTipVisible(bool visible, const std::vector<BuildRef>& list) {
    if (!_arrow || _arrow->Count <= 0) {
        return;
    }
    _arrow->Show(visible);
    for (const auto& b : list) {
        if (b) {
            b->SetViewEntitySelected(visible);
            b->SetViewEntityLayer(visible ? 2 : 1);
        }
    }
}

void BaseMapHandler::SetSelectTipPosition(const BuildRef& data) {
    if (!_arrow || _arrow->Count <= 0 || !data) {
        return;
    }
    _arrow->Place(data->ClickRectCenter(), data->ClickRectSize());
    SetSelectTipVisible(true, data);
}

void BaseMapHandler::SetSelectTipPosition(const std::vector<BuildRef>& list) {
    if (!_arrow || _arrow->Count <= 0 || list.empty()) {
        return;
    }
    eng::Vector2 centre{0, 0};
    for (const auto& b : list) {
        centre = centre + b->ClickRectCenter();
    }
    _arrow->Place(centre * (1.0f / static_cast<float>(list.size())), list.front()->ClickRectSize());
    SetSelectTipVisible(true, list);
}

void BaseMapHandler::SetRallyFlagPosition(const BuildRef& data) {
    if (!_rallyFlag || !data || !data->buildingData || !data->buildingData->IsRallyBuilding()) {
        return;
    }
    _rallyFlag->Draw(data->ClickRectCenter(), data->buildingData->RallyPoints(), RallyFlagColor::Yellow, false);
}

// ---- drags ----

void BaseMapHandler::OnBeginDrag(MouseEvent e) {
    if (!_dragSelectedBuild) {
        return;
    }
    switch (State) {
        case MapHandleState::SelectingBuild:
        case MapHandleState::MoveBuilding:
            State = MapHandleState::MoveBuilding;
            _dragXY = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
            break;
        case MapHandleState::SelectingBuildList:
        case MapHandleState::MoveBuildingList:
            State = MapHandleState::MoveBuildingList;
            _dragXY = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
            break;
        case MapHandleState::PreCreateBuilding:
            _dragXY = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
            break;
        default:
            break;
    }
}

void BaseMapHandler::OnDrag(MouseEvent e) {
    if (State == MapHandleState::Nono || (!_dragSelectedBuild && !_dragRallyFlag)) {
        HandleOnDragCamera(e);
        return;
    }
    BaseMapWorld* world = World();
    if ((State == MapHandleState::MoveBuilding || State == MapHandleState::PreCreateBuilding) && _dragSelectedBuild &&
        selectMapBuild) {
        const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(e.worldPosition);
        if (cell == _dragXY) {
            return;
        }
        const eng::Vector2Int delta{cell.x - _dragXY.x, cell.y - _dragXY.y};
        _dragXY = cell;
        BaseMapBuildData& r = *selectMapBuild;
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
        for (const auto& m : *selectMapBuildList) {
            m->SetSPosition(
                MapBuildModel::OffsetSPosition(*m, {static_cast<float>(delta.x), static_cast<float>(delta.y)}));
            m->XY = {m->XY.x + delta.x, m->XY.y + delta.y};
            m->SetBuildingPosition(m->VPosition());
        }
        for (const auto& m : *selectMapBuildList) {
            allOk = MapBuildModel::BuildingCrossTest(*m) && allOk;
        }
        for (const auto& m : *selectMapBuildList) {
            m->SetBuildingIsOverlap(!allOk);
        }
        if (world) {
            world->SelectAllBuilding(true);
        }
        SetSelectTipPosition(*selectMapBuildList);
        return;
    }
    if (State == MapHandleState::SetRallyFlag && _dragRallyFlag && _rallyFlag && selectMapBuild) {
        if (!_rallyFlag->MapBuildData) {
            _rallyFlag->MapBuildData = std::make_shared<BaseMapBuildData>();
            _rallyFlag->MapBuildData->GridNumber = 1;
            _rallyFlag->MapBuildData->PixelEdge = 20;
        }
        BaseMapBuildData& spot = *_rallyFlag->MapBuildData;
        spot.SetSPosition({static_cast<int32_t>(std::lround(e.worldPosition.x * 100.0f)),
                           static_cast<int32_t>(std::lround(e.worldPosition.y * 100.0f))});
        const bool ok = MapBuildModel::BuildingCrossTest(spot);
        _rallyFlag->Draw(selectMapBuild->ClickRectCenter(), e.worldPosition,
                         ok ? RallyFlagColor::Green : RallyFlagColor::Red, true);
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
        _haveMoveHandle = true;
        if (world) {
            world->SelectAllBuilding(false);
        }
        _dragSelectedBuild = false;
        if (selectMapBuild) {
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
        _OnSetRallyFlay(true);
    }
}

bool BaseMapHandler::CommitPendingMove(const std::function<void(const std::vector<BuildRef>&)>& placed) {
    IMapDataControl* map = Map();
    switch (State) {
        case MapHandleState::MoveBuilding: {
            if (!selectMapBuild) {
                return true;
            }
            const BuildRef record = selectMapBuild;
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
            if (group.size() <= 1 && (group.empty() || group[0]->XY == group[0]->CacheXY())) {
                MoveBuildingListFail();
                return true;
            }
            bool allOk = map != nullptr;
            for (const auto& m : group) {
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
    if (!player || player->building.empty()) {
        DebugLogger::LogError(noRecords);
        return;
    }
    for (const auto& build : list) {
        if (!build) {
            continue;
        }
        const std::shared_ptr<CJsonBuilding>* found = player->building.Find(build->Id);
        if (!found || !*found) {
            DebugLogger::LogError(missing + std::to_string(build->Id));
            continue;
        }
        const eng::Vector2Int packed = build->SPosition();
        (*found)->x = packed.x;
        (*found)->y = -int64_t{packed.y};
        if (written) {
            written(build->Id, *found);
        }
    }
}

void BaseMapHandler::OnHandleMoveBuild(const CEvent::MoveBuild& e) {
    if (e.receiveMsg && e.success && e.idList && !e.idList->empty()) {
        if (State == MapHandleState::MoveBuildingList) {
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
    ResetHandleState();
}

void BaseMapHandler::MoveBuildingListFail() {
    if (selectMapBuildList) {
        IMapDataControl* map = Map();
        for (const auto& m : *selectMapBuildList) {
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
    if (!group) {
        return;
    }
    selectMapBuildList = std::move(group);
    for (const auto& m : *selectMapBuildList) {
        m->CachePosition();
    }
    SetSelectTipPosition(*selectMapBuildList);
    State = MapHandleState::SelectingBuildList;
}

// ---- rally point ----

void BaseMapHandler::SetRallyFlagState() {
    if (State != MapHandleState::SelectingBuild || !selectMapBuild || !selectMapBuild->buildingData ||
        !selectMapBuild->buildingData->IsRallyBuilding()) {
        return;
    }
    if (_rallyFlag) {
        _rallyFlag->Draw(selectMapBuild->ClickRectCenter(), _rallyFlag->Position, RallyFlagColor::Yellow, true);
    }
    if (BaseMapWorld* world = World()) {
        world->SelectAllBuilding(true);
    }
    Hide(_arrow);
    State = MapHandleState::SetRallyFlag;
}

void BaseMapHandler::_OnSetRallyFlay(bool sendMsg) {
    if (!selectMapBuild) {
        return;
    }
    const bool valid = _rallyFlag && _rallyFlag->Color == RallyFlagColor::Green;
    if (valid && sendMsg && _rallyFlag->MapBuildData) {
        const eng::Vector2Int p = _rallyFlag->MapBuildData->SPosition();
        BuildingMgr::Instance()->ReqSetUnitPosition(SelectId, p.x, -int64_t{p.y});
    } else if (_rallyFlag && selectMapBuild->buildingData) {
        _rallyFlag->Draw(selectMapBuild->ClickRectCenter(), selectMapBuild->buildingData->RallyPoints(),
                         RallyFlagColor::Yellow, false);
    }
    State = MapHandleState::SelectingBuild;
    if (BaseMapWorld* world = World()) {
        world->UnSelectAllBuildingExcept(selectMapBuild->Id);
    }
    if (_rallyFlag) {
        _rallyFlag->Color = RallyFlagColor::Yellow;
        _rallyFlag->Arrows = false;
    }
    if (_arrow) {
        _arrow->Show(true);
    }
    _haveRallyHandle = false;
}

// ---- units ----

void BaseMapHandler::SetSelectMixUnitState(const std::vector<int64_t>& ids) {
    _selectMixUnitIdList = ids;
    State = MapHandleState::SelectingMixUnits;
    CEvent::SelectUnit e;
    e.ids = std::make_shared<std::vector<int64_t>>(ids);
    CEventManager::FireEvent(this, e);
}

void BaseMapHandler::SetSelectMixUnitState(const std::vector<int64_t>& selectIds,
                                           const std::vector<int64_t>& newAddIds) {
    if (State == MapHandleState::MoveBuilding) {
        MoveBuildingFail();
    }
    _selectMixUnitIdList = selectIds;
    State = MapHandleState::SelectingMixUnits;
    CEvent::SelectUnit e;
    e.ids = std::make_shared<std::vector<int64_t>>(newAddIds);
    CEventManager::FireEvent(this, e);
}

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
    if (State != MapHandleState::SelectingUnit && State != MapHandleState::SelectingKindsUnit &&
        State != MapHandleState::SelectingMixUnits) {
        return;
    }
    CEventManager::FireEvent(nullptr, CEvent::UnSelectUnit{});
    CEventManager::FireEvent(nullptr, CEvent::UnSelectBuild{});
    ResetHandleState();
}

// ---- placing a new building ----

void BaseMapHandler::SetPreCreateBuildState(const BuildRef& data) {
    if (!data) {
        return;
    }
    SelectingBuild(data->Id, false, true, false, false, true, true);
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
    BuildRef record = selectMapBuild;
    if (map) {
        map->UpdatePreAddBuilding(record, e.buildingData);
        map->TryPlaceBuilding(record, false, true);
    }
    SetSelectTipVisible(false, record);
    Hide(_rallyFlag);
    ResetHandleState();
    ContinuousBuildCheck(record);
    FireUnSelectBuild(this, nullptr);
}

void BaseMapHandler::OnPreBuild(const CEvent::Prebuild& e) {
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
    selectMapBuild = placeholder;
}

void BaseMapHandler::ContinuousBuildCheck(const BuildRef& built) {
    BuildingData* data = built ? built->buildingData.get() : nullptr;
    if (!data || !data->IsContinuousBuildType()) {
        return;
    }
    if (data->ContinuousBuildEnable()) {
        OnPreBuild(CEvent::Prebuild(data->TypeID(), built->ParentBuildingId, true, built->XY));
        return;
    }
    FireUnSelectBuild(this, built);
    if (data->IDType() == BUILDING_TYPE::BUILDING_MINE || data->BuildingCount() >= data->MaxBuildingCount()) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("base_builderr_onlybuildx"),
                                            static_cast<int32_t>(EMessageTipsStyle::NORMAL));
    }
}

void BaseMapHandler::OnCancelPreBuild(const BuildRef& data) {
    if (data) {
        if (IMapDataControl* map = Map()) {
            map->RemoveBuilding(data->Id, true);
        }
    }
    ResetHandleState();
}

// ---- other events ----

void BaseMapHandler::UpdateSelectingBuild(int64_t id) {
    if ((State == MapHandleState::SelectingBuildList || State == MapHandleState::MoveBuildingList) && id == SelectId) {
        CEvent::UpgradeWallListEnd e;
        e.buildingId = id;
        CEventManager::FireEvent(this, e);
    } else if (id == SelectId) {
        SelectingBuild(id, false, false, true, false, false, true);
    }
}

void BaseMapHandler::OnResetSelectBuild() {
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
            _OnSetRallyFlay(false);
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
