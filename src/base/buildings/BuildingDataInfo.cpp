// The building model's panel content: the attribute rows slot by slot, the description block with
// the power line, and the lines of the map buffs that speed the building up.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/HomeBaseRevision.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/units/UnitMgr.h"
#include "config/ConfigRevision.h"
#include "config/tables/JCBuilding.gen.h"
#include "ui/common/localization/Localization.h"
#include "util/game/UtilityGeneric.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

using A = EBuildingAttrType;
using B = BUILDING_TYPE;

// Shared with the row type, so the maximums worked out in this file are read at the top level that
// BuildingAttrData itself declares.
constexpr int32_t kTopLevel = BuildingAttrData::kTopLevel;
constexpr int32_t kLowPowerShare = 50;  // the share of output a building keeps without full power

/// `format` with `args`; a text whose placeholders do not parse shows as it is.
template <class... Args>
std::string FormatOrKeep(const std::string& format, const Args&... args) {
    // The extra empty argument keeps the array from having zero length when the text takes no
    // arguments. The span below is cut to the real count, so two arguments make an array of three
    // and a span of two.
    const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
    std::string out;
    if (!text::TryFormat(format, std::span<const text::FormatArg>(list, sizeof...(Args)), out)) {
        return format;
    }
    return out;
}

// The looked-up text is itself the format, so a translation with a broken placeholder still
// reaches the panel, unformatted.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    return FormatOrKeep(Localization::GetText(key), args...);
}

/// The slots of a building type; an attribute marked as a soldier one shows only while the
/// world-map soldiers are open.
struct Slot {
    A type;
    // False for entries written with one value. A slot that sets it gives no row while the soldier
    // feature is closed.
    bool soldiers = false;
};
using Slots = std::span<const Slot>;

// Constant tables: asked on every panel refresh, so no guarded statics.
constexpr Slot kFactories[] = {{A::Capacity}, {A::HP}, {A::ProduceSpeed}};
constexpr Slot kStores[] = {{A::Capacity}, {A::HP}};
// The longest table, and the reason for a fifth slot accessor. A sixth entry would be filled by
// RefillAttrDatas, but no _GetAttr method would name it.
constexpr Slot kUranium[] = {{A::UCapacity}, {A::LCapacity}, {A::UProtect}, {A::LProtect}, {A::HP}};
constexpr Slot kCentre[] = {{A::AirPeopleCnt}, {A::GroundPeopleCnt}, {A::HP}, {A::SlgCZNumber, true}};
constexpr Slot kPrism[] = {{A::Damage}, {A::HP}, {A::AttackRange}};
// Soldier slots stand last in their tables because RefillAttrDatas stops at the first slot without
// a row. Placed before HP, a closed soldier slot would hide HP as well.
constexpr Slot kRadio[] = {{A::YJ}, {A::HP}, {A::SlgJJNumber, true}, {A::SlgJJMNumber, true}};
constexpr Slot kHeroBase[] = {{A::WarmRange}, {A::HP}, {A::HeroDefense}};
constexpr Slot kPower[] = {{A::HP}, {A::ProducePower}};
constexpr Slot kRecycle[] = {{A::HP}, {A::SlgUnitHeal, true}};
constexpr Slot kTrainers[] = {{A::HP}, {A::SaveProduceTime}, {A::SlgUnitWing, true}};
constexpr Slot kAltar[] = {{A::HP}, {A::DecHeroRevive}};
constexpr Slot kSuperWeapons[] = {{A::HP}, {A::SuperWeaponCapacity}, {A::SuperWeaponCarryCnt}};
constexpr Slot kOther[] = {{A::HP}};

// The spans point into the constant tables above, so they stay valid for callers to keep. A type
// with no case of its own gets the HP slot alone.
Slots SlotsOf(B type) {
    switch (type) {
        case B::BUILDING_METAL_FACTORY:
        case B::BUILDING_OIL_FACTORY:
            return kFactories;
        case B::BUILDING_METAL_STORE:
        case B::BUILDING_OIL_STORE:
        case B::BUILDING_MINE_FACTORY:
        case B::BUILDING_INFANTRY_BUNKER:
        case B::BUILDING_WEAPON_CENTER:
            return kStores;
        case B::BUILDING_URANIUM_STORE:
            return kUranium;
        case B::BUILDING_BASE_CENTER:
            return kCentre;
        case B::BUILDING_PRISM_TOWER:
            return kPrism;
        case B::BUILDING_RADIO_TOWER:
            return kRadio;
        case B::BUILDING_HERO_BASE:
            return kHeroBase;
        case B::BUILDING_POWER_STATION:
            return kPower;
        case B::BUILDING_RECYCLING_STATION:
            return kRecycle;
        case B::BUILDING_AIRPORT:
        case B::BUILDING_INFANTRY_FACTORY:
        case B::BUILDING_TANK_FACTORY:
            return kTrainers;
        case B::BUILDING_HERO_ALTAR:
            return kAltar;
        case B::BUILDING_SUPERWEAPON_FACTORY:
            return kSuperWeapons;
        default:
            return kOther;
    }
}

/// The types whose rows the running map buffs raise: the factories' output, the station's power.
bool ReadsMapBuffs(B type) {
    // RefillAttrDatas limits how long it keeps rows only for these types. Another type whose rows
    // start to depend on a buff must be added here, or its old numbers would stay on the panel
    // after the buff begins or ends.
    return type == B::BUILDING_METAL_FACTORY || type == B::BUILDING_OIL_FACTORY || type == B::BUILDING_POWER_STATION;
}

/// The keyed argument table each of the attributes 16 to 23 reads.
EBuildingArgsType ArgsKey(A type, B building) {
    // Asked from the default branch of _CreateBuildingAttr, so it sees only attributes without a
    // case there. The default here answers for SlgJJMNumber; a new keyed attribute needs its own
    // case or it would show the rally size.
    switch (type) {
        case A::LCapacity:
            return EBuildingArgsType::LithiumStorageCap;
        case A::UProtect:
            return EBuildingArgsType::SlgUraniumProtect;
        case A::LProtect:
            return EBuildingArgsType::SlgLithiumProtect;
        case A::SlgUnitWing:
            return building == B::BUILDING_AIRPORT        ? EBuildingArgsType::SlgAirCount
                   : building == B::BUILDING_TANK_FACTORY ? EBuildingArgsType::SlgTankCount
                                                          : EBuildingArgsType::SlgSoldierCount;
        case A::SlgUnitHeal:
            return EBuildingArgsType::SlgHealCount;
        case A::SlgCZNumber:
            return EBuildingArgsType::SlgTroopCount;
        case A::SlgJJNumber:
            return EBuildingArgsType::RallyTeamLimit;
        default:
            return EBuildingArgsType::RallySizeLimit;
    }
}

// An empty config list means the building lacks the attribute. The missing row then also ends the
// panel's list in RefillAttrDatas.
template <class List, class T = typename List::value_type>
std::optional<BuildingAttrData> Filled(A type, const List& values, int32_t level) {
    if (values.empty()) {
        return std::nullopt;
    }
    BuildingAttrData row;
    row.AttrType = type;
    row.FillAttrData(values, level);
    return row;
}

BuildingAttrData Row(A type, int64_t cur, int64_t next, int64_t max) {
    BuildingAttrData row;
    row.AttrType = type;
    row.CurValue = cur;
    row.NextValue = next;
    row.MaxValue = max;
    return row;
}

}  // namespace

// ---- attribute rows

int64_t BuildingData::GetConfigHP(int32_t level) const {
    // The list starts at level 1, so level 1 reads element 0 and level 5 reads element 4. Without
    // a config row the answer is 0, which _CreateBuildingAttr turns into no HP row.
    return _locCfg ? Utility::GetValueByLv(_locCfg->hp, level - 1) : 0;
}

// Names a slot's attribute without building its row. A name here does not promise a row on the
// panel, since the config may hold no value for it.
std::optional<EBuildingAttrType> BuildingData::AttrOfSlot(size_t slot) {
    const Slots slots = SlotsOf(IDType());
    if (slot >= slots.size()) {
        return std::nullopt;
    }
    if (slots[slot].soldiers && !SlgUnitMgr::Instance()->IsSlgUnitModelOpen()) {
        return std::nullopt;
    }
    return slots[slot].type;
}

std::optional<EBuildingAttrType> BuildingData::_GetAttrOne() { return AttrOfSlot(0); }
std::optional<EBuildingAttrType> BuildingData::_GetAttrTwo() { return AttrOfSlot(1); }
std::optional<EBuildingAttrType> BuildingData::_GetAttrThree() { return AttrOfSlot(2); }
std::optional<EBuildingAttrType> BuildingData::_GetAttrFour() { return AttrOfSlot(3); }
std::optional<EBuildingAttrType> BuildingData::_GetAttrFifth() { return AttrOfSlot(4); }

// Returns the kept rows if they still hold, else rebuilds them. The tests run from cheap to dear:
// the inline stamp, then the full revisions and level, then the server clock for rows a buff can
// change. The reference is to the member list, so a later rebuild changes what the caller sees.
const std::vector<BuildingAttrData>& BuildingData::RefillAttrDatas() {
    const int32_t level = Level();
    const uint64_t revisions = AttrRevisions();
    // The rows' own test, for rows kept while the buttons are not (or a timer runs): rows of a
    // building with a record that no buff raises are kept without asking the clock. The stamp
    // is compared widened, so it matches only revisions it holds exactly.
    if ((PanelFast() & kAttrKept) != 0 && ((level == PanelLevel()) & (AttrStamp() == revisions))) {
        return _attrDatas;
    }
    if (_attrRevisions == revisions && _attrLevel == level) {
        if (!_attrReadsClock) {
            ArmInlineAttrs(revisions, level);  // the inline test was cleared by a new record or the buttons' level
            return _attrDatas;
        }
        // The window is half open: with a span from 100 until 160, rows are kept at 159 and
        // rebuilt at 160, when the buff state may differ.
        const int64_t now = Utility::GetServerTime();
        if (now >= _attrFrom && now < _attrUntil) {
            return _attrDatas;
        }
    }
    // Cleared before the new stamps are taken and armed again below only for rows that no clock
    // limits. Left set, the inline test could accept rows whose buff has since ended.
    SetPanelFast(PanelFast() & static_cast<uint8_t>(~kAttrKept));
    _attrRevisions = revisions;
    _attrLevel = level;
    _attrReadsClock = false;
    if (ReadsMapBuffs(IDType())) {
        // The span around the present moment in which the buffs hold steady. If it is unbounded
        // the rows need no clock and are kept like those of any other type.
        const MapBuffSteadySpan span = MapBuffMgr::Instance()->SteadyAround(Utility::GetServerTime());
        _attrReadsClock = !span.Forever();
        _attrFrom = span.from;
        _attrUntil = span.until;
    }
    if (!_attrReadsClock) {
        ArmInlineAttrs(revisions, level);
    }
    _attrDatas.clear();
    // The slots in turn, as _GetAttrOne to _GetAttrFifth name them, read from the type's table
    // once; the soldier feature is asked at most once, when a slot needs it.
    const Slots slots = SlotsOf(IDType());
    std::optional<bool> soldiersOpen;
    for (const Slot& slot : slots) {
        if (slot.soldiers && !soldiersOpen) {
            soldiersOpen = SlgUnitMgr::Instance()->IsSlgUnitModelOpen();
        }
        // The order of the test matters: soldiersOpen is read only for a soldier slot, and the
        // step above has filled it by then.
        std::optional<BuildingAttrData> row =
            slot.soldiers && !*soldiersOpen ? std::nullopt : _CreateBuildingAttr(slot.type);
        // One missing row drops all the rows after it. A power station with a configured HP below
        // 1, for example, shows no ProducePower row either.
        if (!row) {
            break;  // later slots are not asked
        }
        _attrDatas.push_back(std::move(*row));
    }
    return _attrDatas;
}

std::optional<BuildingAttrData> BuildingData::_CreateBuildingAttr(EBuildingAttrType type) {
    const auto index = static_cast<int32_t>(type);
    // The upper bound matters because the switch ends in a default that reads keyed tables.
    // Without it a value past the last attribute would come back as a rally size row.
    if (index < 0 || index > static_cast<int32_t>(A::SlgJJMNumber) || !_locCfg) {
        return std::nullopt;
    }
    const JCBuildingData& row = *_locCfg;
    const int32_t level = Level();
    switch (type) {
        case A::HP:
            if (GetConfigHP(level) < 1) {
                return std::nullopt;
            }
            // With hp values 100, 200, 300, 400 and level 3, the current value is element 2, 300,
            // and the next is element 3, 400.
            return Row(type, GetConfigHP(level), GetConfigHP(level + 1), GetConfigHP(kTopLevel));
        case A::ProduceSpeed:
            if (GetProductivityByLv(level) < 1) {
                return std::nullopt;
            }
            return Row(type, GetProductivityByLv(level), GetProductivityByLv(level + 1),
                       GetProductivityByLv(kTopLevel));
        case A::Capacity:
        case A::UCapacity:
            return Filled(type, row.capacity, level);
        // YJ and GroundPeopleCnt read the same list. The radio tower shows the first and the base
        // centre the second, and AttrType tells the rows apart.
        case A::YJ:
        case A::GroundPeopleCnt:
            return Filled(type, row.storage, level);
        case A::AirPeopleCnt:
            return Filled(type, row.storageAir, level);
        case A::WarmRange:
            return Filled(type, row.viewRange, level);
        case A::SuperWeaponCapacity:
            return Filled(type, row.superWeaponCap1, level);
        case A::SuperWeaponCarryCnt:
            return Filled(type, row.superWeaponCap2, level);
        case A::SaveProduceTime:
            return Filled(type, row.speedRate, level);
        case A::DecHeroRevive:
            return Filled(type, row.heroResume, level);
        case A::HeroDefense:
            return Filled(type, row.addValue, level);
        // The buff is applied to all three values so that they stay comparable. If it made a
        // current 100 into 150, an unbuffed next value of 120 would make the upgrade look like a
        // loss.
        case A::ProducePower: {
            std::optional<BuildingAttrData> power = Filled(type, row.produce, level);
            if (power) {
                power->CurValue = BuffPowerAdd(power->CurValue);
                power->NextValue = BuffPowerAdd(power->NextValue);
                power->MaxValue = BuffPowerAdd(power->MaxValue);
            }
            return power;
        }
        case A::Damage:
        case A::AttackRange: {
            if (row.stats.empty()) {
                return std::nullopt;
            }
            // Each entry of stats holds both damage and range for one level, so both attributes
            // share the lookups below and differ only in the field taken.
            const auto pick = [&](const JCBuildingStat& s) -> int64_t {
                return type == A::Damage ? s.damage : s.range;
            };
            return Row(type, pick(Utility::GetValueByLv(row.stats, level - 1)),
                       pick(Utility::GetValueByLv(row.stats, level)),
                       pick(Utility::GetValueByLv(row.stats, kTopLevel)));
        }
        default: {
            // Element 0 of a keyed table is its key, element k the value at level k.
            const ConfigList<int64_t>* values = row.args.empty() ? nullptr : row.GetArgsValues(ArgsKey(type, IDType()));
            // A list of one element holds just its key and no value for any level, so it counts as
            // empty.
            if (!values || values->size() < 2) {
                return std::nullopt;
            }
            // Level 0, a building not yet built, is raised to 1 so that the key is not shown as a
            // value. With 7, 10, 20, 30 (7 being the key), level 0 shows 10 and then 20, and level
            // 2 shows 20 and then 30.
            const int32_t n = std::max(1, level);
            return Row(type, Utility::GetValueByLv(*values, n), Utility::GetValueByLv(*values, n + 1),
                       Utility::GetValueByLv(*values, kTopLevel));
        }
    }
}

// ---- description

std::string BuildingData::_GetPowerContent() {
    // A building with no power demand gets an empty text, which GetDesContent takes to mean that
    // there is no power line.
    const int32_t max = GetPowerUsageMax();
    if (max < 1) {
        return {};
    }
    const B type = IDType();
    const bool resource = type == B::BUILDING_METAL_FACTORY || type == B::BUILDING_OIL_FACTORY;
    const bool defence = type == B::BUILDING_DEFENCE_PLATFORM || type == B::BUILDING_PRISM_TOWER;
    // Only factories and the two defence types get the low-power warning, from 99 percent down; at
    // 100 they show usage like the rest. The percentage is the whole base's, not this building's.
    if ((resource || defence) && BuildingMgr::Instance()->GetPowerPercentage() <= 99) {
        return Localized(resource ? "power_low_production" : "power_low_defense", kLowPowerShare);
    }
    // Usage and maximum go in as one argument, such as "30/120", so the text needs a single
    // placeholder.
    return Localized("power_tool_tip", std::to_string(GetPowerUsage()) + "/" + std::to_string(max));
}

std::string BuildingData::GetDesContent() {
    std::string s = _GetPowerContent();
    if (IsResourceBuilding()) {
        // The line break is added only after a power line, so the text never opens with a blank
        // line. A second break travels inside the maximum's argument, which puts whatever follows
        // it on a new line.
        return (s.empty() ? s : s + "\n") + Localized("resource_info", GetResourceCurCapacity(),
                                                      std::to_string(GetResourceMaxCapacity()) + "\n",
                                                      GetProductivity());
    }
    if (IsPowerStation()) {
        // A power station shows the totals of the whole base, cost first, and drops its own power
        // line. The numbers are joined to the label, not formatted into it.
        BuildingMgr& buildings = *BuildingMgr::Instance();
        return Localization::GetText("base_power_max") + std::to_string(buildings.GetCostTotalPower()) + "/" +
               std::to_string(buildings.GetTotalPower());
    }
    if (IsInfantryBunker()) {
        return Localized("defenders_amount_label", UnitMgr::Instance()->GetInFortressCnt(BuildingId()), GetCapacity());
    }
    return s;
}

// ---- map-buff lines

std::string BuildingData::GetColor(const std::string& content) { return "<color=#F6BF5E>" + content + "</color> "; }

// The returned text is a format that MultipleBuffDesc fills in. Every path writes multiple, the
// default setting it to 1, so the caller's value is never left stale.
std::string BuildingData::MultipleBuffDescByType(MapBuffType buffType, int32_t& multiple) {
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    switch (buffType) {
        case MapBuffType::Type1:
            multiple = buffs.BuildTimeGoes();
            return Localization::GetText("speed_up_notice_txt_1");
        case MapBuffType::Type2:
            multiple = buffs.ResearchSoliderTimeGoes();
            return Localization::GetText("speed_up_notice_txt_2");
        case MapBuffType::Type3:
            multiple = buffs.ResearchTankPlaneTimeGoes();
            return Localization::GetText("speed_up_notice_txt_3");
        case MapBuffType::Type4:
            multiple = buffs.SpawnUnitTimeGoes();
            return Localization::GetText("speed_up_notice_txt_4");
        case MapBuffType::Type5:
            multiple = buffs.ResMultiple();
            return Localization::GetText("speed_up_notice_txt_5");
        default:
            multiple = 1;
            return {};
    }
}

std::string BuildingData::MultipleBuffDesc(MapBuffType buffType) const {
    static constexpr std::array<MapBuffArgsType, 2> kArgs = {MapBuffArgsType::TimeGoesMultiple,
                                                             MapBuffArgsType::AddEarningsMultiple};
    // Both argument kinds are offered because the speed buffs work through the time multiple and
    // Type5 through the earnings multiple.
    const auto buff = MapBuffMgr::Instance()->GetValidBuff(buffType, std::span<const MapBuffArgsType>(kArgs));
    if (!buff) {
        return {};
    }
    int32_t multiple = 1;
    const std::string content = MultipleBuffDescByType(buffType, multiple);
    // The colour tags go on before formatting, so the filled-in multiple and remaining time are
    // coloured too. The leading break lets GetMapBuffDescribe join lines without a separator.
    return "\n" + FormatOrKeep(GetColor(content), static_cast<float>(multiple), Utility::ToDHM(buff->RemainTime()));
}

// The tests are independent and their lines add up: a factory that is upgrading can show both the
// Type1 and the Type5 line. A result that is not empty begins with a line break.
std::string BuildingData::GetMapBuffDescribe() {
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    const auto working = [&](MapBuffType t, MapBuffArgsType args) { return buffs.IsBuffWorking(t, args); };
    constexpr MapBuffArgsType kTime = MapBuffArgsType::TimeGoesMultiple;
    std::string lines;
    if (IsUpgrading() && working(MapBuffType::Type1, kTime)) {
        lines += MultipleBuffDesc(MapBuffType::Type1);
    }
    // The research buffs are split by building: Type2 counts for the training camp and Type3 for
    // the battle lab, so the type is checked along with the research state.
    if (IsResearching() && IDType() == B::BUILDING_INFANTRY_TRAINDINGCAMP && working(MapBuffType::Type2, kTime)) {
        lines += MultipleBuffDesc(MapBuffType::Type2);
    }
    if (IsResearching() && IDType() == B::BUILDING_BATTAL_LAB && working(MapBuffType::Type3, kTime)) {
        lines += MultipleBuffDesc(MapBuffType::Type3);
    }
    if (IsResourceBuilding() && working(MapBuffType::Type5, MapBuffArgsType::AddEarningsMultiple)) {
        lines += MultipleBuffDesc(MapBuffType::Type5);
    }
    if (IsProducing() && working(MapBuffType::Type4, kTime)) {
        lines += MultipleBuffDesc(MapBuffType::Type4);
    }
    return lines;
}

}  // namespace wendle
