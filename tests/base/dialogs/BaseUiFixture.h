// The base UI's tests: the dialog framework over a login against the local server's base UI scenario, with the
// building, unit, research and map-buff managers plugged in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "guide/tutorial/GuideMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/ports/FakeVipMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// Logged in on "base-ui.json" with the server clock at the scenario's time.
class BaseUiTest : public PopupTest {
protected:
    static constexpr int64_t kServerTime = 1767600000;  // the scenario's "serverTime"
    static constexpr int64_t kCenter = 21;              // the base centre, level 3 (ground cap 50)
    static constexpr int64_t kFactory = 22;             // the infantry factory, level 1 (speed rate 0.2)
    static constexpr int64_t kStore = 23;               // type 5, level 16 over a base maximum of 14
    static constexpr int64_t kWall = 24;                // the wall, level 1

    /// Type 5's 25 levels of 10 s; level 16's needs 5,100 r1, 100 more than the wallet holds.
    static std::string Costs5() {
        std::string out;
        for (int i = 0; i < 25; ++i) {
            out += std::string(i ? ", " : "") + (i == 16 ? R"({"time": 10, "r1": 5100})" : R"({"time": 10})");
        }
        return out;
    }

    void SetUp() override {
        AddRows<JCBuilding>("building.json", R"({"building": {
            "14": {"id": 14, "model": 14, "quantity": [1], "storage": [10, 10, 50, 50, 50],
                   "costs": [{"time": 10}, {"time": 10}, {"time": 10}, {"time": 10, "r1": 100, "r2": 50},
                             {"time": 10, "r1": 100, "r2": 50}]},
            "5": {"id": 5, "model": 5, "singleLevel": 14, "costs": [)" +
                                                 Costs5() + R"(]},
            "17": {"id": 17, "model": 17, "costs": [{"time": 10}, {"time": 10, "r1": 10}]},
            "29": {"id": 29, "model": 29, "speedRate": [0.2], "costs": [{"time": 10}]},
            "26": {"id": 26, "model": 26, "costs": [{"time": 10}]})" +
                                                 moreBuildings + "}}");
        AddRows<JCUnit>("unit.json", R"({"unit": {
            "301": {"id": 301, "model": 301, "group": 1, "storage": 1, "order": 1, "upgradeTime": [60, 60],
                    "productionTime": [100], "productionCostR1": [2000], "productionCostR2": [10]},
            "302": {"id": 302, "model": 302, "group": 1, "storage": 1, "order": 2, "upgradeTime": [60],
                    "productionTime": [10], "productionCostR1": [1], "productionCostR2": [1]},
            "303": {"id": 303, "model": 303, "group": 1, "storage": 1, "order": 3, "upgradeTime": [60],
                    "productionTime": [10], "productionCostR1": [1], "productionCostR2": [1]},
            "304": {"id": 304, "model": 304, "group": 1, "storage": 1, "order": 4, "upgradeTime": [60],
                    "productionTime": [10], "productionCostR1": [1], "productionCostR2": [1]},
            "305": {"id": 305, "model": 305, "group": 1, "storage": 1, "order": 5, "upgradeTime": [60],
                    "productionTime": [10], "productionCostR1": [1], "productionCostR2": [1]},
            "306": {"id": 306, "model": 306, "group": 1, "storage": 1, "order": 6, "upgradeTime": [60],
                    "productionTime": [10], "productionCostR1": [1], "productionCostR2": [1]},
            "307": {"id": 307, "model": 307, "group": 1, "storage": 1, "order": 7, "upgradeTime": [60],
                    "productionTime": [10], "productionCostR1": [1], "productionCostR2": [1]},
            "308": {"id": 308, "model": 308, "group": 7, "storage": 1, "upgradeTime": [60],
                    "productionTime": [100000], "productionCostR1": [1], "productionCostR2": [1]})" +
                                         moreUnits + "}}");
        // 304: unit production runs twice as fast from ten seconds after the scenario's time.
        AddRows<JCNonCombatBuff>("non_combat_buff.json", R"({"non_combat_buff": {
            "301": {"id": 301, "buff_type": 1, "buff_args": [2, 2]},
            "302": {"id": 302, "buff_type": 2, "buff_args": [2, 3]},
            "303": {"id": 303, "buff_type": 8, "buff_args": [1, 2000]},
            "304": {"id": 304, "buff_type": 4, "buff_args": [2, )" +
                                                             unitTimeGoes + "]}}}");
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start(scenario));
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        net.Plug<AcademyMgr>();
        net.Plug<MapBuffMgr>();
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kServerTime);
    }

    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    static std::shared_ptr<BuildingData> Building(int64_t id) { return BuildingMgr::Instance()->GetBuilding(id); }
    static int64_t R1() { return BagMgr::Instance()->GetGoodsCount(EType::TYPE_R1, 0); }

    std::string unitTimeGoes = "2";  ///< the multiple of buff 304, read by SetUp
    // Read by SetUp: a fixture of the research dialogs sets its own scenario and adds its rows (each string of
    // members begins with a comma).
    std::string scenario = "base-ui.json";  ///< the server's scenario
    std::string moreBuildings;              ///< building rows added to the table
    std::string moreUnits;                  ///< unit rows added to the table
    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
};

}  // namespace wendle::test
