// Test support for the ore-war screens: the alliance's ore-war tables, a player logged in to the local server's
// ore-war scenario with some of its replies replaced per test, texts that name their keys, and the page opened.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/OresWarMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/modes/UIOresWarDialog.h"
#include "battle/ui/modes/UIOresWarInfoDialog.h"
#include "battle/ui/modes/UIOresWarTown.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCAlliance.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {

inline constexpr const char* kMineMap = "union.MineMapData";
inline constexpr int64_t kSelfId = 10001;           // the scenario's player
inline constexpr int64_t kSelfUnion = 77;           // and alliance
inline constexpr int64_t kServerTime = 1767600000;  // the scenario's server clock: 2026-01-05 08:00 UTC

// Holding 3600 s, +1800 s per extension at 50 credits, doubling from 40 % (both forms), 600 s of protection and
// double points from 18:00 to 22:00.
inline constexpr const char* kUnionConfigRows = R"({"union_config": {
    "MINE_OWNER_CITY_WEIGHT": 40, "STRADDLE_MINE_OWNER_CITY_WEIGHT": 40, "MINE_HOLD_TIME": 3600, "MINE_BUY_TIME": 1800,
    "MINE_BUY_COST": {"type": 61, "number": 50}, "straddle_protect": 600, "straddle_score": [[18, 22, 2]]
}})";

// Levels 1 to 3 of both forms and both mine types: the normal form gives alliance resource 1 and loyalty or
// resource 2; the cross-server form gives points and resource 1, four items at level 2.
inline constexpr const char* kStrongholdRows = R"({"union_mining_stronghold": {
    "20004": [
        {"level": 1, "group": 20004, "type": 1, "production": [{"type": 31, "number": 10}, {"type": 30, "number": 5}]},
        {"level": 2, "group": 20004, "type": 1, "production": [{"type": 31, "number": 20}, {"type": 32, "number": 6}]},
        {"level": 3, "group": 20004, "type": 1, "production": [{"type": 31, "number": 30}]},
        {"level": 1, "group": 20004, "type": 2, "production": [{"type": 31, "number": 100}, {"type": 32, "number": 9}]},
        {"level": 2, "group": 20004, "type": 2, "production": [{"type": 31, "number": 200}]},
        {"level": 3, "group": 20004, "type": 2, "production": [{"type": 31, "number": 300}]}],
    "20010": [
        {"level": 1, "group": 20010, "type": 1, "production": [{"type": 71, "number": 7}, {"type": 31, "number": 3}]},
        {"level": 2, "group": 20010, "type": 1, "production": [{"type": 71, "number": 1}, {"type": 31, "number": 2},
                                                               {"type": 30, "number": 3}, {"type": 32, "number": 4}]},
        {"level": 3, "group": 20010, "type": 1, "production": [{"type": 71, "number": 9}, {"type": 31, "number": 3}]}]
}})";

// Page 1 of each form: its levels in stronghold order.
inline constexpr const char* kAreaRows = R"({"union_mining_area": {
    "20004": {"1": {"layout": [1, 2, 3, 1, 2, 3, 1, 2, 3, 1]}},
    "20010": {"1": {"layout": [1, 2, 3, 1, 2, 3, 1, 2, 3, 1]}}
}})";

/// One stronghold of a scripted page.
struct Town {
    int32_t level = 1;
    int64_t occupier = 0;  ///< 0: free
    std::string name;      ///< the occupier's name
    int64_t unionId = 0;
    std::string unionName;
    int64_t serverId = 0;
    std::string occupationTime = "0";  ///< a JSON value ("\"$now-600\"" for 600 s ago)
    int32_t extend = 0;
    bool plunder = false;
    int32_t occupierLevel = 21;

    [[nodiscard]] std::string Json() const {
        return "{\"level\":" + std::to_string(level) + ",\"occupier\":" + std::to_string(occupier) +
               ",\"occupier_name\":\"" + name + "\",\"occupier_level\":" + std::to_string(occupierLevel) +
               ",\"union_id\":" + std::to_string(unionId) + ",\"union_name\":\"" + unionName +
               "\",\"server_id\":" + std::to_string(serverId) + ",\"occupation_time\":" + occupationTime +
               ",\"extend_time\":" + std::to_string(extend) + ",\"plunder\":" + (plunder ? "true" : "false") + "}";
    }
};

/// A scripted page reply.
struct Page {
    int32_t area = 1;
    std::vector<Town> towns = std::vector<Town>(10);
    int64_t owner = 88;
    std::string ownerName = "Red Fox";
    std::string rate = R"({"77":40,"88":30})";  ///< occupation_rate, a JSON object
    int32_t count = 5;
    int32_t type = 1;
    std::string selfOccupied;  ///< a JSON array, or empty for none
    int32_t code = 0;
    std::vector<int32_t> skip;  ///< stronghold keys left out

    [[nodiscard]] std::string Json() const {
        std::string holds;
        for (size_t i = 0; i < towns.size(); ++i) {
            if (std::find(skip.begin(), skip.end(), static_cast<int32_t>(i)) != skip.end()) {
                continue;
            }
            holds += std::string(holds.empty() ? "" : ",") + "\"" + std::to_string(i) + "\":" + towns[i].Json();
        }
        const std::string area = std::to_string(this->area);
        std::string data = "{\"count\":" + std::to_string(count) + ",\"type\":" + std::to_string(type) +
                           (selfOccupied.empty() ? "" : ",\"self_occupied\":" + selfOccupied) + ",\"data\":{\"" + area +
                           "\":{\"area_id\":" + area + ",\"union_id\":" + std::to_string(owner) + ",\"union_name\":\"" +
                           ownerName + "\",\"strongholds\":{" + holds + "},\"occupation_rate\":" + rate + "}}}";
        return "{\"code\":" + std::to_string(code) + ",\"data\":" + data + "}";
    }
};

/// Free strongholds of levels 1, 2, 3, 1, ... with stronghold 1 held by Rook of Red Fox (server 12) 1800 s ago and
/// stronghold 2 by the player 600 s ago, extended once.
inline Page StandardPage() {
    Page p;
    for (size_t i = 0; i < p.towns.size(); ++i) {
        p.towns[i].level = static_cast<int32_t>(i % 3) + 1;
    }
    p.towns[1] = Town{2, 20002, "Rook", 88, "Red Fox", 12, "\"$now-1800\"", 0, false, 21};
    p.towns[2] = Town{3, kSelfId, "Home", kSelfUnion, "Iron Wolves", 3, "\"$now-600\"", 1, false, 7};
    return p;
}

/// The activity configs of both ore wars: started an hour ago, running a day and shown an hour after it.
inline std::string OresWarActivities() {
    std::string rows;
    for (const int32_t type : {20004, 20010}) {
        rows += std::string(rows.empty() ? "" : ",") + "{\"id\":" + std::to_string(type - 20000) +
                ",\"timeType\":1,\"startTime\":" + std::to_string(kServerTime - 3600) +
                ",\"durationTime\":1440,\"delayEndTime\":60,\"function\":[10014," + std::to_string(type) +
                "],\"extraData\":{\"type\":\"" + std::to_string(type) + "\"}}";
    }
    return "{\"turns\":[{\"code\":0,\"data\":{\"configs\":[" + rows + "]}}]}";
}

/// The turns of a command, as a scenario writes them.
inline std::string Turns(const std::vector<std::string>& turns) {
    std::string out;
    for (const std::string& t : turns) {
        out += std::string(out.empty() ? "" : ",") + t;
    }
    return "{\"turns\":[" + out + "]}";
}
inline std::string Turns(const std::vector<Page>& pages) {
    std::vector<std::string> turns;
    for (const Page& p : pages) {
        turns.push_back(p.Json());
    }
    return Turns(turns);
}

class OresWarTest : public FrameworkTest {
protected:
    static constexpr double kDt = 1.0 / 32;

    OresWarTest() {
        RegisterBattleDialogs();
        bag->owned[EType::TYPE_CREDIT] = 1000;
        bag->owned[static_cast<EType>(61)] = 1000;
        texts.texts = {{"oreswar_level_low", "low {0}"},
                       {"oreswar_level_high", "high {0}"},
                       {"mine_title2", "global {0}"},
                       {"oreswar_weight", "share {0}"},
                       {"ore_info_desc", "desc {0}"},
                       {"ore_gain", "gain {0}"},
                       {"oreswar_addtime", "add {0} for {1}"},
                       {"oreswar_log_0", "{0}|{1}|lost {2}"},
                       {"oreswar_log_1", "{0}|{1}|won"},
                       {"mine_myscore", "score {0}"},
                       {"pk_t4", "ends in {0}"}};
    }

    /// Installs the tables, starts the server on the ore-war scenario with `commands` (a JSON object of command
    /// scripts) replacing its own, and logs in.
    void Start(const std::string& commands = "{}", std::optional<int64_t> serverTime = {}) {
        Add<JCAllianceConfig>("union_config.json", kUnionConfigRows);
        Add<JCAllianceStrongHold>("union_mining_stronghold.json", kStrongholdRows);
        Add<JCAllianceArea>("union_mining_area.json", kAreaRows);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ores = OresWarMgr::Instance();
        ores->InitConfig();
        auto loaded = devserver::LoadScenario(eng::test::SourceDir() + "/testdata/server/ore-war.json");
        ASSERT_TRUE(loaded) << loaded.error();
        auto extra = devserver::ParseScenario("{\"commands\":" + commands + "}");
        ASSERT_TRUE(extra) << extra.error();
        for (auto& [name, script] : extra->commands) {
            loaded->commands[name] = script;
        }
        // The server's clock follows the engine's real-time clock from `serverTime`, so held times run as frames pass.
        loaded->serverTime.reset();
        clockBase_ = serverTime.value_or(kServerTime);
        Tick();
        net.server = std::make_unique<devserver::DevServer>(std::move(*loaded));
        net.server->SetClock([now = now_] { return now->load(); });
        std::string why;
        ASSERT_TRUE(net.server->Start(0, &why)) << why;
        net.server->RecordRequestBodies(true);
        GameConnector& connector = *GameConnector::Instance();
        connector.SetHost(std::make_unique<SelfPlayerHost>());
        connector.InitSvrAddrInfo(net.server->Url());
        ASSERT_TRUE(net.LogIn());
    }

    template <class T>
    static void Add(const char* file, const char* rows) {
        JCManager::Instance()->AddConfig<T>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    /// Fetches page 1 of `group` and opens the page dialog on it, as the activity entry does.
    UIOresWarDialog* OpenPage(int32_t group) {
        ores->SetGroupType(group);
        ores->SetStrongholds(1);
        const size_t asked = net.Sent(kMineMap);
        ores->ReqMineMapData(1, 0);
        Settle(asked + 1);
        mgr->OpenUI("UIOresWarDialog");
        h.RunUntil([this] { return Dialog() && Dialog()->IsShow(); }, 20, kDt);
        return Dialog();
    }
    [[nodiscard]] UIOresWarDialog* Dialog() const { return mgr->Get<UIOresWarDialog>(); }
    [[nodiscard]] UIOresWarInfoDialog* Panel() const { return Dialog() ? Dialog()->OccupyWindow() : nullptr; }
    [[nodiscard]] UIOresWarTown* TownAt(size_t i) const { return Dialog()->TownList().at(i).get(); }

    /// Waits until the server received `count` page requests and their replies arrived.
    void Settle(size_t count, const char* command = kMineMap) {
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        ASSERT_TRUE(net.Pump([&] {
            Tick();
            return net.Sent(command) == count && !wire.IsWaittingMsg(command);
        })) << command
            << " " << net.Sent(command);
        h.RunFrames(2, kDt);
    }
    /// The `i`th page request's group and pages, as sent.
    [[nodiscard]] std::string MapAsk(size_t i) const {
        const std::string body = net.Body(kMineMap, i);
        const size_t at = body.find("\"group\"");
        return at == std::string::npos ? body : "{" + body.substr(at);
    }
    /// Runs the virtual clock for `seconds`, letting the network through.
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            h.RunFor(0.5, kDt);
            Tick();
            net.Pump([] { return true; });
        }
    }
    /// Moves the server's clock to the engine's.
    void Tick() { now_->store(clockBase_ + static_cast<int64_t>(eng::Time::RealtimeSinceStartup())); }

    [[nodiscard]] static std::string TextOf(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }
    [[nodiscard]] static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    [[nodiscard]] static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    [[nodiscard]] static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    /// The picture name an image was last given, or "".
    [[nodiscard]] static std::string SpriteOf(const eng::Component* img) {
        const auto* helper = img ? img->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : std::string();
    }
    /// The widget at `path` under the page dialog, shown or not.
    [[nodiscard]] eng::SceneObject* Widget(const std::string& path) const {
        eng::SceneObject* found = Dialog() ? Dialog()->GameObject().FindChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    /// Leaves the player's alliance.
    static void LeaveAlliance() { SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0; }

    EchoTexts texts{"T:"};
    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    OresWarMgr* ores = nullptr;
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();

private:
    int64_t clockBase_ = kServerTime;
    std::shared_ptr<std::atomic<int64_t>> now_ = std::make_shared<std::atomic<int64_t>>(kServerTime);
};

}  // namespace wendle::test
