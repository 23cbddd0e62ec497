// A manager's tests against the in-process local server: the host answers a login needs, the
// server on a scenario file recording what it receives, the login, and the received bodies.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/core/Clock.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "support/TestPaths.h"

namespace wendle::test {

/// Hands the login's player record to the player model, as the client's host does.
class SelfPlayerHost final : public GameConnectorHost {
public:
    void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) override { SelfPlayerInfo::Instance()->Login(login); }
};

class LocalServerLogin {
public:
    /// Installs a host that answers the calls a login makes (messages, custom events and the
    /// download channel, which the base-level reports read).
    explicit LocalServerLogin(eng::test::EngineHarness& h) : host(std::make_shared<eng::FakeHost>()), h_(h) {
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("sendMessage", eng::HostResult::Ok());
        host->Respond("addCustomEvent", eng::HostResult::Ok());
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok("x,KE3"));
    }

    /// Starts the server on "testdata/server/<scenario>", recording request bodies, and points
    /// the connection, with the player's host, at it. `edit`, when given, changes the loaded
    /// scenario first (a test's own reply delay on a scenario a road shares).
    ::testing::AssertionResult Start(const std::string& scenario,
                                     const std::function<void(devserver::Scenario&)>& edit = {}) {
        auto loaded = devserver::LoadScenario(eng::test::SourceDir() + "/testdata/server/" + scenario);
        if (!loaded) {
            return ::testing::AssertionFailure() << loaded.error();
        }
        if (edit) {
            edit(*loaded);
        }
        server = std::make_unique<devserver::DevServer>(std::move(*loaded));
        // The scenario's delays and timed pushes run on the test's clock, not the wall's.
        server->SetTimerClock([&h = h_] { return h.time().RealSeconds(); });
        std::string why;
        if (!server->Start(0, &why)) {
            return ::testing::AssertionFailure() << why;
        }
        server->RecordRequestBodies(true);
        GameConnector& connector = *GameConnector::Instance();
        connector.SetHost(std::make_unique<SelfPlayerHost>());
        connector.InitSvrAddrInfo(server->Url());
        return ::testing::AssertionSuccess();
    }

    /// Plugs a manager's login step into the login (for as long as this object lives).
    template <class Mgr>
    void Plug() {
        logins.push_back(Mgr::PlugInto(GameConnector::Instance()->LoginSteps()));
    }

    /// Logs in and waits, bounded, for the login to finish.
    ::testing::AssertionResult LogIn() {
        auto done = std::make_shared<bool>(false);  // outlives a login that never finishes
        GameConnector::Instance()->Login(false, "", [done](auto&) { *done = true; });
        if (!eng::test::PumpUntil(
                h_, [&] { return *done; }, 1200)) {
            return ::testing::AssertionFailure() << "the login did not finish";
        }
        return ::testing::AssertionSuccess();
    }

    /// Steps frames, settling the traffic before each, so replies, timed pushes and time-outs
    /// arrive within the bound.
    bool Pump(const std::function<bool()>& until) { return eng::test::PumpUntil(h_, until, 1200, 0.05); }

    /// Steps frames until the client no longer waits for a reply to `command`: the connector drops
    /// a request whose command still waits, so a test that sends the same command again waits
    /// for this first, whatever the machine's speed.
    bool Answered(const char* command) {
        return Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    /// How many requests of `command` the server received.
    [[nodiscard]] size_t Sent(const char* command) const { return server->RequestBodies(command).size(); }

    /// The `i`th body of `command` as JSON without the sequence number (the connection's, not
    /// the request's content); empty when there is none.
    [[nodiscard]] std::string Body(const char* command, size_t i = 0) const {
        const auto bodies = server->RequestBodies(command);
        if (i >= bodies.size()) {
            return {};
        }
        return std::regex_replace(eng::json::JsonTree::Write(bodies[i].Root()), std::regex(R"("MsgSeqNum":\d+,?)"), "");
    }

    std::shared_ptr<eng::FakeHost> host;
    std::unique_ptr<devserver::DevServer> server;
    std::vector<eng::Subscription> logins;

private:
    eng::test::EngineHarness& h_;
};

}  // namespace wendle::test
