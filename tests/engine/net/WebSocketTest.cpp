// The engine's WebSocket client against scripted loopback servers.
#include <algorithm>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/net/NetIo.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocket.h"
#include "NetTestServers.h"
#include "support/EngineHarness.h"
#include "support/LoopbackSockets.h"
#include "support/NetPump.h"

namespace {

using eng::WebSocket;
using eng::WebSocketState;
using eng::test::PumpUntil;
using eng::test::TestWsServer;
using eng::test::WsPeer;
using eng::test::WsServerOptions;

/// Records every event of one socket, in order.
struct Events {
    // One label per event, so a test can compare a socket's whole life with a single list.
    std::vector<std::string> order;  // "opened", "text", "binary", "closed", "error"
    std::vector<std::string> texts;
    std::vector<std::vector<uint8_t>> binaries;
    uint16_t closeCode = 0;
    std::string closeReason;
    std::string error;

    // The braces fill the handler struct by position, so their order must match its members. The
    // closures capture this: an Events object must stay where it is and outlive its socket's
    // callbacks, which is why the tests declare it before the socket.
    WebSocket::Handlers Handlers() {
        return {
            [this] { order.push_back("opened"); },
            [this](std::string_view t) {
                order.push_back("text");
                // The view and the span below own no bytes, so the contents are copied before the
                // callback returns.
                texts.emplace_back(t);
            },
            [this](std::span<const uint8_t> b) {
                order.push_back("binary");
                binaries.emplace_back(b.begin(), b.end());
            },
            [this](uint16_t code, std::string_view reason) {
                order.push_back("closed");
                closeCode = code;
                closeReason = reason;
            },
            [this](std::string_view why) {
                order.push_back("error");
                error = why;
            },
        };
    }
    [[nodiscard]] bool Has(const std::string& e) const {
        return std::find(order.begin(), order.end(), e) != order.end();
    }
    // "closed" and "error" both end a socket, and it should report exactly one of them. Tests wait
    // for the first and may then run more frames to see that the count stays at one.
    [[nodiscard]] size_t Finals() const {
        return std::count(order.begin(), order.end(), "closed") + std::count(order.begin(), order.end(), "error");
    }
};

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int x : v) {
        out.push_back(static_cast<uint8_t>(x));
    }
    return out;
}

TEST(UrlTest, SplitsAddresses) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        uint16_t port;
        const char* target;
        bool secure;
    };
    const Case cases[] = {
        {"ws://127.0.0.1:8080/", true, "127.0.0.1", 8080, "/", false},
        {"WSS://Example.com", true, "Example.com", 443, "/", true},
        {"http://h/p/q?x=1#frag", true, "h", 80, "/p/q?x=1", false},
        {"https://[::1]:9/a", true, "::1", 9, "/a", true},
        {"ws://h?x", true, "h", 80, "/?x", false},
        {"ftp://h/", false, "", 0, "", false},
        {"ws://", false, "", 0, "", false},
        {"ws://h:0/", false, "", 0, "", false},
        {"ws://h:65536/", false, "", 0, "", false},
        {"ws://h:/", false, "", 0, "", false},
        {"ws://user@h/", false, "", 0, "", false},
        {"ws://h/a b", false, "", 0, "", false},
        {"ws://[::1/", false, "", 0, "", false},
        {"127.0.0.1:80", false, "", 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = eng::ParseUrl(c.text);
        // An assertion, because the checks below dereference the result, which needs a successful
        // parse.
        ASSERT_EQ(url.ok(), c.ok) << url.error();
        if (c.ok) {
            EXPECT_EQ(url->host, c.host);
            EXPECT_EQ(url->port, c.port);
            EXPECT_EQ(url->target, c.target);
            EXPECT_EQ(url->secure, c.secure);
        } else {
            EXPECT_FALSE(url.error().empty());
        }
    }
    // The header form puts the IPv6 brackets back and leaves out a port that is the scheme's
    // default, such as 443 for wss.
    EXPECT_EQ(eng::ParseUrl("https://[::1]:9/")->HostHeader(), "[::1]:9");
    EXPECT_EQ(eng::ParseUrl("wss://h:443/")->HostHeader(), "h");
    // Loopback names never depend on the hosts file; every other name goes to the resolver.
    for (const char* name : {"localhost", "LocalHost", "localhost.", "game.localhost"}) {
        EXPECT_EQ(eng::ParseUrl(std::string("ws://") + name + ":1/")->ResolverHost(), "127.0.0.1") << name;
    }
    // The name ends in the letters "localhost" but not in a label of that name, so it goes to the
    // resolver unchanged.
    EXPECT_EQ(eng::ParseUrl("ws://notlocalhost:1/")->ResolverHost(), "notlocalhost");
    EXPECT_EQ(eng::ParseUrl("ws://10.0.0.1:1/")->ResolverHost(), "10.0.0.1");
}

class WebSocketTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one gets its own engine. As a member
    // it outlives the servers and sockets local to the test body.
    eng::test::EngineHarness h;
};

TEST(UrlTest, LoopbackHostsAndQueryValues) {
    for (const char* text : {"http://localhost/", "http://a.localhost:8/", "http://[::1]/", "http://127.0.0.9/"}) {
        EXPECT_TRUE(eng::ParseUrl(text)->IsLoopback()) << text;
    }
    // Near misses: localhost as the first label instead of the last, and the first address after
    // the loopback block.
    for (const char* text : {"http://localhost.example/", "http://128.0.0.1/", "http://example.com/"}) {
        EXPECT_FALSE(eng::ParseUrl(text)->IsLoopback()) << text;
    }
    // Escaping works on UTF-8 bytes, so the one character é becomes the two escapes %C3%A9. The
    // slash is escaped as well, while "-._~" pass through.
    EXPECT_EQ(eng::PercentEncode("a b&c=d/é-._~"), "a%20b%26c%3Dd%2F%C3%A9-._~");
    EXPECT_EQ(eng::PercentEncode(""), "");
}

TEST_F(WebSocketTest, ExchangesMessagesAndReportsTheServersClose) {
    WsServerOptions opt;
    // Echoes everything except one text, which makes the server start the close with a code and
    // reason the client can be checked against.
    opt.onMessage = [](WsPeer& peer, const std::string& data, bool text) {
        if (text && data == "close-me") {
            peer.Close(4001, "bye");
        } else {
            peer.Send(data, text);
        }
    };
    TestWsServer server(opt);
    Events ev;
    WebSocket ws(h.GetEngine(), server.Url());
    ws.Attach(ev.Handlers());
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
    EXPECT_FALSE(ws.Send(Bytes({1})));  // not open yet
    ws.Open();
    // The state changes within Open() itself, before any frame has run.
    EXPECT_EQ(ws.State(), WebSocketState::Connecting);
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Has("opened"); }));
    EXPECT_EQ(ws.State(), WebSocketState::Open);

    // Zero bytes at the start, and at the end, would be lost if the payload were ever treated as a
    // C string.
    auto payload = Bytes({0, 1, 2, 255, 0});
    EXPECT_TRUE(ws.Send(payload));
    EXPECT_TRUE(ws.SendText("hi"));
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.binaries.size() == 1 && ev.texts.size() == 1; }));
    EXPECT_EQ(ev.binaries[0], payload);
    EXPECT_EQ(ev.texts[0], "hi");

    ws.SendText("close-me");
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
    EXPECT_EQ(ev.order.back(), "closed");
    EXPECT_EQ(ev.closeCode, 4001);
    EXPECT_EQ(ev.closeReason, "bye");
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
    EXPECT_FALSE(ws.Send(payload));
    // Gives a second final event the chance to turn up before the count is checked.
    h.RunFrames(5);
    EXPECT_EQ(ev.Finals(), 1u);
}

TEST_F(WebSocketTest, ClientCloseSendsPendingMessagesThenTheCloseCode) {
    // The server's handler fills the list while the test runs, hence the mutex. Both are declared
    // before the server, so they are still there while its destructor stops it.
    std::mutex m;
    std::vector<std::string> got;
    WsServerOptions opt;
    opt.onMessage = [&](WsPeer&, const std::string& data, bool) {
        std::lock_guard lock(m);
        got.push_back(data);
    };
    TestWsServer server(opt);
    Events ev;
    WebSocket ws(h.GetEngine(), server.Url());
    ws.Attach(ev.Handlers());
    ws.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return ws.State() == WebSocketState::Open; }));
    for (int i = 0; i < 20; ++i) {
        ws.SendText("m" + std::to_string(i));
    }
    // No frame runs between the twenty sends and this call, so messages may still be waiting when
    // the close is asked for. The close has to go out behind them, which the count of twenty below
    // confirms.
    ws.Close(4100, "done");
    EXPECT_EQ(ws.State(), WebSocketState::Closing);
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
    EXPECT_EQ(ev.order.back(), "closed");
    EXPECT_EQ(ev.closeCode, 4100);
    // The client can report its close before the server's read handler has recorded the code, so
    // the test waits for the server as well.
    ASSERT_TRUE(server.WaitFor([&] { return !server.ClientCloseCodes().empty(); }));
    EXPECT_EQ(server.ClientCloseCodes().front(), 4100);
    // Taken only now, since holding it during the wait above would block the server's message
    // handler. The server reads in order, so a recorded close code means every earlier message has
    // been handled.
    std::lock_guard lock(m);
    ASSERT_EQ(got.size(), 20u);
    EXPECT_EQ(got.back(), "m19");
}

TEST_F(WebSocketTest, FailuresEndWithOneErrorAndNoOpening) {
    const uint16_t deadPort = eng::test::ClosedPort();
    const std::string cases[] = {
        "ws://127.0.0.1:" + std::to_string(deadPort) + "/",  // nothing listens
        "http://127.0.0.1/",                                 // not a WebSocket address
        "ws://",                                             // no host
    };
    // Even an address refused without touching the network reports through the error event, so
    // callers have one path for failure. Comparing the whole list also rules out an opening or a
    // second final event.
    for (const auto& url : cases) {
        SCOPED_TRACE(url);
        Events ev;
        WebSocket ws(h.GetEngine(), url);
        ws.Attach(ev.Handlers());
        ws.Open();
        ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
        EXPECT_EQ(ev.order, std::vector<std::string>{"error"});
        EXPECT_FALSE(ev.error.empty());
        EXPECT_EQ(ws.State(), WebSocketState::Closed);
    }
    // Closed at once after an open refused on the spot: the socket still ends with its error.
    for (const char* url : {"http://127.0.0.1/", "ws://"}) {
        SCOPED_TRACE(url);
        Events ev;
        WebSocket ws(h.GetEngine(), url);
        ws.Attach(ev.Handlers());
        ws.Open();
        // No frame has run since Open(), so the error has not been delivered yet. Closing must
        // neither swallow it nor turn it into "closed".
        ws.Close();
        ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
        EXPECT_EQ(ev.order, std::vector<std::string>{"error"});
        EXPECT_EQ(ws.State(), WebSocketState::Closed);
    }
    // A socket that then opens shows the network thread went past those closes.
    TestWsServer server;
    Events ev;
    WebSocket ws(h.GetEngine(), server.Url());
    ws.Attach(ev.Handlers());
    ws.Open();
    EXPECT_TRUE(PumpUntil(h, [&] { return ev.Has("opened"); }));
}

TEST_F(WebSocketTest, PeerDroppingTheConnectionIsAnError) {
    WsServerOptions opt;
    // Ends TCP without a close frame. The client has no close code to report, so this must surface
    // as an error and not as a close.
    opt.onMessage = [](WsPeer& peer, const std::string&, bool) { peer.Drop(); };
    TestWsServer server(opt);
    Events ev;
    WebSocket ws(h.GetEngine(), server.Url());
    ws.Attach(ev.Handlers());
    ws.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Has("opened"); }));
    ws.SendText("drop me");
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
    EXPECT_EQ(ev.order.back(), "error");
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
}

TEST_F(WebSocketTest, CloseWhileConnectingEndsWithClosedAndNeverOpens) {
    WsServerOptions opt;
    // The server takes the TCP connection but never answers the upgrade, which keeps the client in
    // Connecting however many frames run.
    opt.completeHandshake = false;
    TestWsServer server(opt);
    Events ev;
    WebSocket ws(h.GetEngine(), server.Url());
    ws.Attach(ev.Handlers());
    ws.Open();
    h.RunFrames(3);
    EXPECT_EQ(ws.State(), WebSocketState::Connecting);
    ws.Close();
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
    // A close the caller asked for is not a failure, even though the connection never opened.
    EXPECT_EQ(ev.order, std::vector<std::string>{"closed"});
    // 1006 is the WebSocket standard's code for a connection that ended without a close frame; it
    // is never sent on the wire.
    EXPECT_EQ(ev.closeCode, 1006);
}

TEST_F(WebSocketTest, MessagesArriveInOrderAndWhole) {
    WsServerOptions opt;
    // Everything is sent in one go from the opening handler, so the messages queue up on the
    // server and reach the client close together.
    opt.onOpen = [](WsPeer& peer) {
        for (int i = 0; i < 200; ++i) {
            // Each message is a single byte holding its own index, so a swapped or missing message
            // shows at its position.
            peer.Send(std::string(1, static_cast<char>(i)), false);
        }
        std::string big(1 << 20, '\0');
        for (size_t i = 0; i < big.size(); ++i) {
            // The pattern steps by 31 and wraps at 256: the bytes begin 7, 38, 69, and byte 8 is
            // 255 while byte 9 is 30. Since 31 is odd, all 256 values occur before it repeats, so
            // a shifted piece shows up unless the shift is a multiple of 256.
            big[i] = static_cast<char>(i * 31 + 7);
        }
        peer.Send(big, false);
    };
    TestWsServer server(opt);
    Events ev;
    WebSocket ws(h.GetEngine(), server.Url());
    ws.Attach(ev.Handlers());
    ws.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.binaries.size() == 201; }));
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(ev.binaries[i], std::vector<uint8_t>{static_cast<uint8_t>(i)});
    }
    const auto& big = ev.binaries[200];
    ASSERT_EQ(big.size(), 1u << 20);
    // Stops at the first wrong byte and reports once, instead of running an expectation for each
    // of the million or so bytes.
    bool same = true;
    for (size_t i = 0; i < big.size() && same; ++i) {
        same = big[i] == static_cast<uint8_t>(i * 31 + 7);
    }
    EXPECT_TRUE(same);
}

TEST_F(WebSocketTest, OversizeMessageEndsTheSocketWithAnError) {
    WsServerOptions opt;
    // Twice the client's limit of 1024 bytes. The message must be refused as a whole: no part of
    // it may reach the binary handler.
    opt.onOpen = [](WsPeer& peer) { peer.Send(std::string(2048, 'x'), false); };
    TestWsServer server(opt);
    Events ev;
    eng::WebSocketOptions wo;
    wo.maxMessageBytes = 1024;
    WebSocket ws(h.GetEngine(), server.Url(), wo);
    ws.Attach(ev.Handlers());
    ws.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
    EXPECT_EQ(ev.order.back(), "error");
    EXPECT_TRUE(ev.binaries.empty());
}

TEST_F(WebSocketTest, AProtocolViolationOrACloseWithoutItsTcpCloseEndsTheSocketAtOnce) {
    struct Case {
        const char* what;
        std::string frame;  // raw bytes the server writes once open
        const char* final;  // the socket's final event
    };
    using namespace std::string_literals;
    // The s suffix matters: it keeps the literal's full length, where a conversion from a plain C
    // string would stop at the first zero byte. The last frame's literal is split before "bye"
    // because a hex escape takes in every hex digit that follows, and the b would become part of
    // it.
    const Case cases[] = {
        {"a reserved opcode", "\x83\x00"s, "error"},
        {"a reserved bit set", "\xC2\x01x"s, "error"},
        {"a masked frame from the server", "\x82\x81\x01\x02\x03\x04\x05"s, "error"},
        {"a close code no peer may send", "\x88\x02\x03\xE7"s, "error"},
        {"a close frame, the TCP connection kept",
         "\x88\x05\x0F\xA1"
         "bye"s,
         "closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WsServerOptions opt;
        // SendRaw() goes around Beast's framing, which would not produce these invalid frames. The
        // captured case belongs to the table and outlives this iteration's server.
        opt.onOpen = [&c](WsPeer& peer) { peer.SendRaw(c.frame); };  // and the server never ends TCP
        TestWsServer server(opt);
        Events ev;
        WebSocket ws(h.GetEngine(), server.Url());
        ws.Attach(ev.Handlers());
        // The wait below allows 200 frames of at most 0.05 s, about 10 s in all, so a socket that
        // ends only through its 30 s time-out fails the test.
        ws.Open();
        // Each frame waits at most 50 ms for the network: a socket left to its 30 s time-out runs out of frames.
        ASSERT_TRUE(PumpUntil(
            h, [&] { return ev.Finals() > 0; }, 200, 0.05))
            << "the socket did not end at once";
        EXPECT_EQ(ev.order.back(), c.final) << ev.error;
        EXPECT_EQ(ws.State(), WebSocketState::Closed);
        // The field is a C string, so it is wrapped to compare the text and not the pointers.
        if (std::string(c.final) == "closed") {
            EXPECT_EQ(ev.closeCode, 4001);
            EXPECT_EQ(ev.closeReason, "bye");
        }
        h.RunFrames(5);
        EXPECT_EQ(ev.Finals(), 1u);
    }
}

TEST_F(WebSocketTest, APeerSendingFasterThanTheFramesReadIsHeldBackNotBuffered) {
    // 64 messages of 64 KiB make 4 MiB, sixteen times the 256 KiB the client may hold below, so
    // the server cannot finish unless the client goes on reading.
    constexpr size_t kMessage = 64 << 10;
    constexpr int kMessages = 64;
    WsServerOptions opt;
    opt.onOpen = [](WsPeer& peer) {
        for (int i = 0; i < kMessages; ++i) {
            // The fill letter runs through the alphabet and starts again: message 0 is all 'a',
            // message 25 all 'z', message 26 'a' once more. Neighbours always differ, so a swap
            // between them is caught.
            peer.Send(std::string(kMessage, static_cast<char>('a' + i % 26)), false);
        }
    };
    TestWsServer server(opt);
    Events ev;
    eng::WebSocketOptions wo;
    wo.maxPendingBytes = 4 * kMessage;
    WebSocket ws(h.GetEngine(), server.Url(), wo);
    ws.Attach(ev.Handlers());
    ws.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Has("opened"); }));
    // The main thread takes nothing while the network thread reads: what it holds stays bounded.
    auto& net = h.GetEngine().Get<eng::NetIo>();
    size_t most = 0;
    // No frame runs in this loop, so nothing is handed to the handlers. Forty waits of up to 0.01
    // s give the network thread as much as 0.4 s to read too far.
    for (int i = 0; i < 40; ++i) {
        net.WaitForActivity(0.01);
        most = std::max(most, ws.PendingBytes());
    }
    // The message that crosses the bound is still taken whole, so the most allowed is 256 KiB plus
    // 64 KiB, 320 KiB.
    EXPECT_LE(most, wo.maxPendingBytes + kMessage) << "the bound and one message";
    // Without this, a client that had received nothing would pass the upper bound too.
    EXPECT_GT(most, 0u);
    // Once the frames drain it, reading goes on and every message arrives, whole and in order.
    ASSERT_TRUE(PumpUntil(
        h, [&] { return ev.binaries.size() == kMessages; }, 2000));
    for (int i = 0; i < kMessages; ++i) {
        EXPECT_EQ(ev.binaries[i], std::vector<uint8_t>(kMessage, static_cast<uint8_t>('a' + i % 26))) << i;
    }
    // Delivered messages no longer count as pending, and having been held back does not end the
    // socket.
    EXPECT_EQ(ws.PendingBytes(), 0u);
    EXPECT_EQ(ws.State(), WebSocketState::Open);
}

TEST_F(WebSocketTest, EventsRunOnTheMainThreadWhileTheFrameDrainsItsQueue) {
    TestWsServer server;
    auto mainThread = std::this_thread::get_id();
    std::vector<bool> onMain;
    WebSocket ws(h.GetEngine(), server.Url());
    auto check = [&] {
        // An entry is true only if the callback ran both on the test's own thread and in the phase
        // where the frame drains its queue.
        onMain.push_back(std::this_thread::get_id() == mainThread &&
                         h.GetEngine().CurrentPhase() == eng::Phase::DrainQueue);
    };
    // Only three handlers are set. The expected entries are one for the opening, one for the
    // echoed message and one for the close, and each wait below counts up to the next.
    WebSocket::Handlers hs;
    hs.opened = check;
    hs.binary = [&](std::span<const uint8_t>) { check(); };
    hs.closed = [&](uint16_t, std::string_view) { check(); };
    ws.Attach(hs);
    ws.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return onMain.size() == 1; }));
    ws.Send(Bytes({9}));
    ASSERT_TRUE(PumpUntil(h, [&] { return onMain.size() == 2; }));
    ws.Close();
    ASSERT_TRUE(PumpUntil(h, [&] { return onMain.size() == 3; }));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
}

TEST_F(WebSocketTest, HandlerMayDestroyItsSocketAndNothingMoreArrives) {
    WsServerOptions opt;
    opt.onOpen = [](WsPeer& peer) {
        for (int i = 0; i < 50; ++i) {
            peer.Send("x", false);
        }
    };
    TestWsServer server(opt);
    int binaries = 0;
    auto ws = std::make_unique<WebSocket>(h.GetEngine(), server.Url());
    WebSocket::Handlers hs;
    // The socket is destroyed while its own callback is running, with up to 49 more messages
    // behind this one. None of those may be delivered afterwards.
    hs.binary = [&](std::span<const uint8_t>) {
        ++binaries;
        ws.reset();  // the connection layer drops its socket from inside a callback
    };
    ws->Attach(hs);
    ws->Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return binaries > 0; }));
    // The predicate never holds, so all 20 frames run and a late message would have time to
    // arrive. The result is false by design and is not checked.
    PumpUntil(
        h, [] { return false; }, 20, 0.01);
    EXPECT_EQ(binaries, 1);
    ASSERT_TRUE(server.WaitFor([&] { return !server.ClientCloseCodes().empty(); }));
    // Destroying an open socket still closes it in an orderly way: the server receives the normal
    // code 1000 and not a broken connection.
    EXPECT_EQ(server.ClientCloseCodes().front(), 1000);
}

TEST_F(WebSocketTest, DetachedHandlersHearNothingButTheStateMoves) {
    TestWsServer server;
    Events ev;
    WebSocket ws(h.GetEngine(), server.Url());
    ws.Attach(ev.Handlers());
    // Detached before the opening, so not even "opened" may be heard. The test can follow the
    // progress only by polling the state.
    ws.Detach();
    ws.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return ws.State() == WebSocketState::Open; }));
    ws.Close();
    ASSERT_TRUE(PumpUntil(h, [&] { return ws.State() == WebSocketState::Closed; }));
    EXPECT_TRUE(ev.order.empty());
}

TEST_F(WebSocketTest, SocketOpensOnceAndMayOutliveItsEngine) {
    TestWsServer server;
    Events ev;
    auto ws = std::make_unique<WebSocket>(h.GetEngine(), server.Url());
    ws->Attach(ev.Handlers());
    ws->Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Has("opened"); }));
    ws->Close();
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
    ws->Open();  // single use: ignored
    h.RunFrames(3);
    EXPECT_EQ(ws->State(), WebSocketState::Closed);
    EXPECT_EQ(ev.Finals(), 1u);

    // A second socket, since the first is used up. It has no handlers, so the wait below goes by
    // its state.
    auto live = std::make_unique<WebSocket>(h.GetEngine(), server.Url());
    live->Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return live->State() == WebSocketState::Open; }));
    h.Restart();                              // the engine (and its network thread) goes first
    EXPECT_FALSE(live->Send(Bytes({1, 2})));  // nothing can carry it any more
    // Destroyed explicitly after its engine is gone: the destructor must cope without the network
    // thread it was opened on.
    live.reset();
}

// Secure sockets: the chain and the host name are both checked.
TEST_F(WebSocketTest, SecureSocketsVerifyTheServer) {
    // Each refused certificate fails for one reason only. One comes from the trusted root but
    // names another host; the other names the right host but is signed by itself. The good one
    // carries both a DNS name and an IP address, as the client may connect by either.
    eng::test::TestCertificateAuthority ca;
    auto good = ca.Issue({"localhost"}, {"127.0.0.1"});
    auto otherName = ca.Issue({"other.example"}, {});
    auto untrusted = eng::test::TestCertificateAuthority::SelfSigned({"localhost"});
    struct Case {
        const char* name;
        const eng::test::TestCertificate* cert;
        const char* host;
        bool opens;
    };
    const Case cases[] = {
        {"trusted, by name", &good, "localhost", true},
        {"trusted, by address", &good, "127.0.0.1", true},
        {"trusted root, wrong name", &otherName, "localhost", false},
        {"self-signed", &untrusted, "localhost", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WsServerOptions opt;
        // The options hold a pointer, and the certificates are declared outside the loop, so they
        // outlive each server.
        opt.tls = c.cert;
        TestWsServer server(opt);
        eng::WebSocketOptions wo;
        // The test root is handed to this one socket through its options, in the refused cases
        // too, so a missing root cannot be what makes them fail.
        wo.tls.extraCaPem = ca.RootPem();
        Events ev;
        WebSocket ws(h.GetEngine(), server.Url(c.host), wo);
        ws.Attach(ev.Handlers());
        ws.Open();
        // Waits for either outcome, so a wrong one fails at the checks below with its error text
        // instead of running out of frames.
        ASSERT_TRUE(PumpUntil(h, [&] { return ev.Has("opened") || ev.Finals() > 0; }));
        if (c.opens) {
            ASSERT_EQ(ev.order, std::vector<std::string>{"opened"}) << ev.error;
            ws.Send(Bytes({7, 7}));
            ASSERT_TRUE(PumpUntil(h, [&] { return !ev.binaries.empty(); }));
            EXPECT_EQ(ev.binaries[0], Bytes({7, 7}));
        } else {
            EXPECT_EQ(ev.order, std::vector<std::string>{"error"});
            // The message has to name TLS, which tells a failed verification from an ordinary
            // connection failure.
            EXPECT_NE(ev.error.find("TLS"), std::string::npos) << ev.error;
        }
    }
}

TEST_F(WebSocketTest, UnreadableExtraRootIsAnError) {
    eng::WebSocketOptions wo;
    // The PEM markers are whole but the body is not base64, so no certificate can be read from it.
    // The socket must end with its single error event and never open.
    wo.tls.extraCaPem = "-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n";
    Events ev;
    WebSocket ws(h.GetEngine(), "wss://127.0.0.1:1/", wo);
    ws.Attach(ev.Handlers());
    ws.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return ev.Finals() > 0; }));
    EXPECT_EQ(ev.order, std::vector<std::string>{"error"});
}

}  // namespace
