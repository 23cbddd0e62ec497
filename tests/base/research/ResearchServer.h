// The in-process local server logged in with the research fixture: the research rows, the
// factories and their soldier batch, and the soldier stock, with the academy, unit, building
// and soldier managers plugged into the login.
#pragma once

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "base/ports/HomeMapPort.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/assets/Asset.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/ports/FakeSlgUnitMgr.h"
#include "support/TestPaths.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// The fixture's "serverTime".
inline constexpr int64_t kResearchNow = 1767600000;

// Base centre, infantry factory, training camp (infantry research), battle lab, mine factory and
// mine, defence lab.
inline constexpr const char* kResearchBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
    "29": {"id": 29, "model": 29, "speedRate": [0.1, 0.2], "costs": [{"time": 10}]},
    "26": {"id": 26, "model": 26, "costs": [{"time": 10}]},
    "31": {"id": 31, "model": 31, "costs": [{"time": 10}]},
    "5": {"id": 5, "model": 5, "costs": [{"time": 10}]},
    "24": {"id": 24, "model": 24, "costs": [{"time": 10}]},
    "12": {"id": 12, "model": 12, "costs": [{"time": 10}]}
}})";

// Research rows of groups 1 (infantry), 2 (tanks), 5 (turrets), 4 (harvesters), -1 and 10000
// (mines). 306 needs 305 first; 312 is the elite form of 305; 350 needs card 7001; 360 is
// blocked.
inline constexpr const char* kResearchUnitRows = R"({"unit": {
    "301": {"id": 301, "group": 1, "order": 3, "upgradeTime": [600, 600, 600], "upgradeCostR1": [100, 200, 300],
            "upgradeCostR2": [10, 20, 30], "upgradeAcademyLevel": [1, 3, 9], "upgradeItem": [[7, 1], [7, 2]]},
    "302": {"id": 302, "group": 2, "order": 4, "upgradeTime": [300, 300]},
    "305": {"id": 305, "group": 1, "order": 1, "upgradeTime": [100, 100]},
    "306": {"id": 306, "group": 1, "order": 5, "requires": 5, "requiresLevel": 0, "upgradeTime": [100]},
    "312": {"id": 312, "group": 1, "order": 2, "requires": 5, "requiresLevel": 12, "upgradeTime": [100]},
    "320": {"id": 320, "group": 5, "upgradeTime": [100]},
    "330": {"id": 330, "group": 4, "upgradeTime": [200]},
    "340": {"id": 340, "group": -1, "upgradeTime": [200]},
    "350": {"id": 350, "group": 1, "order": 6, "requiresCard": 7001, "upgradeTime": [100]},
    "360": {"id": 360, "group": 1, "blocked": true, "upgradeTime": [100]},
    "10000": {"id": 10000, "group": 10000, "upgradeTime": [100, 100, 100], "productionTime": [60, 60, 60]}
}})";

// Soldier rows: infantry levels 1 to 3 (group 1, class 2) and one tank row (group 2, class 1).
inline constexpr const char* kSoldierRows = R"({"slg_soldier": {
    "501": {"id": 501, "name": "inf1", "unit_type": 1, "type": 2, "level": 1, "power": 3, "prod_time": 5,
            "prod_cost": [{"type": 21, "number": 10}, {"type": 22, "number": 4}, {"type": 21, "number": 12}],
            "next_lev_time": 30, "next_lev_cost": [{"type": 25, "number": 2}]},
    "502": {"id": 502, "name": "inf2", "unit_type": 1, "type": 2, "level": 2, "power": 5, "prod_time": 8},
    "503": {"id": 503, "name": "inf3", "unit_type": 1, "type": 2, "level": 3, "power": 9, "prod_time": 0,
            "prod_cost": [{"type": 26, "number": 7}]},
    "511": {"id": 511, "name": "tank1", "unit_type": 2, "type": 1, "level": 1, "power": 4}
}})";

/// The home map, recording the tips it is asked to open.
class TipMap final : public HomeMapPort {
public:
    // Opens nothing; the call is just noted, in order. The shared pointer in the entry keeps the
    // building alive after the manager lets it go.
    void OpenTip(bool open, const std::shared_ptr<BuildingData>& building, UITipType type) override {
        tips.push_back({open, building, type});
    }
    // The members are in the order of OpenTip's parameters, because the entry is filled from a
    // braced list; reordering one means reordering the other.
    struct Tip {
        bool open;
        std::shared_ptr<BuildingData> building;
        UITipType type;
    };
    // Grows over a whole test and is not cleared here, so a check should compare against an
    // earlier size or look at the last entry.
    std::vector<Tip> tips;
};

// The base of the research tests. SetUp registers the table rows, installs the fakes, plugs four
// managers into the login and sets the clock, so a derived test begins with the fixture's player
// loaded and the time at kResearchNow. Tests then call the managers through the pointers kept
// here, use Pump to let requests and pushes through, and read what was sent with Sent and Body or
// what was shown from the fakes.
class ResearchServerTest : public ::testing::Test {
protected:
    // The order matters: rows and ports come first, because the managers use them when the login
    // data arrives, then the plugs, then the login, and the clock last.
    void SetUp() override {
        // The table type cannot be deduced from the text arguments, so it travels in an empty
        // std::type_identity tag and is taken out again as Table.
        const auto add = [](auto tag, const char* file, const char* rows) {
            using Table = typename decltype(tag)::type;
            // The rows are plain JSON text; EncodeAsset brings them into the form in which the
            // manager takes its assets.
            JCManager::Instance()->AddConfig<Table>(std::make_shared<const eng::Asset>(
                std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
        };
        // Login records are matched against these rows: a research record whose type has no row is
        // left out of the owned ones.
        add(std::type_identity<JCBuilding>{}, "building.json", kResearchBuildingRows);
        add(std::type_identity<JCUnit>{}, "unit.json", kResearchUnitRows);
        add(std::type_identity<JCSlgSoldier>{}, "slg_soldier.json", kSoldierRows);
        // Installed before the login, so that a dialog raised while its data is handled lands in
        // the fake as well.
        DialogsPort::Install(dialogs);
        HomeMapPort::Install(map);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide

        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests may use the
        // manager pointers without checking them.
        ASSERT_TRUE(net.Start("research.json"));
        buildings = BuildingMgr::Instance();
        academies = AcademyMgr::Instance();
        soldiers = SlgUnitMgr::Instance();
        // A manager plugged in after LogIn would miss the login data, so a new one belongs in this
        // block.
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        net.Plug<AcademyMgr>();
        net.Plug<SlgUnitMgr>();
        ASSERT_TRUE(net.LogIn());
        // Set after the login, so tests start at exactly this second and can give remaining times
        // as whole numbers.
        Utility::SetServerTime(kResearchNow);
    }

    // Runs the net until the condition holds. Tests assert the result, since false means the
    // condition was not met.
    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }
    size_t Sent(const char* command) const { return net.Sent(command); }
    // `i` counts from 0 among the requests of this one command, so 1 is the second of them
    // whatever else was sent in between.
    std::string Body(const char* command, size_t i = 0) const { return net.Body(command, i); }

    // Declared before `net`, which holds on to it: members are built in this order and destroyed
    // in reverse, so the login helper goes before its harness.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    // Made with the fixture but put in place by SetUp, unlike the two fakes below, which are
    // installed as the members are built.
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<TipMap> map = std::make_shared<TipMap>();
    // Tests read `added` and `removed` from it to see when a request takes its lock and when the
    // lock is released.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<FakeSlgAcademyMgr> slgAcademy = FakeSlgAcademyMgr::Install();
    // The three managers are singletons, merely pointed to and not owned; the pointers are null
    // until SetUp has started the server.
    BuildingMgr* buildings = nullptr;
    AcademyMgr* academies = nullptr;
    SlgUnitMgr* soldiers = nullptr;
};

}  // namespace wendle::test
