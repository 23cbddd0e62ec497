// The home-screen base map: its build sequence, its filters by mode and the events each mode follows.
#include "base/models/HostMap.h"

#include <stdexcept>
#include <string>

#include "base/input/BattleEditorHandler.h"
#include "base/input/HostMapHandler.h"
#include "base/input/ObserverHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/models/MapUIModel.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

// Builds a player's base for one of three modes and keeps it in step with game events. The start
// runs in a fixed order: the mode is stored, the map is built, and only then are events followed.
// _mode steers nearly every step, from the input handler and the records filtered out to the
// events registered. The build fills or reuses the shared record dictionaries, places the
// buildings on fresh grids, counts the result and sets up the walkers. An expansion goes through
// the same build but keeps the loaded data.
constexpr int32_t kMine = 24;
constexpr int32_t kHeroBase = 43;
constexpr int32_t kSuperTrapBase = 51;

}  // namespace

const char* HostMapModeName(HostMapMode mode) {
    switch (mode) {
        case HostMapMode::hostMap:
            return "hostMap";
        case HostMapMode::observer:
            return "observer";
        case HostMapMode::battleEditor:
            return "battleEditor";
    }
    // Reached only by a value outside the enum, which can be logged this way, whereas BuildHostMap
    // throws on it.
    return "unknown";
}

HostMap::HostMap() = default;

// The start is deferred and holds the map weakly, so it does nothing if the map is gone by then.
// The record is held strongly and stays alive until the start runs.
MapVariant HostMap::Make(const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode) {
    auto map = std::make_shared<HostMap>();
    std::weak_ptr<HostMap> weak = map;
    return {map, map, [weak, info, mode] {
                if (auto m = weak.lock()) {
                    m->InitHostMap(info, mode);
                }
            }};
}

void HostMap::InitHostMap(const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode) {
    // Must come first: the build picks the handler and filters the data by it, and RegisterEvents
    // reads it again.
    _mode = mode;
    ActiveMapSize(true);
    // The expansion comes from the player's own record; without a record or its base2 part the map
    // is built at expansion 0.
    BuildHostMap(info, info && info->base2 ? info->base2->ex_pansion : 0, true);
    RegisterEvents();
}

void HostMap::BuildHostMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData) {
    BeginBuild(MapType::HostMap, expandNum);
    CreateGrids();
    // The handler is chosen before any data is loaded, so an unknown mode throws with the records
    // still as they were.
    switch (_mode) {
        case HostMapMode::observer:
            _handler = std::make_shared<ObserverHandler>(this);
            break;
        case HostMapMode::battleEditor:
            _handler = std::make_shared<BattleEditorHandler>(this);
            break;
        case HostMapMode::hostMap:
            _handler = std::make_shared<HostMapHandler>(this);
            break;
        default:
            throw std::out_of_range("HostMap: mode " + std::to_string(static_cast<int32_t>(_mode)) +
                                    " has no input handler");
    }
    if (initData) {
        InitData(info);
    }
    // The grids are new: the cells a record held before belong to the old ones.
    for (auto& [id, build] : _mapBuildDic) {
        (void)id;
        // CountPlacement takes an empty list as not placed, so stale cells would also make a
        // building that no longer fits count as placed.
        if (build) {
            build->PlaceList.clear();
        }
    }
    PlaceBuilding(true);
    ChangeBuildingViewState();
    CountPlacement();
    InitBehaviour();
}

// Passes the map's own record with initData false: the record is neither copied nor filtered
// again, and the dictionaries keep their entries. Only the size, grids, handler, placement and
// behaviours are made anew.
void HostMap::RebuildInPlace(int32_t level) { BuildHostMap(_player, level, false); }

void HostMap::InitData(const std::shared_ptr<CJsonPlayer>& info) {
    // The filter is handed in to work on the map's copy, so the caller's record keeps its
    // buildings. If loading fails, the mode steps below are skipped, as they rely on loaded data.
    if (!LoadPlayerCopy(info, viewFactory, [this](CJsonPlayer& player) { FilterPlayerData(player); })) {
        return;
    }
    InitModeDifference();
    if (_mode == HostMapMode::hostMap) {
        InitMapDisplay();
    }
}

// Const for the map, but it edits the record it is given. A level-0 building goes in both filtered
// modes; a level-3 building of type 51 goes for an observer and stays in the editor.
void HostMap::FilterPlayerData(CJsonPlayer& player) const {
    if (_mode == HostMapMode::hostMap) {
        return;
    }
    const bool observer = _mode == HostMapMode::observer;
    RemoveBuildingsWhere(
        player, [observer](const CJsonBuilding& b) { return b.level == 0 || (observer && b.type == kSuperTrapBase); });
}

// Runs after loading, since it walks the filled dictionaries. A hidden mine keeps its record in
// _mapBuildDic; only its view is switched off.
void HostMap::InitModeDifference() {
    if (_mode == HostMapMode::observer) {
        for (const auto& [id, build] : _mapBuildDic) {
            if (build && build->LocalConfigID == kMine && _mapWorld) {
                _mapWorld->SetBuildingVisible(id, false);
            }
        }
    } else if (_mode == HostMapMode::battleEditor) {
        for (const auto& [id, unit] : _mapUnitDic) {
            if (_mapWorld) {
                // Takes away the entity only. The record stays in _mapUnitDic, with EditorTag
                // cleared, so the editor can still offer the unit.
                _mapWorld->DestroyUnit(id);
            }
            if (unit) {
                unit->EditorTag = false;
            }
        }
    }
}

// Counts afresh after each placement, so a rebuild does not add to the old numbers. Ten records,
// one of them null and two without cells, give 7 placed and 2 failing.
void HostMap::CountPlacement() {
    _placed = 0;
    _failing = 0;
    for (const auto& [id, build] : _mapBuildDic) {
        (void)id;
        if (!build) {
            continue;
        }
        // The conditional yields the counter itself and not a copy, so the increment lands in the
        // chosen member.
        ++(build->PlaceList.empty() ? _failing : _placed);
    }
}

// Positions are set before the behaviours are created. A hero's patrol starts enabled unless the
// hero is reviving, while miners and tractors start disabled. A null display record passes both
// casts as null and is skipped.
void HostMap::InitBehaviour() {
    for (const auto& [id, hero] : _mapHeroDic) {
        (void)id;
        if (!hero) {
            continue;
        }
        hero->RestPosition(true);
        if (hero->Reviving()) {
            // A reviving hero waits at the centre of its building.
            hero->RestPosition(false);
        }
        hero->CreatePatrolBehaviour(!hero->Reviving());
    }
    for (const auto& [id, display] : _displayDic) {
        (void)id;
        if (auto* miner = dynamic_cast<MapMinerData*>(display.get())) {
            miner->SetPosition();
            miner->SetDefaultViewState();
            miner->CreateMinerBehaviour(false);
        } else if (auto* tractor = dynamic_cast<MapTractorData*>(display.get())) {
            tractor->SetPosition();
            tractor->CreateConstructBehaviour(false);
        }
    }
}

void HostMap::ActiveBehaviour(bool active) { EnableBehaviourTrees(active); }

// Most handlers capture the bare `this`, so they must not outlive the map; `this` is also the
// owner each one is registered under. InitHostMap calls it after the build, when the records the
// handlers work on exist.
void HostMap::RegisterEvents() {
    CEventManager::RegEventHandler<CEvent::UnitAdd>(
        this, [this](const EventSender&, const CEvent::UnitAdd& e) { OnUnitAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitChange>(
        this, [this](const EventSender&, const CEvent::UnitChange& e) { OnUnitChange(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitDelete>(
        this, [this](const EventSender&, const CEvent::UnitDelete& e) { OnUnitDelete(e.data); });
    CEventManager::RegEventHandler<CEvent::UnitSync>(
        this, [this](const EventSender&, const CEvent::UnitSync&) { OnUnitSync(); });
    if (_mode != HostMapMode::hostMap) {
        return;  // an observed base and the editor follow unit changes only
    }
    CEventManager::RegEventHandler<CEvent::BuildingAdd>(
        this, [this](const EventSender&, const CEvent::BuildingAdd& e) { OnBuildingAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::BuildingChange>(
        this, [this](const EventSender&, const CEvent::BuildingChange& e) { OnBuildingChange(e.data); });
    CEventManager::RegEventHandler<CEvent::BuildingDelete>(
        this, [this](const EventSender&, const CEvent::BuildingDelete& e) { OnBuildingDelete(e.data); });
    // Both academy events touch no map data and only pass the check on to MapUIModel; the map
    // serves just as their owner.
    CEventManager::RegEventHandler<CEvent::AcademyUpdateEnd>(
        this, [](const EventSender&, const CEvent::AcademyUpdateEnd&) { MapUIModel::OnResearchAcademyCheck(); });
    CEventManager::RegEventHandler<CEvent::SlgAcademyUpdateEnd>(
        this, [](const EventSender&, const CEvent::SlgAcademyUpdateEnd&) { MapUIModel::OnResearchAcademyCheck(); });
    CEventManager::RegEventHandler<CEvent::BuildingPositionChange>(
        this,
        [this](const EventSender&, const CEvent::BuildingPositionChange& e) { OnBuildingPositionChange(e.build); });
    CEventManager::RegEventHandler<CEvent::TurretAdd>(
        this, [this](const EventSender&, const CEvent::TurretAdd& e) { OnTurretAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::TurretChange>(
        this, [this](const EventSender&, const CEvent::TurretChange& e) { OnTurretChange(e.data); });
    CEventManager::RegEventHandler<CEvent::TrapAdd>(
        this, [this](const EventSender&, const CEvent::TrapAdd& e) { OnTrapAdd(e.data); });
    CEventManager::RegEventHandler<CEvent::TrapChange>(
        this, [this](const EventSender&, const CEvent::TrapChange& e) { OnTrapChange(e.data); });
    CEventManager::RegEventHandler<CEvent::TrapDelete>(
        this, [this](const EventSender&, const CEvent::TrapDelete& e) { OnTrapDelete(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroChange>(
        this, [this](const EventSender&, const CEvent::HeroChange& e) { OnHeroChange(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroDelete>(
        this, [this](const EventSender&, const CEvent::HeroDelete& e) { OnHeroDelete(e.data); });
    CEventManager::RegEventHandler<CEvent::HeroAdd>(
        this, [this](const EventSender&, const CEvent::HeroAdd& e) { OnHeroAdd(e.data); });
}

// Only a building of type 43 matters here. Of its heroes, matched by build_id, just the reviving
// ones are moved, because they rest at the building's centre; the others keep their place.
void HostMap::OnBuildingPositionChange(const std::shared_ptr<BaseMapBuildData>& build) {
    if (!build || build->LocalConfigID != kHeroBase) {
        return;
    }
    for (const auto& [id, hero] : _mapHeroDic) {
        (void)id;
        if (hero && hero->Hero && hero->Hero->build_id == build->Id && hero->Reviving()) {
            hero->RestPosition(false);
        }
    }
}

// In the editor the handler does the updating instead of the base class. Before the first build
// there is no handler, the cast gives null, and the call does nothing.
void HostMap::UpdateData() {
    if (_mode == HostMapMode::hostMap || _mode == HostMapMode::observer) {
        BaseMap::UpdateData();
    } else if (auto* editor = dynamic_cast<BattleEditorHandler*>(_handler.get())) {
        editor->UpdateBattleEditorData();
    }
}

}  // namespace wendle
