// One base-defence unit: the join of row and record, its level, production time and cost, the
// attribute lines of the unit dialog, the counter strengths and the selected unit's buttons.
#include "base/units/UnitData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "base/MapBuffMgr.h"
#include "config/legacy/Common.gen.h"
#include "config/legacy/GameEnums.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "util/game/UtilityGeneric.h"
#include "util/log/DebugConfig.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

// Maps 0 to 255 channels onto the 0 to 1 range of the engine colour: Rgba(255, 165, 0, 100)
// becomes about (1, 0.65, 0, 0.39). It is constexpr so that the table below can be built from it
// at compile time.
constexpr eng::Color Rgba(int r, int g, int b, int a) {
    return eng::Color(static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F,
                      static_cast<float>(a) / 255.0F);
}

/// The counter-strength colours by step; a constant table, so every unit shares it.
constexpr std::array<eng::Color, 9> kKZColors{{
    Rgba(255, 69, 0, 100),
    Rgba(255, 126, 2, 100),
    Rgba(255, 165, 0, 100),
    Rgba(229, 225, 4, 100),
    Rgba(255, 215, 0, 100),
    Rgba(229, 225, 4, 100),
    Rgba(255, 255, 0, 100),
    Rgba(144, 238, 144, 100),
    Rgba(0, 255, 0, 100),
}};

/// The population a selected unit may show as the top of its scale.
constexpr int32_t kMaxPeopleShown = 250;

/// `v` clamped to 32 bits (128-bit input: a product of three 32-bit amounts fits it, never wraps).
int32_t Saturate(__int128 v) {
    constexpr __int128 kLow = std::numeric_limits<int32_t>::min();
    constexpr __int128 kHigh = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < kLow ? kLow : (v > kHigh ? kHigh : v));
}

/// A table amount narrowed to 32 bits and widened again, as the cost records carry it.
int64_t Narrowed(int64_t v) { return static_cast<int64_t>(static_cast<int32_t>(v)); }

/// The entry of level `level` (the index `level` - 1, clamped).
template <class List, class T = typename List::value_type>
T AtLevel(const List& values, int32_t level) {
    // Levels count from 1 and the lists from 0. Because of the clamp, level 0 reads the first
    // entry and a level past the end reads the last, which the attribute lines use to find a
    // maximum.
    return Utility::GetValueByLv(values, level - 1);
}

std::string Line(std::string_view labelKey, const text::FormatArg& value) {
    return text::Format("{0}:{1}", Localization::GetText(labelKey), value);
}

// The suffix follows the value without a space, so a text that needs one must bring it along. An
// empty suffix gives the same line as the overload above.
std::string Line(std::string_view labelKey, const text::FormatArg& value, const std::string& suffix) {
    return text::Format("{0}:{1}{2}", Localization::GetText(labelKey), value, suffix);
}

}  // namespace

UnitData::UnitData(int64_t id, std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<CJsonUnit> svrData)
    : _id(id), _locCfg(std::move(locCfg)), _svrData(std::move(svrData)) {}

UnitData::~UnitData() = default;

int32_t UnitData::TypeID() const { return _locCfg ? _locCfg->id : 0; }

int32_t UnitData::Group() const { return _locCfg ? _locCfg->group : std::numeric_limits<int32_t>::max(); }

UnitData::UnitStatus UnitData::Status() const {
    // The stored number is cast unchecked, so a status outside the named stances comes back as an
    // unnamed enum value; a switch over the result needs a default.
    return _svrData ? static_cast<UnitStatus>(_svrData->status) : UnitStatus::Normal;
}

void UnitData::SetStatus(UnitStatus status) {
    if (_svrData) {
        _svrData->status = static_cast<int16_t>(status);
    }
}

int64_t UnitData::BelongBuildingId() const { return _svrData ? _svrData->container : 0; }

// The record wins over _level. SetLevel therefore changes what a template reports, while a unit
// with a record goes on reporting the record's level.
int32_t UnitData::Level() const { return _svrData ? _svrData->lev : _level; }

void UnitData::SetLevel(int32_t v) {
    // Setting the same level again keeps the cached time and cost, so a dialog may call this on
    // each refresh without recomputing anything.
    if (v == _level) {
        return;
    }
    _level = v;
    // Zero marks the time as not computed; ProduceOneTime reads the table again on its next call.
    _produceOneTime = 0;
    // The cost object is rewritten rather than replaced, so a caller still holding the pointer
    // from Cost sees the new level's amounts. The checks repeat those in Cost, because FillCost
    // reads the row, r1 and r2 without testing them.
    if (_cost && _locCfg && !_locCfg->productionCostR1.empty() && !_locCfg->productionCostR2.empty()) {
        FillCost(*_cost);
    }
}

int32_t UnitData::MaxLevel() const { return _locCfg ? static_cast<int32_t>(_locCfg->upgradeTime.size()) : 0; }

// Both conditions count: a row that names a required unit but asks for level 9 of it is still an
// ordinary kind.
bool UnitData::IsEliteUnit() const { return _locCfg && _locCfg->requires_ > 0 && _locCfg->requiresLevel >= 10; }

// The row stores the required unit without the common id offset, so a requires_ of 3 yields
// UNIT_START_ID + 3, a value comparable with TypeID.
int32_t UnitData::NormalUnitId() const { return IsEliteUnit() ? _locCfg->requires_ + Constants::UNIT_START_ID : 0; }

int32_t UnitData::ProduceOneTime() {
    if (_produceOneTime != 0) {
        return _produceOneTime;
    }
    if (!_locCfg || _locCfg->productionTime.empty()) {
        return 0;
    }
    _produceOneTime = static_cast<int32_t>(AtLevel(_locCfg->productionTime, Level()));
    return _produceOneTime;
}

int32_t UnitData::OnceStorage() const { return _locCfg ? _locCfg->storage : 0; }

// Needs a row with filled r1 and r2 lists; the callers check that first. The r5 and r6 lists are
// optional, and when one is empty its field keeps the value it already had in the record.
void UnitData::FillCost(JCBuildingCost& cost) const {
    const int32_t lv = Level();
    cost.r1 = Narrowed(AtLevel(_locCfg->productionCostR1, lv));
    cost.r2 = Narrowed(AtLevel(_locCfg->productionCostR2, lv));
    if (!_locCfg->productionCostR5.empty()) {
        cost.r5 = Narrowed(AtLevel(_locCfg->productionCostR5, lv));
    }
    if (!_locCfg->productionCostR6.empty()) {
        cost.r6 = Narrowed(AtLevel(_locCfg->productionCostR6, lv));
    }
}

std::shared_ptr<JCBuildingCost> UnitData::Cost() {
    // A cached cost is returned as it stands; SetLevel is what brings it up to date.
    if (_cost) {
        return _cost;
    }
    if (!_locCfg || _locCfg->productionCostR1.empty() || _locCfg->productionCostR2.empty()) {
        return nullptr;
    }
    _cost = std::make_shared<JCBuildingCost>();
    FillCost(*_cost);
    return _cost;
}

std::shared_ptr<JCBuildingCost> UnitData::RealCost() {
    const std::shared_ptr<JCBuildingCost> cost = Cost();
    if (!cost) {
        // Dropping the kept record stops an outdated price from living on here; a caller that
        // still holds the pointer keeps its own share of it.
        _realCost.reset();
        return nullptr;
    }
    if (!_realCost) {
        _realCost = std::make_shared<JCBuildingCost>();
    }
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    // The buffs are applied to the unbuffed cost each time and written to a separate record.
    // Writing them back into the Cost record would apply them again on every read. Since callers
    // share this one record, anyone comparing two moments must copy the amounts.
    _realCost->r1 = buffs.SpawnUnitCost(cost->r1);
    _realCost->r2 = buffs.SpawnUnitCost(cost->r2);
    _realCost->r5 = buffs.SpawnUnitCost(cost->r5);
    _realCost->r6 = buffs.SpawnUnitCost(cost->r6);
    return _realCost;
}

const std::string& UnitData::Icon() {
    // Without a row the name stays empty and is tried again on the next call. The number here is
    // the row's model, whereas BigIcon uses the type id, so kinds that share a model share the
    // small icon only.
    if (_iconName.empty() && _locCfg) {
        _iconName = "uniticon_" + std::to_string(_locCfg->model);
    }
    return _iconName;
}

const std::string& UnitData::BigIcon() {
    if (_bigIconName.empty() && _locCfg) {
        _bigIconName = "unit_profile_img_" + std::to_string(TypeID());
    }
    return _bigIconName;
}

const std::string& UnitData::Name() {
    if (_name.empty()) {
        // Text keys number the kinds without the id offset: type UNIT_START_ID + 7 looks up
        // unit7_name. The result is cached, so the object keeps the text it first got.
        const std::string key = text::Format("unit{0}_name", TypeID() - Constants::UNIT_START_ID);
        _name = Localization::GetText(key);
        // A lookup that hands the key back found no text. In debug mode the type id is shown
        // instead, which points straight at the row.
        if (DebugConfig::IsDebugMode() && _name == key) {
            _name = std::to_string(TypeID());
        }
    }
    return _name;
}

std::string UnitData::NameLv() {
    const int32_t lv = Level();
    // A template starts at level 0, and its table values then come from the first entry, so it is
    // labelled as level 1 to match the numbers shown beside it.
    return text::Format("{0}({1}{2})", Name(), Localization::GetText("level_label"), lv == 0 ? 1 : lv);
}

const std::string& UnitData::Des() {
    // Empty doubles as "not looked up yet", so a kind whose description is empty is looked up
    // again on every call.
    if (_des.empty()) {
        _des = Localization::GetText(text::Format("unit{0}_description", TypeID() - Constants::UNIT_START_ID));
    }
    return _des;
}

int32_t UnitData::KZStep(int32_t idx) const {
    if (!_locCfg || _locCfg->strengths.size() != 4 || idx < 0 || idx > 3) {
        return -1;
    }
    // Rounding up means that any strength above zero reaches at least step 1: 0.35 gives 3.5 and
    // then step 4, while 0.82 gives 8.2, then 9, and is capped to 8 below.
    const float scaled = std::ceil(_locCfg->strengths[static_cast<size_t>(idx)] * 10.0F);
    // A negative or non-finite strength is a table fault; it reads as the weakest step.
    if (!(scaled > 0)) {
        return 0;
    }
    // The cap is applied while the value is still a float, since converting a float too large for
    // 32 bits is undefined. It also ties the step to the nine colours, whose last index is 8.
    return static_cast<int32_t>(std::min(scaled, 8.0F));
}

eng::Color UnitData::GetKZColor(int32_t idx) const {
    const int32_t step = KZStep(idx);
    // The -1 of a row without four strengths is raised to 0, as it would otherwise index far
    // outside the table.
    return kKZColors[static_cast<size_t>(std::max(step, 0))];
}

std::string UnitData::GetKZLabel(int32_t idx) const {
    // Steps 1 and 5 to 7 have a colour but no label, and the -1 of an invalid index or row lands
    // in the same default.
    switch (KZStep(idx)) {
        case 0:
            return Localization::GetText("unittips1");
        case 2:
        case 3:
        case 4:
            return Localization::GetText("unittips2");
        case 8:
            return Localization::GetText("unittips3");
        default:
            return {};
    }
}

bool UnitData::CanTargetAir() const { return _locCfg && _locCfg->canTargetAir; }

bool UnitData::CanTargetLand() const { return _locCfg && _locCfg->canTargetLand; }

bool UnitData::IsHealth() const { return _locCfg && _locCfg->IsDoctor(); }

bool UnitData::IsTower() const { return _locCfg && _locCfg->group == static_cast<int32_t>(UNIT_GROUP::GROUP_TURRET); }

// The row and the current stance are not consulted; every unit offers the same three buttons in
// this order. The refill invalidates iterators into the list returned earlier, so don't call this
// while looping over it.
const std::vector<EBuildingFunType>& UnitData::GetUnitFunTypes() {
    _curSupFuns.clear();
    _curSupFuns.push_back(EBuildingFunType::Unit_Standby);
    _curSupFuns.push_back(EBuildingFunType::Unit_Defense);
    _curSupFuns.push_back(EBuildingFunType::Unit_Attack);
    return _curSupFuns;
}

std::string UnitData::GetAttrSpeed(int32_t lv, float& curV, float& nextV, float& maxV) const {
    curV = nextV = maxV = 0;
    if (_locCfg) {
        const int32_t l = AttrLevel(lv);
        const auto& a = _locCfg->maxSpeed;
        // The table speed is shown scaled by 10/6: an entry of 3 reads as 5. All three values are
        // scaled alike, so they can be compared on one bar.
        curV = AtLevel(a, l) * 10.0F / 6.0F;
        nextV = AtLevel(a, l + 1) * 10.0F / 6.0F;
        maxV = AtLevel(a, 10000) * 10.0F / 6.0F;
    }
    return Line("speed_label2", curV);
}

namespace {

// For a list of 10, 20, 30, level 1 gives 10, 20 and 30, and level 3 gives 30 three times, because
// the clamp holds both the next level and level 10000 at the last entry. A null list, meaning no
// row, gives zeros.
void PerLevel(const std::vector<int32_t>* a, int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) {
    curV = nextV = maxV = 0;
    if (a) {
        curV = AtLevel(*a, lv);
        nextV = AtLevel(*a, lv + 1);
        maxV = AtLevel(*a, 10000);
    }
}

}  // namespace

std::string UnitData::GetAttrHP(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const {
    PerLevel(_locCfg ? &_locCfg->hp : nullptr, AttrLevel(lv), curV, nextV, maxV);
    return Line("health_label", curV);
}

std::string UnitData::GetAttrAttackRange(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const {
    PerLevel(_locCfg ? &_locCfg->attackRange : nullptr, AttrLevel(lv), curV, nextV, maxV);
    return Line("range_label", curV);
}

std::string UnitData::GetAttrPeopleCnt(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const {
    (void)lv;
    // Population is one number per row, not a list by level, so the current and next values are
    // equal and the level is ignored.
    curV = nextV = OnceStorage();
    maxV = _locCfg ? kMaxPeopleShown : 0;
    return Line("space_label", curV);
}

std::string UnitData::GetAttrCostPower(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const {
    PerLevel(_locCfg ? &_locCfg->costPower : nullptr, AttrLevel(lv), curV, nextV, maxV);
    return Line("power_label", curV);
}

std::string UnitData::GetAttrHealth(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const {
    curV = nextV = maxV = 0;
    // Healing runs through the same formula as damage, so the healing amount comes from the row's
    // damage list. Other kinds report zeros but still get a line.
    if (IsHealth()) {
        const int32_t l = AttrLevel(lv);
        curV = _CalculateDPS(l);
        nextV = _CalculateDPS(l + 1);
        maxV = _CalculateDPS(10000);
    }
    return Line("heal_label", curV, Localization::GetText("hps_label"));
}

std::string UnitData::GetAttrDPS(int32_t lv, int32_t& curV, int32_t& nextV, int32_t& maxV) const {
    curV = nextV = maxV = 0;
    std::string suffix;
    if (_locCfg) {
        const int32_t l = AttrLevel(lv);
        curV = _CalculateDPS(l);
        nextV = _CalculateDPS(l + 1);
        maxV = _CalculateDPS(10000);
        if (_locCfg->suicide == 0 && _locCfg->group != static_cast<int32_t>(UNIT_GROUP::GROUP_TURRET)) {
            suffix = Localization::GetText("dps_label");
        }
    }
    return Line("damage_label", curV, suffix);
}

// When this is false, _CalculateDPS returns the plain damage entry and ignores clip size, fire
// rate and reload time.
bool UnitData::_UseDPS(const JCUnitData& row) { return row.suicide < 1 && row.air != 2; }

int32_t UnitData::_CalculateDPS(int32_t lv) const {
    if (!_locCfg || _locCfg->damage.empty()) {
        return 0;
    }
    const int32_t d = AtLevel(_locCfg->damage, lv);
    if (!_UseDPS(*_locCfg)) {
        return d;
    }
    // 64-bit intermediates: a large clip, rate or damage must not wrap into a negative rate.
    const int64_t period =
        static_cast<int64_t>(_locCfg->clipSize) * static_cast<int64_t>(_locCfg->fireRate) + _locCfg->reloadTime;
    // Keeps the division below away from zero and from a negative period.
    if (period < 1) {
        return 0;
    }
    // The product of damage, clip and scale can pass 64 bits (a clip and damage of 2e9 each).
    return Saturate(static_cast<__int128>(d) * _locCfg->clipSize * DpsScale / period);
}

}  // namespace wendle
