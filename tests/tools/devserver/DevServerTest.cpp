// The local game server against the client's WebSocket and frame codec on loopback.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "engine/json/JsonTree.h"
#include "engine/net/NetIo.h"
#include "engine/net/TrafficLedger.h"
#include "ProtocolClient.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace {

using wendle::devserver::DevServer;
using wendle::devserver::Direction;
using wendle::test::ProtocolClient;
namespace wire = wendle::wire;

eng::json::JsonTree Json(const std::string& text) {
    auto t = eng::json::JsonTree::Parse(text);
    EXPECT_TRUE(t) << text;
    return t ? std::move(*t) : eng::json::JsonTree{};
}

class DevServerTest : public ::testing::Test {
protected:
    /// With `testClock` the scenario's delays keep to the harness's clock instead of the wall's.
    DevServer& Serve(const std::string& scenario = "{}", wendle::devserver::ServerLimits limits = {},
                     bool testClock = false) {
        auto sc = wendle::devserver::ParseScenario(scenario);
        EXPECT_TRUE(sc) << sc.error();
        std::string why;
        server_ = std::make_unique<DevServer>(sc ? std::move(*sc) : wendle::devserver::Scenario{},
                                              wendle::WireSettings{}, limits);
        if (testClock) {
            server_->SetTimerClock([this] { return h.time().RealSeconds(); });
        }
        EXPECT_TRUE(server_->Start(0, &why)) << why;
        EXPECT_NE(server_->Port(), 0);
        return *server_;
    }

    // A client that has completed the key handshake.
    std::unique_ptr<ProtocolClient> Connect() {
        auto c = std::make_unique<ProtocolClient>(h.GetEngine(), server_->Url());
        c->Open();
        EXPECT_TRUE(Pump([&] { return c->handshakeDone || !c->error.empty(); })) << c->error;
        return c;
    }

    bool Pump(const std::function<bool()>& pred, int frames = 400) { return eng::test::PumpUntil(h, pred, frames); }
    /// As `Pump`, for traffic the server paces on its own wall-clock timer (a trickle): the traffic ledger sees
    /// nothing on its way between two paced writes, so each frame waits for the network instead (up to 50 ms), and a
    /// loaded machine cannot run out of frames before the pacing ends.
    bool PumpPaced(const std::function<bool()>& pred, int frames) {
        eng::NetIo& net = h.GetEngine().Get<eng::NetIo>();
        return h.RunUntil(
            [&] {
                if (pred()) {
                    return true;
                }
                net.WaitForActivity(0.05);
                return false;
            },
            frames);
    }

    eng::test::EngineHarness h;
    std::unique_ptr<DevServer> server_;
};

TEST_F(DevServerTest, HandshakeGivesEachConnectionItsOwnSecretThenFramesAreEnciphered) {
    eng::test::LogCapture logs;
    Serve(R"({"zip": 1, "serverTime": 1700000123, "configVersion": "cfg-77", "gmVersion": "gm-77"})");
    auto a = Connect();
    auto b = Connect();
    ASSERT_TRUE(a->handshakeDone && b->handshakeDone);
    EXPECT_EQ(a->zip, 1);
    for (const auto& s : {a->secret, b->secret}) {
        EXPECT_EQ(s.size(), 32u);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); }));
    }
    EXPECT_NE(a->secret, b->secret);

    uint64_t seq = a->Send("game.heartbeat", R"({"clientTime": 1700000100})");
    ASSERT_TRUE(Pump([&] { return a->Reply(seq, "game.heartbeat").has_value(); }));
    auto reply = Json(a->Reply(seq, "game.heartbeat")->json);
    const auto& root = reply.Root();
    EXPECT_EQ(root["code"].GetInt(), 0);
    EXPECT_EQ(root["data"]["clientTime"].GetInt64(), 1700000100);
    EXPECT_EQ(root["data"]["serverTime"].GetInt64(), 1700000123);
    EXPECT_STREQ(root["data"]["configVersion"].GetString(), "cfg-77");
    EXPECT_STREQ(root["data"]["gmVersion"].GetString(), "gm-77");

    // Both directions travelled enciphered: whole AES blocks in the log, read with the secret.
    auto in = server_->FramesOf(Direction::In, "game.heartbeat");
    auto out = server_->FramesOf(Direction::Out, "game.heartbeat");
    ASSERT_EQ(in.size(), 1u);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(in[0].seq, seq);
    EXPECT_EQ(in[0].bodyBytes % 16, 0u);
    EXPECT_EQ(out[0].bodyBytes % 16, 0u);
    EXPECT_EQ(out[0].seq, seq);
    EXPECT_EQ(server_->FramesOf(Direction::In, wire::kHandshakeCommand).size(), 2u);
    EXPECT_TRUE(server_->ProtocolErrors().empty());

    // Neither a secret nor a body reaches a log.
    for (const auto& r : server_->Frames()) {
        for (const auto* s : {&a->secret, &b->secret}) {
            EXPECT_EQ(r.note.find(*s), std::string::npos);
            EXPECT_EQ(r.command.find(*s), std::string::npos);
        }
    }
    EXPECT_FALSE(logs.Contains(a->secret));
    EXPECT_FALSE(logs.Contains(b->secret));
    EXPECT_FALSE(logs.Contains("cfg-77"));
    EXPECT_FALSE(logs.Contains("clientTime"));
}

TEST_F(DevServerTest, GzipBodiesAreReadBothWays) {
    const std::string big(3000, 'z');
    Serve(R"({"commands": {"game.big": {"data": {"blob": ")" + big + R"("}}}})");
    auto c = Connect();
    uint64_t seq = c->Send("game.big", R"({"payload": ")" + std::string(4000, 'q') + R"("})", /*compress=*/true);
    ASSERT_TRUE(Pump([&] { return c->Reply(seq, "game.big").has_value(); }));
    auto in = server_->FramesOf(Direction::In, "game.big");
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].flags, wire::kFlagGzip);  // read by the server although compressed
    EXPECT_LT(in[0].bodyBytes, 1000u);
    auto reply = c->Reply(seq, "game.big");
    EXPECT_EQ(reply->flags, wire::kFlagGzip);  // compressed by the server and read by the client
    EXPECT_EQ(Json(reply->json).Root()["data"]["blob"].GetStringLength(), big.size());
    EXPECT_TRUE(server_->ProtocolErrors().empty());
}

TEST_F(DevServerTest, AFrameThatShouldBeEncipheredButIsNotIsAProtocolError) {
    Serve();
    auto c = Connect();
    uint64_t plain = c->Send("game.heartbeat", R"({"clientTime": 1})", false, /*encipher=*/false);
    uint64_t good = c->Send("game.heartbeat", R"({"clientTime": 2})");
    ASSERT_TRUE(Pump([&] { return c->Reply(good, "game.heartbeat").has_value(); }));
    EXPECT_FALSE(c->Reply(plain, "game.heartbeat"));
    auto errors = server_->ProtocolErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not enciphered"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("game.heartbeat"), std::string::npos) << errors[0];
}

TEST_F(DevServerTest, RepliesCanBeDroppedDelayedOrSentWithSequenceZero) {
    Serve(R"({"commands": {
        "game.drop": {"action": "drop"},
        "game.slow": {"delayMs": 300, "code": 0},
        "game.zero": {"seq": 0, "code": 12},
        "game.fast": {"code": 0}}})");
    auto c = Connect();
    uint64_t slow = c->Send("game.slow");
    uint64_t dropped = c->Send("game.drop");
    uint64_t zero = c->Send("game.zero");
    uint64_t fast = c->Send("game.fast");
    ASSERT_TRUE(Pump([&] { return c->Reply(slow, "game.slow").has_value(); }));
    std::vector<std::string> order;
    for (const auto& f : c->frames) {
        order.push_back(f.command);
    }
    auto pos = [&](const std::string& cmd) { return std::find(order.begin(), order.end(), cmd) - order.begin(); };
    EXPECT_LT(pos("game.fast"), pos("game.slow"));  // the later request was answered first
    EXPECT_TRUE(c->Of("game.drop").empty());
    EXPECT_EQ(server_->FramesOf(Direction::In, "game.drop").size(), 1u);  // it did arrive
    auto z = c->Of("game.zero");
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].seq, 0u);
    EXPECT_EQ(Json(z[0].json).Root()["code"].GetInt(), 12);
    EXPECT_TRUE(c->Reply(fast, "game.fast"));
    (void)dropped;
    (void)zero;
}

TEST_F(DevServerTest, PlansFillInTheServerTimeAndTheRequestsMembers) {
    Serve(R"({"serverTime": 1700000000, "commands": {"game.card": [
        {"data": {"itemId": "$req.itemId", "at": "$now"}},
        {"action": "push", "command": "ntf.dirty", "members": {"echo": "$req.ids.1"},
         "data": {"updateBuffs": {"3": {"start": "$now", "expire": "$now+3600", "missing": "$req.none"}}}}]},
        "timeline": [{"afterMs": 0, "command": "ntf.timed", "data": {"t": "$now-60", "r": "$req.itemId"}}]})");
    auto c = Connect();
    const uint64_t seq = c->Send("game.card", R"({"itemId": 7, "ids": [4, 5]})");
    ASSERT_TRUE(Pump([&] { return !c->Of("ntf.dirty").empty() && !c->Of("ntf.timed").empty(); }));
    auto reply = Json(c->Reply(seq, "game.card")->json);
    EXPECT_EQ(eng::json::JsonTree::Write(reply.Root()["data"]), R"({"itemId":7,"at":1700000000})");
    auto push = Json(c->Of("ntf.dirty")[0].json);
    EXPECT_EQ(push.Root()["echo"].GetInt(), 5) << "the steps after the reply still see the request";
    EXPECT_EQ(eng::json::JsonTree::Write(push.Root()["data"]),
              R"({"updateBuffs":{"3":{"start":1700000000,"expire":1700003600,"missing":null}}})");
    auto timed = Json(c->Of("ntf.timed")[0].json);
    EXPECT_EQ(eng::json::JsonTree::Write(timed.Root()["data"]), R"({"t":1699999940,"r":null})")
        << "a timed step has no request";
}

// A command answered by a request member: each value of the member takes its own answers in turn, counted apart from
// the other values'; a value without answers, a request without the member and one that is no object get "otherwise".
TEST_F(DevServerTest, ARequestMembersValuePicksItsOwnAnswersInTurn) {
    Serve(R"({"commands": {"game.getRank": {"byRequest": "type",
        "answers": {"15": {"turns": [{"data": {"n": "a1"}}, {"data": {"n": "a2"}}]}, "16": {"data": {"n": "b"}},
                    "x": {"data": {"n": "text"}}},
        "otherwise": {"data": {"n": "other", "type": "$req.type"}}}}})");
    auto c = Connect();
    const auto answer = [&](const std::string& body) {
        const uint64_t seq = c->Send("game.getRank", body);
        EXPECT_TRUE(Pump([&] { return c->Reply(seq, "game.getRank").has_value(); })) << body;
        const auto reply = c->Reply(seq, "game.getRank");
        return reply ? eng::json::JsonTree::Write(Json(reply->json).Root()["data"]) : std::string();
    };
    EXPECT_EQ(answer(R"({"type": 15})"), R"({"n":"a1"})");
    EXPECT_EQ(answer(R"({"type": 16})"), R"({"n":"b"})");
    EXPECT_EQ(answer(R"({"type": 15})"), R"({"n":"a2"})") << "the second request of 15 takes 15's second turn";
    EXPECT_EQ(answer(R"({"type": 15})"), R"({"n":"a2"})") << "the last turn repeats";
    EXPECT_EQ(answer(R"({"type": "x"})"), R"({"n":"text"})");
    EXPECT_EQ(answer(R"({"type": 17})"), R"({"n":"other","type":17})");
    EXPECT_EQ(answer(R"({"type": 15.5})"), R"({"n":"other","type":15.5})");
    EXPECT_EQ(answer(R"({})"), R"({"n":"other","type":null})");
    EXPECT_EQ(answer(R"([15])"), R"({"n":"other","type":null})");
}

// The stand-in store's word that an order is paid runs the scenario's plan for it on every connection, its "$req" texts
// read from the order; without such a plan, or with an order that is no JSON object, nothing breaks.
TEST_F(DevServerTest, AStorePaidOrderRunsItsPushesWithTheOrdersMembersOnEveryConnection) {
    EXPECT_FALSE(Serve("{}").StorePaid(R"({"orderId": "ORD-1"})")) << "no plan: nothing to run";
    DevServer& server = Serve(R"({"storePaid": [
        {"action": "push", "command": "ntf.charge", "data": {"productId": "$req.product_id", "order": "$req.orderId"}},
        {"delayMs": 50, "action": "burst", "command": "ntf.dirty", "count": 2, "data": {}}]})");
    auto c = Connect();
    auto d = Connect();
    EXPECT_TRUE(server.StorePaid(R"({"orderId": "ORD-1", "product_id": "7", "notify_url": "https://pay.invalid/"})"));
    ASSERT_TRUE(Pump([&] { return c->Of("ntf.dirty").size() == 2 && d->Of("ntf.dirty").size() == 2; }));
    for (ProtocolClient* client : {c.get(), d.get()}) {
        ASSERT_EQ(client->Of("ntf.charge").size(), 1u);
        auto credit = Json(client->Of("ntf.charge")[0].json);
        EXPECT_EQ(eng::json::JsonTree::Write(credit.Root()["data"]), R"({"productId":"7","order":"ORD-1"})");
        EXPECT_EQ(client->Of("ntf.charge")[0].seq, 0u) << "a push";
    }
    EXPECT_TRUE(server.StorePaid("not json"));
    ASSERT_TRUE(Pump([&] { return c->Of("ntf.charge").size() == 2; }));
    EXPECT_EQ(eng::json::JsonTree::Write(Json(c->Of("ntf.charge")[1].json).Root()["data"]),
              R"({"productId":null,"order":null})");
}

// A world with tile cases answers the city-move item itself: the new position pushed before the reply. A scripted turn
// with its own code is the script's; another item is too.
TEST_F(DevServerTest, TheWorldPushesTheMovedCityBeforeItsItemReplyAndLeavesOtherTurnsToTheScript) {
    Serve(R"({"world": {"seed": 7, "tileCases": true},
              "commands": {"game.useProp": {"turns": [{}, {"code": 1001}, {}]}}})");
    auto c = Connect();
    const std::string move = R"({"item_id":25204,"number":1,"buy":true,"args":[10,20]})";
    const uint64_t first = c->Send("game.useProp", move);
    ASSERT_TRUE(Pump([&] { return c->Reply(first, "game.useProp").has_value(); }));
    ASSERT_EQ(c->Of("ntf.dirty").size(), 1u);
    const auto order = [&](const std::string& command) {
        for (size_t i = 0; i < c->frames.size(); ++i) {
            if (c->frames[i].command == command) {
                return i;
            }
        }
        return c->frames.size();
    };
    EXPECT_LT(order("ntf.dirty"), order("game.useProp")) << "the position arrives before the reply";
    auto push = Json(c->Of("ntf.dirty")[0].json);
    EXPECT_EQ(push.Root()["data"]["data"]["updateTimeVars"]["SLG_Point"]["value"].GetInt(), 20 * 500 + 10);
    auto reply = Json(c->Reply(first, "game.useProp")->json);
    EXPECT_EQ(reply.Root()["code"].GetInt(), 0);
    EXPECT_EQ(reply.Root()["data"]["rewards"].Size(), 0u);

    const uint64_t second = c->Send("game.useProp", move);
    ASSERT_TRUE(Pump([&] { return c->Reply(second, "game.useProp").has_value(); }));
    EXPECT_EQ(Json(c->Reply(second, "game.useProp")->json).Root()["code"].GetInt(), 1001);
    const uint64_t other = c->Send("game.useProp", R"({"item_id":10001,"number":1})");
    ASSERT_TRUE(Pump([&] { return c->Reply(other, "game.useProp").has_value(); }));
    EXPECT_FALSE(Json(c->Reply(other, "game.useProp")->json).Root().HasMember("data")) << "a plain scripted reply";
    EXPECT_EQ(c->Of("ntf.dirty").size(), 1u) << "no push but for the world's own answer";
}

TEST_F(DevServerTest, HandshakeFaultsLeaveTheClientWithoutASecret) {
    struct Case {
        const char* name;
        const char* handshake;
        std::optional<int> code;  // of the reply; none: no reply
    };
    const Case cases[] = {
        {"refused", R"({"code": 5})", 5},
        {"withheld", R"({"reply": false})", std::nullopt},
        {"late but fine", R"({"delayMs": 100})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A timed push gives the client a point after which the handshake reply would have come.
        Serve(std::string(R"({"handshake": )") + c.handshake +
              R"(, "timeline": [{"afterMs": 30, "command": "ntf.dirty", "data": {}}]})");
        ProtocolClient client(h.GetEngine(), server_->Url());
        client.Open();
        ASSERT_TRUE(Pump([&] { return !client.Of("ntf.dirty").empty(); }));
        EXPECT_EQ(client.handshakeCode, c.code);
        EXPECT_EQ(client.handshakeDone, c.code == 0);
        EXPECT_EQ(client.secret.empty(), c.code != 0);
        server_.reset();
    }
}

TEST_F(DevServerTest, ClosesPushesBurstsTextsAndAborts) {
    Serve(R"({"commands": {
        "game.kick": {"action": "ntfClose", "code": 1000},
        "game.burst": {"action": "burst", "command": "ntf.rewards", "count": 150, "data": {"rewardType": 1}},
        "game.say": {"action": "text", "text": "hello"},
        "game.bye": {"action": "close", "closeCode": 4321, "reason": "maintenance"},
        "game.cut": {"action": "abort"}}})");
    auto c = Connect();
    c->Send("game.kick");
    c->Send("game.burst");
    c->Send("game.say");
    ASSERT_TRUE(Pump([&] { return c->Of("ntf.rewards").size() == 150 && !c->texts.empty(); }));
    auto kick = c->Of("ntf.close");
    ASSERT_EQ(kick.size(), 1u);
    EXPECT_EQ(kick[0].seq, 0u);
    EXPECT_EQ(Json(kick[0].json).Root()["code"].GetInt(), 1000);
    EXPECT_EQ(c->texts[0], "hello");
    c->Send("game.bye");
    ASSERT_TRUE(Pump([&] { return c->closed || !c->error.empty(); }));
    EXPECT_TRUE(c->closed);
    EXPECT_EQ(c->closeCode, 4321);
    EXPECT_EQ(c->closeReason, "maintenance");

    auto d = Connect();
    d->Send("game.cut");
    ASSERT_TRUE(Pump([&] { return d->closed || !d->error.empty(); }));
    EXPECT_FALSE(d->error.empty());  // the link broke without a close frame
}

TEST_F(DevServerTest, EachMalformedShapeIsDroppedByTheClientAndTheNextFrameStillReads) {
    struct Case {
        const char* shape;
        bool readable;
        wire::DecodeError error;
    };
    const Case cases[] = {
        {"short", false, wire::DecodeError::Frame},          {"remaining4", false, wire::DecodeError::Frame},
        {"lengthMismatch", false, wire::DecodeError::Frame}, {"commandEmpty", false, wire::DecodeError::Frame},
        {"bodyOverrun", false, wire::DecodeError::Frame},    {"negativeBody", false, wire::DecodeError::Frame},
        {"notBlocks", false, wire::DecodeError::Cipher},     {"badPadding", false, wire::DecodeError::Cipher},
        {"badGzip", false, wire::DecodeError::Inflate},      {"plain", false, wire::DecodeError::Cipher},
        {"badJson", true, wire::DecodeError::None},          {"unknownCommand", true, wire::DecodeError::None},
        {"trailingBytes", true, wire::DecodeError::None},    {"gzipBomb", false, wire::DecodeError::Inflate},
        {"deepJson", true, wire::DecodeError::None},         {"oversize", false, wire::DecodeError::BodyTooLarge},
    };
    std::string commands;
    for (const auto& c : cases) {
        commands += std::string(commands.empty() ? "" : ",") + "\"game.bad." + c.shape +
                    R"(": [{"action": "malformed", "shape": ")" + c.shape + R"("}, {"code": 0}])";
    }
    Serve("{\"commands\": {" + commands + "}}");
    auto client = Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        std::string cmd = std::string("game.bad.") + c.shape;
        size_t droppedBefore = client->dropped.size();
        size_t framesBefore = client->frames.size();
        uint64_t seq = client->Send(cmd);
        // Two frames come back for each request: the broken one and a well-formed reply.
        ASSERT_TRUE(
            Pump([&] { return client->frames.size() + client->dropped.size() == framesBefore + droppedBefore + 2; }));
        auto last = client->frames.back();
        EXPECT_EQ(last.command, cmd);
        EXPECT_EQ(last.seq, seq);
        EXPECT_EQ(last.json, R"({"code":0,"expire_time":0})");
        if (c.readable) {
            EXPECT_EQ(client->dropped.size(), droppedBefore);
            EXPECT_EQ(client->frames.size(), framesBefore + 2);
        } else {
            ASSERT_EQ(client->dropped.size(), droppedBefore + 1);
            EXPECT_EQ(client->dropped.back(), c.error);
            EXPECT_EQ(client->frames.size(), framesBefore + 1);
        }
    }
    EXPECT_TRUE(client->Socket().State() == eng::WebSocketState::Open);
}

TEST_F(DevServerTest, RawFaultsTrickleCutAndOverstateAWebSocketMessage) {
    Serve(R"({"commands": {
        "game.slow": {"action": "trickle", "command": "ntf.dirty", "byteMs": 1, "data": {"k": 1}},
        "game.cut": {"action": "cutFrame", "command": "ntf.dirty"},
        "game.huge": {"action": "hugeLength"}}})");
    // One byte at a time, the message still arrives whole and reads.
    auto a = Connect();
    a->Send("game.slow");
    ASSERT_TRUE(PumpPaced([&] { return !a->Of("ntf.dirty").empty(); }, 4000));
    EXPECT_EQ(Json(a->Of("ntf.dirty")[0].json).Root()["data"]["k"].GetInt(), 1);
    auto slow = server_->FramesOf(Direction::Out, "ntf.dirty");
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_NE(slow[0].note.find("trickle"), std::string::npos) << slow[0].note;
    // Half a message, then the TCP connection ends: nothing of it is delivered.
    for (const char* command : {"game.cut", "game.huge"}) {
        SCOPED_TRACE(command);
        auto c = Connect();
        c->Send(command);
        ASSERT_TRUE(Pump([&] { return c->closed || !c->error.empty(); }));
        EXPECT_FALSE(c->error.empty()) << "a broken link, not a close: " << c->closeCode << " " << c->closeReason;
        EXPECT_TRUE(c->Of("ntf.dirty").empty() && c->dropped.empty());
    }
}

TEST_F(DevServerTest, TheFrameLogAndTheErrorLinesStayWithinTheirLimits) {
    wendle::devserver::ServerLimits limits;
    limits.maxFrameRecords = 50;
    limits.maxErrors = 5;
    limits.maxErrorLinesPerSecond = 3;
    Serve("{}", limits);
    eng::test::LogCapture log;
    auto c = Connect();
    for (int i = 0; i < 200; ++i) {
        c->SendRaw({0xde, 0xad, static_cast<uint8_t>(i)});
    }
    // 202 frame records (the handshake both ways and the junk) of which 50 stay, 200 errors of which 5.
    ASSERT_TRUE(server_->WaitFor([&] { return server_->DroppedRecords() == 152 + 195; }));
    EXPECT_EQ(server_->Frames().size(), 50u);
    EXPECT_EQ(server_->ProtocolErrors().size(), 5u);
    EXPECT_NE(server_->ProtocolErrors().back().find("session 1"), std::string::npos) << "the newest are kept";
    size_t lines = 0;
    for (const auto& [type, text] : log.Messages()) {
        lines += text.find("protocol error") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 3u * 3) << "a few a second, not one per junk frame";
    // Still serving.
    uint64_t seq = c->Send("game.heartbeat", R"({"clientTime": 1})");
    EXPECT_TRUE(Pump([&] { return c->Reply(seq, "game.heartbeat").has_value(); }));
}

TEST_F(DevServerTest, AClientThatDoesNotReadIsDroppedAndOthersAreStillServed) {
    wendle::devserver::ServerLimits limits;
    limits.maxOutboxBytes = 1 << 20;
    Serve(R"({"commands": {"game.flood": {"action": "burst", "command": "ntf.rewards", "count": 200,
              "gzip": false, "data": {"blob": ")" +
              std::string(32 << 10, 'b') + R"("}}}})",
          limits);
    auto greedy = Connect();
    greedy->Send("game.flood");
    ASSERT_TRUE(Pump([&] { return greedy->closed || !greedy->error.empty(); }, 2000));
    const auto errors = server_->ProtocolErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("does not read"), std::string::npos) << errors.back();
    EXPECT_LT(greedy->Of("ntf.rewards").size(), 200u);
    auto other = Connect();
    uint64_t seq = other->Send("game.heartbeat", R"({"clientTime": 1})");
    EXPECT_TRUE(Pump([&] { return other->Reply(seq, "game.heartbeat").has_value(); }));
}

TEST_F(DevServerTest, KeepsServingUnder200ConnectionsOfWhichSomeSendGarbage) {
    Serve();
    eng::test::LogCapture quiet;
    std::vector<std::unique_ptr<ProtocolClient>> clients;
    for (int i = 0; i < 200; ++i) {
        clients.push_back(
            std::make_unique<ProtocolClient>(h.GetEngine(), server_->Url(), /*handshakeOnOpen=*/i % 4 != 0));
        clients.back()->Open();
    }
    ASSERT_TRUE(Pump(
        [&] {
            return std::all_of(clients.begin(), clients.end(),
                               [](const auto& c) { return c->opened || !c->error.empty(); });
        },
        4000));
    for (size_t i = 0; i < clients.size(); i += 4) {
        clients[i]->SendRaw(std::vector<uint8_t>(1000, 0xAB));  // junk instead of the handshake
        clients[i]->Socket().SendText("junk");
    }
    std::vector<uint64_t> seqs(clients.size());
    ASSERT_TRUE(Pump([&] {
        return std::all_of(clients.begin(), clients.end(), [](const auto& c) {
            return c->handshakeDone || !c->error.empty() || !c->handshakeCode.has_value();
        });
    }));
    size_t served = 0;
    for (size_t i = 0; i < clients.size(); ++i) {
        if (i % 4 != 0) {
            ASSERT_TRUE(Pump([&] { return clients[i]->handshakeDone; }, 2000)) << i;
            seqs[i] = clients[i]->Send("game.heartbeat", R"({"clientTime": 1})");
        }
    }
    ASSERT_TRUE(Pump(
        [&] {
            served = 0;
            for (size_t i = 0; i < clients.size(); ++i) {
                served += i % 4 != 0 && clients[i]->Reply(seqs[i], "game.heartbeat") ? 1 : 0;
            }
            return served == 150;
        },
        4000));
    EXPECT_EQ(server_->Sessions(), 200u);
    EXPECT_GE(server_->ProtocolErrors().size(), 50u) << "every junk frame was noticed";
}

// A plain TCP connection to the server, closed at once, some after half an upgrade request.
void ConnectAndDrop(uint16_t port, bool halfRequest) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    if (halfRequest) {
        const char part[] = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgr";
        (void)!::write(fd, part, sizeof part - 1);
    }
    ::close(fd);
}

TEST_F(DevServerTest, KeepsServingWhileAClientOpensAndDropsConnectionsInALoop) {
    Serve();
    eng::test::LogCapture quiet;
    auto steady = Connect();
    size_t answered = 0;
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 30; ++i) {
            ConnectAndDrop(server_->Port(), i % 2 == 1);
        }
        uint64_t seq = steady->Send("game.heartbeat", R"({"clientTime": 1})");
        ASSERT_TRUE(Pump([&] { return steady->Reply(seq, "game.heartbeat").has_value(); })) << round;
        ++answered;
    }
    EXPECT_EQ(answered, 10u);
    EXPECT_TRUE(server_->WaitFor([&] { return server_->Sessions() == 301; }));
}

TEST_F(DevServerTest, OutOfFileDescriptorsTheServerBacksOffAndServesAgainOnceSomeAreFree) {
    Serve();
    // Sockets made first; with no descriptor left they connect, and the server cannot accept them.
    std::vector<int> waiting;
    for (int i = 0; i < 8; ++i) {
        waiting.push_back(::socket(AF_INET, SOCK_STREAM, 0));
        ASSERT_GE(waiting.back(), 0);
    }
    eng::test::LogCapture log;
    // A new descriptor is always the lowest free one: a limit at it leaves none to make.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(server_->Port());
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int fd : waiting) {
        EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    }
    const int probe = ::dup(0);
    // The waits the server logs: three failed accepts, each waiting longer than the one before.
    auto backoffLines = [&] {
        std::vector<std::string> waits;
        for (const auto& [type, text] : log.Messages()) {
            if (text.find("devserver: accept failed") != std::string::npos) {
                waits.push_back(text.substr(text.rfind("; ") + 2));
            }
        }
        return waits;
    };
    const bool failedThrice = server_->WaitFor([&] { return backoffLines().size() >= 3; });
    ::setrlimit(RLIMIT_NOFILE, &old);
    ASSERT_EQ(probe, -1) << "the limit held";
    ASSERT_TRUE(failedThrice);
    const auto lines = backoffLines();
    EXPECT_EQ(lines[0], "trying again in 10 ms");
    EXPECT_EQ(lines[1], "trying again in 20 ms") << "backing off, longer each time, not spinning";
    EXPECT_EQ(lines[2], "trying again in 40 ms");
    for (int fd : waiting) {
        ::close(fd);
    }
    auto c = Connect();
    EXPECT_TRUE(c->handshakeDone) << "serving again once descriptors are free";
}

TEST_F(DevServerTest, TimedPushesArriveAfterTheirDelay) {
    Serve(R"({"timeline": [{"afterMs": 150, "command": "ntf.rewards", "data": {"rewardType": 2}}]})");
    auto c = Connect();
    ASSERT_TRUE(Pump([&] { return !c->Of("ntf.rewards").empty(); }));
    auto push = c->Of("ntf.rewards")[0];
    EXPECT_EQ(push.seq, 0u);
    EXPECT_EQ(Json(push.json).Root()["data"]["rewardType"].GetInt(), 2);
    auto sent = server_->FramesOf(Direction::Out, "ntf.rewards");
    auto hs = server_->FramesOf(Direction::Out, wire::kHandshakeCommand);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(hs.size(), 1u);
    EXPECT_GE(sent[0].timeMs - hs[0].timeMs, 150);
    EXPECT_EQ(sent[0].bodyBytes % 16, 0u);  // enciphered like every push but chat
}

// On the test's clock a reply's delay and a timed push come due when that clock reaches them, however long
// the wall takes; and the traffic ledger is quiet only once what was sent has been read and handled.
TEST_F(DevServerTest, OnTheTestsClockDelaysComeDueByThatClockAndTheLedgerSeesEachFrameHandled) {
    Serve(R"({"commands": {"game.slow": {"delayMs": 300}},
              "timeline": [{"afterMs": 1000, "command": "ntf.rewards", "data": {"rewardType": 2}}]})",
          {}, /*testClock=*/true);
    auto c = Connect();
    const double opened = h.time().RealSeconds();
    const uint64_t seq = c->Send("game.slow", "{}");
    EXPECT_NE(eng::TrafficLedger::WaitWhileBusy(eng::test::kSettleSeconds), eng::TrafficLedger::State::Busy);
    EXPECT_EQ(server_->FramesOf(Direction::In, "game.slow").size(), 1u) << "quiet only once the server has it";
    EXPECT_TRUE(server_->FramesOf(Direction::Out, "game.slow").empty()) << "the clock has not moved";

    ASSERT_TRUE(Pump([&] { return c->Reply(seq, "game.slow").has_value(); }));
    const double replied = h.time().RealSeconds() - opened;
    EXPECT_GE(replied, 0.3 - 0.001);  // the server counts whole milliseconds
    EXPECT_LT(replied, 0.3 + 3 * eng::test::EngineHarness::kFrame) << "the frames after the delay, not later";
    const auto in = server_->FramesOf(Direction::In, "game.slow");
    const auto out = server_->FramesOf(Direction::Out, "game.slow");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_GE(out[0].timeMs - in[0].timeMs, 300) << "the frame log keeps the same clock";

    ASSERT_TRUE(Pump([&] { return !c->Of("ntf.rewards").empty(); }));
    const auto hs = server_->FramesOf(Direction::Out, wire::kHandshakeCommand);
    const auto push = server_->FramesOf(Direction::Out, "ntf.rewards");
    ASSERT_EQ(push.size(), 1u);
    EXPECT_GE(push[0].timeMs - hs[0].timeMs, 1000);
    EXPECT_LT(push[0].timeMs - hs[0].timeMs, 1000 + 50);
}

// On a loop's clock the built-in replies' seconds count from the wall that loop keeps, not the machine's: the
// second a reply names then turns on the same frame every run. This loop's wall starts half a second into one.
TEST_F(DevServerTest, OnALoopsClockTheRepliesSecondsCountFromThatLoopsWall) {
    auto sc = wendle::devserver::ParseScenario("{}");
    ASSERT_TRUE(sc) << sc.error();
    server_ = std::make_unique<DevServer>(std::move(*sc));
    constexpr int64_t kWallStartMs = 1'700'000'000'500;
    server_->SetTimerClock([this] { return h.time().RealSeconds(); },
                           [this] { return kWallStartMs + static_cast<int64_t>(h.time().RealSeconds() * 1000); });
    std::string why;
    ASSERT_TRUE(server_->Start(0, &why)) << why;
    auto c = Connect();
    const struct {
        double at;  // the loop's clock when the request goes
        int64_t serverTime;
    } cases[] = {{0.3, 1'700'000'000}, {0.7, 1'700'000'001}, {1.7, 1'700'000'002}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.at);
        ASSERT_TRUE(Pump([&] { return h.time().RealSeconds() >= k.at; }, 200));
        const uint64_t seq = c->Send("game.heartbeat", R"({"clientTime": 1})");
        ASSERT_TRUE(Pump([&] { return c->Reply(seq, "game.heartbeat").has_value(); }));
        EXPECT_EQ(Json(c->Reply(seq, "game.heartbeat")->json).Root()["data"]["serverTime"].GetInt64(), k.serverTime);
    }
}

TEST_F(DevServerTest, LoginTurnsAndTheBuiltInLoginReply) {
    eng::test::LogCapture logs;
    Serve(R"({"serverTime": 1700000500, "player": {"player_id": 42},
              "default": {"code": 9},
              "commands": {"auth.Login": {"turns": [{"code": 3005}, {}]}}})");
    auto c = Connect();
    uint64_t first = c->Send("auth.Login", R"({"ticket": "t", "session": ""})", /*compress=*/true);
    uint64_t second = c->Send("auth.Login", R"({"ticket": "t", "session": ""})", true);
    uint64_t other = c->Send("game.whatever");
    ASSERT_TRUE(Pump([&] { return c->Reply(other, "game.whatever").has_value(); }));
    EXPECT_EQ(Json(c->Reply(first, "auth.Login")->json).Root()["code"].GetInt(), 3005);
    auto ok = Json(c->Reply(second, "auth.Login")->json);
    const auto& data = ok.Root()["data"];
    EXPECT_EQ(ok.Root()["code"].GetInt(), 0);
    EXPECT_EQ(data["serverTime"].GetInt64(), 1700000500);
    EXPECT_EQ(data["player"]["player_id"].GetInt(), 42);
    std::string session = data["account"]["session"].GetString();
    EXPECT_EQ(session.size(), 32u);
    EXPECT_EQ(data["account"]["session_expires_at"].GetInt64(), 1700000500 + 86400);
    EXPECT_EQ(Json(c->Reply(other, "game.whatever")->json).Root()["code"].GetInt(), 9);
    EXPECT_FALSE(logs.Contains(session));
}

TEST_F(DevServerTest, TheLoginsPlayerFillsInTheServerTime) {
    Serve(R"({"serverTime": 1700000500, "player": {"player_id": 42, "slg_buff": {"5": {"id": 5,
              "start": "$now-100", "expire": "$now+600", "note": "now"}}}})");
    auto c = Connect();
    const uint64_t seq = c->Send("auth.Login", R"({"ticket": "t", "session": ""})");
    ASSERT_TRUE(Pump([&] { return c->Reply(seq, "auth.Login").has_value(); }));
    auto reply = Json(c->Reply(seq, "auth.Login")->json);
    EXPECT_EQ(eng::json::JsonTree::Write(reply.Root()["data"]["player"]["slg_buff"]),
              R"({"5":{"id":5,"start":1700000400,"expire":1700001100,"note":"now"}})");
}

TEST_F(DevServerTest, TheTutorialProgressSetComesBackAsTheStageOfTheNextLogin) {
    Serve(R"({"player": {"user": {"id": 5001, "tutorialstage": 12, "guideType": 1}}})");
    auto stageOfLogin = [&](ProtocolClient& c) {
        const uint64_t seq = c.Send("auth.Login", R"({"ticket": "t", "session": ""})");
        EXPECT_TRUE(Pump([&] { return c.Reply(seq, "auth.Login").has_value(); }));
        auto reply = c.Reply(seq, "auth.Login");
        return reply ? Json(reply->json).Root()["data"]["player"]["user"]["tutorialstage"].GetInt() : -1;
    };
    auto c = Connect();
    EXPECT_EQ(stageOfLogin(*c), 12) << "the scenario's own stage before any is set";
    // Each request is answered with code 0; only a stage number is kept.
    struct Case {
        const char* fields;
        int stage;  ///< the next login's stage
    };
    for (const Case& k :
         {Case{R"({"progress": 3})", 3}, Case{R"({"progress": "x"})", 3}, Case{R"({"progress": -1})", 3},
          Case{R"({})", 3}, Case{R"({"progress": 40000})", 3}, Case{R"({"progress": 8})", 8}}) {
        SCOPED_TRACE(k.fields);
        const uint64_t seq = c->Send("game.setNewbieGuideProgress", k.fields);
        ASSERT_TRUE(Pump([&] { return c->Reply(seq, "game.setNewbieGuideProgress").has_value(); }));
        EXPECT_EQ(Json(c->Reply(seq, "game.setNewbieGuideProgress")->json).Root()["code"].GetInt(), 0);
        EXPECT_EQ(stageOfLogin(*c), k.stage);
    }
    auto other = Connect();
    EXPECT_EQ(stageOfLogin(*other), 8) << "the server keeps it for the whole run";
}

TEST_F(DevServerTest, TheNameRenamedToComesBackAsTheBaseNameOfTheNextLogin) {
    Serve(R"({"player": {"user": {"id": 5001}, "base2": {"id": 10001, "name": "5001", "level": 5}}})");
    auto baseOfLogin = [&](ProtocolClient& c) {
        const uint64_t seq = c.Send("auth.Login", R"({"ticket": "t", "session": ""})");
        EXPECT_TRUE(Pump([&] { return c.Reply(seq, "auth.Login").has_value(); }));
        auto reply = c.Reply(seq, "auth.Login");
        return reply ? eng::json::JsonTree::Write(Json(reply->json).Root()["data"]["player"]["base2"]) : std::string();
    };
    auto c = Connect();
    EXPECT_EQ(baseOfLogin(*c), R"({"id":10001,"name":"5001","level":5})");
    struct Case {
        const char* fields;
        const char* base;  ///< the next login's base section
    };
    const std::string tooLong = R"({"nickName": ")" + std::string(65, 'x') + R"("})";
    for (const Case& k : {Case{R"({"nickName": "NewName"})", R"({"id":10001,"level":5,"name":"NewName"})"},
                          Case{R"({"nickName": ""})", R"({"id":10001,"level":5,"name":"NewName"})"},
                          Case{R"({"nickName": 7})", R"({"id":10001,"level":5,"name":"NewName"})"},
                          Case{tooLong.c_str(), R"({"id":10001,"level":5,"name":"NewName"})"},
                          Case{R"({"nickName": "Ash"})", R"({"id":10001,"level":5,"name":"Ash"})"}}) {
        SCOPED_TRACE(k.fields);
        const uint64_t seq = c->Send("game.changeName", k.fields);
        ASSERT_TRUE(Pump([&] { return c->Reply(seq, "game.changeName").has_value(); }));
        EXPECT_EQ(baseOfLogin(*c), k.base);
    }
}

TEST_F(DevServerTest, ADeletionRequestShowsOnTheNextLoginsAccountUntilItIsCancelled) {
    Serve(R"({"serverTime": 1767600000, "account": {"server_id": 1}})");
    auto unregisterAtOfLogin = [&](ProtocolClient& c) -> int64_t {
        const uint64_t seq = c.Send("auth.Login", R"({"ticket": "t", "session": ""})");
        EXPECT_TRUE(Pump([&] { return c.Reply(seq, "auth.Login").has_value(); }));
        auto reply = c.Reply(seq, "auth.Login");
        if (!reply) {
            return -2;
        }
        auto tree = Json(reply->json);
        const auto& played = tree.Root()["data"]["account"]["played_servers"];
        return played.HasMember("1") ? played["1"]["unregister_at"].GetInt64() : -1;
    };
    auto c = Connect();
    EXPECT_EQ(unregisterAtOfLogin(*c), -1) << "nothing pending before a request";
    for (auto [command, pending] : std::vector<std::pair<const char*, bool>>{
             {"auth.unregister", true}, {"auth.cancelUnregister", false}, {"auth.unregister", true}}) {
        SCOPED_TRACE(command);
        const uint64_t seq = c->Send(command, "{}");
        ASSERT_TRUE(Pump([&] { return c->Reply(seq, command).has_value(); }));
        const int64_t at = unregisterAtOfLogin(*c);
        if (pending) {
            EXPECT_GT(at, 1767600000 + 86400) << "a cooling period ahead";
        } else {
            EXPECT_EQ(at, 0);
        }
    }
}

TEST_F(DevServerTest, TheFeatureGuidesMarkedShownComeBackInTheNextLoginsList) {
    Serve(R"({"player": {"user": {"id": 5001, "feature_nav": [101, 102]}}})");
    auto navOfLogin = [&](ProtocolClient& c) {
        std::vector<int> ids;
        const uint64_t seq = c.Send("auth.Login", R"({"ticket": "t", "session": ""})");
        EXPECT_TRUE(Pump([&] { return c.Reply(seq, "auth.Login").has_value(); }));
        auto reply = c.Reply(seq, "auth.Login");
        if (!reply) {
            return ids;
        }
        auto tree = Json(reply->json);
        for (const auto& v : tree.Root()["data"]["player"]["user"]["feature_nav"].GetArray()) {
            ids.push_back(v.GetInt());
        }
        return ids;
    };
    auto c = Connect();
    EXPECT_EQ(navOfLogin(*c), (std::vector<int>{101, 102}));
    // Each request is answered with code 0; only a new guide id is added.
    struct Case {
        const char* fields;
        std::vector<int> nav;  ///< the next login's list
    };
    for (const Case& k :
         {Case{R"({"id": 7})", {101, 102, 7}}, Case{R"({"id": 7})", {101, 102, 7}},
          Case{R"({"id": 102})", {101, 102, 7}}, Case{R"({"id": "x"})", {101, 102, 7}}, Case{R"({})", {101, 102, 7}},
          Case{R"({"id": 5000000000})", {101, 102, 7}}, Case{R"({"id": 9})", {101, 102, 7, 9}}}) {
        SCOPED_TRACE(k.fields);
        const uint64_t seq = c->Send("game.setFeatureNavProgress", k.fields);
        ASSERT_TRUE(Pump([&] { return c->Reply(seq, "game.setFeatureNavProgress").has_value(); }));
        EXPECT_EQ(Json(c->Reply(seq, "game.setFeatureNavProgress")->json).Root()["code"].GetInt(), 0);
        EXPECT_EQ(navOfLogin(*c), k.nav);
    }
    auto other = Connect();
    EXPECT_EQ(navOfLogin(*other), (std::vector<int>{101, 102, 7, 9})) << "the server keeps them for the whole run";
}

TEST_F(DevServerTest, TheServerListHasABuiltInAnswerThatAScriptReplaces) {
    struct Case {
        const char* what;
        std::string scenario;
        int code;
        int servers;  // -1: no "data"
    };
    for (const Case& c : {Case{"built in", "{}", 0, 1},
                          Case{"scripted", R"({"commands": {"auth.servers": {"data": {"server": []}}}})", 0, 0},
                          Case{"under a default plan", R"({"default": {"code": 9}})", 9, -1}}) {
        SCOPED_TRACE(c.what);
        Serve(c.scenario);
        auto client = Connect();
        uint64_t servers = client->Send("auth.servers");
        uint64_t change = client->Send("auth.changeServer", R"({"server_id": 1})");
        ASSERT_TRUE(Pump([&] { return client->Reply(change, "auth.changeServer").has_value(); }));
        ASSERT_TRUE(Pump([&] { return client->Reply(servers, "auth.servers").has_value(); }));
        auto list = Json(client->Reply(servers, "auth.servers")->json);
        EXPECT_EQ(list.Root()["code"].GetInt(), c.code);
        if (c.servers < 0) {
            EXPECT_FALSE(list.Root().HasMember("data"));
        } else {
            const auto& rows = list.Root()["data"]["server"];
            ASSERT_EQ(static_cast<int>(rows.Size()), c.servers);
            if (c.servers == 1) {
                EXPECT_EQ(rows[0]["id"].GetInt(), 1);
                EXPECT_STREQ(rows[0]["code"].GetString(), "s1");
                EXPECT_STREQ(rows[0]["name"].GetString(), "Alpha");
                EXPECT_EQ(rows[0]["status"].GetInt(), 2);
            }
        }
        auto changed = Json(client->Reply(change, "auth.changeServer")->json);
        EXPECT_EQ(changed.Root()["code"].GetInt(), c.code);
        EXPECT_FALSE(changed.Root().HasMember("data"));
    }
}

}  // namespace
