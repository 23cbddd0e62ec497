// The world-map soldier dialogs' tests: the dialog framework over a login against the local server's soldier
// scenario, with small building, soldier and buff tables and the building, soldier and map-buff managers plugged in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/assets/Asset.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/ports/FakeSlgUnitMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace wendle::test {

/// Logged in on "soldiers.json" with the server clock at the scenario's time. The map buffs take 25% off training
/// costs, 50% off promotion costs, and halve both times.
class SoldierUiTest : public PopupTest {
protected:
    static constexpr int64_t kServerTime = 1767600000;  // the scenario's "serverTime"
    static constexpr int64_t kInfantry = 30;            // the infantry factory: batches of 30 (10 at level 2)
    static constexpr int64_t kTanks = 40;               // the tank factory: batches of 30
    static constexpr int64_t kCamp = 31;                // the infantry training camp
    static constexpr int64_t kLab = 32;                 // the battle lab
    static constexpr int64_t kDefenceLab = 33;          // the defence lab

    void SetUp() override {
        AddRows<JCBuilding>("building.json", R"({"building": {
            "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
            "29": {"id": 29, "model": 29, "args": [[4, 30, 10]], "costs": [{"time": 10}]},
            "30": {"id": 30, "model": 30, "args": [[5, 30, 40]], "costs": [{"time": 10}]},
            "26": {"id": 26, "model": 26, "costs": [{"time": 10}]},
            "31": {"id": 31, "model": 31, "costs": [{"time": 10}]},
            "12": {"id": 12, "model": 12, "costs": [{"time": 10}]}}})");
        // Infantry (class 2, group 1) levels 1 to 5, tanks (class 1, group 2) levels 1 to 3. Level 4 of the
        // infantry has a step time but no step cost, so its step counts for nothing.
        AddRows<JCSlgSoldier>("slg_soldier.json", R"({"slg_soldier": {
            "501": {"id": 501, "name": "inf1", "unit_type": 1, "type": 2, "level": 1, "power": 3, "prod_time": 5,
                    "base_attack": 10, "base_armor": 4, "base_penetrate": 2, "base_maxHP": 50, "capactiy": 7,
                    "prod_cost": [{"type": 21, "number": 10}, {"type": 22, "number": 4}],
                    "next_lev_time": 9, "next_lev_cost": [{"type": 21, "number": 10}]},
            "502": {"id": 502, "name": "inf2", "unit_type": 1, "type": 2, "level": 2, "power": 5, "prod_time": 8,
                    "unlock_time": 200,
                    "next_lev_time": 10, "next_lev_cost": [{"type": 21, "number": 100}, {"type": 61, "number": 5}]},
            "503": {"id": 503, "name": "inf3", "unit_type": 1, "type": 2, "level": 3, "power": 9, "prod_time": 9,
                    "unlock_time": 60, "unlock_cond": [[1, 26, 9], [1, 1, 5], [1, 502]],
                    "unlock_cost": [{"type": 21, "number": 100}, {"type": 25, "number": 500}],
                    "next_lev_time": 20, "next_lev_cost": [{"type": 21, "number": 200}, {"type": 22, "number": 50}]},
            "504": {"id": 504, "name": "inf4", "unit_type": 1, "type": 2, "level": 4, "power": 12, "prod_time": 9,
                    "next_lev_time": 99},
            "505": {"id": 505, "name": "inf5", "unit_type": 1, "type": 2, "level": 5, "power": 20, "prod_time": 9,
                    "next_lev_time": 1000, "next_lev_cost": [{"type": 21, "number": 1000}]},
            "511": {"id": 511, "name": "tank1", "unit_type": 2, "type": 1, "level": 1, "power": 4, "prod_time": 6,
                    "next_lev_time": 5, "next_lev_cost": [{"type": 25, "number": 3}]},
            "512": {"id": 512, "name": "tank2", "unit_type": 2, "type": 1, "level": 2, "power": 8, "prod_time": 6,
                    "unlock_time": 60, "unlock_cond": [[1, 31, 1]],
                    "unlock_cost": [{"type": 21, "number": 100}, {"type": 25, "number": 500}],
                    "next_lev_time": 5, "next_lev_cost": [{"type": 25, "number": 4}]},
            "513": {"id": 513, "name": "tank3", "unit_type": 2, "type": 1, "level": 3, "power": 30, "prod_time": 6}
        }})");
        // World-map soldier production opens at the scenario's base centre level.
        AddRows<JCNormal>("normal.json", R"({"normal": {"slgSlodierProduce": 5}})");
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("soldiers.json"));
        net.Plug<BuildingMgr>();
        net.Plug<SlgUnitMgr>();
        net.Plug<SlgBuffMgr>();
        PlugMore();
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kServerTime);
        texts.texts = {{"inf1", "Rifle"}, {"inf2", "Veteran"}, {"inf3", "Elite"},
                       {"inf5", "Hero"},  {"tank1", "Light"},  {"tank3", "Heavy"}};
    }

    /// Plugs further managers into the login.
    virtual void PlugMore() {}

    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    static std::shared_ptr<BuildingData> Building(int64_t id) { return BuildingMgr::Instance()->GetBuilding(id); }
    /// The template of soldier `id` (no stock record).
    static std::shared_ptr<SlgUnitData> Template(int32_t id) { return SlgUnitMgr::Instance()->GetOnceUnitData(id); }
    /// A soldier `id` with `number` owned, made for the test.
    static std::shared_ptr<SlgUnitData> Owned(int32_t id, int32_t number) {
        auto record = std::make_shared<CJsonSlgSoldier>();
        record->type = id;
        record->number = number;
        return std::make_shared<SlgUnitData>(1, SlgUnitMgr::Instance()->GetUnitConfig(id), record);
    }
    /// Gives `building` a batch of `number` soldiers `id` started `ago` seconds before the scenario's time, for
    /// `cd` seconds.
    static void SetSoldierQueue(int64_t building, int32_t id, int32_t number, int64_t ago, int32_t cd) {
        auto queue = std::make_shared<CJsonSoldierQueue>();
        queue->queue = {{id, number, 0}};
        queue->begin_upgrade = kServerTime - ago;
        queue->cd = cd;
        Building(building)->ServerData()->soldierQueue = queue;
    }
    bool WaitSent(const char* command, size_t n) {
        return net.Pump([&] { return net.Sent(command) >= n; });
    }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<FakeSlgAcademyMgr> slgAcademy = FakeSlgAcademyMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();  ///< paying may show
};

}  // namespace wendle::test
