// The connection against a hostile or broken server: every fault the local server can stage, and
// bodies that grow large once inflated and mapped.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/net/NetIo.h"
#include "events/catalog/CMessageEvent.h"
#include "net/CSTcpMsgProc.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ConnectionMessages.gen.h"
#include "net/WireSettings.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "TcpNetworkFixture.h"
#include "WireTestFrames.h"

namespace wendle::test {
namespace {

class TcpNetworkFaultTest : public TcpNetworkFixture {};

// ---- the server-fault suite: every fault the local server can stage, and what the client makes of it

/// What the client is left with after one fault.
struct FaultOutcome {
    const char* what;
    std::string plan;       ///< the first request's plan (a second request gets a plain reply)
    std::string handshake;  ///< the scenario's "handshake" member; empty: the default
    bool connects = true;   ///< the connect reports success
    State state;            ///< state once the fault has played out
    EndKind end;            ///< why the connection last ended (None: it did not)
    /// What the request's callback got: the reply, an error reply in place of one that did not
    /// map, nothing (time-out or disconnection), or no request was sent.
    enum class Reply : uint8_t { Answered, ErrorReply, Failed, NotSent } reply;
    size_t events;         ///< player-data events fired (a failed request fires one, empty)
    size_t closes;         ///< close notices fired
    uint64_t dropped;      ///< received frames counted as dropped
    double notBefore = 0;  ///< the request's outcome comes no earlier (client real time, seconds)
};

/// Every fault of the scenario language, with the outcome the client must reach.
std::vector<FaultOutcome> EveryFault() {
    using R = FaultOutcome::Reply;
    // A broken frame, then the reply.
    auto shape = [](const char* s) { return R"([{"action": "malformed", "shape": ")" + std::string(s) + R"("}, {}])"; };
    std::vector<FaultOutcome> out = {
        {"drop", R"({"action": "drop"})", "", true, State::Active, EndKind::None, R::Failed, 1, 0, 0,
         TcpNetwork::TimeOut},
        {"delay", R"({"delayMs": 300})", "", true, State::Active, EndKind::None, R::Answered, 1, 0, 0, 0.3},
        {"sequence 0", R"({"seq": 0})", "", true, State::Active, EndKind::None, R::Answered, 1, 0, 0},
        {"handshake code not 0", "", R"({"code": 7})", false, State::Disconnected, EndKind::HandshakeFailed, R::NotSent,
         0, 0, 0},
        {"handshake without a reply", "", R"({"reply": false})", false, State::Disconnected, EndKind::HandshakeFailed,
         R::NotSent, 0, 0, 0},
        {"close with a code", R"({"action": "close", "closeCode": 4001, "reason": "bye"})", "", true,
         State::Disconnected, EndKind::SocketClosed, R::Failed, 1, 0, 0},
        {"ntf.close, then the reply", R"([{"action": "ntfClose", "code": 3007}, {}])", "", true, State::Active,
         EndKind::None, R::Answered, 1, 1, 0},
        {"burst", R"({"action": "burst", "command": "game.getPlayerData", "count": 150})", "", true, State::Active,
         EndKind::None, R::Answered, 150, 0, 0},
        {"text message", R"([{"action": "text", "text": "hi\u001b[2J\n"}, {}])", "", true, State::Active, EndKind::None,
         R::Answered, 1, 0, 0},
        {"abort", R"({"action": "abort"})", "", true, State::Disconnected, EndKind::SocketError, R::Failed, 1, 0, 0},
        {"a close in the middle of a frame", R"({"action": "cutFrame", "command": "game.getPlayerData"})", "", true,
         State::Disconnected, EndKind::SocketError, R::Failed, 1, 0, 0},
        {"one byte at a time", R"({"action": "trickle", "command": "game.getPlayerData", "byteMs": 3})", "", true,
         State::Active, EndKind::None, R::Answered, 1, 0, 0, 0.1},
        {"a WebSocket length field near 2^63", R"({"action": "hugeLength"})", "", true, State::Disconnected,
         EndKind::SocketError, R::Failed, 1, 0, 0},
        {"a WebSocket message above its cap", shape("oversize"), "", true, State::Disconnected, EndKind::SocketError,
         R::Failed, 1, 0, 0},
    };
    // Each frame whose header does not read, or whose command has no record, is dropped and
    // counted; the reply after it is read.
    for (const char* dropped :
         {"short", "remaining4", "lengthMismatch", "commandEmpty", "bodyOverrun", "negativeBody", "unknownCommand"}) {
        out.push_back({dropped, shape(dropped), "", true, State::Active, EndKind::None, R::Answered, 1, 0, 1});
    }
    // A frame whose header reads and whose body does not decipher, inflate or map is dropped
    // too, and the request its header names fails at once with an error reply (one event); the
    // reply after it answers no request and is one more event.
    for (const char* unread : {"notBlocks", "badPadding", "badGzip", "plain", "gzipBomb", "badJson", "deepJson"}) {
        out.push_back({unread, shape(unread), "", true, State::Active, EndKind::None, R::ErrorReply, 2, 0, 1});
    }
    // Spare bytes after the body are read: the frame answers the request, the reply after it is one more event.
    out.push_back(
        {"trailingBytes", shape("trailingBytes"), "", true, State::Active, EndKind::None, R::Answered, 2, 0, 0});
    return out;
}

TEST_F(TcpNetworkFaultTest, EveryServerFaultEndsInItsStatedOutcome) {
    using R = FaultOutcome::Reply;
    for (const FaultOutcome& c : EveryFault()) {
        SCOPED_TRACE(c.what);
        EventTap<CMessageEvent::MsgEventNtfClose, CMessageEvent::MsgEventGetPlayerData> tap;
        eng::test::LogCapture log;
        std::string scenario = R"({"commands": {"game.getPlayerData": {"turns": [)" +
                               (c.plan.empty() ? std::string("{}") : c.plan) + ", {}]}}";
        if (!c.handshake.empty()) {
            scenario += R"(, "handshake": )" + c.handshake;
        }
        Serve(scenario + "}");
        states.clear();
        MakeNet();
        std::string secret;
        auto record = net->FrameObserver;
        net->FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
            record(t);
            if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.command == wire::kHandshakeCommand) {
                if (auto apply = std::dynamic_pointer_cast<MsgRspApply>(t.msg->Rsp); apply && apply->data) {
                    secret = apply->data->secret;
                }
            }
        };
        // Frames of virtual time, the network settled before each: the client's own time-outs
        // (five seconds) and the server's delays cost no real time.
        size_t mostHeld = 0, mostPending = 0, mostDecoder = 0;
        auto pump = [&](const std::function<bool()>& pred, int frames) {
            eng::test::NetSettler settler(h.GetEngine().Get<eng::NetIo>(), 0.005);
            return h.RunUntil(
                [&] {
                    mostHeld = std::max(mostHeld, net->ReceivedBytes());
                    mostPending = std::max(mostPending, net->SocketPendingBytes());
                    mostDecoder = std::max(mostDecoder, CSTcpMsgProc::ReceiveBufferBytes());
                    if (pred()) {
                        return true;
                    }
                    settler.Settle();
                    return false;
                },
                frames);
        };
        StartConnect(server->Url());
        ASSERT_TRUE(pump([&] { return connectResult.has_value(); }, 1200));
        EXPECT_EQ(*connectResult, c.connects);

        Outcome out;
        const double sentAt = Now();
        if (c.reply != R::NotSent) {
            ASSERT_EQ(net->State(), State::Active);
            net->Send(PlayerDataRequest(), Record(out));
            ASSERT_TRUE(pump(
                [&] {
                    return out.called && net->State() == c.state &&
                           tap.Count<CMessageEvent::MsgEventGetPlayerData>() >= c.events &&
                           tap.Count<CMessageEvent::MsgEventNtfClose>() >= c.closes && net->DroppedCount() >= c.dropped;
                },
                1500));
            EXPECT_EQ(out.msg != nullptr, c.reply == R::Answered || c.reply == R::ErrorReply);
            if (out.msg) {
                ASSERT_NE(out.msg->Rsp, nullptr);
                EXPECT_EQ(out.msg->Rsp->IsErrorReply(), c.reply == R::ErrorReply);
            }
            // Both times are sums of frame steps: the difference of two of them may fall short by a rounding.
            EXPECT_GE(out.at - sentAt, c.notBefore - 1e-9);
            if (c.reply == R::ErrorReply) {
                EXPECT_LT(out.at - sentAt, 1.0) << "at once, not at the time-out";
            }
        }
        pump([] { return false; }, 10);  // nothing more comes of it
        EXPECT_EQ(net->State(), c.state);
        EXPECT_EQ(net->LastEndReason().kind, c.end) << net->LastEndReason().text;
        EXPECT_EQ(tap.Count<CMessageEvent::MsgEventGetPlayerData>(), c.events);
        EXPECT_EQ(tap.Count<CMessageEvent::MsgEventNtfClose>(), c.closes);
        EXPECT_EQ(net->DroppedCount(), c.dropped);
        EXPECT_LE(mostHeld, TcpNetwork::MaxReceivedBytes);
        EXPECT_LE(mostPending, TcpNetwork::MaxSocketPendingBytes + CSTcpMsgProc::MaxFrameBytes());
        EXPECT_LE(mostDecoder, CSTcpMsgProc::UnpackBufferLength + 16 + CSTcpMsgProc::Settings().maxInflatedBody + 1);

        // A connection the fault ended connects again, and nothing of the old socket is read
        // on the new one: the next request's reply is the only frame it decodes. (The server
        // counts turns per connection: another command, which it answers plainly.)
        if (c.connects && c.state == State::Disconnected) {
            const uint64_t droppedBefore = net->DroppedCount();
            StartConnect(server->Url());
            ASSERT_TRUE(pump([&] { return connectResult.has_value(); }, 1200));
            ASSERT_EQ(connectResult, true);
            Outcome again;
            auto rename = std::make_shared<CSTcpMsg>();
            rename->Req = CSTcpMsgReq::Create<TestReqChangeName>();
            net->Send(rename, Record(again));
            ASSERT_TRUE(pump([&] { return again.called; }, 600));
            EXPECT_NE(again.msg, nullptr);
            EXPECT_EQ(net->DroppedCount(), droppedBefore);
        }
        for (const auto& [type, text] : log.Messages()) {
            EXPECT_TRUE(secret.empty() || text.find(secret) == std::string::npos) << text;
            EXPECT_EQ(text.find('\x1b'), std::string::npos) << "peer text reaches the log escaped: " << text;
        }
        EXPECT_TRUE(server->ProtocolErrors().empty()) << server->ProtocolErrors().front();
        hook.Reset();
        stateHandler.Reset();
        net.reset();
        server.reset();
    }
}

TEST_F(TcpNetworkFaultTest, ATenMegabyteTextMemberIsReadWithinTheBounds) {
    const std::string big(10u << 20, 't');
    Serve(R"({"timeline": [{"afterMs": 0, "command": "test.bigText", "gzip": true, "data": {"text": ")" + big +
          R"("}}]})");
    MakeNet();
    std::shared_ptr<CSTcpMsgRsp> pushed;
    auto record = net->FrameObserver;
    net->FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
        record(t);
        if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.command == "test.bigText") {
            pushed = t.msg->Rsp;
        }
    };
    ASSERT_EQ(Connect(server->Url()), true);
    size_t mostHeld = 0;
    ASSERT_TRUE(Pump([&] {
        mostHeld = std::max(mostHeld, net->ReceivedBytes());
        return pushed != nullptr;
    }));
    auto rsp = std::dynamic_pointer_cast<TestRspBigText>(pushed);
    ASSERT_TRUE(rsp && rsp->data);
    EXPECT_EQ(rsp->data->text.size(), big.size());
    EXPECT_LE(mostHeld, TcpNetwork::MaxReceivedBytes);
    EXPECT_EQ(net->DroppedCount(), 0u);
    EXPECT_EQ(net->State(), State::Active);
}

TEST_F(TcpNetworkFaultTest, AFramePastTheReplyBoundsIsDroppedAndTheRequestItAnswersFailsAtOnce) {
    WireSettings small;
    small.maxReplyElements = 200;
    CSTcpMsgProc::Configure(small);
    std::string zeros = "[0";
    std::string buildings = "{";
    for (int i = 1; i < 300; ++i) {
        zeros += ",0";
        buildings += (i > 1 ? ",\"" : "\"") + std::to_string(i) + "\":{}";
    }
    zeros += "]";
    buildings += "}";
    Serve(R"({"commands": {"game.getPlayerData": {"turns": [{"data": {"filler": )" + zeros + R"(}}, {}]}},
              "timeline": [{"afterMs": 0, "command": "ntf.dirty", "data": {"data": {"updateBuildings": )" +
          buildings + "}}}]}");
    MakeNet();
    EventTap<CMessageEvent::MsgEventNtfPlayerDataUpdate> pushes;
    eng::test::LogCapture log;
    ASSERT_EQ(Connect(server->Url()), true);
    ASSERT_TRUE(Pump([&] { return net->DroppedCount() == 1; })) << "the push past the bound";
    EXPECT_EQ(pushes.Count<CMessageEvent::MsgEventNtfPlayerDataUpdate>(), 0u) << "a dropped push fires nothing";
    Outcome out;
    const double sentAt = Now();
    net->Send(PlayerDataRequest(), Record(out));
    ASSERT_TRUE(Pump([&] { return out.called; }));
    EXPECT_LT(out.at - sentAt, 1.0) << "at once, not at the time-out";
    ASSERT_TRUE(out.msg && out.msg->Rsp);
    EXPECT_TRUE(out.msg->Rsp->IsErrorReply());
    EXPECT_EQ(net->DroppedCount(), 2u);
    EXPECT_TRUE(log.Contains("elements, more than the 200 a read may hold"));
    EXPECT_EQ(net->State(), State::Active) << "a frame past the bounds costs that frame only";
    // The bound is the setting's: the next reply within it reads.
    Outcome again;
    net->Send(PlayerDataRequest(), Record(again));
    ASSERT_TRUE(Pump([&] { return again.called; }));
    ASSERT_TRUE(again.msg && again.msg->Rsp);
    EXPECT_FALSE(again.msg->Rsp->IsErrorReply());
    EXPECT_EQ(again.msg->Rsp->code, 0);
}

TEST_F(TcpNetworkFaultTest, AtADisconnectWaitingFramesAreReadAndMappedOnlyOnceHandled) {
    // A disconnect reads the frames still waiting while their socket's secret is set; mapping
    // them (the costly part, and the part a bound may refuse) waits for the updates that handle
    // them, under their budget, so the disconnect itself stays short.
    Serve(R"({"commands": {"game.getPlayerData": [{"action": "malformed", "shape": "deepJson"},
                                                  {"action": "malformed", "shape": "deepJson"}, {}]}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    driving = false;  // nothing is handled while the three arrive
    Outcome out;
    net->SendNow(PlayerDataRequest(), Record(out));
    ASSERT_TRUE(Pump([&] { return net->ReceivedCount() == 3; }));
    eng::test::LogCapture log;
    net->Disconnect(0);
    EXPECT_TRUE(out.called && !out.msg) << "the disconnection failed the request";
    EXPECT_EQ(net->ReceivedCount(), 3u);
    EXPECT_FALSE(log.Contains("does not map")) << "not mapped at the disconnect";
    // Handled on the next socket, to a server that sends nothing of its own.
    const std::unique_ptr<DevServer> first = std::move(server);
    Serve();
    driving = true;
    ASSERT_EQ(Connect(server->Url()), true);
    ASSERT_TRUE(Pump([&] { return net->ReceivedCount() == 0 && events.size() == 2; }));
    EXPECT_EQ(net->DroppedCount(), 2u);
    EXPECT_TRUE(log.Contains("does not map"));
    EXPECT_EQ(events[0].msg, nullptr) << "the failed request";
    EXPECT_NE(events[1].msg, nullptr) << "the readable frame, handled as ever";
}

}  // namespace
}  // namespace wendle::test
