// Test support for the hospital dialogs against the local server's "road-hospital.json": the soldier rows with
// their healing costs, the building, soldier and buff managers plugged in, and the dialog opened on a hospital.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/assets/Asset.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/ports/FakeSlgUnitMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/ui/defense/UISlgInjured.h"

namespace wendle::test {

/// Logged in on "road-hospital.json" at the scenario's time. Hospital 50 has no cure; hospital 51 cures 4 light
/// tanks (511) with 100 s of its 120 left. Wounded: 3 riflemen (501, level 1) and 2 veterans (502, level 2).
/// R1 held: 200; credits: 1000.
class HospitalTest : public PopupTest {
protected:
    static constexpr int64_t kServerTime = 1767600000;  // the scenario's "serverTime"
    static constexpr int64_t kIdle = 50;
    static constexpr int64_t kCuring = 51;

    void SetUp() override {
        AddRows<JCBuilding>("building.json", R"({"building": {
            "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
            "9": {"id": 9, "model": 9, "costs": [{"time": 10}, {"time": 10}, {"time": 10}]}}})");
        // Riflemen heal for 100 R1 and 20 s each, veterans for 50 R2 and 30 s, light tanks for 10 R1 and 10 s.
        AddRows<JCSlgSoldier>("slg_soldier.json", R"({"slg_soldier": {
            "501": {"id": 501, "name": "inf1", "unit_type": 1, "type": 2, "level": 1, "power": 3,
                    "heal_time": 20, "heal_cost": [{"type": 21, "number": 100}]},
            "502": {"id": 502, "name": "inf2", "unit_type": 1, "type": 2, "level": 2, "power": 5,
                    "heal_time": 30, "heal_cost": [{"type": 22, "number": 50}]},
            "511": {"id": 511, "name": "tank1", "unit_type": 2, "type": 1, "level": 1, "power": 4,
                    "heal_time": 10, "heal_cost": [{"type": 21, "number": 10}]}}})");
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("road-hospital.json"));
        net.Plug<BuildingMgr>();
        net.Plug<SlgUnitMgr>();
        net.Plug<SlgBuffMgr>();
        PlugMore();
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kServerTime);
        texts.texts = {{"inf1", "Rifle"}, {"inf2", "Veteran"}, {"tank1", "Light"}};
        UISlgInjured::RegisterClass();
    }

    /// Further managers' login steps, plugged before the log-in.
    virtual void PlugMore() {}

    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }
    static std::shared_ptr<BuildingData> Building(int64_t id) { return BuildingMgr::Instance()->GetBuilding(id); }

    /// The hospital dialog on `building`.
    UISlgInjured* OpenOn(int64_t building) {
        UISlgInjured* dlg = Open<UISlgInjured>(std::make_shared<UIContex>(std::any(Building(building))));
        Run(kDt);
        return dlg;
    }
    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }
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
