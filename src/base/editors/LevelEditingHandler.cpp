// The level editor's input: its subscriptions, insertion, confirmation, moves and deletion.
#include "base/editors/LevelEditingHandler.h"

#include <vector>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/editors/LevelEditingIds.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/IMapCommon.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/models/MapUIModel.h"
#include "base/ui/MapMarkers.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Turns editor events and map gestures into changes of the level being edited. Subscriptions made
// at construction route each event to a method here. The chosen item is stored first, and a later
// insert request reads it. A building passes through preview, confirmation (record made and
// announced) and success (real id taken, grids fixed), while a free unit is announced straight
// away. One flag spans the whole insertion and refuses a second one until InsertFinish or a cancel
// lowers it. Most changes travel as events that the map also listens to, so the handler rarely
// edits the map's containers itself.
IMapDataControl* Map() { return MapDefine::CurrentMap(); }

void ShowError(const char* text) {
    // The port takes the style as a plain int32_t, hence the cast from the scoped enum.
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

// Overlay tips of one building kind follow the player's data, as on the own base.
void TipsOf(BUILDING_TYPE model) {
    // With no current map there is nothing to check. The list is a named local because the check
    // takes its address; it lives only until this block ends, so the pointer must not be kept.
    if (IMapDataControl* map = Map()) {
        const auto list = map->GetMapBuildListByModelID(static_cast<int32_t>(model));
        MapUIModel::GlobalTipCheck(&list);
    }
}

}  // namespace

// The OwnSetUp tag selects the base constructor that goes with a set-up done by this class. The
// call below is qualified because virtual dispatch does not reach a further derived class from a
// constructor anyway; a subclass with its own Initialize would have to call it itself.
LevelEditingHandler::LevelEditingHandler(IMapCommon* mapCommon) : BaseMapHandler(mapCommon, OwnSetUp{}) {
    LevelEditingHandler::Initialize(mapCommon);
}

void LevelEditingHandler::Initialize(IMapCommon* mapCommon) {
    CameraCtr = std::make_unique<MapCameraCtr>(mapCommon);
    // The namespace qualifier is needed: inside the class the member MultiTouchHandler hides the
    // type of the same name.
    MultiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    InitCtrlUI();
    using S = const EventSender&;
    // Each subscription is registered under `this`, and most lambdas capture the raw pointer, so
    // none of them may outlive the handler.
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](S, CEvent::MapMouseEvent e) { OnHandleMapMouseEvent(e); });
    CEventManager::RegEventHandler<CEvent::EditingPlayerUpdate>(
        this, [this](S, const CEvent::EditingPlayerUpdate& e) { OnPlayerDataUpdate(e.player); });
    CEventManager::RegEventHandler<CEvent::MoveBuild>(this, [this](S, CEvent::MoveBuild e) { OnHandleMoveBuild(e); });
    CEventManager::RegEventHandler<CEvent::Prebuild>(this, [this](S, const CEvent::Prebuild& e) { OnPreBuild(e); });
    // Confirming and finishing are two separate events. OnConfirmBuild only announces the new
    // record; the previewed building becomes a standing one when BuildSuccess arrives.
    CEventManager::RegEventHandler<CEvent::ConfirmBuild>(this,
                                                         [this](S, CEvent::ConfirmBuild e) { OnConfirmBuild(e.data); });
    CEventManager::RegEventHandler<CEvent::CancelBuild>(this,
                                                        [this](S, CEvent::CancelBuild e) { OnCancelPreBuild(e.data); });
    CEventManager::RegEventHandler<CEvent::BuildSuccess>(
        this, [this](S, CEvent::BuildSuccess e) { OnCreateBuildingSuccess(e); });
    // This and the next two use nothing from the event or the handler. The event is only the
    // moment to check the tips of one building kind again.
    CEventManager::RegEventHandler<CEvent::LotterySuccess>(
        this, [](S, const CEvent::LotterySuccess&) { TipsOf(BUILDING_TYPE::BUILDING_HERO_ALTAR); });
    CEventManager::RegEventHandler<CEvent::HeroGoBattle>(
        this, [](S, const CEvent::HeroGoBattle&) { TipsOf(BUILDING_TYPE::BUILDING_HERO_BASE); });
    CEventManager::RegEventHandler<CEvent::AllianceHelp>(
        this, [](S, const CEvent::AllianceHelp&) { TipsOf(BUILDING_TYPE::BUILDING_RADIO_TOWER); });
    CEventManager::RegEventHandler<CEvent::ResetSelectBuild>(
        this, [this](S, CEvent::ResetSelectBuild) { OnResetSelectBuild(); });
    CEventManager::RegEventHandler<CEvent::SetEditingItem>(
        this, [this](S, const CEvent::SetEditingItem& e) { OnSetEditingItem(e.t, e.configId, e.level); });
    CEventManager::RegEventHandler<CEvent::InsertItem>(this, [this](S, const CEvent::InsertItem&) { OnInsertItem(); });
    CEventManager::RegEventHandler<CEvent::DeleteItem>(this, [this](S, const CEvent::DeleteItem&) { OnDeleteItem(); });
    // The handler also fires InsertFinish itself, at the end of OnCreateBuildingSuccess, so
    // finished buildings and finished units lower the flag by the same route.
    CEventManager::RegEventHandler<CEvent::InsertFinish>(this,
                                                         [this](S, const CEvent::InsertFinish&) { OnInsertFinish(); });
    CEventManager::RegEventHandler<CEvent::SaveLevelData>(
        this, [this](S, const CEvent::SaveLevelData& e) { OnSaveLevelData(e.fileName); });
    CEventManager::RegEventHandler<CEvent::LoadLevelData>(
        this, [this](S, const CEvent::LoadLevelData& e) { OnLoadLevelData(e.levelName); });
    CEventManager::RegEventHandler<CEvent::FixEditingLevel>(
        this, [this](S, const CEvent::FixEditingLevel&) { OnFixEditingLevels(); });
    CEventManager::RegEventHandler<CEvent::LevelHeroAdd>(
        this, [this](S, const CEvent::LevelHeroAdd& e) { OnLevelHeroAdd(e.buildingId); });
    CEventManager::RegEventHandler<CEvent::LevelHeroDelete>(
        this, [this](S, const CEvent::LevelHeroDelete& e) { OnLevelHeroDelete(e.buildingId); });
    CEventManager::RegEventHandler<CEvent::LevelSetHeroLevel>(
        this, [this](S, const CEvent::LevelSetHeroLevel& e) { OnLevelSetHeroLevel(e.buildingId, e.level); });
    CEventManager::RegEventHandler<CEvent::LevelSetHeroStar>(
        this, [this](S, const CEvent::LevelSetHeroStar& e) { OnLevelSetHeroStar(e.buildingId, e.star); });
    CEventManager::RegEventHandler<CEvent::LevelTurretAdd>(
        this, [this](S, const CEvent::LevelTurretAdd& e) { OnLevelTurretAdd(e.buildingId); });
    CEventManager::RegEventHandler<CEvent::LevelTurretChange>(
        this, [this](S, const CEvent::LevelTurretChange& e) { OnLevelTurretChange(e.buildingId); });
    CEventManager::RegEventHandler<CEvent::LevelTurretSetLevel>(
        this, [this](S, const CEvent::LevelTurretSetLevel& e) { OnLevelTurretSetLevel(e.buildingId, e.level); });
    CEventManager::RegEventHandler<CEvent::AddBuildingUnit>(
        this, [this](S, const CEvent::AddBuildingUnit& e) { OnAddBuildingUnit(e.buildingId); });
    CEventManager::RegEventHandler<CEvent::RemoveBuildingUnit>(
        this, [this](S, const CEvent::RemoveBuildingUnit& e) { OnRemoveBuildingUnit(e.buildingId, e.unitId); });
    CEventManager::RegEventHandler<CEvent::SetBuildingUnitLevel>(
        this, [this](S, const CEvent::SetBuildingUnitLevel& e) { OnSetBuildingUnitLevel(e.buildingId, e.level); });
}

// ---- choosing and inserting

void LevelEditingHandler::OnSetEditingItem(InfoType t, int32_t configId, int32_t level) {
    // The three values are replaced together and not checked here. OnInsertItem, OnConfirmBuild
    // and the binding methods read them later, and those that need a config row look it up
    // themselves.
    _selectType = t;
    _selectConfigId = configId;
    _levelInfo = level;
}

void LevelEditingHandler::OnInsertItem() {
    if (_inserting) {
        ShowError("当前创建项还没完成");
        return;
    }
    // Raised before the switch, because the UnitAdd fired below can lead to InsertFinish while it
    // is still being handled. Raising the flag afterwards would turn it on again with no insertion
    // under way.
    _inserting = true;
    switch (_selectType) {
        case InfoType::building:
        case InfoType::mine:
            // Only the preview starts here. The level gets no record until OnConfirmBuild, and the
            // flag stays up until InsertFinish or OnCancelPreBuild.
            OnPreBuild(CEvent::Prebuild(_selectConfigId, 0, false, {}));
            break;
        case InfoType::hero:
            ShowError("创建一个英雄底座，在底座上进行绑定");
            break;
        case InfoType::turret:
            ShowError("创建一个爬塔底座，在底座上进行绑定");
            break;
        case InfoType::tank:
        case InfoType::soldier:
        // Free units have no confirm step: the record is made and announced at once. Its 0, 0 is
        // not a chosen cell; LevelEditingMap::OnUnitAdd passes the unit on to be placed by the
        // mouse position.
        case InfoType::airplane: {
            IMapDataControl* map = Map();
            auto record = std::make_shared<CJsonUnit>();
            record->id = LevelEditingIds::NewUnitId(map);
            record->lev = 1;
            record->x = 0;
            record->y = 0;
            record->type = _selectConfigId;
            record->Source = 1;
            auto row = UnitMgr::Instance()->GetUnitConfig(record->type);
            if (!row) {
                return;
            }
            // The map stores its own clone of this record and then fires InsertFinish, which ends
            // the insertion through OnInsertFinish.
            CEventManager::FireEvent(this, CEvent::UnitAdd(std::make_shared<UnitData>(record->id, row, record)));
            break;
        }
        default:
            ShowError("要先选中一个插入项才能进行插入");
            // Nothing was started, so no InsertFinish will follow and the flag has to be lowered
            // here.
            _inserting = false;
            break;
    }
}

// ---- a new building

void LevelEditingHandler::OnConfirmBuild(const BuildRef& data) {
    if (!data) {
        return;
    }
    // Whether this is a mine, and its level, come from the editor's selection at the moment of
    // confirming, while the type comes from the previewed building.
    const bool mine = _selectType == InfoType::mine;
    auto record = std::make_shared<CJsonBuilding>();
    record->id = LevelEditingIds::NewBuildingId(Map());
    // A mine chosen with level 5 gets level 5 and is_filled 1; any other building gets level 1 and
    // is_filled 0. The 1 matters: LevelEditingMap::FilterPlayerData drops buildings of level 0
    // when a level is loaded.
    record->level = mine ? _levelInfo : 1;
    const eng::Vector2Int packed = data->SPosition();
    record->x = packed.x;
    // Records hold y with the opposite sign to the map's packed position: packed (12, -34) is
    // stored as x 12, y 34. Widening to 64 bits before negating keeps the smallest int32_t from
    // overflowing.
    record->y = -int64_t{packed.y};
    record->type = data->LocalConfigID;
    record->is_filled = static_cast<int16_t>(mine ? 1 : 0);
    auto row = BuildingMgr::Instance()->GetBuildingConfig(record->type);
    if (!row) {
        return;
    }
    const int64_t id = record->id;
    // The BuildingData wraps this very record, so both share one id.
    CEventManager::FireEvent(this, CEvent::BuildingAdd(std::make_shared<BuildingData>(id, row, record)));
    DebugLogger::Log("Add new building ID:" + std::to_string(id));
}

void LevelEditingHandler::OnCreateBuildingSuccess(const CEvent::BuildSuccess& e) {
    IMapDataControl* map = Map();
    // Held in a local, so the steps below keep working on this building whatever happens to the
    // selection meanwhile.
    BuildRef record = selectMapBuild;
    // Only a building still being placed takes the new id: a selected standing building would be
    // copied under a second id and its record left behind.
    if (!map || !record || record->Id != BaseMapBuildData::PlacingId || !e.buildingData) {
        return;
    }
    // The real id and record go in before the placing; otherwise the building would be fixed on
    // the grids while still carrying PlacingId.
    map->UpdatePreAddBuilding(record, e.buildingData);
    map->TryPlaceBuilding(record, false, true);
    // The tip and the rally flag are put away while the building is still at hand; the selection
    // state is reset only after that.
    SetSelectTipVisible(false, record);
    if (_rallyFlag) {
        _rallyFlag->Hide();
    }
    ResetHandleState();
    // Comes last, when the selection is already reset, so a listener that starts the next
    // insertion finds the handler idle.
    CEventManager::FireEvent(this, CEvent::InsertFinish{});
}

void LevelEditingHandler::OnCancelPreBuild(const BuildRef& data) {
    // A cancel without a building is allowed: nothing is removed, but the state is still reset and
    // the insertion still ends.
    if (data) {
        if (IMapDataControl* map = Map()) {
            // Removing the building closes its widgets, the confirm widget among them.
            map->RemoveBuilding(data->Id, true);
        }
    }
    ResetHandleState();
    // Lowered directly, since a cancel fires no InsertFinish.
    _inserting = false;
}

// ---- moves

void LevelEditingHandler::HandleLastState() {
    // The base class runs the commit and is given only the last step, the writing of the moved
    // buildings' positions. Here that goes into the level record.
    CommitLocalMove([this](const std::vector<BuildRef>& list) { SyncBuildingPosition(list); });
}

void LevelEditingHandler::SyncBuildingPosition(const std::vector<BuildRef>& list) {
    // The first text reports that the level has no building data at all. The second reports a
    // moved building the level does not hold, and ends in "buildingId:" so that the id can follow
    // it.
    WriteBuildingPositions(list, "关卡编辑异常，保存的建筑数据源为空",
                           "关卡编辑异常，保存的建筑数据源中不存在移动的建筑：buildingId:");
}

// ---- deleting

void LevelEditingHandler::OnDeleteItem() {
    // The handler's state decides which selection field is valid, so only the matching one is
    // read. A building being dragged counts as selected; in other states the request does nothing.
    switch (State) {
        case MapHandleState::SelectingBuild:
        case MapHandleState::MoveBuilding:
            DeleteSelectedBuilding();
            break;
        case MapHandleState::SelectingUnit:
            // A single unit goes in as a list of one, so all three unit selections share one
            // deletion path.
            DeleteUnits({_selectUnitId});
            break;
        case MapHandleState::SelectingKindsUnit:
            DeleteUnits(_selectKindUnitIdList);
            break;
        case MapHandleState::SelectingMixUnits:
            DeleteUnits(_selectMixUnitIdList);
            break;
        default:
            break;
    }
}

void LevelEditingHandler::DeleteUnits(const std::vector<int64_t>& ids) {
    IMapDataControl* map = Map();
    if (!map) {
        return;
    }
    // A copy: each deletion changes the map the list was taken from.
    const std::vector<int64_t> list = ids;
    for (int64_t id : list) {
        const auto unit = map->GetMapUnitData(id);
        // The conditional yields a temporary shared pointer, which the const reference keeps alive
        // to the end of this pass. An id whose unit has left the map, or has no record, is skipped
        // and the rest go on.
        const auto& record = unit ? unit->ServerRecord() : nullptr;
        if (!record) {
            continue;
        }
        auto data = std::make_shared<UnitData>(id, UnitMgr::Instance()->GetUnitConfig(record->type), record);
        CEventManager::FireEvent(this, CEvent::UnitDelete(data));
    }
}

void LevelEditingHandler::DeleteSelectedBuilding() {
    // Copies of both pointers are needed: the events fired below reach methods that select the
    // building again, and the BuildingDelete at the end must still carry the data picked here.
    const BuildRef build = selectMapBuild;
    const std::shared_ptr<BuildingData> data = build ? build->buildingData : nullptr;
    if (build && data) {
        const int64_t id = build->Id;
        // What is bound to the building goes before the building itself. OnLevelHeroDelete finds
        // the hero by this building's id and then selects the building again, so it has to still
        // be there.
        if (data->IDType() == BUILDING_TYPE::BUILDING_HERO_BASE) {
            CEventManager::FireEvent(this, CEvent::LevelHeroDelete(id));
        }
        if (data->IDType() == BUILDING_TYPE::BUILDING_INFANTRY_BUNKER && data->ServerData()) {
            // The ids are gathered first because OnRemoveBuildingUnit erases from a building's
            // units, and erasing from the map being walked would break the loop. It also needs the
            // building's record in the level, so this too precedes BuildingDelete.
            std::vector<int64_t> soldiers;
            for (const auto& [unitId, inside] : data->ServerData()->units) {
                (void)inside;
                soldiers.push_back(unitId);
            }
            for (int64_t unitId : soldiers) {
                CEventManager::FireEvent(this, CEvent::RemoveBuildingUnit(id, unitId));
            }
        }
        CEventManager::FireEvent(this, CEvent::BuildingDelete(data));
    }
    // Runs even when nothing was selected, so a delete request leaves no selection or drag behind.
    ResetHandleState();
}

// ---- the level store, not decided yet

void LevelEditingHandler::OnSaveLevelData(const std::string& fileName) { (void)fileName; }

void LevelEditingHandler::OnLoadLevelData(const std::string& levelName) { (void)levelName; }

void LevelEditingHandler::OnFixEditingLevels() {}

// ---- the record update

void LevelEditingHandler::OnPlayerDataUpdate(const std::shared_ptr<CJsonPlayer>& player) {
    IMapDataControl* map = Map();
    // Expansion only ever grows: with the map at 3, a record of 5 asks for 5, while a record of 3
    // or 2 does nothing. A missing map, player or base2 is passed over.
    if (map && player && player->base2 && map->ExpandNumber() < player->base2->ex_pansion) {
        map->MapExpand(player->base2->ex_pansion, true);
    }
}

void LevelEditingHandler::Reselect(int64_t buildingId) {
    // The binding methods call this after changing the records, so the panels it refreshes show
    // the new values.
    SelectingBuild(buildingId, true, true, true, true, true, true);
}

}  // namespace wendle
