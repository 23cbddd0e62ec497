// The building pop-ups' tests: the dialog framework over a login against the local server's
// building pop-ups scenario, with the building, unit and turret managers plugged in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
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

/// The scenario's buildings, by id.
struct PopupBuildings {
    static constexpr int64_t kBunker = 11;       ///< capacity 5, units 101, 102, 103
    static constexpr int64_t kBigBunker = 12;    ///< capacity 20, units 201 to 220
    static constexpr int64_t kShortRepair = 21;  ///< 1800 s of repair left
    static constexpr int64_t kLongRepair = 22;   ///< 7200 s of repair left
    static constexpr int64_t kUpgrade = 31;      ///< level 1, 240 s of upgrade left
    static constexpr int64_t kNew = 32;          ///< level 0, being built (600 s)
    static constexpr int64_t kLongUpgrade = 33;  ///< level 1, 2,592,000 s of upgrade left
    static constexpr int64_t kPlatform = 41;     ///< carries turret 1, mounting for 1200 s
    static constexpr int64_t kLevel7 = 51;       ///< the only building of type 7, at level 7
    static constexpr int64_t kLevel10 = 52;      ///< the only building of type 8, at level 10
};

/// Logged in on "building-popups.json" with the server clock at the scenario's time.
class BuildingPopupsTest : public PopupTest, public PopupBuildings {
protected:
    static constexpr int64_t kServerTime = 1767600000;  // the scenario's "serverTime"

    void SetUp() override {
        AddRows<JCBuilding>("building.json", R"({"building": {
            "14": {"id": 14, "model": 14, "quantity": [1], "costs": [{"time": 10}]},
            "22": {"id": 22, "model": 22, "capacity": [5], "costs": [{"time": 10}]},
            "23": {"id": 23, "model": 22, "capacity": [20], "costs": [{"time": 10}]},
            "2": {"id": 2, "model": 2, "repairTime": [1800], "costs": [{"time": 10}]},
            "3": {"id": 3, "model": 3, "repairTime": [7200], "costs": [{"time": 10}]},
            "4": {"id": 4, "model": 4, "costs": [{"time": 10}, {"time": 240}]},
            "5": {"id": 5, "model": 5, "costs": [{"time": 600}]},
            "6": {"id": 6, "model": 6, "costs": [{"time": 10}, {"time": 2592000}]},
            "7": {"id": 7, "model": 7, "costs": [{"time": 10}]},
            "8": {"id": 8, "model": 8, "costs": [{"time": 10}]},
            "9": {"id": 9, "model": 9, "costs": [{"time": 10}]},
            "10": {"id": 10, "model": 10, "costs": [{"time": 10}]}}})");
        AddRows<JCUnit>("unit.json", R"({"unit": {
            "301": {"id": 301, "model": 301, "group": 1},
            "310": {"id": 310, "model": 350, "productionTime": [600, 1200]}}})");
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("building-popups.json"));
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        net.Plug<TurretsMgr>();
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kServerTime);
    }

    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    static std::shared_ptr<BuildingData> Building(int64_t id) { return BuildingMgr::Instance()->GetBuilding(id); }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
};

}  // namespace wendle::test
