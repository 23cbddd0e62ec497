// The defence-layout editor's input: building moves kept local, units placed by tap and by hold,
// units taken back, and the save handed to the battle manager.
#include "base/input/BattleEditorHandler.h"

#include <optional>
#include <string>
#include <utility>

#include "app/ports/BattleMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/MapUnitModel.h"
#include "base/units/UnitMgr.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

IMapDataControl* Map() { return MapDefine::CurrentMap(); }

// Looked up on each call instead of being stored, so a change of map is picked up. Null when there
// is no current map.
BaseMapWorld* World() {
    IMapDataControl* map = Map();
    return map ? map->MapWorld() : nullptr;
}

void ShowError(const char* key) {
    DialogsPort::Current()->ShowMessage(Localization::GetText(key), static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

// The population a unit of `type` takes; none when the type has no config row, so that a unit
// whose cost is unknown is never placed past the limit.
std::optional<int32_t> StorageOf(int32_t type) {
    const auto row = UnitMgr::Instance()->GetUnitConfig(type);
    if (!row) {
        return std::nullopt;
    }
    return row->storage;
}

}  // namespace

// The qualified call names this class's own set-up; inside a constructor, dispatch would not reach
// a further derived class anyway.
BattleEditorHandler::BattleEditorHandler(IMapCommon* mapCommon) : BaseMapHandler(mapCommon, OwnSetUp{}) {
    BattleEditorHandler::Initialize(mapCommon);
}

void BattleEditorHandler::Initialize(IMapCommon* mapCommon) {
    // This handler and those below capture this, so the registrations must not outlive the object.
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](const EventSender&, CEvent::MapMouseEvent e) { OnHandleMapMouseEvent(e); });
    CEventManager::RegEventHandler<CEvent::SelectDeployType>(
        this, [this](const EventSender&, const CEvent::SelectDeployType& e) { OnSelectDeployType(e); });
    CEventManager::RegEventHandler<CEvent::SaveEditorMap>(
        this, [this](const EventSender&, const CEvent::SaveEditorMap& e) { OnSaveEditor(e); });
    CEventManager::RegEventHandler<CEvent::SetUnitStatus>(
        this, [this](const EventSender&, const CEvent::SetUnitStatus& e) { OnSetUnitStatus(e); });
    CEventManager::RegEventHandler<CEvent::UnDeployUnit>(
        this, [this](const EventSender&, const CEvent::UnDeployUnit& e) { OnUnDeployUnit(e); });
    CEventManager::RegEventHandler<CEvent::UnitAllIn>(
        this, [this](const EventSender&, const CEvent::UnitAllIn& e) { OnUnitAllIn(e); });
    InitCtrlUI();
    CameraCtr = std::make_unique<MapCameraCtr>(mapCommon);
    // The namespace is spelled out because the member of the same name hides the type inside the
    // class.
    MultiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    _buildingChange.clear();
    // -1 stands for no chosen unit type throughout this class; clicks place units only while
    // another value is set.
    _selectedType = -1;
    _curPopulation = 0;
    const bool vip = SelfPlayerInfo::Instance()->GetPlayerInfo().CurVipLv() > 0;
    _maxPopulation = BuildingMgr::Instance()->GetMaxPeopleCnt(vip, false);
}

// ---- gestures ----

void BattleEditorHandler::OnMouseUp(MouseEvent) { _isLongPressing = false; }

bool BattleEditorHandler::OnMouseClick(MouseEvent e) {
    // The base class has first claim on the click. Only what it leaves unused, with a type chosen,
    // becomes a placement, so tapping a building selects it and puts no unit on it.
    if (!BaseMapHandler::OnMouseClick(e) && _selectedType != -1) {
        ClickDeployUnit(e.worldPosition);
    }
    return true;
}

void BattleEditorHandler::OnLongPress(MouseEvent e) {
    if (_selectedType == -1 || _typeDeployOver) {
        return;
    }
    // Marks the hold, so that OnDrag goes on placing units until the finger is lifted.
    _isLongPressing = true;
    ContinueDeployUnit(e.worldPosition);
}

void BattleEditorHandler::OnDrag(MouseEvent e) {
    // While a hold is placing units, the drag supplies the next points. Once the type runs out, or
    // without a hold, drags go to the base class again.
    if (_isLongPressing && _selectedType != -1 && !_typeDeployOver) {
        ContinueDeployUnit(e.worldPosition);
        return;
    }
    BaseMapHandler::OnDrag(e);
}

// ---- buildings ----

void BattleEditorHandler::SelectingBuild(int64_t id, bool, bool, bool fireMsg, bool setState, bool cachePosition,
                                         bool) {
    // The collect, alliance help and arrow arguments are ignored: a tap in the editor selects and
    // does not collect or send help. The last argument marks the event as coming from the editor.
    if (!SelectBuildRecord(id, fireMsg, setState, cachePosition, true)) {
        return;
    }
    SetSelectTipPosition(selectMapBuild);
    // The deploy dialog drops its chosen unit cell with the type.
    CEvent::BattleEvt::OnSelectUnitEvent unselect;
    unselect.unityType = kNoUnitType;
    CEventManager::FireEvent(this, unselect);
    _selectedType = -1;
}

void BattleEditorHandler::HandleLastState() {
    // No rally flag in the editor: only moves are committed, kept here until the save.
    CommitLocalMove([this](const std::vector<BuildRef>& list) { SyncBuildingChange(list); });
}

void BattleEditorHandler::SyncBuildingChange(const std::vector<BuildRef>& list) {
    WriteBuildingPositions(
        list, "战场编辑，同步信息异常", "战场编辑,内外数据不匹配：buildingId:",
        [this](int64_t id, const std::shared_ptr<CJsonBuilding>& record) { _buildingChange[id] = record; });
}

// ---- units ----

void BattleEditorHandler::ClickDeployUnit(eng::Vector2 point) {
    if (_selectedType == -1 || _typeDeployOver) {
        return;
    }
    const std::shared_ptr<BaseMapUnitData> unit = GetMapUnitByType(_selectedType);
    // No unplaced unit of this type is left. Dropping the type and setting the flag stops a
    // continuing hold from repeating the message.
    if (!unit) {
        ShowError("deploy_error_change_unit");
        _typeDeployOver = true;
        _selectedType = -1;
        return;
    }
    const std::optional<int32_t> cost = StorageOf(unit->TypeID());
    if (!cost) {
        eng::Logger::Write(eng::LogType::Error, "battle editor: unit type " + std::to_string(unit->TypeID()) +
                                                    " has no config row; the unit is not placed");
        return;
    }
    // Filling the limit exactly is allowed: with 95 of 100 used, a cost of 5 fits and a cost of 6
    // is refused. The type stays chosen after a refusal.
    if (_maxPopulation < _curPopulation + *cost) {
        ShowError("not_enough_storage_msg1");
        return;
    }
    // Charged with the cost from StorageOf, the same source OnUnDeployUnit refunds from, so
    // placing and taking back a unit balance out.
    _curPopulation += *cost;
    DeployUnitDisplay(unit, MapBuildModel::DeployLandingPoint(point));
    CEvent::UpdateDeployUnitUI e;
    e.type = _selectedType;
    CEventManager::FireEvent(this, e);
}

void BattleEditorHandler::ContinueDeployUnit(eng::Vector2 point) {
    if (_selectedType == -1 || _typeDeployOver) {
        return;
    }
    // Spaces out placements during a hold. Time advances only through these calls: starting from 0
    // with a delay of 1 and frames of 0.4, three calls bring it to 1.2 and the fourth places a
    // unit and starts again from 0.
    if (_curTime > _delayTime) {
        ClickDeployUnit(point);
        _curTime = 0;
    } else {
        _curTime += static_cast<float>(eng::Time::deltaTime());
    }
}

std::shared_ptr<BaseMapUnitData> BattleEditorHandler::GetMapUnitByType(int32_t type) {
    IMapDataControl* map = Map();
    if (!map) {
        return nullptr;
    }
    for (const auto& [id, unit] : map->MapUnitDic()) {
        (void)id;
        // EditorTag marks units already placed, so each call yields the first one of the type that
        // is still free, or null when none is.
        if (unit && unit->TypeID() == type && !unit->EditorTag) {
            return unit;
        }
    }
    return nullptr;
}

void BattleEditorHandler::DeployUnitDisplay(const std::shared_ptr<BaseMapUnitData>& unit, eng::Vector2 position) {
    if (!unit) {
        return;
    }
    if (BaseMapWorld* world = World()) {
        eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>> one;
        one.InsertOrAssign(unit->Id, unit->ServerRecord());
        // The view is created from a one-entry map before the position is set, so the move applies
        // to a unit that is already in the world.
        world->CreateUnit(one);
    }
    unit->SetPosition(position);
    // The entry and the tag must both be in place before SyncUnitChange: it erases units without
    // the tag, and logs an error for tagged ones that have no entry.
    _unitChange[unit->Id] = unit->ServerRecord();
    unit->EditorTag = true;
    SyncUnitChange(unit);
}

void BattleEditorHandler::SyncUnitChange(const std::shared_ptr<BaseMapUnitData>& unit) {
    if (!unit) {
        return;
    }
    if (!unit->EditorTag) {
        _unitChange.erase(unit->Id);
        return;
    }
    // The cached values are what the player has edited. They are made current here and copied to
    // the record that the save sends.
    unit->SetSPosition(unit->CacheSPosition());
    if (const std::shared_ptr<CJsonUnit>& record = unit->ServerRecord()) {
        record->status = unit->CacheStatus;
        record->angle = unit->CacheAngle;
        record->x = unit->CacheSPosition().x;
        // The record keeps y with the opposite sign to the map's: a cached y of 12 is stored as
        // -12.
        record->y = -unit->CacheSPosition().y;
    }
    const auto entry = _unitChange.find(unit->Id);
    if (entry == _unitChange.end()) {
        DebugLogger::LogError("存在已经编辑的单位，但是没有放入UnitChange序列：" + std::to_string(unit->Id));
        return;
    }
    entry->second = unit->ServerRecord();
}

void BattleEditorHandler::SyncAllUnitChange() {
    IMapDataControl* map = Map();
    if (!map) {
        return;
    }
    for (const auto& [id, unit] : map->MapUnitDic()) {
        (void)id;
        SyncUnitChange(unit);
    }
}

// ---- the deploy dialog's events ----

void BattleEditorHandler::OnSelectDeployType(const CEvent::SelectDeployType& e) {
    // A waiting building move is committed and selected units are let go first, so the next click
    // on open ground places a unit instead of sending others there.
    HandleLastState();
    UnSelectUnits();
    _selectedType = e.type;
    _typeDeployOver = false;
}

void BattleEditorHandler::OnUnDeployUnit(const CEvent::UnDeployUnit&) {
    const std::shared_ptr<std::vector<int64_t>> ids = MapUnitModel::CancelDeploy();
    if (!ids || ids->empty()) {
        return;
    }
    IMapDataControl* map = Map();
    CEvent::UpdateUnDeployUnitUI e;
    e.types = std::make_shared<std::vector<int32_t>>();
    for (int64_t id : *ids) {
        // Erasing doubles as the check: an id that was not placed here, or comes twice, removes
        // nothing and so gives no refund.
        if (_unitChange.erase(id) == 0) {
            continue;
        }
        if (const auto unit = map ? map->GetMapUnitData(id) : nullptr) {
            e.types->push_back(unit->TypeID());
            // The fallback of 0 matches placement, where a type without a config row is refused
            // before anything is charged.
            _curPopulation -= StorageOf(unit->TypeID()).value_or(0);
        }
    }
    // A freed unit can be placed again, so a type that had run out is no longer blocked.
    _typeDeployOver = false;
    CEventManager::FireEvent(this, e);
}

void BattleEditorHandler::OnSetUnitStatus(const CEvent::SetUnitStatus& e) {
    MapUnitModel::SetUnitStatus(static_cast<int16_t>(e.status));
}

void BattleEditorHandler::OnSaveEditor(const CEvent::SaveEditorMap&) {
    // Order matters: the waiting move must reach _buildingChange and the unit records must take
    // their cached values before both maps are handed over.
    HandleLastState();
    SyncAllUnitChange();
    BattleMgrPort::Current()->ReqSavePlayerBattleData(_unitChange, _buildingChange);
}

void BattleEditorHandler::OnUnitAllIn(const CEvent::UnitAllIn& e) {
    std::vector<int64_t> ids;
    ids.reserve(_unitChange.size());
    BaseMapWorld* world = World();
    for (const auto& [id, record] : _unitChange) {
        (void)record;
        ids.push_back(id);
        if (world) {
            world->SelectUnit(id, e.allIn);
        }
    }
    // With nothing placed there is nothing to select, so even allIn ends in the deselecting branch
    // and not in an empty mixed selection.
    if (e.allIn && !ids.empty()) {
        SetSelectMixUnitState(ids);
    } else {
        UnSelectUnits();
    }
}

// ---- per frame ----

void BattleEditorHandler::UpdateBattleEditorData() {
    IMapDataControl* map = Map();
    if (!map) {
        return;
    }
    for (const auto& [id, unit] : map->MapUnitDic()) {
        (void)id;
        if (unit) {
            unit->Update();
        }
    }
    for (const auto& [id, hero] : map->MapHeroDic()) {
        (void)id;
        // Heroes marked for deletion, or without their Hero data, are passed over and get no
        // update.
        if (hero && hero->Hero && !hero->NeedDelete) {
            hero->Update();
        }
    }
}

}  // namespace wendle
