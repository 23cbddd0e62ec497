// The connection tests' fixture: a connection driven once per frame against the local game server on loopback.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ConnectionTestRecords.gen.h"
#include "devserver/server/DevServer.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/TcpNetwork.h"
#include "NetTestCommands.gen.h"
#include "NetTestRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/LoopbackSockets.h"
#include "support/NetPump.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

using State = TcpNetwork::NetworkState;
using EndKind = TcpNetwork::EndReason::Kind;
using devserver::DevServer;
using devserver::Direction;
using devserver::FrameRecord;

inline constexpr std::string_view kPlayerData = "game.getPlayerData";

using eng::test::ClosedPortUrl;
using eng::test::SilentListener;

inline std::shared_ptr<CSTcpMsg> PlayerDataRequest() {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<TestReqGetPlayerData>();
    return msg;
}

/// What a request's callback received.
struct Outcome {
    bool called = false;
    std::shared_ptr<CSTcpMsg> msg;  ///< null for a failure
    double at = 0;                  ///< real time of the call
};

/// A connection made on the harness's engine and updated in its frames, with what it did:
/// its state changes, the frames it wrote and read, and the player-data events it fired.
class TcpNetworkFixture : public ::testing::Test, public CEventOwner {
protected:
    void SetUp() override {
        Utility::SetServerTime(1700000000);
        CEventManager::RegEventHandler<CMessageEvent::MsgEventGetPlayerData>(
            this, [this](const EventSender& s, CMessageEvent::MsgEventGetPlayerData e) {
                EXPECT_EQ(s.As<TcpNetwork>(), net.get());
                events.push_back({e.msg, Now()});
            });
    }
    void TearDown() override {
        CEventManager::UnregEventHandler(this);
        hook.Reset();
        stateHandler.Reset();
        net.reset();
    }

    DevServer& Serve(const std::string& scenario = "{}") {
        auto sc = devserver::ParseScenario(scenario);
        EXPECT_TRUE(sc) << sc.error();
        std::string why;
        server = std::make_unique<DevServer>(sc ? std::move(*sc) : devserver::Scenario{});
        server->SetTimerClock([this] { return h.time().RealSeconds(); });  // its delays on the test's clock
        EXPECT_TRUE(server->Start(0, &why)) << why;
        return *server;
    }

    // A connection driven once per frame, recording its states and frames.
    TcpNetwork& MakeNet(bool needSvrId = true) {
        net = std::make_unique<TcpNetwork>(needSvrId, &h.GetEngine());
        stateHandler = net->StateChangeCallback.Add([this](State from, State to) { states.push_back({from, to}); });
        net->FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent) {
                sent.push_back({std::string(t.command), t.seq, Now()});
            } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received) {
                received.push_back({std::string(t.command), t.seq, Now()});
            }
        };
        hook = h.GetEngine().Loop().Add(eng::Phase::Update, [this] {
            if (driving) {
                net->Update();
            }
        });
        return *net;
    }

    // Starts connecting to `url`; `connectResult` gets the outcome.
    void StartConnect(const std::string& url) {
        connectResult.reset();
        net->InitServerAddr(UrlPort(url));
        net->WaitConnectResult([this](bool ok) { connectResult = ok; });
    }
    // Connects to `url` and steps until the outcome is known; the outcome.
    std::optional<bool> Connect(const std::string& url, int frames = 600) {
        StartConnect(url);
        Pump([&] { return connectResult.has_value(); }, frames);
        return connectResult;
    }

    bool Pump(const std::function<bool()>& pred, int frames = 600) { return eng::test::PumpUntil(h, pred, frames); }
    [[nodiscard]] double Now() { return h.GetEngine().GetClock().RealtimeSinceStartup(); }

    CSTcpMsg::Callback Record(Outcome& out) {
        return [this, &out](const std::shared_ptr<CSTcpMsg>& msg) {
            out.called = true;
            out.msg = msg;
            out.at = Now();
        };
    }

    // The server's frames of this command going this way.
    std::vector<FrameRecord> Logged(Direction dir, std::string_view command) const {
        return server->FramesOf(dir, command);
    }

    struct Frame {
        std::string command;
        uint64_t seq;
        double at;  ///< client real time
    };
    struct Fired {
        std::shared_ptr<CSTcpMsg> msg;
        double at;
    };

    ScopedCommandRows commands{TestCommandRows()};  // the test records, bound to their commands
    eng::test::EngineHarness h;
    std::unique_ptr<DevServer> server;
    std::unique_ptr<TcpNetwork> net;
    eng::Subscription hook;             ///< the frame hook that updates the connection
    eng::Subscription stateHandler;     ///< records the connection's state changes
    bool driving = true;                ///< false: frames drain the network but the connection does not update
    std::optional<bool> connectResult;  ///< outcome of the last StartConnect
    std::vector<std::pair<State, State>> states;
    std::vector<Frame> sent, received;
    std::vector<Fired> events;
};

}  // namespace wendle::test
