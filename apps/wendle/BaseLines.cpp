// The home base's lines of the client.
#include "BaseLines.h"

#include <algorithm>
#include <cstdint>

#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/ui/BuildingHpBar.h"
#include "base/ui/BuildingProduceBar.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/BuildingTip.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperTrapMgr.h"
#include "base/weapons/SuperWeaponData.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "base/weapons/TurretsMgr.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "hall/MapSceneUI.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "worldmap/research/SlgAcademyData.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle::app {

// The owned figure is the size of the whole map, so a buff that fails `IsBuffValid` still counts
// there and is left out of the second number only: five buffs with two valid give "buffs: 5 owned,
// 2 working".
std::string DescribeBuffs() {
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    size_t working = 0;
    for (const auto& [id, buff] : buffs.OwnerMapBuffs()) {
        working += buff->IsBuffValid() ? 1 : 0;
    }
    return "buffs: " + std::to_string(buffs.OwnerMapBuffs().size()) + " owned, " + std::to_string(working) + " working";
}

std::string DescribeBuildings() {
    BuildingMgr& buildings = *BuildingMgr::Instance();
    // Kept in a local so that the test and the level read below use the same result; with no
    // centre the line still prints, with level 0.
    const auto center = buildings.BaseCenter();
    return "buildings: " + std::to_string(buildings.OwnBuildings().size()) + " (base centre level " +
           std::to_string(center ? center->Level() : 0) + "), upgrading " +
           std::to_string(buildings.ConstructingBuildings().size()) + ", repairing " +
           std::to_string(buildings.RepairingBuildings().size());
}

std::string DescribeUnits() {
    UnitMgr& units = *UnitMgr::Instance();
    BuildingMgr& buildings = *BuildingMgr::Instance();
    // The second flag of `GetOwnedPeopleCnt` picks the population: false for ground, true for air.
    // The cap is asked for with the ground pair of flags, so the air figure is not measured
    // against it, and the production figure leaves air out.
    return "units: " + std::to_string(units.OwnUnits().size()) + ", ground " +
           std::to_string(units.GetOwnedPeopleCnt(true, false)) + " and air " +
           std::to_string(units.GetOwnedPeopleCnt(true, true)) + " of a cap of " +
           std::to_string(buildings.GetMaxPeopleCnt(true, false)) + ", in production " +
           std::to_string(units.GetProducingPeopleCnt(false)) + "; power " +
           std::to_string(buildings.GetCostTotalPower()) + "/" + std::to_string(buildings.GetTotalPower());
}

std::string DescribeBase() {
    const AcademyMgr& academies = *AcademyMgr::Instance();
    size_t running = 0;
    // The same test over the same map as in `DescribeResearch`; a change to what counts as running
    // belongs in both, or the two lines disagree.
    for (const auto& [typeId, item] : academies.OwnAcademies()) {
        running += item->IsResearching() ? 1 : 0;
    }
    return "base: " + std::to_string(BuildingMgr::Instance()->OwnBuildings().size()) + " buildings, " +
           std::to_string(UnitMgr::Instance()->OwnUnits().size()) + " units, " +
           std::to_string(HeroMgr::Instance()->GetHeroCount()) + " heroes, " + std::to_string(running) +
           " research running";
}

std::string DescribeOverlay() {
    // Null while no overlay is open, so each read below goes through a check and the line then
    // shows zeros.
    const MapSceneUI* overlay = MapSceneUI::Instance();
    // The argument is an empty tag that only carries a widget type. It is taken by value, so
    // `decltype(kind)` is the plain `std::type_identity` and its `type` names the widget to count.
    const auto count = [overlay](auto kind) {
        using T = typename decltype(kind)::type;
        return std::to_string(overlay ? overlay->UsingCount<T>() : 0);
    };
    // The total comes from `UsingUI` and not from adding the four kinds, so the figures in
    // brackets need not add up to it.
    return "overlay: " + std::to_string(overlay ? overlay->UsingUI().size() : 0) + " widgets in use (time " +
           count(std::type_identity<BuildingTimeBar>{}) + ", hp " + count(std::type_identity<BuildingHpBar>{}) +
           ", tip " + count(std::type_identity<BuildingTip>{}) + ", produce " +
           count(std::type_identity<BuildingProduceBar>{}) + ")";
}

std::string DescribeHeroes() {
    const HeroMgr& heroes = *HeroMgr::Instance();
    // Starting at 0 gives "best level 0" when no hero is owned. `std::max` needs both arguments of
    // one type, so this variable must keep the type that `Level()` returns. Levels 12, 30 and 7
    // take it through 12, 30 and 30.
    int64_t best = 0;
    for (const auto& [id, hero] : heroes.OwnHeros()) {
        best = std::max(best, hero->Level());
    }
    return "heroes: " + std::to_string(heroes.GetHeroCount()) + " (best level " + std::to_string(best) + "), cards " +
           std::to_string(heroes.OwnHeroCards().size()) + ", training slots " +
           std::to_string(heroes.GetDrillHero().size());
}

std::string DescribeEquipment() {
    const HeroEquipMgr& equipment = *HeroEquipMgr::Instance();
    int32_t worn = 0;
    // Only `NormalEquip` is walked for the worn figure; the exclusive pieces are reported by
    // number alone, with no word on whether they are worn.
    for (const auto& [id, piece] : equipment.NormalEquip()) {
        worn += piece->IsWear() ? 1 : 0;
    }
    return "equipment: " + std::to_string(equipment.EquipCount()) + " pieces (" + std::to_string(worn) + " worn), " +
           std::to_string(equipment.SpecialEquip().size()) + " exclusive";
}

std::string DescribeMedals() {
    const MedalMgr& medals = *MedalMgr::Instance();
    size_t active = 0;
    // Both figures come from this one map, so the active count cannot exceed the total.
    for (const auto& [id, medal] : medals.MedalDatas()) {
        active += medal->IsActive() ? 1 : 0;
    }
    return "medals: " + std::to_string(active) + " active of " + std::to_string(medals.MedalDatas().size());
}

std::string DescribeHeroBag() {
    HeroMgr& heroes = *HeroMgr::Instance();
    // The list is asked for only to take its size. The result is not capped, so a bag holding more
    // than its size shows as it is, such as "52 of 50".
    const size_t used = heroes.GetHeroAndMaterial(true, false).size();
    return "hero bag: " + std::to_string(used) + " of " + std::to_string(heroes.GetHeroBagSize()) + " (max " +
           std::to_string(heroes.GetHeroBagMaxSize()) + ")";
}

std::string DescribeArena() {
    const HeroBattleMgr& arena = *HeroBattleMgr::Instance();
    return "arena: season " + std::to_string(arena.GetAreaSeasonId()) + ", score " +
           std::to_string(arena.GetHeroBattleScore());
}

std::string DescribeResearch() {
    const AcademyMgr& academies = *AcademyMgr::Instance();
    size_t running = 0;
    // An idle entry still counts as owned: four entries with one researching give "4 owned, 1
    // running".
    for (const auto& [typeId, item] : academies.OwnAcademies()) {
        running += item->IsResearching() ? 1 : 0;
    }
    return "research: " + std::to_string(academies.OwnAcademies().size()) + " owned, " + std::to_string(running) +
           " running";
}

std::string DescribeSlgResearch() {
    const SlgAcademyMgr& academies = *SlgAcademyMgr::Instance();
    size_t running = 0;
    // Same count as in `DescribeResearch`, but over the world map's own manager, so neither line
    // includes the other's entries.
    for (const auto& [typeId, entry] : academies.OwnAcademies()) {
        running += entry->IsResearching() ? 1 : 0;
    }
    return "slg research: " + std::to_string(academies.OwnAcademies().size()) + " owned, " + std::to_string(running) +
           " running";
}

std::string DescribeWeapons() {
    const WeaponMgr& weapons = *WeaponMgr::Instance();
    size_t mounted = 0;
    for (const auto& [id, weapon] : weapons.OwnWeapons()) {
        // Tested against NONE and not against a list of slots, so a weapon with any other equip
        // type counts as mounted, including a type added later.
        mounted += weapon->EquipType() != EWeaponEquipType::NONE ? 1 : 0;
    }
    return "weapons: " + std::to_string(weapons.OwnWeapons().size()) + ", " + std::to_string(mounted) + " mounted";
}

std::string DescribeTurrets() {
    TurretsMgr& turrets = *TurretsMgr::Instance();
    // The two sizes are read from separate containers and neither is subtracted from the other.
    return "turrets: " + std::to_string(turrets.UsedTurrets().size()) + ", " +
           std::to_string(turrets.GetReplacingQueue().size()) + " replacing";
}

std::string DescribeTraps() {
    SuperTrapMgr& traps = *SuperTrapMgr::Instance();
    return "traps: " + std::to_string(traps.UsedTraps().size()) + ", " +
           std::to_string(traps.GetReplacingQueue().size()) + " replacing";
}

std::string DescribeSuperWeapons() {
    const SuperWeaponMgr& supers = *SuperWeaponMgr::Instance();
    int64_t stock = 0;
    for (const auto& [id, weapon] : supers.SpawnWeapons()) {
        // Adds up how many of each weapon there are, not how many entries: counts of 2, 5 and 1
        // give a stock of 8.
        stock += weapon->Count();
    }
    int64_t carried = 0;
    // The carried set maps a type to its count, so the counts are summed here too. The carried
    // total is printed beside the stock and not taken off it.
    for (const auto& [type, count] : supers.GetCarryWeaponDic()) {
        carried += count;
    }
    return "super weapons: " + std::to_string(stock) + " in stock, " + std::to_string(carried) + " carried";
}

std::string DescribeSoldiers() {
    int64_t healthy = 0;
    int64_t injured = 0;
    for (const auto& [key, unit] : SlgUnitMgr::Instance()->OwnUnits()) {
        healthy += unit->Number();
        // A unit without server data adds nothing, and a negative number is raised to 0 so that it
        // cannot lower the total: units with 4, -2 and no data give 4 injured.
        injured += unit->ServerData() ? std::max(0, unit->ServerData()->injuredNumber) : 0;
    }
    return "soldiers: " + std::to_string(healthy) + " healthy, " + std::to_string(injured) + " injured";
}

std::string DescribeWallet() {
    BagMgr& bag = *BagMgr::Instance();
    // Prints both values as given, so an amount above its maximum stays visible, as in "r1
    // 1200/1000". The key is made a `std::string` first because two character pointers cannot be
    // joined with `+`.
    const auto pair = [](const char* key, int64_t owned, int64_t max) {
        return std::string(key) + " " + std::to_string(owned) + "/" + std::to_string(max);
    };
    // The two credit balances stay apart with a plus sign between them: 300 and 20 read "credits
    // 300 + 20", not 320.
    return "wallet: " + pair("r1", bag.R1(), bag.R1Max()) + ", " + pair("r2", bag.R2(), bag.R2Max()) + ", " +
           pair("r5", bag.R5(), bag.R5Max()) + ", " + pair("r6", bag.R6(), bag.R6Max()) + "; credits " +
           std::to_string(bag.Credits()) + " + " + std::to_string(bag.Credits2()) + "; tickets " +
           std::to_string(bag.Ticket());
}

}  // namespace wendle::app
