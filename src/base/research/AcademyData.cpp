// One research item: conditions with their tips, the next step's cost, the timers, the texts
// and the sort key.
#include "base/research/AcademyData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/legacy/AcademyEnums.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/game/UtilityGeneric.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

using G = EAcademyGroupType;

// `constexpr`, so the enum values can stand as case labels in switches over the row's plain
// integer group.
constexpr int32_t Group(G g) { return static_cast<int32_t>(g); }

// Clamps instead of wrapping: 3000000000 becomes 2147483647, so a long time or a large key never
// turns negative.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// A localized text with arguments; a text whose placeholders do not parse shows as it is.
template <class... A>
std::string Localized(std::string_view key, const A&... args) {
    const std::string format = Localization::GetText(key);
    // The extra empty argument keeps the array from having size zero when no arguments are given;
    // the span passed on leaves it out.
    const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
    std::string out;
    if (!text::TryFormat(format, std::span<const text::FormatArg>(list, sizeof...(A)), out)) {
        return format;
    }
    return out;
}

void Tip(const std::string& text) { DialogsPort::Current()->ShowTips(text); }

}  // namespace

// `id` is not stored: `TypeID` reads the config row. Either pointer may be null, and the getters
// then fall back to fixed values.
AcademyData::AcademyData(int32_t id, std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<CJsonAcademy> svrData)
    : _locCfg(std::move(locCfg)), _svrData(std::move(svrData)) {
    (void)id;
}

AcademyData::~AcademyData() = default;

// ---- identity and level

int32_t AcademyData::TypeID() const { return _locCfg ? _locCfg->id : 0; }
// Without a row the group is -1, which the timer switch sends to its default branch.
int32_t AcademyData::AcademyGroupType() const { return _locCfg ? _locCfg->group : -1; }

int32_t AcademyData::BelongBuildingType() const {
    if (!_locCfg) {
        return static_cast<int32_t>(BUILDING_TYPE::BUILDING_INFANTRY_TRAINDINGCAMP);
    }
    return AcademyMgr::GetBuildingTypeByAcademyType(_locCfg->group);
}

// The server's record wins; the local level counts only for items without one, such as the models
// made to express a condition.
int32_t AcademyData::Level() const { return _svrData ? _svrData->level : _level; }

// Both levels are written, so `Level` gives the same answer if the record is later dropped. The
// record is shared, so its other holders see the new level too.
void AcademyData::SetLevel(int32_t level) {
    if (_svrData && _svrData->level != level) {
        _svrData->level = level;
        _iconName.clear();
    }
    if (_level != level) {
        _level = level;
        _iconName.clear();
    }
}

// The upgrade time table has one entry per step, so its length is the highest level: ten times
// mean level 10.
int32_t AcademyData::MaxLvel() const { return _locCfg ? static_cast<int32_t>(_locCfg->upgradeTime.size()) : 0; }

// ---- texts

const std::string& AcademyData::Name() {
    if (_name.empty()) {
        // Unit text keys count from 1 while the type ids start above 300: type 305 reads
        // `unit5_name`. The mine line is keyed by its level instead, so level 3 reads
        // `mine3_name`.
        _name = Localization::GetText(IsMineLine() ? text::Format("mine{0}_name", Level())
                                                   : text::Format("unit{0}_name", TypeID() - 300));
    }
    return _name;
}

const std::string& AcademyData::Des() {
    if (_des.empty()) {
        _des = Localization::GetText(IsMineLine() ? text::Format("mine{0}_description", Level())
                                                  : text::Format("unit{0}_description", TypeID() - 300));
    }
    return _des;
}

std::string AcademyData::NameLv() {
    // An item that is not unlocked yet is shown as level 1, the level that unlocking gives.
    const int32_t shown = Level() == 0 ? 1 : Level();
    return text::Format("{0}({1}{2})", Name(), Localization::GetText("level_label"), shown);
}

const std::string& AcademyData::Icon() {
    if (_iconName.empty()) {
        _iconName = IsMineLine() ? "mine0" + std::to_string(Level()) : "uniticon_" + std::to_string(TypeID());
    }
    return _iconName;
}

const std::string& AcademyData::BigIcon() {
    if (_bigIconName.empty()) {
        _bigIconName = "unit_profile_img_" + std::to_string(TypeID());
    }
    return _bigIconName;
}

void AcademyData::ClearTexts() {
    _name.clear();
    _des.clear();
    _iconName.clear();
    _bigIconName.clear();
}

// ---- units

bool AcademyData::IsEliteUnit() const { return _locCfg && _locCfg->requires_ > 0 && _locCfg->requiresLevel > 9; }

// The row stores the required unit as a short number, and adding 300 gives its type id: 5 becomes
// 305. The test is the one in `IsEliteUnit`, a required level of at least 10; 0 means that nothing
// is replaced.
int32_t AcademyData::GetEliteReplaceUnit() const {
    return _locCfg && _locCfg->requires_ > 0 && _locCfg->requiresLevel >= 10 ? _locCfg->requires_ + 300 : 0;
}

std::shared_ptr<UnitData> AcademyData::GetEliteReplaceUnitData() {
    const int32_t replaced = GetEliteReplaceUnit();
    if (replaced == 0) {
        return nullptr;
    }
    if (!_replaceUnitData) {
        _replaceUnitData = UnitMgr::Instance()->GetOnceUnitData(replaced);
    }
    return _replaceUnitData;
}

std::shared_ptr<UnitData> AcademyData::AboutUnit() {
    if (!_aboutUnit) {
        _aboutUnit = UnitMgr::Instance()->GetOnceUnitData(TypeID());
    }
    // The unit model is kept between calls, so its level is set again each time to follow research
    // finished since.
    if (_aboutUnit) {
        _aboutUnit->SetLevel(AcademyMgr::Instance()->GetAcademyLevel(TypeID()));
    }
    return _aboutUnit;
}

// ---- conditions

std::shared_ptr<BuildingData> AcademyData::GetCondBuilding() {
    // This is a model that expresses the requirement, not the player's building. Its level is set
    // on each call to what the next step from the current level needs, so `CheckCondBuilding` can
    // compare it with the owned one.
    if (!_condBuildingData) {
        _condBuildingData = BuildingMgr::Instance()->GetOnceBuildingData(BelongBuildingType());
    }
    if (_condBuildingData && _locCfg && !_locCfg->upgradeAcademyLevel.empty()) {
        _condBuildingData->SetLevel(Saturate(Utility::GetValueByLv(_locCfg->upgradeAcademyLevel, Level())));
    }
    return _condBuildingData;
}

bool AcademyData::CheckCondBuilding(bool bTips) {
    auto cond = GetCondBuilding();
    if (!cond) {
        return false;
    }
    // A building the player does not own counts as level 1, so a requirement of level 1 is met
    // without it.
    auto owned = BuildingMgr::Instance()->GetBuildingData(cond->ModelID());
    const int32_t have = owned ? owned->Level() : 1;
    if (have >= cond->Level()) {
        return true;
    }
    if (bTips) {
        const std::string action = Localization::GetText(Level() > 0 ? "btn_upgrade" : "unlocking_action_label");
        Tip(Localized("unlock_unit_tip1", cond->Name(), action));
    }
    return false;
}

std::shared_ptr<AcademyData> AcademyData::GetCondAcademy() {
    // Another research item is required for the unlock alone; from level 1 on there is no such
    // condition.
    if (Level() != 0 || !_locCfg || _locCfg->requires_ <= 0) {
        return nullptr;
    }
    if (!_condAcademyData) {
        _condAcademyData = AcademyMgr::Instance()->GetOnceAcademyData(_locCfg->requires_ + 300);
        if (_condAcademyData) {
            // The model carries the needed level, which `CheckCondAcademy` reads back as `need`. A
            // required level of 0 in the row is taken as 1, so the earlier item must at least be
            // unlocked.
            _condAcademyData->SetLevel(_locCfg->requiresLevel == 0 ? 1 : _locCfg->requiresLevel);
        }
    }
    return _condAcademyData;
}

bool AcademyData::CheckCondAcademy(bool bTips) {
    auto prior = GetCondAcademy();
    if (Level() != 0 || !prior) {
        return true;
    }
    const int32_t need = prior->Level();
    if (AcademyMgr::Instance()->GetAcademyLevel(prior->TypeID()) >= need) {
        return true;
    }
    if (bTips) {
        // A needed level of 1 just means "unlock it first", so that tip leaves the number out.
        Tip(need == 1 ? Localized("enable_unlock_txt2", prior->Name())
                      : Localized("unlock_card_err_lv", prior->Name(), need));
    }
    return false;
}

std::shared_ptr<PropData> AcademyData::GetCondProp() {
    if (Level() != 0 || !_locCfg || _locCfg->requiresCard <= 0) {
        return nullptr;
    }
    if (!_condPropData) {
        _condPropData = PropMgr::Instance()->GetOncePropData(_locCfg->requiresCard);
    }
    return _condPropData;
}

bool AcademyData::CheckCondProp(bool bTips) {
    // The row is tested here rather than a null from `GetCondProp`, because null would also stand
    // for a card without an item row, and that case has to fail instead of pass.
    if (Level() != 0 || !_locCfg || _locCfg->requiresCard <= 0) {
        return true;
    }
    auto card = GetCondProp();
    // A card without an item row can never be owned.
    if (card && PropMgr::Instance()->GetPropsCountById(card->PropID()) >= 1) {
        return true;
    }
    if (bTips) {
        Tip(Localization::GetText("unlock_card_err_no"));
    }
    return false;
}

// Silent on purpose of use as a plain query: no check shows a tip, and the first one that fails
// ends the evaluation.
bool AcademyData::CheckCond() { return CheckCondBuilding(false) && CheckCondAcademy(false) && CheckCondProp(false); }

bool AcademyData::CheckBuildingBusy(bool bTips) {
    auto cond = GetCondBuilding();
    if (!cond) {
        return false;
    }
    // Base research and world-map research occupy the same building, so either one makes it busy.
    if (!cond->IsResearching() && !cond->IsResearchSlg()) {
        return false;
    }
    if (bTips) {
        Tip(Localized("unlock_is_busy_tip", cond->Name()));
    }
    return true;
}

// ---- cost

std::shared_ptr<JCBuildingCost> AcademyData::Cost() {
    // A row without these costs leaves `_cost` as it is, which is null until a cost has been
    // worked out.
    if (!_locCfg ||
        (_locCfg->upgradeCostR1.empty() && _locCfg->upgradeCostR2.empty() && _locCfg->upgradeCostR5.empty())) {
        return _cost;
    }
    const JCUnitData& row = *_locCfg;
    const int32_t lv = Level();
    // A new object is made on each call, so a cost handed out earlier keeps its numbers when the
    // level changes.
    auto cost = std::make_shared<JCBuildingCost>();
    cost->r1 = Utility::GetValueByLv(row.upgradeCostR1, lv);
    cost->r2 = Utility::GetValueByLv(row.upgradeCostR2, lv);
    cost->r5 = Utility::GetValueByLv(row.upgradeCostR5, lv);
    cost->r6 = Utility::GetValueByLv(row.upgradeCostR6, lv);
    const int32_t plain = Saturate(Utility::GetValueByLv(row.upgradeTime, lv));
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    // The research buffs depend on the group: tanks and planes share one, and groups not listed
    // pay the plain time from the table.
    switch (row.group) {
        case Group(G::BBXLY):
            cost->time = buffs.ResearchSoldierTime(plain);
            break;
        case Group(G::ZZSYS_ZC):
        case Group(G::ZZSYS_KZ):
            cost->time = buffs.ResearchTankPlaneTime(plain);
            break;
        case Group(G::FYSYS):
            cost->time = buffs.ResearchTurretTime(plain);
            break;
        case Group(G::DLGC):
            cost->time = buffs.ResearchMineTime(plain);
            break;
        default:
            cost->time = plain;
            break;
    }
    if (!row.upgradeItem.empty()) {
        cost->items = {Utility::GetValueByLv(row.upgradeItem, std::max(0, lv))};
    }
    // Records which level the numbers belong to, so a holder can tell a cost from before a level
    // change.
    cost->CostLv = lv;
    _cost = cost;
    return _cost;
}

// ---- timers

int32_t AcademyData::GetResearchRemainTime(int32_t& needTime) {
    // `needTime` is the table's time without buffs; a running buff shows up in the time passed
    // instead. With 600 needed and 250 passed the result is 350, and with 700 passed it is 0. Both
    // values are 0 when no research runs.
    needTime = 0;
    if (!_svrData || _svrData->begin_upgrade <= 0 || !_locCfg || _locCfg->upgradeTime.empty()) {
        return 0;
    }
    needTime = Saturate(Utility::GetValueByLv(_locCfg->upgradeTime, Level()));
    return Saturate(std::max<int64_t>(0, int64_t{needTime} - ResearchMultiplePassTime()));
}

int32_t AcademyData::ResearchMultiplePassTime() const {
    // 2 and 3 select the soldier and the tank and plane time buffs. -1 matches neither in
    // `GetResearchMultiple`, so these groups run at the plain speed.
    switch (AcademyGroupType()) {
        case Group(G::BBXLY):
            return GetMultiplePassTime(2);
        case Group(G::ZZSYS_ZC):
        case Group(G::ZZSYS_KZ):
            return GetMultiplePassTime(3);
        case Group(G::FYSYS):
        case Group(G::DLGC):
        case Group(G::SUPER_WEAPON):
        case Group(G::SUPER_TRAP):
            return GetMultiplePassTime(-1);
        default:
            // Harvesters and free workers never count down.
            return 0;
    }
}

int32_t AcademyData::GetMultiplePassTime(int32_t t) const {
    if (!_svrData) {
        return 0;
    }
    // The multiple is the one GetResearchMultiple gives; the buff start is that of the first
    // running time-multiple buff of the type.
    const MapBuffTimeGoes at = MapBuffMgr::Instance()->TimeGoesNow(static_cast<MapBuffType>(t));
    const int64_t multiple = GetResearchMultiple(t);
    const int64_t b = _svrData->begin_upgrade;
    const int64_t rb = _svrData->realBeginUpgrade;
    const int64_t credited = std::max<int64_t>(0, rb - b);
    // Time before the buff counts once, time after it counts `multiple` times, and the gap between
    // the two begin times is credited. With begin 1000, real begin 1100, buff start 1300, now 1500
    // and multiple 2, this is 200 + 200 * 2 + 100 = 700; without the buff it is 500. A buff older
    // than the real begin gives `before` = 0.
    int64_t elapsed = 0;
    if (at.buffStart && multiple != 1) {
        const int64_t before = std::max<int64_t>(0, *at.buffStart - rb);
        elapsed = before + (at.now - rb - before) * multiple + credited;
    } else {
        elapsed = at.now - rb + credited;
    }
    return Saturate(elapsed);
}

int32_t AcademyData::GetResearchMultiple(int32_t t) {
    if (t == 2) {
        return MapBuffMgr::Instance()->ResearchSoliderTimeGoes();
    }
    if (t == 3) {
        return MapBuffMgr::Instance()->ResearchTankPlaneTimeGoes();
    }
    return 1;
}

int32_t AcademyData::GetUpgradeRemainTime() const {
    if (!_svrData || _svrData->begin_upgrade <= 0 || !_locCfg || _locCfg->upgradeTime.empty()) {
        return 0;
    }
    // The plain countdown: it uses `begin_upgrade` and the table time and ignores time buffs,
    // unlike `GetResearchRemainTime`. 600 needed, begun at 1000 and now 1200 leaves 400.
    const int64_t need = Utility::GetValueByLv(_locCfg->upgradeTime, Level());
    // The record times are outside input: the sum is kept from wrapping.
    const int64_t left = std::clamp<int64_t>(need, 0, std::numeric_limits<int32_t>::max()) +
                         std::clamp<int64_t>(_svrData->begin_upgrade, 0, std::numeric_limits<int32_t>::max()) -
                         Utility::GetServerTime();
    return Saturate(std::max<int64_t>(0, left));
}

// ---- sort key

int32_t AcademyData::SortValue() {
    // Zero or less stands for "not computed yet". A stored key stays until `UpdateSortValue` runs;
    // neither `SetLevel` nor `SetServerData` resets it.
    if (_sortValue <= 0) {
        UpdateSortValue();
    }
    return _sortValue;
}

void AcademyData::UpdateSortValue() {
    const int32_t lv = Level();
    int64_t add = 0;
    // The offsets form bands, from low to high: upgrading, ready to unlock, ready to upgrade,
    // upgrade blocked, locked, finished. Within a band the type id decides: type 305 at level 3
    // and ready to upgrade gets 1000305. Ids have to stay below 500000 or the bands overlap. The
    // top level is tested first, so it outranks the other states.
    if (lv == MaxLvel()) {
        add = 10000000;
    } else if (IsUpgrading()) {
        add = 0;
    } else if (lv > 0) {
        add = CanUpgrade() ? 1000000 : 1500000;
    } else {
        add = CanUnlock() ? 500000 : 2000000;
    }
    _sortValue = Saturate(int64_t{TypeID()} + add);
}

// ---- record

void AcademyData::SetServerData(std::shared_ptr<CJsonAcademy> academy, bool bShowTips) {
    // This compares the old record with the new one, so it has to run before the assignment. A
    // message needs two different records with different levels and no upgrade running in the new
    // one; the first record an item receives is therefore taken silently.
    if (academy != _svrData && bShowTips && HallMainState::IsInstanceActive() && _svrData && academy &&
        _svrData->level != academy->level && academy->begin_upgrade == 0) {
        DialogsPort::Current()->ShowMessage(Localized("upgrade_complete", Name(), academy->level),
                                            static_cast<int32_t>(EMessageTipsStyle::NORMAL));
    }
    _svrData = std::move(academy);
    // The cached texts can contain the level, so they are dropped and built again on the next
    // read.
    ClearTexts();
}

}  // namespace wendle
