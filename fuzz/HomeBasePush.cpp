// Fuzz target: the server's dirty-data push of the home base and the heroes, mapped into its record
// and fanned out to every manager over a logged-in base. Any input leaves every remaining time and
// count at 0 or more, keeps every registered model with its config row, and the selected
// building's buttons in ascending order.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperTrapMgr.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "base/weapons/WeaponMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/FuzzSupport.h"
#include "util/time/UtilityTime.h"

using namespace wendle;

namespace {

// Ready hands this to Utility::SetServerTime before it maps the login, so every InitByLogin call
// runs with the server time already set.
constexpr int64_t kNow = 1767600000;

// Registers one table from literal rows. The rows go through JCManager::EncodeAsset first because
// AddConfig takes an asset and not plain JSON, and the asset is named by the config folder plus
// the file name.
template <class Table>
void AddRows(const char* file, const char* rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

// The base centre, an oil factory, a bunker and a defence platform; a unit, a turret and a hero.
constexpr const char* kBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "hp": [100, 200], "costs": [{"time": 10}, {"time": 20}]},
    "2": {"id": 2, "model": 2, "produce": [10], "cycleTime": [60], "capacity": [500], "repairTime": [30],
          "costs": [{"time": 600}, {"time": 900}]},
    "22": {"id": 22, "model": 22, "capacity": [10], "costs": [{"time": 60}]},
    "10": {"id": 10, "model": 10, "costPower": [5], "costs": [{"time": 600}, {"time": 600}]}}})";
// The login refers to both keys: its unit 41 has type 300 and its turret has previous_type 310.
// Row 310 has model 350, so here a row's id and its model differ.
constexpr const char* kUnitRows = R"({"unit": {"300": {"id": 300, "model": 300, "productionTime": [30]},
    "310": {"id": 310, "model": 350, "costPower": [2], "productionTime": [600]}}})";
constexpr const char* kHeroRows = R"({"hero": {"1023": {"id": 1023, "quality": 3, "skill": 101,
    "starCosts": [{}], "repairTime": [10]}}})";

// The ids here must agree with the rows above and with each other. Building types 14, 2, 22 and 10
// are keys of kBuildingRows, unit 41 sits in container 3 (the type 22 building), turret 1 stands
// on building 4 (the type 10 one), and hero_type 1023 is the key in kHeroRows. A change to one
// side needs the same change on the other, and in the counts Ready checks.
constexpr const char* kLogin = R"({"code": 0, "data": {"player": {
    "player_id": 10001, "user": {"id": 5001}, "base2": {"id": 10001, "level": 5, "r1": 100, "r2": 100},
    "building": {"1": {"id": 1, "type": 14, "level": 1}, "2": {"id": 2, "type": 2, "level": 1},
                 "3": {"id": 3, "type": 22, "level": 1}, "4": {"id": 4, "type": 10, "level": 1}},
    "units": {"41": {"id": 41, "type": 300, "container": 3}},
    "turrets": {"1": {"id": 1, "building_id": 4, "previous_type": 310, "previous_level": 1}},
    "hero": {"3001": {"id": 3001, "hero_type": 1023, "level": 3}}}}})";

// Builds the logged-in base in a fixed order: config rows, server time, the player, then the
// managers, all fed from the same mapped login record. It ends by counting what was registered.
void Ready() {
    fuzz::QuietLog();
    AddRows<JCBuilding>("building.json", kBuildingRows);
    AddRows<JCUnit>("unit.json", kUnitRows);
    AddRows<JCHero>("hero.json", kHeroRows);
    Utility::SetServerTime(kNow);
    // The result is checked before the calls below dereference it.
    auto login = eng::json::ParseRecord<MsgRspLogin>(kLogin);
    fuzz::Check(login.ok(), "the fixture's login maps");
    SelfPlayerInfo::Instance()->Login(*login);
    TurretsMgr::Instance()->InitByLogin(*login);
    BuildingMgr::Instance()->InitByLogin(*login);
    AcademyMgr::Instance()->InitByLogin(*login);
    UnitMgr::Instance()->InitByLogin(*login);
    SlgUnitMgr::Instance()->InitByLogin(*login);
    SuperWeaponMgr::Instance()->InitByLogin(*login);
    SuperTrapMgr::Instance()->InitByLogin(*login);
    HeroMgr::Instance()->InitByLogin(*login);
    WeaponMgr::Instance()->InitByLogin(*login);
    MedalMgr::Instance()->InitByLogin(*login);
    MapBuffMgr::Instance()->InitByLogin(*login);
    // A fixture that registered nothing would leave the checks below with nothing to check.
    fuzz::Check(BuildingMgr::Instance()->OwnBuildings().size() == 4, "the fixture's four buildings are registered");
    fuzz::Check(UnitMgr::Instance()->OwnUnits().size() == 1, "the fixture's unit is registered");
    fuzz::Check(TurretsMgr::Instance()->UsedTurrets().size() == 1, "the fixture's turret is registered");
    fuzz::Check(HeroMgr::Instance()->GetHeroCount() == 1, "the fixture's hero is registered");
}

// Walks whatever models are registered after the push. A push that empties a collection passes its
// loop with nothing to check, so only the two counts at the end are read in every case.
void CheckModels() {
    for (const auto& [id, building] : BuildingMgr::Instance()->OwnBuildings()) {
        fuzz::Check(building->LocCfg() != nullptr, "every building has its config row");
        fuzz::Check(building->GetUpgradeRemainTime() >= 0, "an upgrade's time left is 0 or more");
        fuzz::Check(building->GetRepairRemainTime() >= 0, "a repair's time left is 0 or more");
        // Asked of every registered building, not just a selected one. The sort test lets equal
        // neighbours pass, so it proves order but not uniqueness.
        const auto& funs = building->GetBuildingFunTypes(false);
        fuzz::Check(std::is_sorted(funs.begin(), funs.end()), "the buttons in ascending order");
        for (const BuildingAttrData& row : building->GetAttrDatas()) {
            // Reads as an implication: a top value of 0 or less demands a percentage of exactly 0.
            // A division by a zero top value that gave NaN would fail here too, as NaN never
            // equals 0.0F.
            fuzz::Check(row.MaxValue >= 1 || row.CurPercent() == 0.0F, "without a top value the bar is empty");
        }
    }
    for (const auto& [id, unit] : UnitMgr::Instance()->OwnUnits()) {
        fuzz::Check(unit->LocalCfg() != nullptr, "every unit has its config row");
    }
    for (const auto& [id, hero] : HeroMgr::Instance()->OwnHeros()) {
        fuzz::Check(hero->LocalCfg() != nullptr, "every hero has its config row");
        fuzz::Check(hero->ReliveCd() >= 0, "a revival's time left is 0 or more");
    }
    for (const auto& [id, turret] : TurretsMgr::Instance()->UsedTurrets()) {
        // GetReplaceRemainTime needs a variable to take as its argument; only the returned time is
        // checked.
        int32_t total = 0;
        fuzz::Check(turret->GetReplaceRemainTime(total) >= 0, "an install's time left is 0 or more");
    }
    fuzz::Check(HeroMgr::Instance()->GetHeroCount() >= 0, "the hero count is 0 or more");
    // 3 is the fixture's type 22 building, the container of unit 41. The count must hold at 0 or
    // more whatever the push did to that building or its unit.
    fuzz::Check(UnitMgr::Instance()->GetInFortressCnt(3) >= 0, "the bunker's count is 0 or more");
}

}  // namespace

// The base is logged in once per process and not reset here between inputs, so a push lands on the
// state earlier pushes left. A failure may therefore need the inputs before it to show again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Declared ahead of the flag below, so the engine is constructed before Ready runs.
    static eng::Engine engine;
    // The static initializer runs Ready on the first input only; the flag exists just to trigger
    // it.
    static bool ready = [] {
        Ready();
        return true;
    }();
    (void)ready;
    // Text that does not map to the record ends the run here, before any manager is touched.
    auto push = eng::json::ParseRecord<CJsonDirtyPlayerData>(fuzz::AsText(data, size));
    if (!push) {
        return 0;
    }
    (*push)->NotifyDirtyPlayerData();
    CheckModels();
    return 0;
}
