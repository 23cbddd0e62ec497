// The values derived from the buff sums: march and scouting times, gathering speeds, load, the
// soldiers and strength of a march, and the costs, durations and batch sizes of production.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/math/FloatMath.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroSlgData.h"
#include "heroes/SlgBuffData.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace wendle {

namespace {

// Effect types.
constexpr int32_t kMarchSpeed = 1;
constexpr int32_t kReconSpeed = 2;
constexpr int32_t kCollectSpeed = 3;
// Type 4 joins the general type 3 for resource type 1, and type 5 joins it for resource type 2, so
// a change to type 3 moves both gathering speeds.
constexpr int32_t kCollectYou = 4;
constexpr int32_t kCollectLi = 5;
constexpr int32_t kCapacity = 6;
constexpr int32_t kMarchQueues = 200;
constexpr int32_t kMarchCost = 201;
// Read from the heroes' own buffs, whereas 204 and 205 come from the owned buffs of the manager.
constexpr int32_t kHeroPop = 202;
constexpr int32_t kPopNum = 204;
constexpr int32_t kPopPct = 205;
// Types 207 to 210 are taken off costs through `Discount`; 212 to 215 shorten durations through
// `SpeedUp`, in the same order of research, training, remaking and healing.
constexpr int32_t kTechCost = 207;
constexpr int32_t kProdCost = 208;
constexpr int32_t kRemakeCost = 209;
constexpr int32_t kInjuryCost = 210;
constexpr int32_t kTechSpeed = 212;
constexpr int32_t kProdSpeed = 213;
constexpr int32_t kRemakeSpeed = 214;
constexpr int32_t kInjurySpeed = 215;
constexpr int32_t kProdNum = 216;
constexpr int32_t kProdPct = 217;
constexpr int32_t kWoundNum = 218;
constexpr int32_t kWoundPct = 219;

/// The fight keys that apply to every unit type, then those of tanks, infantry and aircraft.
constexpr int32_t kAllTypeFightKeys[] = {7, 19, 43, 31, 11, 23, 35, 47};
// The order inside these lists does not matter, as they are only summed. No key may stand both
// here and in the all-type list, or it would count twice for a march.
constexpr int32_t kTankFightKeys[] = {8, 44, 20, 32, 12, 24, 48, 36};
constexpr int32_t kInfantryFightKeys[] = {9, 45, 21, 33, 13, 25, 49, 37};
constexpr int32_t kAircraftFightKeys[] = {10, 46, 22, 34, 14, 26, 50, 38};

/// The king area slows a march by this much of the unbuffed speed.
constexpr float kKingAreaTerm = 0.3f;

// Callers widen to 64 bits before they add or multiply, so the exact result arrives here and is
// cut once: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a negative number.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// A ratio in hundredths of a percent as a factor's addend.
float Ratio(int32_t v) { return static_cast<float>(v) / 10000.0f; }

/// trunc(base / divisor), with a divisor of 0 or less making the longest time there is.
int32_t Slowed(float base, float divisor) {
    // The negated test also catches a NaN divisor. A ratio of -10000 gives 1 - 1 = 0 and ends
    // here; anything lower would otherwise make a negative time.
    if (!(divisor > 0.0f)) {
        return std::numeric_limits<int32_t>::max();
    }
    // A base of 3600 with a ratio of 2500 is 3600 / 1.25 = 2880.
    return eng::TruncToInt(base / divisor);
}

/// Where an exclusive piece's world-map effect rows start among its comparison rows, and how many.
constexpr size_t kSpecialSlgRowFirst = 7;
// Together with the start index this selects the zero-based rows 7 and 8.
constexpr size_t kSpecialSlgRows = 2;

/// The world-map data of a listed hero; null for a hole in the list or a hero without it.
std::shared_ptr<HeroSlgData> SlgDataOf(const std::shared_ptr<HeroData>& hero) {
    // Callers test only this result, so a hole in the list and a hero without world-map data are
    // skipped in the same way.
    return hero ? hero->GetHeroSlgData() : nullptr;
}

}  // namespace

int32_t SlgBuffMgr::COLLECT_YOU_SPEED_Value() const {
    // One `SumOfTypes` call reads both types against the same clock, so a buff cannot run out
    // between the two halves of the ratio.
    const int32_t types[] = {kCollectSpeed, kCollectYou};
    return SumOfTypes(types);
}

int32_t SlgBuffMgr::COLLECT_LI_SPEED_Value() const {
    const int32_t types[] = {kCollectSpeed, kCollectLi};
    return SumOfTypes(types);
}

int32_t SlgBuffMgr::MILI_ACTION_ADD(int32_t base) const {
    // Type 200 is a plain count added to the base, not a ratio.
    return Saturate(int64_t{base} + GetBuffValueByType(kMarchQueues));
}

int32_t SlgBuffMgr::MILI_ACTION_COST(int32_t base) const { return Discount(kMarchCost, base); }

int32_t SlgBuffMgr::DistanceToTime(float distance) {
    // The divisor grows with the distance, so a long march takes less time per cell than a short
    // one: 400 cells give 400 / 16.8 × 60 = 1428.57, cut to 1428 seconds. A distance of 0 gives 0.
    return eng::TruncToInt(distance / (distance * 0.002f + 16.0f) * 60.0f);
}

int32_t SlgBuffMgr::MILI_SPEED(int32_t base, bool inKingArea) const {
    const float k = inKingArea ? kKingAreaTerm : 0.0f;
    // The area term is added to the divisor beside the buff ratio; it does not multiply the
    // result. With a base of 1500 and a type 1 sum of 5000, the divisor is 1.5 outside the area
    // (1000 seconds) and 1.8 inside it (833 seconds).
    return Slowed(static_cast<float>(base), k + (1.0f + Ratio(GetBuffValueByType(kMarchSpeed))));
}

int32_t SlgBuffMgr::ActualMarchTime(float distance, bool inKingArea) const {
    // The unbuffed time is already cut to whole seconds before the buffs divide it, so two cuts
    // happen: 400 cells give 1428, and a ratio of 5000 then gives 952.
    return MILI_SPEED(DistanceToTime(distance), inKingArea);
}

int32_t SlgBuffMgr::DistanceToReconTime(float distance) {
    // The same curve as `DistanceToTime` with 64 in place of 16, which makes short trips about
    // four times faster: 400 cells give 400 / 64.8 × 60, cut to 370 seconds.
    return eng::TruncToInt(distance / (distance * 0.002f + 64.0f) * 60.0f);
}

int32_t SlgBuffMgr::RECON_SPEED(int32_t base) const { return SpeedUp(kReconSpeed, base); }

int32_t SlgBuffMgr::ActualMarchDetecTime(float distance) const { return RECON_SPEED(DistanceToReconTime(distance)); }

namespace {

/// trunc(base / (1 / (1 + ratio))): the reciprocal is formed first, as the speed's own rounding
/// depends on it; a combined ratio that stops the gathering gives 0.
int32_t Gathering(int32_t base, int32_t ratio) {
    const float factor = 1.0f + Ratio(ratio);
    // Tested before the reciprocal is formed, since a factor of 0 has none and a negative one
    // would turn the speed negative.
    if (!(factor > 0.0f)) {
        return 0;
    }
    // A base of 1000 with a combined ratio of 10000 has factor 2 and reciprocal 0.5, which gives
    // 2000.
    return eng::TruncToInt(static_cast<float>(base) / (1.0f / factor));
}

}  // namespace

int32_t SlgBuffMgr::COLLECT_YOU_SPEED(int32_t base) const { return Gathering(base, COLLECT_YOU_SPEED_Value()); }

int32_t SlgBuffMgr::COLLECT_LI_SPEED(int32_t base) const { return Gathering(base, COLLECT_LI_SPEED_Value()); }

int32_t SlgBuffMgr::ActualCapacity(int32_t capacity) const {
    // Unlike the march times, the factor multiplies here: a load of 1000 with a type 6 sum of 5000
    // becomes 1500.
    return eng::TruncToInt((1.0f + Ratio(GetBuffValueByType(kCapacity))) * static_cast<float>(capacity));
}

int32_t SlgBuffMgr::HERO_POP_NUM(HeroList heroes) {
    // Kept in 64 bits and cut once at the end, so a large partial sum can still be brought back by
    // negative values.
    int64_t sum = 0;
    for (const auto& hero : heroes) {
        const auto slg = SlgDataOf(hero);
        if (!slg) {
            continue;
        }
        for (const auto& buff : slg->AllBuffData()) {
            // Only the effect id is tested; the times of a hero's buff are not looked at here.
            if (buff && buff->BuffId() == kHeroPop) {
                sum += buff->BuffValue();
            }
        }
    }
    return Saturate(sum);
}

int32_t SlgBuffMgr::ActualSoldierCntLimit(HeroList heroes) const {
    const int64_t attribute = SelfPlayerInfo::Instance()->GetPlayerInfo().GetBuildingAttribute(3);
    // The building attribute is clamped before it is added, so that the 64-bit sum itself cannot
    // overflow; `Saturate` then cuts the total.
    const int32_t soldiers = Saturate(int64_t{HERO_POP_NUM(heroes)} + GetBuffValueByType(kPopNum) +
                                      std::clamp<int64_t>(attribute, INT32_MIN, INT32_MAX));
    // The percentage applies to the whole flat sum. With 100 from heroes, 200 from type 204, 700
    // from buildings and a type 205 sum of 5000, the limit is 1000 × 1.5 = 1500.
    return eng::TruncToInt((1.0f + Ratio(GetBuffValueByType(kPopPct))) * static_cast<float>(soldiers));
}

SlgBuffMgr::EffectTotals SlgBuffMgr::HERO_ALL_BUFF_KEY_VALUE(HeroList heroes) {
    EffectTotals totals;
    for (const auto& hero : heroes) {
        const auto slg = SlgDataOf(hero);
        if (!slg) {
            continue;
        }
        for (const auto& buff : slg->AllBuffData()) {
            if (buff) {
                // The first sight of an id inserts its entry, which fixes its place in the result.
                // Effect 202 is included here, unlike in `HeroFightAdd`.
                int32_t& total = totals[buff->BuffId()];
                // Cut after each addition, as the map holds 32-bit values.
                total = Saturate(int64_t{total} + buff->BuffValue());
            }
        }
    }
    // The exclusive piece's world-map effects sit in the comparison rows after its seven
    // attribute rows; a hero without world-map data still carries its piece.
    for (const auto& hero : heroes) {
        if (!hero) {
            continue;
        }
        const auto special = HeroEquipMgr::Instance()->GetHeroSpecialEquip(hero->HeroID());
        // A piece at level 0 counts as having no effects.
        if (!special || special->Level() == 0) {
            continue;
        }
        const auto& rows = special->GetCompareAttrData(special->Level());
        // Both bounds are needed: a shorter row list simply ends early, and rows past the two
        // effect rows must not be summed as effects.
        for (size_t i = kSpecialSlgRowFirst; i < rows.size() && i < kSpecialSlgRowFirst + kSpecialSlgRows; ++i) {
            // An emptied row (no effect at that place) names effect 0 and adds nothing.
            if (rows[i].SlgEffectId() != 0) {
                int32_t& total = totals[rows[i].SlgEffectId()];
                // The row's value loses its fraction before it is added, so 12.7 adds 12. It lands
                // in the same total as a hero buff with that id.
                total = Saturate(int64_t{total} + eng::TruncToInt(rows[i].CurValue));
            }
        }
    }
    return totals;
}

int32_t SlgBuffMgr::HeroFightAdd(int32_t unitType, HeroList heroes) {
    int64_t sum = 0;
    for (const auto& hero : heroes) {
        const auto slg = SlgDataOf(hero);
        // A hero who leads another unit type gives nothing to this one, not even a part.
        if (!slg || slg->SlgHeroType() != unitType) {
            continue;
        }
        for (const auto& buff : slg->AllBuffData()) {
            // Effect 202 is a number of soldiers, already counted by `HERO_POP_NUM`; adding it
            // would mix a head count into a ratio.
            if (buff && buff->BuffId() != kHeroPop) {
                sum += buff->BuffValue();
            }
        }
    }
    return Saturate(sum);
}

int32_t SlgBuffMgr::OtherFightAddCnt(int32_t unitType) const {
    std::span<const int32_t> own;
    switch (unitType) {
        case 1:
            own = kTankFightKeys;
            break;
        case 2:
            own = kInfantryFightKeys;
            break;
        case 3:
            own = kAircraftFightKeys;
            break;
        default:
            break;  // every unit type: the all-type keys only
    }
    // For an unlisted unit type `own` stays empty and adds nothing.
    return Saturate(int64_t{SumOfTypes(kAllTypeFightKeys)} + SumOfTypes(own));
}

int32_t SlgBuffMgr::ActualSoldierTypeFightCnt(int32_t unitType, int32_t base, int32_t count, HeroList heroes) const {
    // Hero and owned bonuses are added into one ratio, not multiplied in turn. With base 10, count
    // 100, heroes 2000 and owned buffs 3000, the result is 1000 × 1.5 = 1500.
    const int32_t bonus = Saturate(int64_t{HeroFightAdd(unitType, heroes)} + OtherFightAddCnt(unitType));
    // Widened before multiplying: 100,000 × 30,000 would not fit in 32 bits and is cut to the
    // largest value.
    const int32_t strength = Saturate(int64_t{base} * count);
    return eng::TruncToInt((1.0f + Ratio(bonus)) * static_cast<float>(strength));
}

int32_t SlgBuffMgr::SpeedUp(int32_t type, int32_t base) const {
    // The ratio is a gain in speed, so 10000 halves the time; it does not bring it to 0.
    return Slowed(static_cast<float>(base), 1.0f + Ratio(GetBuffValueByType(type)));
}

int32_t SlgBuffMgr::Discount(int32_t type, int32_t base) const {
    // Here the ratio is a share of the base: 2500 turns 1000 into 750, and 10000 leaves 0.
    return eng::TruncToInt((1.0f - Ratio(GetBuffValueByType(type))) * static_cast<float>(base));
}

int32_t SlgBuffMgr::TECH_DEV_COST_PCT(int32_t base) const { return Discount(kTechCost, base); }
int32_t SlgBuffMgr::SLDR_PROD_COST_PCT(int32_t base) const { return Discount(kProdCost, base); }
int32_t SlgBuffMgr::SLDR_REMAKE_COST_PCT(int32_t base) const { return Discount(kRemakeCost, base); }
int32_t SlgBuffMgr::SLDR_INJR_COST_PCT(int32_t base) const { return Discount(kInjuryCost, base); }

int32_t SlgBuffMgr::TECH_DEV(int32_t base) const { return SpeedUp(kTechSpeed, base); }
int32_t SlgBuffMgr::SOLDIER_PROD(int32_t base) const { return SpeedUp(kProdSpeed, base); }
int32_t SlgBuffMgr::SLDR_REMAKE(int32_t base) const { return SpeedUp(kRemakeSpeed, base); }
int32_t SlgBuffMgr::SLDR_INJR_SPD(int32_t base) const { return SpeedUp(kInjurySpeed, base); }

int32_t SlgBuffMgr::SLDR_PROD_PCT(int32_t base) const {
    // The flat bonus goes in before the percentage and is raised by it too: base 100, type 216 at
    // 20 and type 217 at 5000 give 120 × 1.5 = 180.
    const int32_t soldiers = Saturate(int64_t{base} + GetBuffValueByType(kProdNum));
    return eng::TruncToInt((1.0f + Ratio(GetBuffValueByType(kProdPct))) * static_cast<float>(soldiers));
}

// The argument's width picks the overload: an `int32_t` is a base amount, an `int64_t` is a
// building id. Passing a base held in 64 bits would look up a building instead.
int32_t SlgBuffMgr::ActualSlgTrainLimit(int32_t base) const { return std::max(0, SLDR_PROD_PCT(base)); }

int32_t SlgBuffMgr::ActualSlgTrainLimit(int64_t buildingId) const {
    const auto building = BuildingMgr::Instance()->GetBuilding(buildingId);
    if (!building || !building->LocCfg()) {
        return 0;
    }
    // The default covers every building type other than the two tested below.
    EBuildingArgsType argument = EBuildingArgsType::SlgSoldierCount;
    if (building->IDType() == BUILDING_TYPE::BUILDING_AIRPORT) {
        argument = EBuildingArgsType::SlgAirCount;
    } else if (building->IDType() == BUILDING_TYPE::BUILDING_TANK_FACTORY) {
        argument = EBuildingArgsType::SlgTankCount;
    }
    const int64_t base = building->LocCfg()->GetArgsValue(argument, building->Level());
    // The configured value is 64 bits wide, so it is cut before the 32-bit sum takes it.
    return std::max(0, SLDR_PROD_PCT(Saturate(base)));
}

int32_t SlgBuffMgr::SLDR_WOUND_PCT(int32_t base) const {
    // Same shape as `SLDR_PROD_PCT`: the flat type 218 first, then type 219 on the total.
    const int32_t capacity = Saturate(int64_t{base} + GetBuffValueByType(kWoundNum));
    return eng::TruncToInt((1.0f + Ratio(GetBuffValueByType(kWoundPct))) * static_cast<float>(capacity));
}

}  // namespace wendle
