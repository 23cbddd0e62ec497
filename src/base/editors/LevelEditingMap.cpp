// The level editor's map: its build sequence, its filter, its walkers and its own per-frame step.
#include "base/editors/LevelEditingMap.h"

#include "base/editors/LevelEditingHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/models/BehaviourTree.h"
#include "base/models/MapUIModel.h"
#include "base/models/MapUnitModel.h"
#include "base/units/UnitData.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

// A reviving hero waits, idle, at the centre of its building.
void Park(BaseMapHeroData& hero) {
    // The tree may not exist yet. Where it does, it is switched off before the hero is put in
    // place, so patrolling does not carry it away again.
    if (hero.SelfBehaviourTree()) {
        hero.SelfBehaviourTree()->Enable = false;
    }
    hero.RestPosition(false);
}

}  // namespace

// Returns the same map twice, once for each role the variant holds, with its initialisation as a
// step to run later. The closure holds the map weakly, so it neither keeps the map alive nor does
// anything once the map is gone.
MapVariant LevelEditingMap::Make(const std::shared_ptr<CJsonPlayer>& info) {
    auto map = std::make_shared<LevelEditingMap>();
    std::weak_ptr<LevelEditingMap> weak = map;
    return {map, map, [weak, info] {
                if (auto m = weak.lock()) {
                    m->InitLevelEditingMap(info);
                }
            }};
}

// Events are subscribed last, so no handler runs on a map that is only half built. A missing
// record or base2 counts as 0 expansions.
void LevelEditingMap::InitLevelEditingMap(const std::shared_ptr<CJsonPlayer>& info) {
    ActiveMapSize(true);
    BuildLevelEditingMap(info, info && info->base2 ? info->base2->ex_pansion : 0, true);
    RegisterEvents();
}

// The order matters: the grids must exist before buildings are placed on them, and the data must
// be loaded before there is anything to place. With initData false the map keeps the data it holds
// and only the rest is rebuilt.
void LevelEditingMap::BuildLevelEditingMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData) {
    BeginBuild(MapType::LevelEditingMap, expandNum);
    CreateGrids();
    _handler = std::make_shared<LevelEditingHandler>(this);
    if (initData) {
        InitData(info);
    }
    PlaceBuilding(true);
    ChangeBuildingViewState();
    InitBehaviour();
}

void LevelEditingMap::InitData(const std::shared_ptr<CJsonPlayer>& info) {
    // The filter is handed to the loader, so it works on the map's copy and leaves the caller's
    // record as it was.
    LoadPlayerCopy(info, viewFactory, &LevelEditingMap::FilterPlayerData);
}

void LevelEditingMap::FilterPlayerData(CJsonPlayer& player) {
    // Level 0 buildings are left out of the edited level; buildings created in the editor start at
    // level 1 and so pass.
    RemoveBuildingsWhere(player, [](const CJsonBuilding& b) { return b.level == 0; });
}

void LevelEditingMap::InitBehaviour() {
    for (const auto& [id, hero] : _mapHeroDic) {
        (void)id;
        if (!hero) {
            continue;
        }
        // Reviving heroes get a patrol tree like the others and are parked afterwards. The order
        // is needed because Park can only switch off a tree that already exists.
        const bool reviving = hero->Reviving();
        hero->RestPosition(true);
        hero->CreatePatrolBehaviour(true);
        if (reviving) {
            Park(*hero);
        }
    }
    for (const auto& [id, display] : _displayDic) {
        (void)id;
        // The cast gives null for an empty entry as well as for another kind, so no separate null
        // check is needed. Display objects that are neither miner nor tractor stay as they are.
        if (auto* miner = dynamic_cast<MapMinerData*>(display.get())) {
            miner->CreateMinerBehaviour(false);
            miner->SetPosition();
            miner->SetDefaultViewState();
        } else if (auto* tractor = dynamic_cast<MapTractorData*>(display.get())) {
            tractor->CreateConstructBehaviour(false);
            tractor->SetPosition();
        }
    }
}

void LevelEditingMap::ActiveBehaviour(bool active) { EnableBehaviourTrees(active); }

// Called from InitLevelEditingMap and not from BuildLevelEditingMap, so building the map again
// does not subscribe it twice.
void LevelEditingMap::RegisterEvents() {
    CEventManager::RegEventHandler<CEvent::UnitAdd>(
        this, [this](const EventSender&, const CEvent::UnitAdd& e) { OnUnitAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitChange>(
        this, [this](const EventSender&, const CEvent::UnitChange& e) { OnUnitChange(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitDelete>(
        this, [this](const EventSender&, const CEvent::UnitDelete& e) { OnUnitDelete(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitSync>(
        this, [this](const EventSender&, const CEvent::UnitSync&) { OnUnitSync(); });
    CEventManager::RegEventHandler<CEvent::BuildingAdd>(
        this, [this](const EventSender&, const CEvent::BuildingAdd& e) { OnBuildingAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::BuildingChange>(
        this, [this](const EventSender&, const CEvent::BuildingChange& e) { OnBuildingChange(e.data); });
    CEventManager::RegEventHandler<CEvent::BuildingDelete>(
        this, [this](const EventSender&, const CEvent::BuildingDelete& e) { OnBuildingDelete(e.data); });
    CEventManager::RegEventHandler<CEvent::BuildingPositionChange>(
        this,
        [this](const EventSender&, const CEvent::BuildingPositionChange& e) { OnBuildingPositionChange(e.build); });
    CEventManager::RegEventHandler<CEvent::TurretAdd>(
        this, [this](const EventSender&, const CEvent::TurretAdd& e) { OnTurretAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::TurretChange>(
        this, [this](const EventSender&, const CEvent::TurretChange& e) { OnTurretChange(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroChange>(
        this, [this](const EventSender&, const CEvent::HeroChange& e) { OnHeroChange(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroDelete>(
        this, [this](const EventSender&, const CEvent::HeroDelete& e) { OnHeroDelete(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroAdd>(
        this, [this](const EventSender&, const CEvent::HeroAdd& e) { OnHeroAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::AcademyUpdateEnd>(
        this, [](const EventSender&, const CEvent::AcademyUpdateEnd&) { MapUIModel::OnResearchAcademyCheck(); });
}

void LevelEditingMap::UpdateData() {
    if (!_mapUnitDic.empty()) {
        for (const auto& [id, unit] : _mapUnitDic) {
            (void)id;
            if (!unit) {
                continue;
            }
            unit->Update();
            // Read after Update, so a unit that becomes ready in this frame is dealt with in the
            // same frame.
            if (unit->Ready2Sync) {
                unit->SyncOverInEditing();
            }
        }
        // Destroyed units are removed only after the loop, because erasing from the dictionary
        // while walking it would invalidate the iteration.
        RemoveDestroyedUnits();
    }
    // Outside the check for units, so heroes move on a map without any.
    UpdateHeroes();
}

void LevelEditingMap::OnUnitAdd(const std::shared_ptr<UnitData>& data) {
    if (!data || !data->ServerData() || !_player) {
        return;
    }
    const CJsonUnit& record = *data->ServerData();
    // A record already in the level is kept, not overwritten. A new one goes in as a deep clone,
    // so later changes to the event's object do not reach the level.
    if (!_player->units.Contains(record.id)) {
        _player->units.InsertOrAssign(record.id, std::make_shared<CJsonUnit>(record.DeepClone()));
    }
    // Units inside a building or in Support status are recorded but not placed. A free unit is
    // passed on as another clone, separate from the level's record.
    if (record.container == 0 && record.status != static_cast<int16_t>(UnitData::UnitStatus::Support)) {
        MapUnitModel::OnUnitAddWithMousePosition(std::make_shared<CJsonUnit>(record.DeepClone()));
        // Tells LevelEditingHandler that the unit is in, which lowers its inserting flag and
        // allows the next insertion.
        CEventManager::FireEvent(EventSender(this), CEvent::InsertFinish{});
    }
}

void LevelEditingMap::OnBuildingPositionChange(const std::shared_ptr<BaseMapBuildData>& build) {
    // Only a hero base has a hero to take along, so moves of other buildings end here.
    if (!build || build->LocalConfigID != static_cast<int32_t>(BUILDING_TYPE::BUILDING_HERO_BASE)) {
        return;
    }
    for (const auto& [id, hero] : _mapHeroDic) {
        (void)id;
        // A reviving hero rests at its building's centre, so it is parked again at the new place.
        // Other heroes of the base are left to their patrol.
        if (hero && hero->Hero && hero->Hero->build_id == build->Id && hero->Reviving()) {
            Park(*hero);
        }
    }
}

}  // namespace wendle
