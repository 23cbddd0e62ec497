// One home-base building: the join of row and record, the record update with its notices, levels,
// costs, timers, state flags, names and art.
#include "base/buildings/BuildingData.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <limits>
#include <utility>

#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "base/buildings/BuildingTimers.h"
#include "base/HomeBaseRevision.h"
#include "base/MapBuffMgr.h"
#include "base/ports/HeroQueries.h"
#include "base/ports/HomeMapPort.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "util/game/UtilityGeneric.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

using BT = BUILDING_TYPE;

/// Art names by building type; types not listed have none.
constexpr std::array<std::pair<BT, std::string_view>, 35> kArtNames{{
    {BT::BUILDING_METAL_FACTORY, "metal"},
    {BT::BUILDING_OIL_FACTORY, "oil"},
    {BT::BUILDING_METAL_STORE, "metalstore"},
    {BT::BUILDING_OIL_STORE, "oilstore"},
    {BT::BUILDING_MINE_FACTORY, "minefactory"},
    {BT::BUILDING_POWER_STATION, "powerstation"},
    {BT::BUILDING_URANIUM_STORE, "uraniumstore"},
    {BT::BUILDING_RECYCLING_STATION, "recyclestation"},
    {BT::BUILDING_DEFENCE_PLATFORM, "defenceplatform"},
    {BT::BUILDING_SATELLITE, "spysatellite"},
    {BT::BUILDING_DEFENCE_LAB, "defencelab"},
    {BT::BUILDING_AIRPORT, "airfield"},
    {BT::BUILDING_BASE_CENTER, "basecenter"},
    {BT::BUILDING_WALL, "wall"},
    {BT::BUILDING_MISSILE, "missile"},
    {BT::BUILDING_MACHINE_GUN, "machinegun"},
    {BT::BUILDING_PRISM_TOWER, "prismtower"},
    {BT::BUILDING_INFANTRY_BUNKER, "infantrybunker"},
    {BT::BUILDING_INFANTRY_TRAINDINGCAMP, "infantrytrainingcamp"},
    {BT::BUILDING_RADIO_TOWER, "radiotower"},
    {BT::BUILDING_INFANTRY_FACTORY, "infantryfactory"},
    {BT::BUILDING_TANK_FACTORY, "tankfactory"},
    {BT::BUILDING_BATTAL_LAB, "battlelab"},
    {BT::BUILDING_WEAPON_CENTER, "weaponcenter"},
    {BT::BUILDING_HERO_BASE, "heroplatform"},
    {BT::BUILDING_HERO_ALTAR, "heroaltar"},
    {BT::BUILDING_HERO_ARENA, "heroarena"},
    {BT::BUILDING_GREENMINE, "greenMine"},
    {BT::BUILDING_UNIONCITY_BASE_CENTER, "basecenter"},
    {BT::BUILDING_UNIONCITY_RADIO_TOWER, "radiotower"},
    {BT::BUILDING_UNIONCITY_SATELLITE, "spysatellite"},
    {BT::BUILDING_UNIONCITY_URANIUM_STORE, "uraniumstore"},
    {BT::BUILDING_UNIONCITY_HERO_ALTAR, "heroaltar"},
    {BT::BUILDING_SUPERWEAPON_FACTORY, "superweaponfactory"},
    {BT::BUILDING_SUPERTRAP_BASE, "supertrapbase"},
}};

// True when the type equals one of the listed kinds; the fold expands to a chain of comparisons
// joined by "or".
template <class... T>
bool OneOf(BT type, T... kinds) {
    return ((type == kinds) || ...);
}

using BuildingTimers::CostRowOf;
using BuildingTimers::RepairTimeOf;
using BuildingTimers::Saturate;

}  // namespace

// Either handle may be null. Without a config row the type, model and cost count keep their
// defaults, and without a record the level comes from the object itself.
BuildingData::BuildingData(int64_t buildingId, std::shared_ptr<const JCBuildingData> locCfg,
                           std::shared_ptr<CJsonBuilding> svrData)
    : _svrData(std::move(svrData)), _buildingId(buildingId), _locCfg(std::move(locCfg)) {
    if (_locCfg) {
        _typeId = _locCfg->id;
        _modelId = _locCfg->model;
        // The number of cost rows is kept as the upgrade limit that CheckCanUpgrade compares with
        // the level.
        _costRows = static_cast<int32_t>(std::min<size_t>(_locCfg->costs.size(), std::numeric_limits<int32_t>::max()));
    }
    if (_svrData) {
        // This pointer leads into the held record, so it must be redirected whenever the record is
        // replaced; SwapServerData does that.
        _levelOf = &_svrData->level;
        _svrData->CloneBuildingUnits();
    }
}

BuildingData::~BuildingData() = default;

// ---- identity

int64_t BuildingData::BuildingId() {
    // A building created with id 0 takes the id from its record on first request and keeps it from
    // then on, even if the record is later replaced.
    if (_buildingId == 0 && _svrData) {
        _buildingId = _svrData->id;
    }
    return _buildingId;
}

void BuildingData::NoteLevelSign(int32_t before) const {
    // Counts crossings between negative and non-negative levels: going from -1 to 0 counts, going
    // from 1 to 2 does not. Callers must read the old level before they change it.
    if ((before < 0) != (Level() < 0)) {
        ++levelSignFlips_;
    }
}

void BuildingData::SetLevel(int32_t level) {
    const int32_t before = Level();
    if (IDType() == BT::BUILDING_BASE_CENTER) {
        HomeBaseRevision::Bump();  // what the soldier feature reads
    }
    if (_svrData) {
        // The level is written to the held record as well as to the object's own field. The record
        // is shared, so other holders of it see the change, and the own field serves as the level
        // once no record is held.
        _svrData->level = level;
    }
    _level = level;
    NoteLevelSign(before);
}

int32_t BuildingData::BuildCD() const { return _svrData ? _svrData->build_cd : 0; }

// The shared core of the record changes. The caller passes the actual assignment, by copy or by
// move, and this function keeps the level pointer, the counters and the queue copy in step with
// it. It raises no building event itself.
template <class Swap>
[[gnu::always_inline]] inline void BuildingData::SwapServerData(Swap&& swap) {
    if (IDType() == BT::BUILDING_BASE_CENTER) {
        HomeBaseRevision::Bump();  // a new record: maybe another level, which the soldier feature reads
    }
    // The old level must be read before the swap, because releasing the old record may destroy the
    // field that the level pointer leads to.
    const int32_t before = Level();
    swap();
    SetPanelFast(0);  // the inline tests read the record their lists were made with
    ++recordSwaps_;
    // The pointer moves to the new record, or to the object's own level when there is none, before
    // NoteLevelSign reads the level again.
    _levelOf = _svrData ? &_svrData->level : &_level;
    NoteLevelSign(before);
    // An empty queue with nothing copied before leaves the copy as it is (empty, time 0): most
    // records taken by a push carry no queue.
    if (const CJsonBuilding* r = _svrData.get(); r && ((r->buildingUnitList && !r->buildingUnitList->empty()) ||
                                                       r->_originBuildingUnits || r->_originStartProduceTime != 0)) {
        _svrData->CloneBuildingUnits();
    }
}

void BuildingData::SetServerData(const std::shared_ptr<CJsonBuilding>& svrData, bool bShowTips) {
    // The same handle means nothing to do: no counter moves and no event is fired, even if the
    // record's fields were changed in place.
    if (svrData == _svrData) {
        return;
    }
    // Notices need an old record to compare with, so the first record a building receives is taken
    // silently, as is the removal of a record.
    if (bShowTips && _svrData && svrData && HallMainState::IsInstanceActive()) [[unlikely]] {
        // The notices run handlers and dialogs, which may change what `svrData` names: the
        // record is held by a handle of its own through them.
        return SetServerDataWithTips(svrData);
    }
    // A push gives every building a record this way: the record is copied in place, with no
    // handle passed along, and the notices' code stays out of the way.
    SwapServerData([&] { _svrData = svrData; });
    // Fired after the swap, so handlers find the new record in place.
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingUpdate(BuildingId(), TypeID()));
}

[[gnu::noinline, gnu::cold]] void BuildingData::SetServerDataWithTips(std::shared_ptr<CJsonBuilding> svrData) {
    // The name is read while the old record is still held; for a mine it depends on the level, so
    // the notices use the name from before the change.
    const std::string name = Name();
    const int32_t style = static_cast<int32_t>(EMessageTipsStyle::NORMAL);
    // Both records are non-null on entry, since SetServerData tests them before coming here. Mines
    // report being filled, while other buildings report a changed level with no upgrade running.
    if (IsMine()) {
        // The message appears on the change to filled alone; a further record that is still filled
        // stays quiet.
        if (svrData->is_filled != _svrData->is_filled && svrData->is_filled == 1) {
            DialogsPort::Current()->ShowMessage(text::Format(Localization::GetText("produce_complete"), name), style);
        }
    } else if (svrData->level != _svrData->level && svrData->begin_upgrade == 0) {
        // Reaching level 1 is the completion of a new building, which also raises an event of its
        // own. The tip text is made before that event, because its handlers run other code.
        if (svrData->level == 1) {
            const std::string tip = text::Format(Localization::GetText("build_complete"), name);
            CEventManager::FireEvent(EventSender(this), CEvent::NewBuildingComplete(shared_from_this()));
            DialogsPort::Current()->ShowMessage(tip, style);
        } else if (OriginMaxLv() > 0 && svrData->level > OriginMaxLv()) {
            // Levels beyond the configured single-level maximum get a different message: with a
            // maximum of 30, reaching 31 comes here, while reaching 30 shows the ordinary upgrade
            // text. A maximum of 0 disables this case.
            DialogsPort::Current()->ShowMessage(name + Localization::GetText("heroweapon_13"), style);
        } else {
            DialogsPort::Current()->ShowMessage(
                text::Format(Localization::GetText("upgrade_complete"), name, svrData->level), style);
        }
    }
    // The record is taken after the notices, so their handlers still see the old one through this
    // building; the BuildingUpdate event then announces the new one.
    HoldServerData(std::move(svrData));
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingUpdate(BuildingId(), TypeID()));
}

// The quiet way to replace a record: all bookkeeping of the swap is done, but no BuildingUpdate
// event follows. Callers that need one must fire it themselves, after this call.
void BuildingData::HoldServerData(std::shared_ptr<CJsonBuilding> svrData) {
    SwapServerData([&] { _svrData = std::move(svrData); });
}

// ---- kinds

bool BuildingData::IsResourceBuilding() const {
    return OneOf(IDType(), BT::BUILDING_METAL_FACTORY, BT::BUILDING_OIL_FACTORY);
}
bool BuildingData::IsStorageBuilding() const {
    return OneOf(IDType(), BT::BUILDING_METAL_STORE, BT::BUILDING_OIL_STORE, BT::BUILDING_URANIUM_STORE);
}
bool BuildingData::IsPowerStation() const { return IDType() == BT::BUILDING_POWER_STATION; }
bool BuildingData::IsRecycleStation() const { return IDType() == BT::BUILDING_RECYCLING_STATION; }
bool BuildingData::IsDefencePlatform() const { return IDType() == BT::BUILDING_DEFENCE_PLATFORM; }
bool BuildingData::IsProductionBuilding() const {
    return OneOf(IDType(), BT::BUILDING_AIRPORT, BT::BUILDING_INFANTRY_FACTORY, BT::BUILDING_TANK_FACTORY);
}
// The airport produces units too, but it is not among the rally buildings.
bool BuildingData::IsRallyBuilding() const {
    return OneOf(IDType(), BT::BUILDING_INFANTRY_FACTORY, BT::BUILDING_TANK_FACTORY);
}
bool BuildingData::IsInfantryBunker() const { return IDType() == BT::BUILDING_INFANTRY_BUNKER; }
bool BuildingData::IsMine() const { return IDType() == BT::BUILDING_MINE; }
// Matches the home radio tower; the separate UNIONCITY radio tower type does not count here.
bool BuildingData::IsAllianceBuilding() const { return IDType() == BT::BUILDING_RADIO_TOWER; }
bool BuildingData::IsResearchBuilding() const {
    return OneOf(IDType(), BT::BUILDING_MINE_FACTORY, BT::BUILDING_DEFENCE_LAB, BT::BUILDING_INFANTRY_TRAINDINGCAMP,
                 BT::BUILDING_BATTAL_LAB, BT::BUILDING_SUPERWEAPON_FACTORY);
}
bool BuildingData::IsSlgUnitResearchBuilding() const {
    return OneOf(IDType(), BT::BUILDING_INFANTRY_TRAINDINGCAMP, BT::BUILDING_BATTAL_LAB);
}
// The same two kinds for which ContinuousBuildCnt can return more than 0.
bool BuildingData::IsContinuousBuildType() const { return OneOf(IDType(), BT::BUILDING_WALL, BT::BUILDING_MINE); }

// ---- levels

int32_t BuildingData::OriginMaxLv() const { return _locCfg ? _locCfg->singleLevel : 0; }

// Without a config row the level is returned unchanged, here and in the reverse conversion below.
int32_t BuildingData::LogLevel2ShowLevel(int32_t logLevel) const {
    return _locCfg ? _locCfg->LogLv2ShowLv(logLevel, StageLevel) : logLevel;
}

int32_t BuildingData::ShowLv2LogLv(int32_t showLevel) const {
    return _locCfg ? _locCfg->ShowLv2LogLv(showLevel, StageLevel) : showLevel;
}

// A maximum below 1, which includes a missing config row, means that there are no further levels
// to show.
bool BuildingData::CanShowMoreLv() const { return OriginMaxLv() >= 1 && Level() >= OriginMaxLv(); }

// A building at level 0 is treated as level 1, so one under construction already has a look.
int32_t BuildingData::ModLv() const { return _locCfg ? _locCfg->LogLv2ModLv(std::max(1, Level())) : 0; }

// With a single look or none there is nothing to switch between.
bool BuildingData::CanChangeView() const { return _locCfg && _locCfg->levelMod.size() > 1; }

// Builds the name of the view state from the kind, the look number and, for a platform, the turret
// on it. Kinds without several looks return an empty string.
std::string BuildingData::GetBuildingCurViewState() {
    if (!CanChangeView()) {
        return {};
    }
    const std::string high = ModLv() >= 2 ? "_h" : "";
    if (IsDefencePlatform()) {
        const auto turret = HomeMapPort::Current()->GetTurretsByBuildingId(BuildingId());
        // A platform is drawn with its turret: model 350 at look 2 gives "level_state_350_h". The
        // fixed number stands in when no turret is found.
        return "level_state_" + (turret ? std::to_string(turret->ModelID) : std::string("350")) + high;
    }
    // Must come before the next test, which then meets filled mines alone and gives them a
    // numbered state.
    if (IsMine() && !IsMineFilled()) {
        return "static";
    }
    if (IsMine() || OneOf(IDType(), BT::BUILDING_BASE_CENTER, BT::BUILDING_WALL, BT::BUILDING_UNIONCITY_BASE_CENTER)) {
        return "level_state_" + std::to_string(ModLv());
    }
    return "static" + high;
}

// ---- costs

const JCBuildingCost* BuildingData::CostRow(int32_t lv) const { return CostRowOf(_locCfg.get(), lv); }

std::shared_ptr<const BuildingData::CostList> BuildingData::GetCostByLv(int32_t lv) {
    // Lists already made are shared from the cache, so callers get the same constant object for
    // the same level. A level without a cost row is not cached and gives null after a fresh
    // look-up.
    if (auto it = _buildCostDic.find(lv); it != _buildCostDic.end()) {
        return it->second;
    }
    const JCBuildingCost* row = CostRow(lv);
    if (!row) {
        return nullptr;
    }
    auto list = std::make_shared<CostList>();
    const auto add = [&](EType type, int64_t number) {
        // Amounts of zero or less are left out, so the list holds just what has to be paid and may
        // be empty for a free level.
        if (number > 0) {
            JCItemData item;
            item.type = static_cast<int32_t>(type);
            item.number = number;
            list->push_back(std::move(item));
        }
    };
    add(EType::TYPE_R1, row->r1);
    add(EType::TYPE_R2, row->r2);
    add(EType::TYPE_R5, row->r5);
    add(EType::TYPE_UNION_R14, row->r14);
    _buildCostDic[lv] = list;
    return list;
}

// Returns 0 both when the level has no cost row and when the row does not charge this item, so a
// caller cannot tell the two apart. These are table prices, without the reductions applied by
// GetUpgradeCost.
int64_t BuildingData::GetCostByLvType(int32_t lv, int32_t itemType) {
    const auto list = GetCostByLv(lv);
    if (!list) {
        return 0;
    }
    for (const JCItemData& item : *list) {
        if (item.type == itemType) {
            return item.number;
        }
    }
    return 0;
}

// The plain table time, without the reduction that GetUpgradeCost applies; a level without a row
// takes 0.
int32_t BuildingData::GetCostTime(int32_t lv) const {
    const JCBuildingCost* row = CostRow(lv);
    return row ? row->time : 0;
}

std::shared_ptr<JCBuildingCost> BuildingData::GetUpgradeCost() const {
    // Row index Level is the cost row of Level + 1.
    const JCBuildingCost* row = CostRow(Level() == std::numeric_limits<int32_t>::max() ? Level() : Level() + 1);
    if (!row) {
        return nullptr;
    }
    // The row is copied because the reductions below overwrite its fields; the config table is
    // shared and must keep its original prices. Null means that the next level has no cost row.
    auto cost = std::make_shared<JCBuildingCost>(row->DeepClone());
    cost->time = BuffTotalTimeReduce(cost->time);
    cost->r1 = BuffTotalResReduce(cost->r1);
    cost->r2 = BuffTotalResReduce(cost->r2);
    cost->r5 = BuffTotalResReduce(cost->r5);
    cost->r6 = BuffTotalResReduce(cost->r6);
    return cost;
}

int32_t BuildingData::BuffTotalTimeReduce(int32_t value) { return MapBuffMgr::Instance()->BuildingTotalTime(value); }
int64_t BuildingData::BuffTotalResReduce(int64_t value) { return MapBuffMgr::Instance()->BuildingLevelUpCost(value); }
int32_t BuildingData::BuffTotalResReduce(int32_t value) { return MapBuffMgr::Instance()->BuildingLevelUpCost(value); }

// Needs a record and a level below the number of cost rows: with 10 rows a building at level 9 can
// still go to 10, and at level 10 the answer is false.
bool BuildingData::CheckCanUpgrade() const { return _costRows > 0 && _svrData && Level() < _costRows; }

// ---- timers and state

int32_t BuildingData::GetUpgradeRemainTime() {
    if (!_svrData || _svrData->begin_upgrade < 1) {
        return 0;
    }
    // The remaining time depends on the building-speed clock of the map buffs, not on the plain
    // server time. UpgradeRemainTimeAt takes that reading as a parameter, so one reading can serve
    // several buildings.
    return UpgradeRemainTimeAt(MapBuffMgr::Instance()->TimeGoesNow(MapBuffType::Type1));
}

int32_t BuildingData::UpgradeRemainTimeAt(const MapBuffTimeGoes& at) const {
    return _svrData ? BuildingTimers::UpgradeRemain(_locCfg.get(), *_svrData, at) : 0;
}

int32_t BuildingData::GetRepairTime(int32_t lv) const { return RepairTimeOf(_locCfg.get(), lv); }

int32_t BuildingData::GetRepairRemainTime() const {
    // An idle building returns before the server clock is read; RepairRemainTimeAt accepts a time
    // already at hand.
    if (!_svrData || _svrData->start_repaire_time < 1) {
        return 0;
    }
    return RepairRemainTimeAt(Utility::GetServerTime());
}

int32_t BuildingData::RepairRemainTimeAt(int64_t now) const {
    return _svrData ? BuildingTimers::RepairRemain(_locCfg.get(), *_svrData, now) : 0;
}

bool BuildingData::IsOverload() const {
    // For a power station the produce start time marks the start of the overload, and a value
    // below 1 means that none was started.
    if (!_svrData || !IsPowerStation() || _svrData->start_produce_time < 1) {
        return false;
    }
    const int64_t now = Utility::GetServerTime();
    int64_t since = 0;
    if (__builtin_sub_overflow(now, _svrData->start_produce_time, &since)) {
        return false;  // a start far outside any clock: not a running overload
    }
    // The comparison is strict: the overload ends once its age reaches OverloadMaxTime.
    return since < OverloadMaxTime;
}

bool BuildingData::IsProducing() const {
    return _svrData && _svrData->buildingUnitList && !_svrData->buildingUnitList->empty();
}

// This hands out the record's own queue, not a copy, so changes made through it change the record.
// It is null without a record and may be null with one.
std::shared_ptr<std::vector<std::shared_ptr<CJsonBuildingUnitData>>> BuildingData::ProducingUnitList() const {
    return _svrData ? _svrData->buildingUnitList : nullptr;
}

// The type is tested as well, so a filled flag on another kind of building has no effect.
bool BuildingData::IsMineFilled() const { return _svrData && IsMine() && _svrData->is_filled == 1; }

bool BuildingData::IsResearching() const {
    // The building kind is tested first, so the manager is asked for research buildings alone.
    // Research is matched by model id, not by building id.
    return IsResearchBuilding() && AcademyMgr::Instance()->CheckIsResearching(ModelID());
}

bool BuildingData::IsReplacing() {
    if (!IsDefencePlatform()) {
        return false;
    }
    auto turret = TurretsMgr::Instance()->GetTurretsByBuildingId(BuildingId());
    return turret && turret->IsReplacing();
}

bool BuildingData::IsResearchSlg() const {
    return IsResearchBuilding() && SlgAcademyMgrPort::Current()->CheckIsResearching(ModelID());
}

bool BuildingData::IsNeedPower() const { return _locCfg && !_locCfg->costPower.empty(); }

// ---- build checks

void BuildingData::UpgradeCheck(int32_t level) {
    if (!_upgradeResult) {
        _upgradeResult = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    } else if (!_locCfg || _upgradeResult->count() != 1) {
        _upgradeResult->Clear();
    }
    // Else the result is a check's "error" alone (every check writes it first, and only this
    // writes the result): the next check sets that node again in its place, rather than a
    // freed node being made anew for every template after every push.
    _checkError = 0;  // what the empty result reads
    // Without a config row the error reads 0 and the display order keeps its previous value.
    if (!_locCfg) {
        return;
    }
    _checkError = BuildingMgr::Instance()->upgradeCheck(level, *_locCfg, *_upgradeResult);
    const int32_t error = _checkError;
    // Blocked entries get an order far above their id: for id 200, errors 3 and 4 give 1000200 and
    // error 5 gives 10000200. Other outcomes use the configured order.
    if (error == 3 || error == 4) {
        _stateOrder = _locCfg->id + 1000000;
    } else if (error == 5) {
        _stateOrder = _locCfg->id + 10000000;
    } else {
        _stateOrder = _locCfg->order;
    }
}

bool BuildingData::CanBuild() const {
    const int32_t r = CheckResult();
    // Results 6 and 7 count as buildable alongside the values below 1; other positive results do
    // not.
    return r < 1 || r == 6 || r == 7;
}

int32_t BuildingData::MaxBuildingCount() const { return BuildingMgr::Instance()->BuildingMaxCount(_locCfg.get()); }

int32_t BuildingData::BuildingCount() const { return BuildingMgr::Instance()->GetBuildingCount(TypeID(), 0); }

// How many more pieces can be placed in a row. Walls are limited by the resources in the bag,
// mines by the free fields of the mine factory, and other kinds give 0.
int32_t BuildingData::ContinuousBuildCnt() {
    if (IDType() == BT::BUILDING_WALL) {
        if (BuildingCount() >= MaxBuildingCount()) {
            return 0;
        }
        const int64_t r1Cost = GetCostByLvType(1, static_cast<int32_t>(EType::TYPE_R1));
        const int64_t r2Cost = GetCostByLvType(1, static_cast<int32_t>(EType::TYPE_R2));
        BagMgr& bag = *BagMgr::Instance();
        // A price of 0 is caught before the division. With 1000 and 500 in the bag and prices of
        // 200 and 250, the quotients are 5 and 2, so the result is 2.
        const int64_t c1 = r1Cost == 0 ? 0 : bag.GetGoodsCount(EType::TYPE_R1, 0) / r1Cost;
        const int64_t c2 = r2Cost == 0 ? 0 : bag.GetGoodsCount(EType::TYPE_R2, 0) / r2Cost;
        return Saturate(std::min(c1, c2));
    }
    if (IsMine()) {
        auto factory = BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BT::BUILDING_MINE_FACTORY));
        // The factory's capacity minus the mines already owned; without a factory there is no room
        // for mines.
        return factory ? factory->GetUnsetMineFieldCnt() : 0;
    }
    return 0;
}

// ---- names and art

std::string BuildingData::Name() const {
    if (!_locCfg) {
        return {};
    }
    if (IsMine()) {
        // Mines take their name from the level rather than the config row: level 0 reads
        // "mine1_name" and level 9 reads "mine8_name". Descriptions below stop at 6.
        return Localization::GetText(text::Format("mine{0}_name", std::clamp(Level(), 1, 8)));
    }
    return Localization::GetText(_locCfg->Name());
}

std::string BuildingData::Des() const {
    if (!_locCfg) {
        return {};
    }
    if (IsMine()) {
        return Localization::GetText(text::Format("mine{0}_description", std::clamp(Level(), 1, 6)));
    }
    const std::string key = _locCfg->Des();
    std::string text = Localization::GetText(key);
    // A text equal to its key is treated as a missing translation, and an empty description is
    // returned in place of the raw key.
    return text != key ? text : std::string();
}

std::string_view BuildingData::GetNameById(BUILDING_TYPE typeId) {
    for (const auto& [type, name] : kArtNames) {
        if (type == typeId) {
            // The view points at a string literal in the constant table, so it stays valid for the
            // life of the program.
            return name;
        }
    }
    return {};
}

// A number that matches no listed type is harmless: the search finds nothing and the name is
// empty.
std::string_view BuildingData::GetNameById(int32_t typeId) { return GetNameById(static_cast<BUILDING_TYPE>(typeId)); }

std::string BuildingData::_GetIcon(int32_t level) const {
    // Level 0 and below use the picture of level 1.
    const int32_t n = std::max(1, level);
    const std::string name(GetNameById(IDType()));
    if (OneOf(IDType(), BT::BUILDING_DEFENCE_PLATFORM, BT::BUILDING_AIRPORT, BT::BUILDING_INFANTRY_TRAINDINGCAMP,
              BT::BUILDING_INFANTRY_FACTORY, BT::BUILDING_TANK_FACTORY, BT::BUILDING_BATTAL_LAB,
              BT::BUILDING_HERO_ALTAR)) {
        // These kinds change their picture by look, not by level, so several levels can share one
        // file. Without a config row the level itself is used.
        const int32_t m = _locCfg ? _locCfg->LogLv2ModLv(n) : n;
        return name + text::Format("_lv{0}.png", m);
    }
    if (IDType() == BT::BUILDING_BASE_CENTER) {
        // The caps here and below hold back higher levels: a base centre at level 8 uses "_lv5", a
        // wall at level 15 uses "_lv12".
        return name + "_lv" + std::to_string(std::min(n, 5)) + ".png";
    }
    if (IDType() == BT::BUILDING_WALL) {
        return name + "_lv" + std::to_string(std::min(n, 12)) + ".png";
    }
    if (IsMine()) {
        // Mines have no entry in the art table, so the file name is written out: level 3 gives
        // "mine03.png".
        return "mine0" + std::to_string(std::min(n, 6)) + ".png";
    }
    return name + "_lv1.png";
}

// ---- resources, power, mine fields, ranges

namespace {

/// The entry of level `level` of a per-level table (index `level` - 1, clamped).
template <class List, class T = typename List::value_type>
T AtLevel(const List& values, int32_t level) {
    return Utility::GetValueByLv(values, level - 1);
}

/// The unit row whose range a prism tower shows.
constexpr int32_t kPrismTowerUnit = 10001;

}  // namespace

int32_t BuildingData::GetCapacity() const {
    // Requires a record at level 1 or above, so a building under construction has no capacity yet.
    // GetResourceMaxCapacity below skips that test and answers from the config row at the current
    // level.
    if (!_locCfg || _locCfg->capacity.empty() || !_svrData || _svrData->level < 1) {
        return 0;
    }
    // The table holds wider numbers than the result; Saturate limits the value instead of letting
    // the cast wrap.
    return Saturate(AtLevel(_locCfg->capacity, _svrData->level));
}

int32_t BuildingData::GetResourceMaxCapacity() const {
    if (!_locCfg || _locCfg->capacity.empty()) {
        return 0;
    }
    return Saturate(AtLevel(_locCfg->capacity, Level()));
}

int32_t BuildingData::GetResourceCurCapacity() const { return _svrData ? static_cast<int32_t>(_svrData->store) : 0; }

float BuildingData::GetResourceCurCapacityPercent() const {
    const int32_t max = GetResourceMaxCapacity();
    // Kinds other than metal and oil factories report 0, and the test also keeps a zero maximum
    // out of the division.
    if (!IsResourceBuilding() || max < 1) {
        return 0;
    }
    // Whole percent steps; 64 bits so a large store does not wrap before the division.
    const int32_t percent = Saturate(int64_t{GetResourceCurCapacity()} * 100 / max);
    return static_cast<float>(percent) * 0.01F;
}

int64_t BuildingData::GetProductivityByLv(int32_t level) const {
    int64_t base = 0;
    if (_locCfg && !_locCfg->produce.empty() && !_locCfg->cycleTime.empty()) {
        const int64_t p = AtLevel(_locCfg->produce, level);
        if (p > 0) {
            const int64_t c = AtLevel(_locCfg->cycleTime, level);
            if (c > 0) {
                // The whole number of cycles in an hour is taken first, then multiplied: a
                // 7-second cycle producing 10 gives 514 cycles and 5140 an hour. A missing table
                // or a value below 1 leaves the base at 0.
                base = (3600 / c) * p;
            }
        }
    }
    return BuffResourceAdd(base);
}

// Metal and oil have separate bonuses that take a 32-bit amount, hence the saturation; other kinds
// get the value back unchanged.
int64_t BuildingData::BuffResourceAdd(int64_t value) const {
    if (IDType() == BT::BUILDING_METAL_FACTORY) {
        return MapBuffMgr::Instance()->MetalMore(Saturate(value));
    }
    if (IDType() == BT::BUILDING_OIL_FACTORY) {
        return MapBuffMgr::Instance()->OilMore(Saturate(value));
    }
    return value;
}

UITipType BuildingData::ResBuildingTipType() const {
    if (IDType() == BT::BUILDING_METAL_FACTORY) {
        return UITipType::collectMetal_000;
    }
    if (IDType() == BT::BUILDING_OIL_FACTORY) {
        return UITipType::collectOil_000;
    }
    return UITipType::recycle_000;
}

int32_t BuildingData::GetGroundPeopleCnt(int32_t level) const {
    if (!_locCfg || _locCfg->storage.empty()) {
        return 0;
    }
    // A level below 1 asks for the building's current level, so callers can pass 0 for "as it is
    // now". The air count below works the same way.
    return Saturate(AtLevel(_locCfg->storage, level < 1 ? Level() : level));
}

int32_t BuildingData::GetAirPeopleCnt(int32_t level) const {
    if (!_locCfg || _locCfg->storageAir.empty()) {
        return 0;
    }
    return Saturate(AtLevel(_locCfg->storageAir, level < 1 ? Level() : level));
}

int64_t BuildingData::GetSuperWeaponCapacity() const {
    return _locCfg ? AtLevel(_locCfg->superWeaponCap1, Level()) : 0;
}

int64_t BuildingData::GetSuperWeaponCarryCnt() const {
    return _locCfg ? AtLevel(_locCfg->superWeaponCap2, Level()) : 0;
}

double BuildingData::GetHeroReliveBuff() const {
    if (IDType() != BT::BUILDING_HERO_ALTAR || Level() < 1 || !_locCfg || _locCfg->heroResume.empty()) {
        return 0;
    }
    const double v = AtLevel(_locCfg->heroResume, Level());
    // Ties go to the even hundredth, as the hero manager's revival times expect.
    const int previous = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set explicitly: 0.125 becomes
    // 12.5, then 12, and gives 0.12, while 0.375 gives 0.38.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(v * 100.0) / 100.0;
    // The caller's mode is put back, since it would otherwise affect later floating-point work on
    // this thread.
    std::fesetround(previous);
    return rounded;
}

int32_t BuildingData::TurretPowerUsage() const {
    if (!IsDefencePlatform()) {
        return 0;
    }
    // BuildingId() may store the id and so cannot be called from a const method; the same fallback
    // to the record's id is repeated here without storing it.
    const int64_t id = _buildingId != 0 ? _buildingId : (_svrData ? _svrData->id : 0);
    auto turret = TurretsMgr::Instance()->GetTurretsByBuildingId(id);
    return turret ? turret->GetPowerUsage() : 0;
}

int32_t BuildingData::GetPowerUsageMax() {
    // A building in its first construction draws no power, whereas one being upgraded from level 1
    // or above keeps drawing it. IsNeedPower also guarantees the config row that is read below.
    if (!IsNeedPower() || (Level() == 0 && IsUpgrading())) {
        return 0;
    }
    // The turret on a platform adds its own usage; the sum is made in 64 bits and then limited to
    // 32.
    return Saturate(int64_t{AtLevel(_locCfg->costPower, Level())} + TurretPowerUsage());
}

int32_t BuildingData::GetPowerUsageMaxInBattle() const {
    // In battle the level alone decides: below 1 the usage is 0, whether or not an upgrade is
    // running.
    if (!IsNeedPower() || Level() < 1) {
        return 0;
    }
    return Saturate(int64_t{AtLevel(_locCfg->costPower, Level())} + TurretPowerUsage());
}

int32_t BuildingData::GetProducePower() const {
    // A station under repair produces nothing, just like one that is not built yet.
    if (!IsPowerStation() || Level() < 1 || IsRepairing() || !_locCfg || _locCfg->produce.empty()) {
        return 0;
    }
    int64_t p = BuffPowerAdd(AtLevel(_locCfg->produce, Level()));
    if (IsOverload()) {
        // The overload applies on top of the power bonus and drops fractions: 1001 becomes 1501.
        p = p * 150 / 100;
    }
    return Saturate(p);
}

int64_t BuildingData::BuffPowerAdd(int64_t value) { return MapBuffMgr::Instance()->PowerMore(Saturate(value)); }

const std::vector<std::shared_ptr<BuildingData>>& BuildingData::GetOwnedMines() {
    // One list is refilled by each call, so a reference kept from an earlier call shows the new
    // contents and its iterators are no longer valid.
    _mineDatas.clear();
    BuildingMgr::Instance()->GetAllBuildingDatas(static_cast<int32_t>(BT::BUILDING_MINE), _mineDatas);
    return _mineDatas;
}

int32_t BuildingData::GetUnsetMineFieldCnt() {
    const int64_t owned = static_cast<int64_t>(GetOwnedMines().size());
    // Owning more mines than the capacity gives 0, not a negative count: capacity 10 with 12 mines
    // is -2 before the limit.
    return Saturate(std::max<int64_t>(0, int64_t{GetCapacity()} - owned));
}

bool BuildingData::IsMineFieldFillCompleted() {
    const auto& mines = GetOwnedMines();
    // With no mines at all the answer is true, because nothing is left to fill.
    return std::all_of(mines.begin(), mines.end(), [](const auto& mine) { return mine->IsMineFilled(); });
}

int32_t BuildingData::GetTotalMineCnt() {
    const auto& mines = GetOwnedMines();
    // Counts the filled mines; fields that are empty or still in production are not included.
    return static_cast<int32_t>(
        std::count_if(mines.begin(), mines.end(), [](const auto& mine) { return mine->IsMineFilled(); }));
}

void BuildingData::PresetMineField() {
    // Nothing is placed here: the event asks for the placement of a mine and carries this
    // building's id, so its handlers do the work.
    CEventManager::FireEvent(EventSender(), CEvent::Prebuild(static_cast<int32_t>(BT::BUILDING_MINE), BuildingId(),
                                                             false, eng::Vector2Int(0, 0)));
}

std::shared_ptr<AcademyData> BuildingData::MineAcademy() {
    if (!IsMine()) {
        return _mineAcademy;
    }
    if (!_mineAcademy) {
        // The research entry is fetched on first use and then kept; if the manager has none, the
        // next call tries again.
        _mineAcademy = AcademyMgr::Instance()->GetOnceAcademyData(AcademyData::MineTypeId);
    }
    if (_mineAcademy) {
        const int32_t level = Level();
        // The level is set on every call because the mine may have been upgraded since. A mine at
        // level 0 uses the level of the research instead.
        _mineAcademy->SetLevel(level != 0 ? level : AcademyMgr::Instance()->GetAcademyLevel(AcademyData::MineTypeId));
    }
    return _mineAcademy;
}

int32_t BuildingData::ProduceMineRemainTime() {
    if (!_svrData || _svrData->is_filled != 0 || !IsMine() || _svrData->start_produce_time < 1) {
        return 0;
    }
    int64_t t = 0;
    if (auto academy = MineAcademy()) {
        if (auto unit = academy->AboutUnit()) {
            t = unit->ProduceOneTime();
            // The calculated duration is also written into the unit's cost, so readers of that
            // cost see the same time.
            if (auto cost = unit->Cost()) {
                cost->time = static_cast<int32_t>(t);
            }
        }
    }
    // In 64 bits: a wild start time cannot wrap the difference.
    const int64_t r = t + _svrData->start_produce_time - Utility::GetServerTime();
    // Kept between 0 and the full duration. With a duration of 60, a start 100 seconds ago gives
    // 0, and a start 5 seconds ahead of the server clock gives 60 rather than 65.
    return r < 0 ? 0 : static_cast<int32_t>(std::min(r, t));
}

int32_t BuildingData::GetTotalProduceMineRemainTime() {
    int64_t sum = 0;
    for (const auto& mine : GetOwnedMines()) {
        // The times are added up, not compared, so the total is that of mines produced one after
        // another. The 64-bit sum is capped on return.
        sum += mine->ProduceMineRemainTime();
    }
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

bool BuildingData::IsStartProduceMine() const {
    // A start up to 5 seconds ahead of the server clock already counts as started.
    return IsMine() && _svrData && _svrData->start_produce_time >= 1 &&
           Utility::GetServerTime() + 5 >= _svrData->start_produce_time;
}

bool BuildingData::IsEmptyMineField() const {
    // Without a record the answer is false: an unknown field is not reported as empty. The
    // building type is not tested here.
    return _svrData && _svrData->is_filled == 0 && _svrData->start_produce_time == 0;
}

const std::vector<int64_t>& BuildingData::Units() {
    // Without a record the list from the last call is returned as it was, not cleared.
    if (_svrData) {
        _gunFTUnits.clear();
        for (const auto& [id, flag] : _svrData->units) {
            (void)flag;
            _gunFTUnits.push_back(id);
        }
        // Sorting the ids gives a fixed order whatever order the record's container yields.
        std::sort(_gunFTUnits.begin(), _gunFTUnits.end());
    }
    return _gunFTUnits;
}

std::optional<int64_t> BuildingData::GetBelongHero() {
    // Other kinds return none without asking the hero look-up.
    if (IDType() != BT::BUILDING_HERO_BASE) {
        return std::nullopt;
    }
    return HeroQueries::Current()->GetHeroInBuilding(BuildingId());
}

namespace {

/// The whole-number bonus of the first owned weapon of `typeId` mounted in `slot`.
int32_t MountedRangeBonus(EWeaponEquipType slot, int32_t typeId) {
    WeaponMgr::WeaponList owned;
    WeaponMgr::Instance()->GetOwnedWeapons(&owned);
    for (const auto& w : owned) {
        // The mounting slot and the weapon type must both match; the bonus is read at the weapon's
        // current level, and 0 means that none is mounted.
        if (w->EquipType() == slot && w->TypeID() == typeId) {
            return w->IntAttrValue(w->Level());
        }
    }
    return 0;
}

}  // namespace

int32_t BuildingData::BuildingRangeAdd() { return MountedRangeBonus(EWeaponEquipType::JianZhu, 4009); }

int32_t BuildingData::UnitRangeAdd() { return MountedRangeBonus(EWeaponEquipType::ShiBing, 4001); }

// The range shown for the building, chosen by its kind. Kinds without a case, and buildings
// without a config row, show 0.
int32_t BuildingData::ViewRange() {
    if (!_locCfg) {
        return 0;
    }
    const int32_t lv = Level();
    switch (IDType()) {
        case BT::BUILDING_DEFENCE_PLATFORM: {
            auto turret = TurretsMgr::Instance()->GetTurretsByBuildingId(BuildingId());
            if (!turret || !turret->LocalCfg()) {
                return 0;
            }
            return Saturate(int64_t{AtLevel(turret->LocalCfg()->attackRange, turret->Level())} + BuildingRangeAdd());
        }
        case BT::BUILDING_INFANTRY_BUNKER: {
            // This call refills _gunFTUnits, which the loop below reads, so it must come first. An
            // empty bunker has no range.
            if (Units().empty()) {
                return 0;
            }
            int32_t longest = 0;
            for (int64_t id : _gunFTUnits) {
                auto unit = UnitMgr::Instance()->GetUnitData(id);
                if (unit && unit->LocalCfg()) {
                    // The bunker reaches as far as its longest-ranged unit; units without data or
                    // a config row are passed over.
                    longest = std::max(longest, AtLevel(unit->LocalCfg()->attackRange, unit->Level()));
                }
            }
            return Saturate(int64_t{AtLevel(_locCfg->viewRange, lv)} + longest + UnitRangeAdd());
        }
        case BT::BUILDING_PRISM_TOWER: {
            auto row = UnitMgr::Instance()->GetUnitConfig(kPrismTowerUnit);
            return row ? Saturate(int64_t{AtLevel(row->attackRange, lv)} + BuildingRangeAdd()) : 0;
        }
        case BT::BUILDING_MINE:
            return _locCfg->stats.empty() ? 0 : AtLevel(_locCfg->stats, lv).range;
        case BT::BUILDING_RADIO_TOWER:
            return AtLevel(_locCfg->attackRange, lv);
        case BT::BUILDING_HERO_BASE: {
            const int64_t v = AtLevel(_locCfg->viewRange, lv);
            const auto hero = GetBelongHero();
            const int32_t r = hero ? HeroQueries::Current()->GetHeroViewRange(*hero) : 0;
            // The table value is a percentage added to the hero's own range: 50 with a hero range
            // of 10 gives 15, cut to a whole number. Without a hero the range is 0.
            return static_cast<int32_t>((static_cast<float>(v) / 100.0F + 1.0F) * static_cast<float>(r));
        }
        default:
            return 0;
    }
}

eng::Vector2 BuildingData::RallyPoints() const {
    if (!_svrData) {
        // Negative infinity in both coordinates marks a missing record, as it cannot be mistaken
        // for a real point such as (0, 0).
        const float inf = -std::numeric_limits<float>::infinity();
        return eng::Vector2(inf, inf);
    }
    // The record stores hundredths with the y axis reversed: (250, 300) becomes (2.5, -3.0).
    return eng::Vector2(static_cast<float>(_svrData->rally_point_x) * 0.01F,
                        -static_cast<float>(_svrData->rally_point_y) * 0.01F);
}

}  // namespace wendle
