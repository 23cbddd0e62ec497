// The battle session's test bench: tip texts that name their keys, the screen lock and mine-map
// stand-ins, and a client logged in to the local server on a battle bench's engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/session/OresWarPort.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/host/HostBridge.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/BattleHarness.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace wendle::test::battle_session {

class PlayerHost final : public GameConnectorHost {
public:
    void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) override { SelfPlayerInfo::Instance()->Login(login); }
    bool IsBaned() override { return false; }
    bool IsUnregister() override { return false; }
};

class HeldLocks final : public ScreenLockPort {
public:
    void AddLock(const std::string& key, float seconds) override { added.emplace_back(key, seconds); }
    void RemoveLock(const std::string& key) override { removed.push_back(key); }
    std::vector<std::pair<std::string, float>> added;
    std::vector<std::string> removed;
};

class MineMaps final : public OresWarPort {
public:
    void ReqMineMapData(int32_t type, std::function<void()> callback) override {
        asked.push_back(type);
        (void)callback;
    }
    std::vector<int32_t> asked;
};

struct Online {
    // The engine of a battle bench, so a battle can be built on the same engine when a test needs one.
    BattleHarness battle;
    eng::test::EngineHarness& h = battle.Engine();
    EchoTexts texts{"[", "]"};  // every key's text is the key in brackets, so a test sees which tip was shown
    std::shared_ptr<HeldLocks> locks = std::make_shared<HeldLocks>();
    std::shared_ptr<MineMaps> mines = std::make_shared<MineMaps>();
    std::unique_ptr<devserver::DevServer> server;

    bool Start(const char* scenarioText) {
        auto fake = std::make_shared<eng::FakeHost>();
        eng::Host::Install(h.GetEngine(), fake);
        fake->Respond("sendMessage", eng::HostResult::Ok());
        fake->Respond("addCustomEvent", eng::HostResult::Ok());
        ScreenLockPort::Install(locks);
        OresWarPort::Install(mines);
        auto scenario = devserver::ParseScenario(scenarioText);
        if (!scenario) {
            ADD_FAILURE() << scenario.error();
            return false;
        }
        server = std::make_unique<devserver::DevServer>(std::move(*scenario));
        server->SetTimerClock([this] { return h.time().RealSeconds(); });  // its delays on the test's clock
        std::string why;
        if (!server->Start(0, &why)) {
            ADD_FAILURE() << why;
            return false;
        }
        server->RecordRequestBodies(true);
        GameConnector& connector = *GameConnector::Instance();
        connector.SetHost(std::make_unique<PlayerHost>());
        connector.InitSvrAddrInfo(server->Url());
        bool done = false;
        connector.Login(false, "", [&](auto&) { done = true; });
        return eng::test::PumpUntil(
            h, [&] { return done; }, 1200);
    }
    bool Released(size_t n) {
        return eng::test::PumpUntil(
            h, [&] { return locks->removed.size() >= n; }, 1200, 0.001);
    }
};

// A battle of `mode` prepared from two records, as the entry leaves the manager. Without a server
// the enter request waits, with the mode and the battle id already set.
inline BattleMgr& Prepared(EBattleGroupType mode, std::shared_ptr<CJsonPlayer> attacker,
                           std::shared_ptr<CJsonPlayer> defender) {
    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.ReqEnterBattle(1, mode, true, "", 0, 0);
    BattleCreateInfo info;
    info.mode = mode;
    info.playerAttack.PlayerData = std::move(attacker);
    info.playerDefense.PlayerData = std::move(defender);
    mgr.InitializeBattleInfo(info);
    return mgr;
}

}  // namespace wendle::test::battle_session
