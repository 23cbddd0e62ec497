// The overlay rules of the map's buildings and units, the range circle and the scrap dialog.
#include "base/models/MapUIModel.h"

#include <string>

#include "app/ports/AlliancePort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/BagMgr.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/MapUnitModel.h"
#include "base/ports/HeroQueries.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/ui/BuildingCuringBar.h"
#include "base/ui/BuildingHpBar.h"
#include "base/ui/BuildingProduceBar.h"
#include "base/ui/BuildingSmoke.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/BuildingTip.h"
#include "base/ui/MapMarkers.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsData.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

using ProduceType = BuildingProduceBar::ProduceType;
using BT = BUILDING_TYPE;

// The range circle the input handler registered; cleared with the handler.
struct RangeCircle {
    // Not owned here. The setters use any non-null pointer, so null must be registered before the
    // circle is destroyed.
    BuildingCircle* circle = nullptr;
};

// Returns a reference so that RefBuildingCircle can assign through it; the other callers read it
// and must allow for null.
BuildingCircle*& Circle() { return eng::Global<RangeCircle>().circle; }

constexpr int32_t kMineResearch = 10000;    // the research item of the mine factory's tip
constexpr int32_t kVehicleGroup = 2;        // units the recycling station scraps
constexpr int32_t kResourceTipAmount = 11;  // a resource factory shows its collect tip from this fill

int32_t Type(BT t) { return static_cast<int32_t>(t); }

// Takes a snapshot of shared pointers, so an event handler that adds or removes buildings cannot
// invalidate a caller's loop, and the records stay alive during it. Null entries are dropped, so
// callers test only buildingData. Without a current map the list is empty.
std::vector<MapUIModel::BuildRef> AllBuildings() {
    std::vector<MapUIModel::BuildRef> out;
    if (IMapDataControl* map = MapDefine::CurrentMap()) {
        for (const auto& [id, build] : map->MapBuildDic()) {
            (void)id;
            if (build) {
                out.push_back(build);
            }
        }
    }
    return out;
}

template <class T>
void Close(const MapUIModel::BuildRef& record) {
    record->CloseUI<T>();
}

// One bar serves units, squads, research and mines; produceType tells the receiver which of them
// to show.
void FireProduceBar(const MapUIModel::BuildRef& record, ProduceType type) {
    CEvent::OpenProduceBar e;
    e.data = record;
    e.produceType = type;
    CEventManager::FireEvent(nullptr, e);
}

// A null list counts as nothing upgrading, and null entries are skipped.
bool AnyUpgrading(const std::vector<std::shared_ptr<AcademyData>>* list) {
    if (!list) {
        return false;
    }
    for (const auto& academy : *list) {
        if (academy && academy->IsUpgrading()) {
            return true;
        }
    }
    return false;
}

// The ground or air production tip: some unit it makes is unlocked and there is room for more.
bool CanProduceMore(BuildingData& building, bool air) {
    bool unlocked = false;
    // One unit above level 0 is enough; a building whose units are all at level 0 gets no tip,
    // however much room there is.
    for (const auto& unit : building.GetCanProduceUnits()) {
        if (unit && unit->Level() > 0) {
            unlocked = true;
            break;
        }
    }
    if (!unlocked) {
        return false;
    }
    // People still in production count against the limit too. With a limit of 50, 40 owned and 9
    // producing give 49 and the tip shows; a tenth in production makes 50 and hides it. The air
    // flag goes to all three calls, so ground and air are judged apart.
    UnitMgr* units = UnitMgr::Instance();
    const int32_t owned = units->GetOwnedPeopleCnt(true, air);
    const int32_t producing = units->GetProducingPeopleCnt(air);
    return owned + producing < BuildingMgr::Instance()->GetMaxPeopleCnt(true, air);
}

}  // namespace

// ---- the basic rules ----

void MapUIModel::_OpenTip(bool isOpen, const BuildRef& record, UITipType type) {
    if (!record) {
        return;
    }
    if (isOpen) {
        // The event carries just the record, so the type has to be stored on it before the event
        // fires; otherwise a handler would read the previous type.
        record->SetCurTipType(type);
        CEventManager::FireEvent(nullptr, CEvent::OpenBuildingTip(record));
        return;
    }
    // A rule may close only its own tip. If the widget shows another type, that tip belongs to a
    // different rule and stays, which lets several rules run in turn on one building.
    BuildingTip* tip = record->GetUIData<BuildingTip>();
    if (tip && tip->TipType == type) {
        tip->CloseUI();
    }
}

// Uses the type last set on the record, so the tip goes whichever rule opened it. The record must
// not be null here: its type is read before the null check in _OpenTip.
void MapUIModel::_CloseCurrentTip(const BuildRef& record) { _OpenTip(false, record, record->CurTipType()); }

// The remaining time comes from the record, which is why the data argument is unused. When the
// timer has run out, this does not bring the production bar back; the production checks in the tip
// pass do that.
void MapUIModel::_ShowTimeBar(const std::shared_ptr<BuildingData>& buildData, const BuildRef& record) {
    (void)buildData;
    if (record->GetRemainTime() < 1) {
        Close<BuildingTimeBar>(record);
        return;
    }
    CEventManager::FireEvent(nullptr, CEvent::OpenTimeBar(record));
    // A running timer hides production.
    Close<BuildingProduceBar>(record);
}

void MapUIModel::_ShowHpBar(const std::shared_ptr<BuildingData>& buildData, const BuildRef& record) {
    // Missing data is treated like a finished repair: the bar closes.
    if (buildData && buildData->GetRepairRemainTime() > 0) {
        CEventManager::FireEvent(nullptr, CEvent::OpenHPBar(record));
    } else {
        Close<BuildingHpBar>(record);
    }
}

void MapUIModel::_UpgradeEndCheck(const BuildRef& record) {
    if (!record->buildingData) {
        return;
    }
    // CacheLevel is the highest level already celebrated. With 3 cached and level 4, it becomes 4
    // and one sparkle fires; the next call finds 4 < 4 false and does nothing. A jump of several
    // levels also gives one sparkle, and a lower level leaves the cache as it is.
    const int32_t level = record->buildingData->Level();
    if (record->CacheLevel < level) {
        // Stored before the event, so a handler that comes back into this check does not fire a
        // second sparkle.
        record->CacheLevel = level;
        CEventManager::FireEvent(nullptr, CEvent::OpenTwinkle(record));
    }
}

void MapUIModel::_ShowCuringBar(const BuildRef& record, bool open) {
    // An upgrade outranks curing: while it runs, even a request to open ends in the close branch.
    if (open && !(record->buildingData && record->buildingData->IsUpgrading())) {
        CEvent::OpenCuringBar e;
        e.data = record;
        CEventManager::FireEvent(nullptr, e);
    } else {
        Close<BuildingCuringBar>(record);
    }
}

// The smoke type travels as an int and is cast back here; it is ignored when closing.
void MapUIModel::_OpenSmoke(bool isOpen, const BuildRef& record, int32_t smokeType) {
    if (isOpen) {
        CEventManager::FireEvent(nullptr, CEvent::OpenSmoke(record, static_cast<BuildingSmoke::SmokeType>(smokeType)));
    } else {
        Close<BuildingSmoke>(record);
    }
}

void MapUIModel::_OnFullTip(bool isFull, const BuildRef& record) {
    _OpenTip(isFull, record, UITipType::storeHouse_full_000);
}

// ---- full refreshes ----

void MapUIModel::HandleBuildingUIChange(int64_t buildingId) {
    IMapDataControl* map = MapDefine::CurrentMap();
    BuildRef record = map ? map->GetMapBuildData(buildingId) : nullptr;
    if (record && record->buildingData) {
        HandleBuildingUIChange(record->buildingData, record);
    }
}

void MapUIModel::HandleBuildingUIChange(const std::shared_ptr<BuildingData>& buildData,
                                        const BuildRef& mapBuildingData) {
    if (!mapBuildingData) {
        return;
    }
    // The time bar must come before the tip pass. A running timer closes the production bar, and
    // the production checks that follow leave it closed while the building is upgrading.
    _ShowTimeBar(buildData, mapBuildingData);
    _ShowHpBar(buildData, mapBuildingData);
    _UpgradeEndCheck(mapBuildingData);
    // The span views the single record in place, without a copy. The whole map is passed as well
    // because power is judged for the base, so a change to one building can alter the low-power
    // tips of others.
    TipPass_(std::span<const BuildRef>(&mapBuildingData, 1), AllBuildings());
}

void MapUIModel::HandleBuildingUIChange(const std::shared_ptr<AllianceBuildingData>& buildData,
                                        const BuildRef& mapBuildingData) {
    if (!mapBuildingData) {
        return;
    }
    _UpgradeEndCheck(mapBuildingData);
    // Missing data or less than one unit of time left closes the bar. No tip pass follows for
    // these buildings.
    if (buildData && buildData->GetUpgradeRemainTime() >= 1) {
        CEventManager::FireEvent(nullptr, CEvent::OpenTimeBar(mapBuildingData));
    } else {
        Close<BuildingTimeBar>(mapBuildingData);
    }
}

void MapUIModel::_TipsOf(const BuildRef& record) {
    // The record and its buildingData must be set; TipPass_ checks both before calling.
    BuildingData& b = *record->buildingData;
    switch (b.IDType()) {
        case BT::BUILDING_METAL_FACTORY:
        case BT::BUILDING_OIL_FACTORY:
            _ResourceTip(record);
            break;
        case BT::BUILDING_METAL_STORE:
            _OnFullTip(BagMgr::Instance()->IsR1Full(), record);
            MapBuildModel::ChangeBuildingViewState(record->Id);
            break;
        case BT::BUILDING_OIL_STORE:
            _OnFullTip(BagMgr::Instance()->IsR2Full(), record);
            break;
        case BT::BUILDING_MINE_FACTORY:
            // Research goes before mine production: the mine check returns early while research
            // runs, so the research bar is kept, and otherwise it opens or closes the bar itself.
            _OnMineFactoryTip(record);
            _OnResearchAcademyCheck(record);
            _OnProduceMineCheck(record);
            break;
        case BT::BUILDING_POWER_STATION:
            _OnOverloadBuildingTip(record);
            break;
        case BT::BUILDING_URANIUM_STORE:
            _OnFullTip(BagMgr::Instance()->IsR5Full(), record);
            break;
        case BT::BUILDING_RECYCLING_STATION:
            _OnWaitingForRescue(record);
            break;
        case BT::BUILDING_DEFENCE_LAB:
        case BT::BUILDING_INFANTRY_TRAINDINGCAMP:
        case BT::BUILDING_BATTAL_LAB:
            _OnLabTip(record);
            break;
        case BT::BUILDING_AIRPORT:
            // Both tips may apply at once. The squad tip is checked second, so it takes the place
            // of the production tip when a batch is done; when none is, its close request does not
            // match the production tip, which stays.
            _OnAirPortTip(record);
            OnSlgUnitFinishTip(record, UITipType::Icon_liandui_03);
            _OnProduceCheck(record);
            break;
        case BT::BUILDING_INFANTRY_BUNKER:
            // Full means no free place left. During an upgrade the tip is closed even if the
            // bunker is full.
            _OnFullTip(UnitMgr::Instance()->GetFortressFreeCnt(record->Id) < 1 && !b.IsUpgrading(), record);
            break;
        case BT::BUILDING_MINE: {
            // A mine's state shows on the mine factory.
            IMapDataControl* map = MapDefine::CurrentMap();
            // The mine only stands in for its factory here, so the factory's three checks run in
            // the same order as for the factory itself. Without a factory on the map nothing
            // happens.
            BuildRef factory = map ? map->GetMapBuildDataByModelID(Type(BT::BUILDING_MINE_FACTORY)) : nullptr;
            if (factory && factory->buildingData) {
                _OnMineFactoryTip(factory);
                _OnResearchAcademyCheck(factory);
                _OnProduceMineCheck(factory);
            }
            break;
        }
        case BT::BUILDING_RADIO_TOWER:
            _OnAllianceTip(record);
            break;
        case BT::BUILDING_INFANTRY_FACTORY:
            _OnGroundProduceTip(record, UITipType::buildingIcon0_000);
            OnSlgUnitFinishTip(record, UITipType::Icon_liandui_01);
            _OnProduceCheck(record);
            break;
        case BT::BUILDING_TANK_FACTORY:
            _OnGroundProduceTip(record, UITipType::buildingIcon5_000);
            OnSlgUnitFinishTip(record, UITipType::Icon_liandui_02);
            _OnProduceCheck(record);
            break;
        case BT::BUILDING_HERO_BASE:
            _OnHeroBaseTip(record);
            break;
        case BT::BUILDING_HERO_ALTAR:
            _OnHeroAltarTip(record);
            break;
        case BT::BUILDING_HERO_ARENA:
            _OnHeroArenaTip(record);
            break;
        case BT::BUILDING_SUPERWEAPON_FACTORY:
            _OnProduceCheck(record);
            break;
        default:
            break;
    }
}

void MapUIModel::GlobalTipCheck(const std::vector<BuildRef>* mapList) {
    // Kept in a local because the span may point into it and must stay valid for the whole pass.
    // An empty but non-null mapList skips the per-kind rules, yet the collect and power pass still
    // runs.
    const std::vector<BuildRef> all = AllBuildings();
    TipPass_(mapList ? std::span<const BuildRef>(*mapList) : std::span<const BuildRef>(all), all);
}

void MapUIModel::TipPass_(std::span<const BuildRef> list, const std::vector<BuildRef>& all) {
    for (const BuildRef& record : list) {
        if (record && record->buildingData) {
            _TipsOf(record);
        }
    }
    // Runs after the per-kind tips, so its result is the later word on these buildings. Records
    // are not tested for null because AllBuildings has already dropped such entries.
    for (const BuildRef& record : all) {
        if (!record->buildingData) {
            continue;
        }
        switch (record->buildingData->IDType()) {
            case BT::BUILDING_METAL_FACTORY:
            case BT::BUILDING_OIL_FACTORY:
                // Collecting outranks low power: the power rule gets its turn only when the
                // factory holds too little to collect.
                if (!_ResourceTip(record)) {
                    _OnPowerLessTip(record);
                }
                break;
            case BT::BUILDING_PRISM_TOWER:
            case BT::BUILDING_DEFENCE_PLATFORM:
                _OnPowerLessTip(record);
                break;
            default:
                break;
        }
    }
}

// ---- the rules ----

bool MapUIModel::_ResourceTip(const BuildRef& record) {
    BuildingData& b = *record->buildingData;
    // A fill of 10 closes the collect tip and 11 opens it. Only the two collect types are closed,
    // so a low-power tip on the same factory survives. The result tells TipPass_ whether the tip
    // place is taken.
    if (b.GetResourceCurCapacity() < kResourceTipAmount) {
        BuildingTip* tip = record->GetUIData<BuildingTip>();
        if (tip && (tip->TipType == UITipType::collectMetal_000 || tip->TipType == UITipType::collectOil_000)) {
            tip->CloseUI();
        }
        return false;
    }
    record->SetCurTipType(b.ResBuildingTipType());
    CEventManager::FireEvent(nullptr, CEvent::OpenBuildingTip(record));
    return true;
}

void MapUIModel::_OnPowerLessTip(const BuildRef& record) {
    _OpenTip(!BuildingMgr::Instance()->IsPowerEnough(), record, UITipType::icon_low_power_000);
}

void MapUIModel::_OnGroundProduceTip(const BuildRef& record, UITipType type) {
    _OpenTip(CanProduceMore(*record->buildingData, false), record, type);
}

// Same rule as for ground units, with the air flag choosing the air limit and counts.
void MapUIModel::_OnAirPortTip(const BuildRef& record) {
    _OpenTip(CanProduceMore(*record->buildingData, true), record, UITipType::buildingIcon3_000);
}

void MapUIModel::OnSlgUnitFinishTip(const BuildRef& mapBuildData, UITipType t) {
    // Checks for null itself because it can be called from outside the class, without the checks
    // of TipPass_.
    if (mapBuildData && mapBuildData->buildingData) {
        _OpenTip(mapBuildData->buildingData->IsProduceOverSoldierQueue(), mapBuildData, t);
    }
}

void MapUIModel::_OnProduceCheck(const BuildRef& record) {
    BuildingData& b = *record->buildingData;
    // Returning here leaves the bar untouched. Falling through to the last branch would close a
    // research bar that is still needed.
    if (b.IsUpgrading() || b.IsResearching() || b.IsResearchSlg()) {
        return;
    }
    const auto* producing = b.GetProducingList();
    // Units in the producing list come before the soldier queue when both are present; the bar
    // closes only when neither is running.
    if (producing && !producing->empty()) {
        FireProduceBar(record, ProduceType::Unit);
    } else if (b.IsProducingSoldierQueue()) {
        FireProduceBar(record, ProduceType::SlgUnit);
    } else {
        Close<BuildingProduceBar>(record);
    }
}

void MapUIModel::_OnMineFactoryTip(const BuildRef& record) {
    BuildingData& b = *record->buildingData;
    // Mines that are unset or not yet filled come first, and the research tip is not considered
    // until that work is done.
    if (b.GetUnsetMineFieldCnt() > 0 || !b.IsMineFieldFillCompleted()) {
        _OpenTip(true, record, UITipType::buildingIcon4_000);
        return;
    }
    // The mine tip is closed explicitly, since the research call below would close only its own
    // type and leave the old one standing.
    _OpenTip(false, record, UITipType::buildingIcon4_000);
    const auto academy = AcademyMgr::Instance()->GetAcademyData(kMineResearch);
    // A missing research item counts as nothing to research, so the tip closes.
    _OpenTip(academy && academy->Level() != academy->MaxLvel(), record, UITipType::buildingIcon1_000);
}

void MapUIModel::_OnResearchAcademyCheck(const BuildRef& record) {
    BuildingData& b = *record->buildingData;
    if (b.IsUpgrading()) {
        return;
    }
    // Ordinary research is looked at before squad research, and the first one found running
    // decides the bar type. Whatever the bar showed before is closed first.
    if (AnyUpgrading(b.GetCanResearchAcademies())) {
        Close<BuildingProduceBar>(record);
        FireProduceBar(record, ProduceType::Academy);
        return;
    }
    for (const SlgAcademyView& slg : b.GetResearchSlgAcademies()) {
        if (slg.upgrading) {
            Close<BuildingProduceBar>(record);
            FireProduceBar(record, ProduceType::SlgAcademy);
            return;
        }
    }
    // A bar already shown stays.
}

void MapUIModel::_OnProduceMineCheck(const BuildRef& record) {
    BuildingData& b = *record->buildingData;
    // The mine factory runs this right after the research check. Without the early return, a mine
    // time of 0 would close the research bar just opened.
    if (b.IsUpgrading() || b.IsResearching() || b.IsResearchSlg()) {
        return;
    }
    if (b.GetTotalProduceMineRemainTime() > 0) {
        FireProduceBar(record, ProduceType::Mine);
    } else {
        Close<BuildingProduceBar>(record);
    }
}

void MapUIModel::_OnOverloadBuildingTip(const BuildRef& record) {
    const bool overload = record->buildingData->IsOverload();
    _OpenTip(overload, record, UITipType::icon_halt_000);
    // Smoke is opened in both cases; overload changes only its colour from normal to red.
    _OpenSmoke(true, record,
               static_cast<int32_t>(overload ? BuildingSmoke::SmokeType::red : BuildingSmoke::SmokeType::normal));
}

void MapUIModel::_OnWaitingForRescue(const BuildRef& record) {
    // Whatever tip was showing goes first, so the rule starts from a clear record.
    _CloseCurrentTip(record);
    // A batch that began at 1000 with a cooldown of 300 is curing while 1000 >= now - 300, so 1300
    // still counts and 1301 does not.
    BuildingData& b = *record->buildingData;
    // Compared without adding: a begin time from the server near the 64-bit end must not wrap.
    const bool curing = b.IsExistSoldierQueue() &&
                        b.SoldierQueueBeginProduce() >= Utility::GetServerTime() - int64_t{b.SoldierQueueCd()};
    // The tip and the bar exclude each other: injured units raise the tip only while no batch is
    // curing. If a batch cures during an upgrade, neither shows, because _ShowCuringBar refuses to
    // open then.
    _OpenTip(!curing && !SlgUnitMgr::Instance()->GetInjuredUnitDataList().empty(), record,
             UITipType::ui_slg_sby_icon_a01);
    _ShowCuringBar(record, curing);
}

void MapUIModel::CheckWaitingForRescue(const BuildRef& mapBuildData) {
    if (mapBuildData && mapBuildData->buildingData &&
        mapBuildData->buildingData->IDType() == BT::BUILDING_RECYCLING_STATION) {
        _OnWaitingForRescue(mapBuildData);
    }
}

bool MapUIModel::_OnLabCheck(const BuildRef& record) {
    const auto* list = record->buildingData->GetCanResearchAcademies();
    if (!list) {
        return false;
    }
    bool conditionsMet = false;
    bool belowMax = false;
    for (const auto& academy : *list) {
        if (!academy) {
            continue;
        }
        // An item already researched once needs only its building condition; one at level 0 must
        // also meet the academy and prop conditions. The flag is tested first so that the
        // condition calls stop after the first match.
        if (!conditionsMet && academy->CheckCondBuilding(false) &&
            (academy->Level() != 0 || (academy->CheckCondAcademy(false) && academy->CheckCondProp(false)))) {
            conditionsMet = true;
        }
        if (academy->Level() < academy->MaxLvel()) {
            belowMax = true;
        }
    }
    return conditionsMet && belowMax;
}

void MapUIModel::_OnLabTip(const BuildRef& record) {
    _OpenTip(_OnLabCheck(record), record, UITipType::buildingIcon1_000);
}

void MapUIModel::_OnAllianceTip(const BuildRef& record) {
    // Closing before the upgrade test means an upgrading tower ends with no tip instead of keeping
    // an old one. The hero base and hero altar rules follow the same order.
    _CloseCurrentTip(record);
    if (record->buildingData->IsUpgrading()) {
        return;
    }
    const auto alliance = AlliancePort::Current();
    // Both must hold: a help request is open and the player has been a member for long enough.
    _OpenTip(alliance->IsHaveHelp() && alliance->IsJoinedOneDay(), record, UITipType::buildingIcon8_000);
}

void MapUIModel::_OnHeroBaseTip(const BuildRef& record) {
    _CloseCurrentTip(record);
    if (record->buildingData->IsUpgrading()) {
        return;
    }
    const bool hasHero = HeroQueries::Current()->GetHeroInBuilding(record->Id).has_value();
    // The tip marks an empty base, so it closes once a hero is assigned to this building.
    _OpenTip(!hasHero, record, UITipType::hero_base_000);
}

void MapUIModel::_OnHeroAltarTip(const BuildRef& record) {
    _CloseCurrentTip(record);
    if (record->buildingData->IsUpgrading()) {
        return;
    }
    // Outside an upgrade the altar has a tip in either case; a free draw only switches it to the
    // icon the hero base uses.
    const bool freeDraw = LotteryMgrPort::Current()->GetFreeCount() > 0;
    _OpenTip(true, record, freeDraw ? UITipType::hero_base_000 : UITipType::hero_altar_000);
}

// Has no condition, so the arena keeps its tip during an upgrade too.
void MapUIModel::_OnHeroArenaTip(const BuildRef& record) { _OpenTip(true, record, UITipType::hero_arena_000); }

void MapUIModel::OpenTip(bool isOpen, const std::shared_ptr<BuildingData>& buildingData, UITipType t) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !buildingData) {
        return;
    }
    BuildRef record = map->GetMapBuildData(buildingData->BuildingId());
    if (record) {
        _OpenTip(isOpen, record, t);
    }
}

void MapUIModel::OnResearchAcademyCheck() {
    for (const BuildRef& record : AllBuildings()) {
        if (!record->buildingData) {
            continue;
        }
        // The mine factory alone also gets its production check here. For the labs and the
        // superweapon factory this only opens a research bar and never closes one.
        switch (record->buildingData->IDType()) {
            case BT::BUILDING_MINE_FACTORY:
                _OnResearchAcademyCheck(record);
                _OnProduceMineCheck(record);
                break;
            case BT::BUILDING_DEFENCE_LAB:
            case BT::BUILDING_INFANTRY_TRAINDINGCAMP:
            case BT::BUILDING_BATTAL_LAB:
            case BT::BUILDING_SUPERWEAPON_FACTORY:
                _OnResearchAcademyCheck(record);
                break;
            default:
                break;
        }
    }
}

// ---- units and turrets ----

void MapUIModel::HandleUnitUIChange(const std::shared_ptr<UnitData>& unitData,
                                    const std::shared_ptr<BaseMapUnitData>& mapUnitData) {
    if (!unitData || !mapUnitData) {
        return;
    }
    const UnitData::UnitStatus status = unitData->Status();
    // The silent level drops its arguments: passed as pieces, the line costs nothing to build.
    DebugLogger::Log("+++unit status:", static_cast<int32_t>(status));
    switch (status) {
        case UnitData::UnitStatus::Normal:
            mapUnitData->CloseAllUI();
            break;
        case UnitData::UnitStatus::Attack:
        case UnitData::UnitStatus::Defend:
            // The old widgets go before the new stance is set, so switching from attack to defence
            // does not leave the attack tip behind. As with buildings, the type is stored before
            // the event that carries the record.
            mapUnitData->CloseAllUI();
            mapUnitData->SetCurTipType(status == UnitData::UnitStatus::Attack ? UITipType::img_gongji
                                                                              : UITipType::img_fangyu);
            CEventManager::FireEvent(nullptr, CEvent::OpenBuildingTip(mapUnitData));
            break;
        default:
            break;  // support units keep what they show
    }
}

void MapUIModel::HandleTurretUIChange(const std::shared_ptr<TurretsData>& data) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!data || !map) {
        return;
    }
    const int64_t buildingId = data->BuildingId();
    BuildRef record = map->GetMapBuildData(buildingId);
    if (!record) {
        DebugLogger::LogError("炮塔关联的基座找不到，buildingId:" + std::to_string(buildingId));
        return;
    }
    // The view refresh at the end is given only the building id, so the turret id has to be on the
    // record by then.
    record->TurretId = data->TurretsId();
    int32_t needTime = 0;
    // The returned remaining time decides; needTime is just the out parameter the call requires
    // and is not read.
    if (data->GetReplaceRemainTime(needTime) < 1) {
        Close<BuildingTimeBar>(record);
    } else {
        CEventManager::FireEvent(nullptr, CEvent::OpenTimeBar(record));
    }
    MapBuildModel::ChangeBuildingViewState(buildingId);
}

// ---- the overlay has loaded ----

void MapUIModel::BuildingBarCheck() {
    for (const BuildRef& record : AllBuildings()) {
        // buildingData may be null here: the time bar does not use it, and the repair bar then
        // closes.
        _ShowTimeBar(record->buildingData, record);
        _ShowHpBar(record->buildingData, record);
    }
}

void MapUIModel::UnitStatusTipCheck() {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map) {
        return;
    }
    // Copied out before any unit is handled, because closing widgets and firing events could
    // change the map's dictionary in the middle of the loop.
    std::vector<std::shared_ptr<BaseMapUnitData>> units;
    for (const auto& [id, unit] : map->MapUnitDic()) {
        (void)id;
        if (unit) {
            units.push_back(unit);
        }
    }
    for (const auto& unit : units) {
        // If the lookup yields null, HandleUnitUIChange returns without touching the unit's
        // widgets.
        HandleUnitUIChange(UnitMgr::Instance()->GetUnitData(unit->Id), unit);
    }
}

void MapUIModel::DisplayAICheck() {
    for (const BuildRef& record : AllBuildings()) {
        if (record->buildingData && record->buildingData->IsUpgrading()) {
            MapBuildModel::ConstructBehaviourCheck(record->buildingData);
        }
    }
}

void MapUIModel::OnMapSceneUILoaded() {
    // The bars have to come first: _ShowTimeBar closes the production bar of a building with a
    // running timer, and run later it would remove bars the research and tip checks had just
    // opened.
    BuildingBarCheck();
    OnResearchAcademyCheck();
    GlobalTipCheck(nullptr);
    UnitStatusTipCheck();
    DisplayAICheck();
}

// ---- the range circle ----

void MapUIModel::RefBuildingCircle(BuildingCircle* circle) { Circle() = circle; }

void MapUIModel::SetBuildingCircle(bool visible, const BuildRef& mapBuild) {
    // Hidden first, so each early return below leaves no circle behind from the previous
    // selection.
    SetBuildingCircleVisible(false);
    BuildingCircle* circle = Circle();
    if (!circle || !visible || !mapBuild || !mapBuild->buildingData) {
        return;
    }
    const int32_t range = mapBuild->buildingData->ViewRange();
    if (range <= 0) {
        return;
    }
    // Placed and scaled before it becomes visible, so it does not appear at the last building's
    // position.
    circle->SetRangeView(mapBuild->ClickRectCenter(), ConvertCircle(static_cast<float>(range)));
    circle->SetVisible(true);
}

void MapUIModel::SetBuildingCircleVisible(bool visible) {
    if (BuildingCircle* circle = Circle()) {
        circle->SetVisible(visible);
    }
}

// Moves and scales only; whether the circle is visible stays as it was.
void MapUIModel::SetBuildingCircle(eng::Vector2 worldPosition, eng::Vector2 scale) {
    if (BuildingCircle* circle = Circle()) {
        circle->SetRangeView(worldPosition, scale);
    }
}

eng::Vector2 MapUIModel::ConvertCircle(float viewRange) {
    // The width is twice the height, as the iso view needs. A range of 256 gives r of about 181,
    // and so a scale of about 1.41 by 0.71.
    const float r = viewRange / 1.4142135f;
    return {2 * r / 256, r / 256};
}

// ---- the scrap dialog ----

std::vector<int64_t> MapUIModel::SelectedVehicles() {
    std::vector<int64_t> ids;
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapHandler* handler = map ? map->Handler() : nullptr;
    if (!handler) {
        return ids;
    }
    // Ids without unit data and units of other groups are skipped, so a mixed selection yields
    // just its vehicles.
    auto take = [&ids](int64_t id) {
        const auto unit = UnitMgr::Instance()->GetUnitData(id);
        if (unit && unit->Group() == kVehicleGroup) {
            ids.push_back(id);
        }
    };
    // The handler's state says which selection is current, so only that one is read; in other
    // states the result is empty.
    switch (handler->CurState()) {
        case MapHandleState::SelectingUnit:
            take(handler->SelectUnitId());
            break;
        case MapHandleState::SelectingKindsUnit:
            for (int64_t id : handler->SelectKindUnitIdList()) {
                take(id);
            }
            break;
        case MapHandleState::SelectingMixUnits:
            for (int64_t id : handler->SelectMixUnitIdList()) {
                take(id);
            }
            break;
        default:
            break;
    }
    return ids;
}

void MapUIModel::ShowRecycleDialog() {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !map->Handler()) {
        return;
    }
    // Read once, so the price, the count in the text and the units finally scrapped come from the
    // same list. An empty selection still opens the dialog, with a count of 0.
    const std::vector<int64_t> ids = SelectedVehicles();
    int64_t rtR1 = 0;
    int64_t rtR2 = 0;
    for (int64_t id : ids) {
        const auto unit = UnitMgr::Instance()->GetUnitData(id);
        const auto cost = unit ? unit->Cost() : nullptr;
        // A unit without cost data adds nothing to the refund but is still counted and scrapped.
        if (cost) {
            rtR1 += cost->r1;
            rtR2 += cost->r2;
        }
    }
    // The sum is halved, not each unit, so rounding down happens once: two units costing 5 each
    // refund 5, where halving one by one would give 4.
    rtR1 /= 2;
    rtR2 /= 2;
    const BuildRef selected = map->Handler()->SelectMapBuild();
    // 0 stands for no selected building.
    const int64_t buildingId = selected ? selected->Id : 0;
    // The callback holds copies of the ids and the building id because it may run after this
    // function has returned, when the locals are gone and the selection may have changed.
    DialogsPort::Current()->OpenRecycle(Localization::GetText("scrap_vehicles_title"),
                                        Localization::GetText("scrap_vehicles_des", static_cast<int32_t>(ids.size())),
                                        Localization::GetText("scrap_vehicles_des2"), rtR1, rtR2,
                                        [ids, buildingId](int32_t button) {
                                            // Any other button value leaves the units untouched.
                                            if (button == DialogsPort::Button2) {
                                                MapUnitModel::RecycleUnits(ids, buildingId);
                                            }
                                        });
}

}  // namespace wendle
