// Test support for the report dialogs: the player 1001 logged in to the local server's inbox scenario in the
// season's battle phase, with the content replies of each test scripted in the order it asks for them, and the
// inbox opened by name or through its function's jump.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/app/LocalSettings.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "guide/FunctionMgr.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/RedDotMgr.h"
#include "support/EchoTexts.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/TestPaths.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UICommonBaseCom.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/reports/UISLGBattleLog.h"
#include "worldmap/ui/reports/UISLGBattleLogPanel.h"
#include "worldmap/ui/reports/UISLGBattleLogTab.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {

/// Content replies of the inbox scenario's reports, as "game.slgReport" turns.
namespace inbox {

/// The scouted player's copy of report 107: scouted by Cy of North (server 3).
inline constexpr const char* kScoutedCopy =
    R"({"code": 0, "data": {"reports": {"uuid": 107, "type": 2,
        "scount": {"source": 9, "pos": 11, "sourcePos": 22, "team": [{"owner": 9}]}},
        "roles": [{"playerId": 9, "name": "Cy", "serverId": 3, "unionName": "North"}]}})";

/// The battle 101 the player won against Ann, with rewards, plunder, heroes, troops and bonuses on both sides.
inline constexpr const char* kBattle =
    R"({"code": 0, "data": {"reports": {"uuid": 101, "type": 1, "createTime": 1000,
        "battle": {"isWin": true, "pos": 4321, "atkerPos": 11, "resources": {"1": 5},
                   "atker": {"power": [[150.9, 2], [3.7, 1]],
                             "team": {"heroes": [{"owner": 1001, "heroType": 5, "level": 3, "star": 4, "skill": [41, 42]},
                                                 {"owner": 1001, "heroType": 6, "level": 9, "star": 2}],
                                      "addtionAttrs": {"7": 500, "9": 300}},
                             "units": [{"uuid": 1001, "unitType": 1,
                                        "aliveSoldier": [{"numOfLevel": [50, 30]}], "deadSoldier": [{"numOfLevel": [10, 10]}],
                                        "rewards": [{"type": 1, "id": 2, "number": 3}], "resources": {"2": 40, "1": 70}}]},
                   "defender": {"power": [[100, 1]],
                                "team": {"heroes": [{"owner": 2002, "heroType": 9, "level": 2}], "addtionAttrs": {"8": 200, "7": 100}},
                                "units": [{"uuid": 2002, "unitType": 1, "deadSoldier": [{"numOfLevel": [50]}]}]}}},
        "roles": [{"playerId": 2002, "name": "Ann", "serverId": 5}, {"playerId": 1001, "name": "Me", "serverId": 5}]}})";

/// The gathering report `uuid` with `trips` gathering records, the n-th at time 500 + n on tile 7.
inline std::string Gathering(int64_t uuid, int trips) {
    std::string data;
    for (int n = 0; n < trips; ++n) {
        data += std::string(n ? "," : "") + R"({"target": 7, "pos": 11, "createTime": )" + std::to_string(500 + n) +
                R"(, "resources": {"1": )" + std::to_string(10 * (n + 1)) + "}}";
    }
    return R"({"code": 0, "data": {"reports": {"uuid": )" + std::to_string(uuid) +
           R"(, "type": 3, "gather": {"data": [)" + data + "]}}}}";
}

/// A scout report `uuid` the player sent, of a target holding kind-1 resources and one team.
inline std::string Scout(int64_t uuid) {
    return R"({"code": 0, "data": {"reports": {"uuid": )" + std::to_string(uuid) +
           R"(, "type": 2, "scount": {"resources": {"1": 500}, "team": [{"owner": 9, "heroes": [{"heroType": 4, "level": 3}]}]}}}})";
}

/// The scenario's list reply, as a turn.
inline constexpr const char* kListTurn =
    R"({"code": 0, "data": {"reports": [{"id": 101, "type": 1, "targetType": 1, "isAtker": true, "isWin": true, "isRewards": true, "targetName": "Ann", "targetSid": 5, "targetId": 2002, "createTime": 1000}, {"id": 102, "type": 2, "isAtker": true, "targetName": "Bo", "targetId": 500, "createTime": 2000}, {"id": 103, "type": 2, "isAtker": true, "targetName": "Bo", "targetId": 500, "createTime": 2100}, {"id": 104, "type": 2, "isAtker": true, "targetName": "Bo", "targetId": 501, "createTime": 2200}, {"id": 105, "type": 2, "isAtker": true, "targetName": "Bo", "targetId": 502, "createTime": 2300}, {"id": 106, "type": 2, "isAtker": true, "targetName": "Bo", "targetId": 503, "createTime": 2400}, {"id": 107, "type": 2, "isAtker": false, "targetId": 500, "createTime": 2500}, {"id": 110, "type": 3, "createTime": 3000}, {"id": 111, "type": 3, "createTime": 3100}]}})";

/// A command script of these turns.
inline std::string Turns(const std::vector<std::string>& turns) {
    std::string out;
    for (const std::string& t : turns) {
        out += std::string(out.empty() ? "" : ",") + t;
    }
    return "{\"turns\":[" + out + "]}";
}

}  // namespace inbox

class ReportDialogTest : public FrameworkTest {
protected:
    static constexpr int64_t kSeasonStart = 1'800'000'000;
    static constexpr int32_t kReportCount = 9;  ///< reports of the scenario's list
    // The scenario's reports by manager index (their order in the list reply).
    static constexpr int32_t kBattle101 = 0;
    static constexpr int32_t kScout103 = 2;
    static constexpr int32_t kScouted107 = 6;
    static constexpr int32_t kGather110 = 7;
    static constexpr int32_t kGather111 = 8;

    class MapFeature final : public FunctionMgrPort {
    public:
        bool IsFuncUnlock(int32_t funcID, bool) override { return funcID == SLGMainMgr::kSlgFunc; }
    };

    void SetUp() override {
        RegisterWorldMapDialogs();
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, kSeasonStart};
        ActivityMgrPort::Install(activities);
        SLGHelpMgr::DestroyInstance();
        SlgBattleLogMgr::DestroyInstance();
        JCManager::Instance()->ClearAllConfig();
        AddJsonTable<JCSlgTime>(R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":2,"open_time":[[60,120]]}}}})");
        AddJsonTable<JCSlgSystemCity>(
            R"({"slg_sys_city":{"11":{"id":11,"type":1,"lv":2,"coords":[3,4],"extraData":{"name":"city_11"}}}})");
        eng::LocalSettings::Get().DeleteAll();
        FunctionMgrPort::Install(features);
    }
    void TearDown() override {
        FunctionMgrPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
        SlgBattleLogMgr::DestroyInstance();
    }

    /// Starts the inbox scenario with `commands` (a JSON object of command scripts) replacing its own, logs in and
    /// waits for the list the login asks for (`listed` reports).
    void Start(const std::string& commands = "{}", size_t listed = kReportCount) {
        auto loaded = devserver::LoadScenario(eng::test::SourceDir() + "/testdata/server/slgreport-inbox.json");
        ASSERT_TRUE(loaded) << loaded.error();
        auto extra = devserver::ParseScenario("{\"commands\":" + commands + "}");
        ASSERT_TRUE(extra) << extra.error();
        for (auto& [name, script] : extra->commands) {
            loaded->commands[name] = script;
        }
        net.server = std::make_unique<devserver::DevServer>(std::move(*loaded));
        std::string why;
        ASSERT_TRUE(net.server->Start(0, &why)) << why;
        net.server->RecordRequestBodies(true);
        GameConnector& connector = *GameConnector::Instance();
        connector.SetHost(std::make_unique<SelfPlayerHost>());
        connector.InitSvrAddrInfo(net.server->Url());
        net.Plug<SLGMainMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(net.Pump([listed] { return SlgBattleLogMgr::Instance()->Count() == listed; }));
        ASSERT_TRUE(Idle("game.slgReports"));
    }

    /// Waits until no request of `command` waits for its reply.
    bool Idle(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// Waits until the server received `count` requests of `command` and the last one was answered.
    bool Settle(const char* command, size_t count) {
        return net.Pump(
            [&] { return net.Sent(command) >= count && !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    /// Opens the inbox by name; with `ctxIdx` its context's `args[0]`.
    UISLGBattleLog* Open(std::optional<int32_t> ctxIdx = {}) {
        auto ctx = std::make_shared<UIContex>();
        if (ctxIdx) {
            ctx->args = {std::any(*ctxIdx)};
        }
        mgr->OpenUI("UISLGBattleLog", ctx, false);
        h.RunUntil([] { return UISLGBattleLog::Instance() && UISLGBattleLog::Instance()->IsShow(); }, 20);
        return UISLGBattleLog::Instance();
    }
    /// Presses the inbox's cell at list position `pos` as a player would, the list dragged until it shows.
    bool PressCell(UISLGBattleLog& dlg, int32_t pos) {
        eng::test::UiDriver driver(h);
        UISLGBattleLogTab* cell = DragToRow<UISLGBattleLogTab>(driver, dlg.List(), [&] { return dlg.CellAt(pos); });
        return cell && driver.Click(cell->GameObject(), "");
    }
    /// Presses the named widget of the shown dialogs as a player would.
    bool PressNamed(std::string_view path) {
        eng::test::UiDriver driver(h);
        return driver.Click(path);
    }
    /// Opens the inbox and waits for the list reply it asks for.
    UISLGBattleLog* OpenListed(std::optional<int32_t> ctxIdx = {}) {
        const size_t asked = net.Sent("game.slgReports");
        UISLGBattleLog* ui = Open(ctxIdx);
        EXPECT_TRUE(Settle("game.slgReports", asked + 1));
        return ui;
    }

    /// The report ids of the listed positions.
    static std::vector<int64_t> Ids(const std::vector<int32_t>& indices) {
        std::vector<int64_t> ids;
        for (int32_t idx : indices) {
            const auto report = SlgBattleLogMgr::Instance()->GetReport(idx);
            ids.push_back(report ? report->UUID() : -1);
        }
        return ids;
    }

    static int32_t Dot(const char* key) {
        return RedDotMgr::Instance()->GetCountFromType(SlgBattleLogMgr::kReportFuncId, key);
    }

    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
    std::shared_ptr<MapFeature> features = std::make_shared<MapFeature>();
    EchoTexts texts{"", " {0}"};
    LocalServerLogin net{h};
};

}  // namespace wendle::test
