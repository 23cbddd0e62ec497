// One world-map research entry: texts, times, cost, conditions with their tips and the sort key.
#include "worldmap/research/SlgAcademyData.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle {

namespace {

// Stands in for a building type when the config row or its building condition is missing.
constexpr int32_t kDefaultBuilding = static_cast<int32_t>(BUILDING_TYPE::BUILDING_MAX_INDEX);
constexpr int32_t kFinishStep = 10000;  // the one cost item that is carried as an item pair
// Bases of the three sort bands, added to the entry's id. For id 101 the keys are 101 while
// upgrading, 1000101 when locked and 10000101 when researched. The bands stay apart only while ids
// are below 1000000.
constexpr int32_t kUpgradingKey = 0;
constexpr int32_t kLockedKey = 1000000;
constexpr int32_t kResearchedKey = 10000000;

// Saturates at the int32 limits instead of wrapping.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// The troop lines whose research time counts from the earlier of the two start times.
bool IsTroopLine(int32_t group) { return group >= 1 && group <= 3; }

template <class... A>
std::string Localized(std::string_view key, const A&... args) {
    // The extra empty argument keeps the array from having zero length when no arguments are
    // passed; the span counts only the real ones.
    const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
    return Localization::GetText(key, std::span<const text::FormatArg>(list, sizeof...(A)));
}

// Requires a current dialogs port, as the pointer is used without a check.
void Tip(const std::string& text) { DialogsPort::Current()->ShowTips(text); }

}  // namespace

SlgAcademyData::SlgAcademyData(std::shared_ptr<const JCSlgSoldierData> locCfg, std::shared_ptr<CJsonSlgAcademy> svr)
    : _locCfg(std::move(locCfg)), _svrData(std::move(svr)) {}

SlgAcademyData::~SlgAcademyData() = default;

// ---- identity and texts

std::string SlgAcademyData::Name() {
    // Looked up once and cached until SetServerData clears it; an empty name is looked up again on
    // the next call.
    if (_name.empty() && _locCfg) {
        _name = _locCfg->Name();
    }
    return _name;
}

std::string SlgAcademyData::NameLv() {
    // A config level of 0 is displayed as 1.
    const int32_t lv = ConfigLevel() == 0 ? 1 : ConfigLevel();
    return Name() + "(" + Localization::GetText("level_label") + std::to_string(lv) + ")";
}

std::string SlgAcademyData::Des() {
    if (_des.empty()) {
        _des = "临时联队科技描述。。。";
    }
    return _des;
}

int32_t SlgAcademyData::AcademyGroupType() const { return _locCfg ? _locCfg->unit_type : -1; }
int32_t SlgAcademyData::TypeId() const { return _locCfg ? _locCfg->id : 0; }
int32_t SlgAcademyData::ConfigLevel() const { return _locCfg ? _locCfg->level : 0; }
// This is the level in the player's record, 0 without one, whereas ConfigLevel is the level the
// config row describes.
int32_t SlgAcademyData::Level() const { return _svrData ? _svrData->level : 0; }

int32_t SlgAcademyData::MaxLevel() const {
    const JCSlgSoldier* table = SlgAcademyMgr::Instance()->SlgSoldierCfg();
    return _locCfg && table ? table->GetMaxLevel(_locCfg.get()) : 0;
}

// ---- state

bool SlgAcademyData::CanUnlock() { return !HasServer() && CheckCond(); }

bool SlgAcademyData::IsResearching() const {
    int32_t need = 0;
    return GetResearchRemainTime(need) > 0;
}

// ---- times

bool SlgAcademyData::TimerGuards() const {
    // A timer counts only with a server record that has a start time and a config row that has a
    // duration; the callers rely on this before dereferencing either pointer.
    return _svrData && _svrData->begin_upgrade >= 1 && _locCfg && _locCfg->unlock_time >= 1;
}

int32_t SlgAcademyData::GetUpgradeRemainTime() const {
    if (!TimerGuards()) {
        return 0;
    }
    // Summed in 64 bits. With a duration of 600 started at 1000, 400 remain at time 1200; from
    // 1600 on the result is 0.
    const int64_t left = int64_t{_locCfg->unlock_time} + _svrData->begin_upgrade - Utility::GetServerTime();
    return Clamp32(std::max<int64_t>(0, left));
}

int32_t SlgAcademyData::ResearchMultiplePassTime() const {
    if (!_svrData || !IsTroopLine(AcademyGroupType())) {
        return 0;
    }
    const int64_t now = Utility::GetServerTime();
    // Adding this head start makes the elapsed time run from the earlier of the two starts. With
    // begin 100, real begin 130 and now 200, it is 30 + 70 = 100; with the two starts swapped, it
    // is 0 + 100 = 100.
    const int64_t head = std::max<int64_t>(0, _svrData->realBeginUpgrade - _svrData->begin_upgrade);
    return Clamp32(head + (now - _svrData->realBeginUpgrade));
}

int32_t SlgAcademyData::GetResearchRemainTime(int32_t& needTime) const {
    // Cleared first so the caller gets a defined value even when no timer runs; otherwise it
    // receives the full configured duration, not the remainder.
    needTime = 0;
    if (!TimerGuards()) {
        return 0;
    }
    needTime = _locCfg->unlock_time;
    return Clamp32(std::max<int64_t>(0, int64_t{_locCfg->unlock_time} - ResearchMultiplePassTime()));
}

int32_t SlgAcademyData::GetResearchMultiple(int32_t t) {
    switch (t) {
        case 3:
            return MapBuffMgr::Instance()->ResearchTankPlaneTimeGoes();
        case 2:
            return MapBuffMgr::Instance()->ResearchSoliderTimeGoes();
        default:
            return 1;
    }
}

// ---- cost

const JCBuildingCost* SlgAcademyData::Cost() {
    // With nothing to convert, the pointer held so far is returned, which is null if no cost was
    // built before.
    if (!_locCfg || _locCfg->unlock_cost.empty()) {
        return _cost.get();
    }
    // A new record is built on each call and replaces the old one below. The returned pointer is
    // owned by this entry, so callers should not keep it across another call.
    auto cost = std::make_shared<JCBuildingCost>();
    for (const JCItemData& item : _locCfg->unlock_cost) {
        switch (item.type) {
            case 1:
                // Other ids of this type are left out. The list is assigned, not appended to, so
                // it holds at most one pair.
                if (item.id == kFinishStep) {
                    cost->items = {{kFinishStep, Clamp32(item.number)}};
                }
                break;
            // Each resource type fills its own field by assignment, so if a type occurs twice the
            // last amount counts.
            case 21:
                cost->r1 = item.number;
                break;
            case 22:
                cost->r2 = item.number;
                break;
            case 25:
                cost->r5 = item.number;
                break;
            case 26:
                cost->r6 = item.number;
                break;
            default:
                break;
        }
    }
    if (_locCfg->unlock_time > 0) {
        cost->time = _locCfg->unlock_time;
        // Groups 1 to 3 have their time adjusted by TECH_DEV; other groups keep the configured
        // time.
        if (IsTroopLine(AcademyGroupType())) {
            cost->time = SlgBuffMgr::Instance()->TECH_DEV(cost->time);
        }
    }
    cost->CostLv = ConfigLevel();
    _cost = std::move(cost);
    return _cost.get();
}

// ---- buildings and units

int32_t SlgAcademyData::BelongBuildingType() const {
    return _locCfg ? AcademyMgr::GetBuildingTypeByAcademyType(_locCfg->unit_type) : kDefaultBuilding;
}

std::shared_ptr<BuildingData> SlgAcademyData::GetResearchBuilding() const {
    return BuildingMgr::Instance()->GetBuildingData(BelongBuildingType());
}

int32_t SlgAcademyData::CondAt(size_t row, size_t element, int32_t fallback) const {
    // The row is checked before its length is read. Row 0 holds the building type and level, row 1
    // the academy group and level, row 2 the preceding soldier id, with element 0 skipped by the
    // callers. Rows {x, 7, 12}, {x, 2, 5}, {x, 301} mean building 7 at level 12, group 2 at level
    // 5, and predecessor 301.
    if (!_locCfg || _locCfg->unlock_cond.size() <= row || _locCfg->unlock_cond[row].size() <= element) {
        return fallback;
    }
    return _locCfg->unlock_cond[row][element];
}

int32_t SlgAcademyData::ConditionBuildingType() const { return CondAt(0, 1, kDefaultBuilding); }
int32_t SlgAcademyData::ConditionBuildingLevel() const { return CondAt(0, 2, 0); }
int32_t SlgAcademyData::ConditionAcademyGroup() const { return CondAt(1, 1, 0); }
int32_t SlgAcademyData::ConditionAcademyGroupLevel() const { return CondAt(1, 2, 0); }
// 0 means there is no predecessor, and CheckCondPreSlgSoldierID then passes at once.
int32_t SlgAcademyData::CondPreSlgSoldierID() const { return CondAt(2, 1, 0); }

std::shared_ptr<BuildingData> SlgAcademyData::GetCondBuilding() {
    // Cached once found; a null result is tried again next time. The object is set to the required
    // level, so CheckCondBuilding can read the requirement from it.
    if (!_condBuildingData) {
        _condBuildingData = BuildingMgr::Instance()->GetOnceBuildingData(ConditionBuildingType());
        if (_condBuildingData && ConditionBuildingLevel() > 0) {
            _condBuildingData->SetLevel(ConditionBuildingLevel());
        }
    }
    return _condBuildingData;
}

std::shared_ptr<SlgUnitData> SlgAcademyData::AboutUnit() {
    if (!_aboutUnit) {
        _aboutUnit = SlgUnitMgr::Instance()->GetOnceUnitData(TypeId());
    }
    if (_aboutUnit) {
        // The unit is cached but this flag is refreshed on each call, because the academy level
        // can change in between.
        _aboutUnit->AcademyUnlock = AcademyMgr::Instance()->GetAcademyLevel(TypeId()) > 0;
    }
    return _aboutUnit;
}

std::shared_ptr<BuildingData> SlgAcademyData::AboutBuild() const {
    if (!_locCfg) {
        return nullptr;
    }
    // Chosen by the row's type field, not by unit_type, which BelongBuildingType uses.
    switch (_locCfg->type) {
        case 1:
            return BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BUILDING_TYPE::BUILDING_TANK_FACTORY));
        case 2:
            return BuildingMgr::Instance()->GetBuildingData(
                static_cast<int32_t>(BUILDING_TYPE::BUILDING_INFANTRY_FACTORY));
        case 3:
            return BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BUILDING_TYPE::BUILDING_AIRPORT));
        default:
            return nullptr;
    }
}

// ---- conditions

bool SlgAcademyData::CheckCond() {
    // Runs silently and stops at the first unmet condition, in the order building, group,
    // predecessor.
    return CheckCondBuilding(false) && CheckCondAcademyGroupLevel(false) && CheckCondPreSlgSoldierID(false);
}

bool SlgAcademyData::CheckCondBuilding(bool bTips) {
    auto cond = GetCondBuilding();
    // If the required building cannot be obtained, the condition counts as unmet and no tip is
    // shown.
    if (!cond) {
        return false;
    }
    auto owned = BuildingMgr::Instance()->GetBuildingData(cond->ModelID());
    // A building that is not found counts as level 1, so a required level of 1 passes and 2 fails.
    const int32_t have = owned ? owned->Level() : 1;
    if (have < cond->Level() && bTips) {
        // The tip's action word depends on the entry's own level: upgrading once it is above 0,
        // unlocking before that.
        const std::string action = Localization::GetText(Level() > 0 ? "btn_upgrade" : "unlocking_action_label");
        Tip(Localized("unlock_unit_tip1", cond->Name(), action));
    }
    return have >= cond->Level();
}

bool SlgAcademyData::CheckCondAcademyGroupLevel(bool bTips) const {
    const int32_t group = ConditionAcademyGroup();
    const int32_t have = AcademyMgr::Instance()->GetOwnAcademyGroupLevel(group);
    // Without a condition row the need is 0, which any non-negative group level meets.
    const int32_t need = ConditionAcademyGroupLevel();
    if (have < need && bTips) {
        switch (group) {
            case 1:
                Tip(Localized("slg_soldier_text_23", need));
                break;
            case 2:
                Tip(Localized("slg_soldier_text_22", need));
                break;
            case 3:
                Tip(Localized("slg_soldier_text_24", need));
                break;
            default:
                Tip("");
                break;
        }
    }
    return have >= need;
}

bool SlgAcademyData::CheckCondPreSlgSoldierID(bool bTips) const {
    const int32_t pre = CondPreSlgSoldierID();
    if (pre == 0) {
        return true;
    }
    SlgAcademyMgr& mgr = *SlgAcademyMgr::Instance();
    // The predecessor only has to be present in the manager; its level is not examined.
    if (mgr.GetAcademyData(pre, false)) {
        return true;
    }
    if (bTips) {
        // Without the previous row or its unit the tip names nobody rather than failing.
        std::string name;
        if (auto once = mgr.GetOnceAcademyData(pre)) {
            if (auto unit = once->AboutUnit()) {
                name = unit->Name();
            }
        }
        Tip(Localized("slg_soldier_text_28", name));
    }
    return false;
}

bool SlgAcademyData::CheckBuildingBusy(bool bTips) const {
    auto building = GetResearchBuilding();
    // Without a research building there is nothing to occupy, so the answer is not busy.
    if (!building) {
        return false;
    }
    // Either kind of research occupies the building, so one blocks the other.
    const bool busy = building->IsResearchSlg() || building->IsResearching();
    if (busy && bTips) {
        Tip(Localized("unlock_is_busy_tip", building->Name()));
    }
    return busy;
}

// ---- list order

int32_t SlgAcademyData::SortValue() {
    // Computed on first use, then kept. SetServerData does not touch the key, so a change of state
    // shows only after UpdateSortValue runs.
    if (_sortValue <= 0) {
        UpdateSortValue();
    }
    return _sortValue;
}

void SlgAcademyData::UpdateSortValue() {
    // Upgrading is tested first, so an entry that is already unlocked moves to the lowest band
    // while its next level is in progress.
    if (IsUpgrading()) {
        _sortValue = TypeId() + kUpgradingKey;
    } else {
        _sortValue = TypeId() + (IsUnlocked() ? kResearchedKey : kLockedKey);
    }
}

// ---- records

void SlgAcademyData::SetServerData(std::shared_ptr<CJsonSlgAcademy> academy, bool bShowTips) {
    // Announces a finished upgrade: the old record at level 2 is replaced by a different object at
    // level 3 with no timer running. The first record, a removed record and the same object passed
    // again stay silent. The test has to come before the move below, since it compares the old
    // record with the new one.
    if (academy != _svrData && bShowTips && HallMainState::IsInstanceActive() && _svrData && academy &&
        _svrData->level != academy->level && academy->begin_upgrade == 0) {
        DialogsPort::Current()->ShowMessage(Localized("slg_soldier_text_25", Name()),
                                            static_cast<int32_t>(EMessageTipsStyle::NORMAL));
    }
    _svrData = std::move(academy);
    // Dropping the cached texts makes Name and Des rebuild them on their next call.
    _name.clear();
    _des.clear();
}

}  // namespace wendle
