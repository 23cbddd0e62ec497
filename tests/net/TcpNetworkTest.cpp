// The game-server connection against the local game server on loopback, stepping frames.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "net/CSTcpMsgProc.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ConnectionMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EventTap.h"
#include "TcpNetworkFixture.h"
#include "util/log/LogHandler.h"
#include "WireTestFrames.h"

namespace wendle::test {
namespace {

// The suite adds nothing to the fixture. Each test gets a fresh fixture object, so the connection,
// the server and the recorded lists start empty. A test that loops over cases inside one body has
// to empty them itself between passes.
class TcpNetworkTest : public TcpNetworkFixture {};

// ---- connect and handshake

TEST_F(TcpNetworkTest, ConnectRunsTheKeyHandshakeBeforeActive) {
    // The pass with zip 1 comes first, so the pass with 0 also shows that the static zip flag is
    // set back by a later handshake and does not keep its old value.
    for (int zip : {1, 0}) {
        SCOPED_TRACE(zip);
        // The fixture appends state changes for as long as it lives. Without this, the second pass
        // would compare six entries with the three it wants.
        states.clear();
        Serve(R"({"zip": )" + std::to_string(zip) + "}");
        MakeNet();
        // Connect returns an optional: if the outcome is still unknown after its frame limit it is
        // empty, which equals neither true nor false, so a hang fails here too.
        ASSERT_EQ(Connect(server->Url()), true);
        EXPECT_EQ(net->State(), State::Active);
        const std::vector<std::pair<State, State>> want{{State::Disconnected, State::Connecting},
                                                        {State::Connecting, State::ReqestingServerId},
                                                        {State::ReqestingServerId, State::Active}};
        EXPECT_EQ(states, want);
        // The server's own log is asked, not the client's, so this shows that the handshake
        // request really arrived, and arrived once.
        ASSERT_EQ(Logged(Direction::In, wire::kHandshakeCommand).size(), 1u);
        EXPECT_EQ(CSTcpMsgProc::SvrSuportZip(), zip == 1);
        EXPECT_TRUE(server->ProtocolErrors().empty());
        // Once keyed, a request is understood by the server (it reads the enciphered body).
        Outcome out;
        // Send goes through the paced queue, so the frame may leave in a later update. That is why
        // the sequence number below is read from the last sent frame after the reply has come.
        net->Send(PlayerDataRequest(), Record(out));
        ASSERT_TRUE(Pump([&] { return out.called; }));
        ASSERT_NE(out.msg, nullptr);
        EXPECT_EQ(out.msg->Rsp->MsgSeqNum, sent.back().seq);
        EXPECT_TRUE(server->ProtocolErrors().empty());
        // The frame hook calls Update through the net pointer, so it has to be removed before the
        // connection is destroyed. The other way round, a frame stepped in between would use a
        // null pointer.
        hook.Reset();
        net.reset();
    }
}

// Built without the need for a server id, the connection skips the state ReqestingServerId and
// goes from Connecting straight to Active. The server's log must then hold no handshake request.
TEST_F(TcpNetworkTest, WithoutTheHandshakeTheOpenSocketIsActiveAtOnce) {
    Serve();
    MakeNet(/*needSvrId=*/false);
    ASSERT_EQ(Connect(server->Url()), true);
    EXPECT_TRUE(Logged(Direction::In, wire::kHandshakeCommand).empty());
    // Two changes in all: leaving Disconnected, then this one. A third entry would mean that an
    // extra state was passed through. The size is asserted first because the next line indexes the
    // list.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1], std::make_pair(State::Connecting, State::Active));
}

// Covers both ways a handshake can fail, a reply with an error code and no reply at all. Both must
// end in Disconnected, tell the connect observer false and leave the same kind of end reason. They
// differ in when that happens.
TEST_F(TcpNetworkTest, AFailedHandshakeDisconnectsInsteadOfHanging) {
    struct Case {
        const char* scenario;
        const char* what;
    };
    for (const Case& c :
         {Case{R"({"handshake": {"code": 7}})", "refused"}, Case{R"({"handshake": {"reply": false}})", "unanswered"}}) {
        SCOPED_TRACE(c.what);
        eng::test::LogCapture logs;
        states.clear();
        Serve(c.scenario);
        MakeNet();
        StartConnect(server->Url());
        // Waits until the handshake is under way before taking the start time, so the times
        // compared below leave out the opening of the socket.
        ASSERT_TRUE(Pump([&] { return net->State() == State::ReqestingServerId; }));
        const double start = Now();
        // The refusal needs the network; the unanswered request only the clock.
        const bool unanswered = std::string(c.what) == "unanswered";
        auto settled = [&] { return net->State() != State::ReqestingServerId; };
        ASSERT_TRUE(unanswered ? h.RunUntil(settled, 400) : Pump(settled));
        // This compares an optional with false, so an observer that was never called fails the
        // check as well.
        EXPECT_EQ(connectResult, false);
        EXPECT_EQ(net->State(), State::Disconnected);
        EXPECT_EQ(states.back(), std::make_pair(State::ReqestingServerId, State::Disconnected));
        EXPECT_TRUE(logs.Contains("key handshake failed"));
        EXPECT_EQ(net->LastEndReason().kind, EndKind::HandshakeFailed);
        // The stored reason and the log have to agree: the whole reason text must appear within a
        // logged line.
        EXPECT_TRUE(logs.Contains(net->LastEndReason().text));
        EXPECT_NE(net->LastEndReason().text.find("key handshake failed"), std::string::npos);
        if (unanswered) {
            EXPECT_GT(Now() - start, TcpNetwork::TimeOut);  // the handshake request's own time-out
        } else {
            EXPECT_LT(Now() - start, TcpNetwork::TimeOut);  // at the reply, not at the time-out
        }
        // The handshake request is itself a waiting request. It must be gone after the failure, or
        // it could still time out or be matched on a later socket.
        EXPECT_EQ(net->WaitingCount(), 0);
        hook.Reset();
        net.reset();
    }
}

// The listener never completes the upgrade, so the connection stays in Connecting until its own
// time limit ends it. The end comes in two steps: the time-out is logged first, and the observer
// hears false later, once the close has come through.
TEST_F(TcpNetworkTest, ASocketThatNeverUpgradesTimesOutAfterFiveSeconds) {
    eng::test::LogCapture logs;
    SilentListener listener;
    MakeNet();
    const double start = Now();
    StartConnect(listener.Url());
    // Starting a connect leaves no end reason behind, so whatever kind is found later was set by
    // this attempt.
    EXPECT_EQ(net->LastEndReason().kind, EndKind::None);
    // Waits on the log line and not on the result, because the line marks the moment of the
    // time-out while the result comes only with the close.
    ASSERT_TRUE(h.RunUntil([&] { return logs.Contains("Connecting TimeOut！"); }, 400));
    EXPECT_GT(Now() - start, TcpNetwork::ConnectTimeOut);
    // The time-out is looked for once per update, so it is noticed a little after the limit. The
    // 0.05 seconds allow for that step, not for a second wait.
    EXPECT_LT(Now() - start, TcpNetwork::ConnectTimeOut + 0.05);
    EXPECT_FALSE(connectResult.has_value());  // the close is still on its way
    ASSERT_TRUE(Pump([&] { return connectResult.has_value(); }));
    EXPECT_EQ(connectResult, false);
    EXPECT_EQ(net->State(), State::Disconnected);
    // The close that the time-out caused has come and gone: the time-out stays the reason.
    EXPECT_TRUE(logs.Contains("---_onSocket"));
    EXPECT_EQ(net->LastEndReason().kind, EndKind::ConnectTimeOut);
    EXPECT_EQ(net->LastEndReason().text, "Connecting TimeOut！");
}

// Goes through the connect observers on one connection object: a failure, then a success on
// another address, then an observer added when the connection is already open.
TEST_F(TcpNetworkTest, NobodyListeningTellsTheConnectObserversFalse) {
    MakeNet();
    EXPECT_EQ(Connect(ClosedPortUrl()), false);
    EXPECT_EQ(net->State(), State::Disconnected);
    // Only the presence of some reason is checked, not which kind, so the test does not depend on
    // how a refused socket is reported.
    EXPECT_NE(net->LastEndReason().kind, EndKind::None);
    // Already Active: the observer hears true at once.
    Serve();
    // The same connection is used again with a new address, without a new MakeNet. A failed
    // connect must not keep the object from connecting later.
    ASSERT_EQ(Connect(server->Url()), true);
    EXPECT_EQ(net->LastEndReason().kind, EndKind::None);  // a connect forgets the last reason
    bool heard = false;
    // No frame is stepped between this call and the check, so the observer has to be called from
    // inside WaitConnectResult itself.
    net->WaitConnectResult([&](bool ok) { heard = ok; });
    EXPECT_TRUE(heard);
}

// ---- sending

TEST_F(TcpNetworkTest, QueuedRequestsLeaveOneEvery19thOfASecondWhileSendNowGoesAtOnce) {
    // Eleven requests are made in one frame, ten through the queue and one past it. The test then
    // checks the pacing on the client, the matching of replies to requests, and the order in which
    // the server read them.
    Serve();
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    h.RunFor(0.2);  // well past the last paced send
    // Drops the handshake from the record, so that index 0 below is the first request of this
    // test.
    sent.clear();
    // Sized once and never grown: each callback keeps a reference to its element, and a
    // reallocation would leave those references dangling.
    std::vector<Outcome> outs(11);
    const double t0 = Now();
    const uint64_t before = net->LastSeqId();
    for (int i = 0; i < 11; ++i) {
        // The sixth request goes past the queue while four earlier ones still wait in it and five
        // more are about to be added.
        if (i == 5) {
            ASSERT_TRUE(net->SendNow(PlayerDataRequest(), Record(outs[i])));
        } else {
            net->Send(PlayerDataRequest(), Record(outs[i]));
        }
    }
    // In this frame: the first queued request (the queue was idle) and the one sent at once.
    ASSERT_EQ(sent.size(), 2u);
    // Numbers are given out when a request is handed over, not when it is written. The second
    // frame on the wire therefore carries before + 6, although before + 2 to before + 5 have not
    // left yet.
    EXPECT_EQ(sent[0].seq, before + 1);
    EXPECT_EQ(sent[1].seq, before + 6);
    EXPECT_EQ(sent[1].at, t0);
    ASSERT_TRUE(Pump([&] {
        for (const auto& o : outs) {
            if (!o.called) {
                return false;
            }
        }
        return true;
    }));
    std::vector<Frame> paced;
    for (const auto& f : sent) {
        // Takes out the request that skipped the queue, since the pacing holds only between queued
        // ones.
        if (f.seq != before + 6) {
            paced.push_back(f);
        }
    }
    ASSERT_EQ(paced.size(), 10u);
    for (size_t i = 0; i < paced.size(); ++i) {
        // The queued numbers have a gap where the immediate request took one: index 4 is before +
        // 5, and index 5 is before + 7.
        EXPECT_EQ(paced[i].seq, before + 1 + i + (i >= 5 ? 1 : 0));  // in the order sent
        if (i > 0) {
            // The tiny allowance is for rounding when two floating-point times are subtracted.
            // Only a lower bound is checked, because a send can leave no earlier than the frame
            // after its interval has passed.
            EXPECT_GE(paced[i].at - paced[i - 1].at, TcpNetwork::MsgSendInterval - 1e-9) << i;
        }
    }
    // Ten frames have nine gaps between them. At 19 a second that makes at least 9/19, about 0.47
    // seconds, from the first to the last.
    EXPECT_GE(paced.back().at - paced.front().at, 9 * TcpNetwork::MsgSendInterval - 1e-9);
    // Every reply reached its own request, and the server read them in the order written.
    for (int i = 0; i < 11; ++i) {
        ASSERT_NE(outs[i].msg, nullptr) << i;
        // Checked against the order of the calls, not of the writes: each callback has to get the
        // reply with its own number, whichever frame left first.
        EXPECT_EQ(outs[i].msg->Rsp->MsgSeqNum, before + 1 + i);
    }
    auto in = Logged(Direction::In, kPlayerData);
    ASSERT_EQ(in.size(), 11u);
    // On the server the order is before + 1, before + 6, before + 2, which is the order of writing
    // and not of numbering.
    EXPECT_EQ(in[0].seq, before + 1);
    EXPECT_EQ(in[1].seq, before + 6);
    EXPECT_EQ(in[2].seq, before + 2);
    EXPECT_EQ(net->WaitingCount(), 0);
}

TEST_F(TcpNetworkTest, ARequestSentWhileDisconnectedWaitsInTheQueue) {
    // One row holds the request's own time limit, how long it sits in the queue before a
    // connection exists, and whether it should still be written.
    struct Case {
        float timeout;
        double waitBeforeConnect;
        bool written;
    };
    // Time spent in the queue counts. With a limit of 5 and a wait of 1 second the request is
    // still good and is written after the connect. With a limit of 1 and a wait of 2 it has run
    // out, and it fails without ever being written.
    for (const Case& c : {Case{5, 1.0, true}, Case{1, 2.0, false}}) {
        SCOPED_TRACE(c.timeout);
        Serve();
        MakeNet();
        Outcome out;
        net->Send(PlayerDataRequest(), Record(out), c.timeout);
        EXPECT_EQ(net->QueuedCount(), 1);
        net->InitServerAddr(UrlPort(ClosedPortUrl()));  // a socket made, never opened: replaced below
        // Setting an address makes a new socket but must leave the queue alone, or requests made
        // before the first connect would be lost.
        EXPECT_EQ(net->QueuedCount(), 1);
        h.RunFor(c.waitBeforeConnect);
        EXPECT_FALSE(out.called);  // no time-out is looked for while there is no open socket
        ASSERT_EQ(Connect(server->Url()), true);
        // The callback runs in both cases, with the reply or with null, so a caller is never left
        // waiting.
        ASSERT_TRUE(Pump([&] { return out.called; }));
        // Gives a frame written by mistake time to reach the server. Without it, the check below
        // for zero logged requests could pass simply by looking too early.
        h.RunFor(0.2);
        EXPECT_EQ(out.msg != nullptr, c.written);
        EXPECT_EQ(Logged(Direction::In, kPlayerData).size(), c.written ? 1u : 0u);
        EXPECT_EQ(net->QueuedCount(), 0);
        hook.Reset();
        net.reset();
        // Each request fires its event whether it was answered or failed, and the fixture keeps
        // them all, so the list is emptied for the next case.
        events.clear();
    }
}

// Both number functions are static and take the last number, so the edges of the range can be
// tested without a connection or billions of sends.
TEST_F(TcpNetworkTest, SequenceNumbersCountUpAndWrapBelowTheTop) {
    // A fixed seed gives the same draws in every run, so a failure can be repeated.
    std::minstd_rand random(7);
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(TcpNetwork::NextSeqId(0, random), 1u);
    EXPECT_EQ(TcpNetwork::NextSeqId(41, random), 42u);
    // The last step that still counts up. From kMax - 2000 on, the next number is drawn anew
    // between 1 and 199999, so it is never 0.
    EXPECT_EQ(TcpNetwork::NextSeqId(kMax - 2001, random), kMax - 2000);
    for (uint64_t last : {kMax - 2000, kMax - 1, kMax}) {  // 18,446,744,073,709,549,615 and above
        // The restart is random, so one draw proves little. Fifty for each start value give the
        // bounds a fair chance to be broken.
        for (int i = 0; i < 50; ++i) {
            const uint64_t next = TcpNetwork::NextSeqId(last, random);
            EXPECT_GE(next, 1u);
            EXPECT_LE(next, 199999u);
        }
    }
    EXPECT_EQ(TcpNetwork::NextMessageNum(0), 1u);
    EXPECT_EQ(TcpNetwork::NextMessageNum(5), 6u);
    // The message number has its own edge and restarts without chance: kMax - 1002 still counts up
    // to kMax - 1001, and the step after that is 1.
    EXPECT_EQ(TcpNetwork::NextMessageNum(kMax - 1002), kMax - 1001);
    EXPECT_EQ(TcpNetwork::NextMessageNum(kMax - 1001), 1u);
}

// ---- replies, time-outs and failures

TEST_F(TcpNetworkTest, ADroppedReplyFailsAfterFiveSecondsAndFiresItsEventEmpty) {
    // The server reads the request and stays silent, so the time-out alone can end it. The failure
    // must reach both the callback and the event, each with a null message.
    Serve(R"({"commands": {"game.getPlayerData": {"action": "drop"}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    Outcome out;
    net->Send(PlayerDataRequest(), Record(out));
    EXPECT_TRUE(net->IsWaittingMsg(kPlayerData));
    // The queue was idle, so the request is written within Send, and the last sent frame is
    // already this one. Its time is the start from which the time-out is measured.
    ASSERT_EQ(sent.back().command, kPlayerData);
    const double written = sent.back().at;
    // Stops a tenth of a second short of the limit to show that nothing fails early. The few
    // frames after it then have to be enough to cross the limit.
    h.RunFor(TcpNetwork::TimeOut - 0.1);
    EXPECT_FALSE(out.called);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(h.RunUntil([&] { return out.called; }, 20));
    EXPECT_EQ(out.msg, nullptr);
    EXPECT_GT(out.at - written, TcpNetwork::TimeOut);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].msg, nullptr);
    EXPECT_FALSE(net->IsWaittingMsg(kPlayerData));
    // A request that times out fails alone. It does not take the connection down.
    EXPECT_EQ(net->State(), State::Active);
}

TEST_F(TcpNetworkTest, TimeOutZeroNeverExpiresAndAServerCloseFailsWaitingRequestsOldestFirst) {
    const auto drop = R"({"action": "drop"})";
    // The turns are used up one per request: the first three requests are dropped and the fourth
    // makes the server close the connection after 50 ms.
    Serve(std::string(R"({"commands": {"game.getPlayerData": {"turns": [)") + drop + "," + drop + "," + drop +
          R"(, {"action": "close", "closeCode": 1001, "reason": "going away", "delayMs": 50}]}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    std::vector<uint64_t> failedOrder, seqs;
    auto sendOne = [&] {
        auto msg = PlayerDataRequest();
        // The last argument is the time limit, and 0 turns it off. The lambda holds the message so
        // that it can later name the request that failed by its number.
        net->SendNow(
            msg,
            [&failedOrder, msg](const std::shared_ptr<CSTcpMsg>& rsp) {
                EXPECT_EQ(rsp, nullptr);
                failedOrder.push_back(msg->Req->MsgSeqNum);
            },
            0);
        // Read after the send, because the number is put into the request there.
        seqs.push_back(msg->Req->MsgSeqNum);
    };
    for (int i = 0; i < 3; ++i) {
        sendOne();
    }
    // Sixty seconds is twelve times the usual five-second limit, so a 0 taken as the default or as
    // already expired would show up here.
    h.RunFor(60);
    EXPECT_TRUE(failedOrder.empty());
    EXPECT_EQ(net->WaitingCount(), 3);
    sendOne();  // the fourth makes the server close the connection
    ASSERT_TRUE(Pump([&] { return net->State() == State::Disconnected; }));
    EXPECT_EQ(net->LastEndReason().kind, EndKind::SocketClosed);
    // The text is made of the close code, a space and the reason the server gave.
    EXPECT_EQ(net->LastEndReason().text, "1001 going away");
    // Equal lists mean that each request failed exactly once, and in the order sent, which is the
    // oldest first.
    EXPECT_EQ(failedOrder, seqs);
    ASSERT_EQ(events.size(), 4u);
    for (const auto& e : events) {
        EXPECT_EQ(e.msg, nullptr);
    }
    EXPECT_EQ(net->WaitingCount(), 0);
}

TEST_F(TcpNetworkTest, RepliesMatchBySequenceNumberOrTheOldestOfTheirCommand) {
    struct Case {
        const char* step;
        bool callbackGetsIt;
    };
    // Number 0 in a reply means that it goes to the oldest waiting request of its command. Number
    // 999999 belongs to no request, so the request goes on waiting. With no change to the step,
    // the reply carries the request's own number and matches by that.
    for (const Case& c : {Case{R"({"seq": 0})", true}, Case{R"({"seq": 999999})", false}, Case{"{}", true}}) {
        SCOPED_TRACE(c.step);
        Serve(std::string(R"({"commands": {"game.getPlayerData": )") + c.step + "}}");
        MakeNet();
        ASSERT_EQ(Connect(server->Url()), true);
        Outcome first, second;
        net->SendNow(PlayerDataRequest(), Record(first));
        // Waits for the event and not for the callback, because in the middle case the callback
        // does not come. The callback runs before the event, so its flag can be read right after
        // this.
        ASSERT_TRUE(Pump([&] { return !events.empty(); }));
        EXPECT_NE(events[0].msg, nullptr);  // every reply fires its event
        EXPECT_EQ(first.called, c.callbackGetsIt);
        if (c.callbackGetsIt) {
            EXPECT_EQ(first.msg, events[0].msg);  // the callback first, then the bus
        }
        // With the unknown number the request must stay in the waiting list, where its time-out
        // can still end it.
        EXPECT_EQ(net->WaitingCount(), c.callbackGetsIt ? 0 : 1);
        hook.Reset();
        net.reset();
        events.clear();
    }
}

TEST_F(TcpNetworkTest, AReplyOfAnotherCommandDoesNotCompleteTheRequestWhoseNumberItCarries) {
    // A heartbeat reply with the number of a waiting request of another command: matched by
    // number alone, it would answer that request (a login, say) with a heartbeat.
    Serve(R"({"commands": {"game.getPlayerData": {"command": "game.heartbeat"}}})");
    // The event tap below proves that the heartbeat reply was handled. Only after that does an
    // uncalled callback mean that the reply was turned away and not merely late.
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    EventTap<CMessageEvent::MsgEventHeartBeat> beats;
    eng::test::LogCapture log;
    Outcome out;
    const double sentAt = Now();
    net->SendNow(PlayerDataRequest(), Record(out));
    const uint64_t seq = net->LastSeqId();
    ASSERT_TRUE(Pump([&] { return beats.Count<CMessageEvent::MsgEventHeartBeat>() == 1; }));
    ASSERT_FALSE(received.empty());
    // Confirms the setup: the frame really had the heartbeat command together with the number of
    // the player-data request.
    EXPECT_EQ(received.back().command, TcpNetwork::HeartbeatCommand);
    EXPECT_EQ(received.back().seq, seq);
    EXPECT_FALSE(out.called) << "not its reply";
    EXPECT_EQ(net->WaitingCount(), 1);
    EXPECT_TRUE(log.Contains("of a waiting game.getPlayerData request: not its reply"));
    // It waits on for its own reply, which never comes: the time-out fails it.
    ASSERT_TRUE(h.RunUntil([&] { return out.called; }, 900));
    EXPECT_EQ(out.msg, nullptr);
    // The stray reply must not start the wait again or cut it short: the limit still runs from the
    // time of sending.
    EXPECT_GE(out.at - sentAt, TcpNetwork::TimeOut);
}

TEST_F(TcpNetworkTest, AReplyWithoutAResultCodeAnswersItsRequestWithAnErrorReply) {
    // None of these is a whole number that fits in 32 signed bits. 4294967296 is 2 to the 32nd and
    // would become 0 if it were simply cut to 32 bits. -2147483649 is one below the smallest
    // value.
    for (const char* code : {"null", R"("0")", "0.5", "[0]", "{}", "false", "4294967296", "-2147483649"}) {
        SCOPED_TRACE(code);
        Serve(std::string(R"({"commands": {"game.getPlayerData": {"members": {"code": )") + code + "}}}}");
        MakeNet();
        ASSERT_EQ(Connect(server->Url()), true);
        eng::test::LogCapture log;
        Outcome out;
        net->SendNow(PlayerDataRequest(), Record(out));
        ASSERT_TRUE(Pump([&] { return out.called; }));
        ASSERT_TRUE(out.msg && out.msg->Rsp);
        EXPECT_TRUE(out.msg->Rsp->IsErrorReply());
        EXPECT_EQ(out.msg->Rsp->code, CSTcpMsgRsp::ErrorReplyCode) << "never success";
        // The bad code costs the reply only its code. Its number is still read, so the error
        // reaches the request it belongs to and does not leave it to time out.
        EXPECT_EQ(out.msg->Rsp->MsgSeqNum, net->LastSeqId());
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].msg, out.msg) << "the event carries the error reply too";
        EXPECT_TRUE(log.Contains("is taken as an error reply: code"));
        hook.Reset();
        net.reset();
        events.clear();
    }
}

TEST_F(TcpNetworkTest, AnUpdateSpendsAtMostItsBudgetOnReceivedFrames) {
    // Each frame handled costs 5 ms of real time here. One frame is handled in any case.
    struct Case {
        double budget;
        size_t perUpdate;
    };
    // At 5 ms a frame, a budget of 8 ms is not used up after one frame but is after two, so 2 are
    // handled. With 12 ms the third frame ends at 15 ms, so 3 are. A budget of 0 still handles 1,
    // and one second covers all 40, which take 0.2 seconds.
    for (const Case& c : {Case{0.008, 2}, Case{0.012, 3}, Case{0, 1}, Case{1, 40}}) {
        SCOPED_TRACE(c.budget);
        Serve(R"({"commands": {"game.getPlayerData": {"action": "burst", "command": "game.getPlayerData",
                                                      "count": 40}}})");
        MakeNet();
        ASSERT_EQ(Connect(server->Url()), true);
        net->SetReceiveBudget(c.budget);
        // Keeps a copy of the fixture's observer so that the new one can call it first and the
        // frame record goes on. The clock is moved from inside the observer, which makes each
        // frame seem slow without any real waiting.
        auto record = net->FrameObserver;
        net->FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
            record(t);
            if (t.kind == TcpNetwork::FrameTrace::Kind::Received) {
                h.time().Advance(0.005);
            }
        };
        // Updates are paused until all 40 frames have arrived. Otherwise some would be handled as
        // they came in, and the counts per update would depend on the network.
        driving = false;
        Outcome out;
        net->SendNow(PlayerDataRequest(), Record(out));
        ASSERT_TRUE(Pump([&] { return net->ReceivedCount() == 40; }));
        driving = true;
        std::vector<size_t> handled;
        // The second condition stops the loop if updates handle nothing. The slowest case needs 40
        // updates, well below 100.
        while (events.size() < 40 && handled.size() < 100) {
            const size_t before = events.size();
            h.Frame();
            handled.push_back(events.size() - before);
        }
        ASSERT_EQ(events.size(), 40u);
        // The last update is left out because it takes whatever remains. With 3 per update, 40
        // frames make 13 full updates and a last one with a single frame.
        for (size_t i = 0; i + 1 < handled.size(); ++i) {
            EXPECT_EQ(handled[i], c.perUpdate) << "update " << i;
        }
        EXPECT_LE(handled.back(), c.perUpdate);
        hook.Reset();
        net.reset();
        events.clear();
    }
}

TEST_F(TcpNetworkTest, ACallbackThatThrowsIsReportedAndHandlingGoesOn) {
    // Two requests are answered, and the callback of the first throws. The exception has to be
    // caught around that one callback, so that the first reply's event and the whole second reply
    // still go through.
    Serve();
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    std::vector<std::string> reported;
    // Exceptions caught by the connection are passed to the log handler, so a callback registered
    // there can see them. The handle keeps it registered until Reset.
    eng::Subscription sink = LogHandler::Instance()->AddHandleExceptionCallback(
        [&](const std::string& condition, const std::string&) { reported.push_back(condition); });
    Outcome second;
    net->SendNow(PlayerDataRequest(), [](const std::shared_ptr<CSTcpMsg>&) { throw std::runtime_error("boom"); });
    net->SendNow(PlayerDataRequest(), Record(second));
    ASSERT_TRUE(Pump([&] { return second.called; }));
    sink.Reset();
    EXPECT_NE(second.msg, nullptr);
    ASSERT_FALSE(reported.empty());
    EXPECT_NE(reported[0].find("boom"), std::string::npos);
    EXPECT_EQ(events.size(), 2u);  // the first reply's event fired too
}

TEST_F(TcpNetworkTest, TheCallbackRunsBeforeTheRecordIsFiredForAReplyAndForATimeOut) {
    Serve(R"({"commands": {"game.getPlayerData": {"turns": [{}, {"action": "drop"}]}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "reply" : "time-out");
        events.clear();
        // An optional, so that a callback that never ran can be told from one that ran with zero
        // events fired.
        std::optional<size_t> firedBeforeCallback;
        std::shared_ptr<CSTcpMsg> got;
        net->SendNow(PlayerDataRequest(), [&](const std::shared_ptr<CSTcpMsg>& msg) {
            // The count is taken inside the callback. Looked at afterwards, both would have
            // happened and their order could not be seen.
            firedBeforeCallback = events.size();
            got = msg;
        });
        const auto fired = [&] { return !events.empty(); };
        // A reply needs the network to deliver it, while the time-out needs only the clock to move
        // on, so the two passes step frames in different ways.
        ASSERT_TRUE(answered ? Pump(fired) : h.RunUntil(fired, 20 * 60));
        ASSERT_TRUE(firedBeforeCallback.has_value());
        EXPECT_EQ(*firedBeforeCallback, 0u) << "the record was fired before the callback ran";
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].msg, got);
        // The same check serves both passes: a message when answered, null when timed out. The
        // line above already holds the event to the same pointer, null included.
        EXPECT_EQ(got != nullptr, answered);
    }
}

TEST_F(TcpNetworkTest, AReplyAfterItsTimeOutFiresTheRecordAgainWithTheAnswerAndRunsNoCallback) {
    // The server answers after two real seconds; the virtual clock passes the time-out long before.
    Serve(R"({"commands": {"game.getPlayerData": {"delayMs": 2000}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    int calls = 0;
    // Starts out non-null, so that the null found later must have been handed over by the
    // callback.
    std::shared_ptr<CSTcpMsg> got = std::make_shared<CSTcpMsg>();
    net->SendNow(PlayerDataRequest(), [&](const std::shared_ptr<CSTcpMsg>& msg) {
        ++calls;
        got = msg;
    });
    const uint64_t seq = sent.back().seq;
    ASSERT_TRUE(h.RunUntil([&] { return calls > 0; }, 20 * 60));
    // Exactly one event so far, the empty one of the time-out. Two would mean that the real delay
    // ended before the virtual limit was reached, and the test would prove nothing.
    ASSERT_EQ(events.size(), 1u) << "the late reply came before the time-out; the machine is too slow";
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(events[0].msg, nullptr);
    EXPECT_EQ(net->WaitingCount(), 0);

    ASSERT_TRUE(Pump([&] { return events.size() == 2; }, 2000));
    ASSERT_NE(events[1].msg, nullptr);
    ASSERT_NE(events[1].msg->Rsp, nullptr);
    EXPECT_EQ(events[1].msg->Rsp->MsgSeqNum, seq);
    // The late reply is still decoded into the record of its command, although no request waits
    // for it any more.
    EXPECT_NE(std::dynamic_pointer_cast<TestRspGetPlayerData>(events[1].msg->Rsp), nullptr);
    EXPECT_EQ(calls, 1) << "a late answer runs no callback";
}

TEST_F(TcpNetworkTest, APushIsFiredWithItsRecordAndRunsNoWaitingCallback) {
    EventTap<CMessageEvent::MsgEventNtfChatMessage> tap;
    // The player-data request is dropped on purpose, so that a request is waiting when the push
    // arrives. If the push were matched to it, the callback would run.
    Serve(R"({"commands": {"game.getPlayerData": {"action": "drop"}},
              "timeline": [{"afterMs": 0, "command": "ntf.chatMessage", "data": {"channel": "world"}}]})");
    MakeNet();
    Outcome out;
    ASSERT_EQ(Connect(server->Url()), true);
    net->SendNow(PlayerDataRequest(), Record(out));
    ASSERT_TRUE(Pump([&] { return tap.Count<CMessageEvent::MsgEventNtfChatMessage>() == 1; }));
    const auto pushes = tap.Of<CMessageEvent::MsgEventNtfChatMessage>();
    ASSERT_NE(pushes[0].msg, nullptr);
    auto push = std::dynamic_pointer_cast<TestNtfChatMessage>(pushes[0].msg->Rsp);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->Command(), "ntf.chatMessage");
    EXPECT_EQ(pushes[0].msg->Req, nullptr) << "a push carries no request";
    // The event names the connection as its sender, so that a handler can tell which connection a
    // push came from.
    EXPECT_EQ(tap.All()[0].sender.As<TcpNetwork>(), net.get());
    EXPECT_FALSE(out.called);
    EXPECT_EQ(net->WaitingCount(), 1);
}

TEST_F(TcpNetworkTest, BothRankingCommandsAnswerAsTheOneRankRecord) {
    // Two different commands are bound to one event and one reply record. The replies can then be
    // told apart only by the command that the record itself reports.
    EventTap<CMessageEvent::MsgEventRank> tap;
    Serve();
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    Outcome game, alliance;
    auto gameReq = std::make_shared<CSTcpMsg>();
    gameReq->Req = CSTcpMsgReq::Create<TestReqRank>();
    auto allianceReq = std::make_shared<CSTcpMsg>();
    allianceReq->Req = CSTcpMsgReq::Create<TestReqUnionRank>();
    net->SendNow(gameReq, Record(game));
    net->SendNow(allianceReq, Record(alliance));
    ASSERT_TRUE(Pump([&] { return tap.Count<CMessageEvent::MsgEventRank>() == 2; }));
    ASSERT_TRUE(game.called && alliance.called);
    // A multiset keeps duplicates, so two replies of the same command would not pass as one of
    // each.
    std::multiset<std::string> seen;
    for (const auto& e : tap.Of<CMessageEvent::MsgEventRank>()) {
        ASSERT_NE(e.msg, nullptr);
        auto rsp = std::dynamic_pointer_cast<TestRspRank>(e.msg->Rsp);
        ASSERT_NE(rsp, nullptr);
        seen.insert(std::string(rsp->Command()));
    }
    EXPECT_EQ(seen, (std::multiset<std::string>{"game.getRank", "union.getRank"}));
    // The game request was sent first and its reply is the first event. The callback and the event
    // share one message object, not two equal ones.
    EXPECT_EQ(game.msg, tap.Of<CMessageEvent::MsgEventRank>()[0].msg);
}

TEST_F(TcpNetworkTest, ThePlayerDataReplyIsFiredAndNoPartOfTheClientHandlesIt) {
    // The fixture subscribes to the player-data event in SetUp. That handler, and then the bus
    // that held it, are removed first, or the lookup at the end would find the test's own
    // subscription.
    CEventManager::UnregEventHandler(this);
    CEventManager::DestroyInstance();
    EventTap<CMessageEvent::MsgEventNtfClose> other;  // a bus with other subscriptions
    Serve();
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    Outcome out;
    net->SendNow(PlayerDataRequest(), Record(out));
    // Waits on the callback, because the fixture's event list stays empty once its handler is
    // gone.
    ASSERT_TRUE(Pump([&] { return out.called; }));
    ASSERT_NE(out.msg, nullptr);
    // The reply has been handled by now, so this also shows that firing an event nobody subscribed
    // to makes no group for it.
    EXPECT_EQ(CEventManager::Instance()->FindGroup<CMessageEvent::MsgEventGetPlayerData>(), nullptr)
        << "nothing of the client subscribes to the player data record";
}

TEST_F(TcpNetworkTest, ADelaySampleIsTheRoundTripCappedAtOneSecond) {
    Serve();
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    // With no hold, the sample is the true round trip. With 2.5 seconds added it would be over
    // 2500 ms and has to come out as 1000.
    for (double hold : {0.0, 2.5}) {
        SCOPED_TRACE(hold);
        Outcome out;
        driving = false;  // the reply waits, unhandled, while the clock runs on
        net->SendNow(PlayerDataRequest(), Record(out));
        const double written = sent.back().at;
        // Makes sure that the reply is already in the queue before the clock is moved, so the hold
        // falls between its arrival and its handling.
        ASSERT_TRUE(Pump([&] { return net->ReceivedCount() == 1; }));
        h.time().Advance(hold);
        driving = true;
        h.Frame();
        ASSERT_TRUE(out.called);
        const double expected = std::min((out.at - written) * 1000.0, 1000.0);
        // The sample is in whole milliseconds, so the expected value is cut in the same way. The
        // allowance of 1 covers a rounding difference at the edge.
        EXPECT_NEAR(net->DelayMs(), std::trunc(expected), 1.0);
        if (hold > 0) {
            EXPECT_EQ(net->DelayMs(), 1000.0f);
            EXPECT_EQ(net->MaxDelayMs(), 1000.0f);
        }
    }
}

// ---- received frames

TEST_F(TcpNetworkTest, ABurstOf101IsHandledAs100ThenOne) {
    // Tests the limit on frames handled in one update. All 101 are left to pile up first, then
    // single frames are stepped and the rest is counted after each.
    Serve(
        R"({"commands": {"game.getPlayerData": {"action": "burst", "command": "game.getPlayerData", "count": 101}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    Outcome out;
    driving = false;
    net->SendNow(PlayerDataRequest(), Record(out));
    ASSERT_TRUE(Pump([&] { return net->ReceivedCount() == 101; }));
    driving = true;
    h.Frame();
    EXPECT_EQ(events.size(), 100u);
    EXPECT_EQ(net->ReceivedCount(), 1u);
    // Pushes carry sequence number 0: the first completed the oldest request of its command.
    ASSERT_TRUE(out.called);
    EXPECT_EQ(out.msg, events[0].msg);
    h.Frame();
    EXPECT_EQ(events.size(), 101u);
    EXPECT_EQ(net->ReceivedCount(), 0u);
}

TEST_F(TcpNetworkTest, AServerFloodingFramesIsCutOffAtTheQueuesBounds) {
    // Fifty more than the queue can hold, so the bound has to be reached and the server is still
    // sending when it is.
    const uint32_t count = TcpNetwork::MaxReceivedFrames + 50;
    Serve(R"({"commands": {"game.getPlayerData": {"action": "burst", "command": "game.getPlayerData", "count": )" +
          std::to_string(count) + "}}}");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    eng::test::LogCapture log;
    driving = false;  // nothing is handled while the flood arrives
    Outcome out;
    net->SendNow(PlayerDataRequest(), Record(out));
    // The highest values seen between frames. The predicate runs over and over during the flood,
    // so a bound that was exceeded for a while shows here even if the queue is empty at the end.
    size_t mostFrames = 0, mostBytes = 0, mostPending = 0;
    ASSERT_TRUE(Pump(
        [&] {
            mostFrames = std::max(mostFrames, net->ReceivedCount());
            mostBytes = std::max(mostBytes, net->ReceivedBytes());
            mostPending = std::max(mostPending, net->SocketPendingBytes());
            return net->State() == State::Disconnected;
        },
        // Frames pass in microseconds while the flood keeps the network busy: a count to match.
        200000));
    // Updates are paused at this point, so the bound is enforced where frames are taken in and
    // does not depend on the connection being updated.
    EXPECT_EQ(net->LastEndReason().kind, EndKind::ReceiveOverflow);
    EXPECT_TRUE(log.Contains("disconnecting"));
    // The queue reached its bound, then went with the socket within the same update.
    EXPECT_TRUE(log.Contains(std::to_string(TcpNetwork::MaxReceivedFrames) + " received frames of "));
    EXPECT_LE(mostFrames, TcpNetwork::MaxReceivedFrames);
    EXPECT_LE(mostBytes, TcpNetwork::MaxReceivedBytes);
    // The bytes waiting in the socket may pass their bound by up to one frame.
    EXPECT_LE(mostPending, TcpNetwork::MaxSocketPendingBytes + CSTcpMsgProc::MaxFrameBytes());
    // The backlog went with the overflowing socket, in one line: kept, it would be handled ahead
    // of the next socket's handshake reply, which would time out behind it.
    EXPECT_EQ(net->ReceivedCount(), 0u);
    EXPECT_EQ(net->ReceivedBytes(), 0u);
    // The whole full queue counts as dropped, and so does the frame that no longer fitted, which
    // gives the extra 1.
    EXPECT_GE(net->DroppedCount(), TcpNetwork::MaxReceivedFrames + 1);
    EXPECT_TRUE(log.Contains(std::to_string(TcpNetwork::MaxReceivedFrames) + " received frames dropped unhandled"));
    EXPECT_TRUE(out.called);
    EXPECT_EQ(out.msg, nullptr) << "the request failed with the disconnection";
    driving = true;
    // Taken before the reconnect, so that any growth afterwards could only come from a frame of
    // the old socket being handled.
    const size_t failed = events.size();  // the request, failed by the disconnection
    const double start = Now();
    ASSERT_EQ(Connect(server->Url()), true);
    EXPECT_LT(Now() - start, TcpNetwork::TimeOut) << "the handshake reply waited behind nothing";
    EXPECT_EQ(net->State(), State::Active);
    h.RunFrames(10);
    EXPECT_EQ(events.size(), failed) << "no frame of the closed socket is handled on the next";
    EXPECT_FALSE(log.Contains("not valid UTF-8"));
}

TEST_F(TcpNetworkTest, AHandshakeReplyLeftUnhandledByAClosedSocketIsDroppedUnread) {
    // Stops the connection at the one point where the handshake reply has been received but not
    // handled, then closes the socket. The reply must go with the socket, while ordinary frames
    // left in the queue are kept for the next one.
    Serve();
    MakeNet();
    StartConnect(server->Url());
    ASSERT_TRUE(Pump([&] { return net->State() == State::ReqestingServerId; }));
    driving = false;  // the reply arrives, nothing handles it
    ASSERT_TRUE(Pump([&] { return net->ReceivedCount() == 1; }));
    eng::test::LogCapture log;
    const uint64_t dropped = net->DroppedCount();
    net->Disconnect();
    // Read later, it would answer the next socket's handshake with this socket's secret.
    EXPECT_EQ(net->ReceivedCount(), 0u);
    // One more than before: the reply was counted as dropped, not handled and not quietly
    // forgotten.
    EXPECT_EQ(net->DroppedCount(), dropped + 1);
    EXPECT_TRUE(log.Contains("handshake never completed"));
    driving = true;
    ASSERT_EQ(Connect(server->Url()), true);
    Outcome out;
    net->SendNow(PlayerDataRequest(), Record(out));
    ASSERT_TRUE(Pump([&] { return out.called; }));
    ASSERT_NE(out.msg, nullptr) << "the new socket reads its replies with its own secret";
    EXPECT_FALSE(log.Contains("not valid UTF-8"));
}

TEST_F(TcpNetworkTest, TheNextHandshakeWaitsForTheFramesAnEarlierSocketLeft) {
    // The first request brings 300 frames, three updates' worth at 100 each. They outlive their
    // socket, and the next connect has to work through them before it asks for its own handshake.
    Serve(R"({"commands": {"game.getPlayerData": {"turns": [
        {"action": "burst", "command": "game.getPlayerData", "count": 300, "code": 5}, {"action": "drop"}]}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    driving = false;  // the frames arrive, nothing handles them
    // A request may be sent without a callback. Its failure on Disconnect still fires an event,
    // which the clear further down removes from the count.
    net->SendNow(PlayerDataRequest(), nullptr);
    ASSERT_TRUE(Pump([&] { return net->ReceivedCount() == 300; }));
    net->Disconnect();
    driving = true;
    // Handled 100 a frame on the next socket; the handshake request leaves only after them, so
    // its time-out cannot run out behind them.
    events.clear();
    // The server's log runs on across sockets, so the second handshake request shows up as a count
    // above this one.
    const size_t asked = Logged(Direction::In, wire::kHandshakeCommand).size();  // the first socket's
    StartConnect(server->Url());
    std::optional<size_t> handledWhenAsked;
    ASSERT_TRUE(Pump([&] {
        // Only the first moment at which the new request is seen is recorded. Later passes must
        // not overwrite it with a higher count.
        if (!handledWhenAsked && Logged(Direction::In, wire::kHandshakeCommand).size() > asked) {
            handledWhenAsked = events.size();
        }
        return net->State() == State::Active;
    }));
    ASSERT_TRUE(handledWhenAsked.has_value());
    EXPECT_EQ(*handledWhenAsked, 300u) << "every earlier frame was handled before the handshake was asked";
    EXPECT_EQ(net->ReceivedCount(), 0u);
}

TEST_F(TcpNetworkTest, NoCopyOfTheSecretOutlivesTheHandshake) {
    // The observer keeps the reply object and a copy of its secret while the frame is being
    // handled. Once connected, the same object must have been emptied, and no log line may contain
    // the copy.
    Serve();
    MakeNet();
    std::shared_ptr<CSTcpMsgRsp> reply;
    std::string secret;
    auto record = net->FrameObserver;
    net->FrameObserver = [&](const TcpNetwork::FrameTrace& t) {
        record(t);
        if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.command == wire::kHandshakeCommand) {
            reply = t.msg->Rsp;  // kept past its handling
            auto apply = std::dynamic_pointer_cast<MsgRspApply>(reply);
            // A failed assertion here returns from the observer only, not from the test. The
            // checks after the connect then catch it, since the copy would have the wrong size.
            ASSERT_TRUE(apply && apply->data);
            // This copies the characters. The wipe that follows works on the record's own string
            // and does not reach the copy.
            secret = apply->data->secret;
        }
    };
    eng::test::LogCapture log;
    ASSERT_EQ(Connect(server->Url()), true);
    ASSERT_NE(reply, nullptr);
    // Guards the checks below: had the reply carried no secret, finding its fields empty would
    // prove nothing.
    ASSERT_EQ(secret.size(), 32u) << "the reply carried one";
    EXPECT_TRUE(reply->OrginJson().empty()) << "the reply's text is wiped";
    EXPECT_TRUE(std::dynamic_pointer_cast<MsgRspApply>(reply)->data->secret.empty()) << "and its record";
    for (const auto& [type, text] : log.Messages()) {
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
    }
    // The cipher holds it: a request is understood.
    Outcome out;
    net->Send(PlayerDataRequest(), Record(out));
    ASSERT_TRUE(Pump([&] { return out.called; }));
    EXPECT_NE(out.msg, nullptr);
    EXPECT_TRUE(server->ProtocolErrors().empty());
}

TEST_F(TcpNetworkTest, TheServersCloseReasonIsLoggedEscaped) {
    // In the raw string the escapes reach the JSON parser untouched. The reason then holds a real
    // escape character, a line break and a zero byte, which could clear a terminal, fake a log
    // line or cut the text short.
    Serve(R"({"commands": {"game.getPlayerData": {"action": "close", "closeCode": 4000,
              "reason": "bye\u001b[2J\nforged line\u0000"}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    eng::test::LogCapture log;
    Outcome out;
    net->Send(PlayerDataRequest(), Record(out));
    ASSERT_TRUE(Pump([&] { return net->State() == State::Disconnected; }));
    const std::string& text = net->LastEndReason().text;
    // The line break becomes a backslash and n, while the other two become a backslash, x and two
    // hex digits. The printable characters stay as they are.
    EXPECT_EQ(text, "4000 bye\\x1B[2J\\nforged line\\x00");
    for (const auto& [type, line] : log.Messages()) {
        // The length 3 is needed: built from the literal alone, the string would end at its zero
        // byte and that character would never be looked for.
        EXPECT_EQ(line.find_first_of(std::string("\x1b\n\0", 3)), std::string::npos) << line;
    }
}

TEST_F(TcpNetworkTest, ATextMessageIsLoggedEscapedAndCut) {
    // Control characters at the front test the escaping, and more than a million plain ones behind
    // them test the cutting.
    const std::string text = "line\x1b[2J\nforged\r" + std::string(1u << 20, 'x');
    std::string escapedJson;
    // Only the three control characters in use here are escaped for JSON. The text has no quotes
    // or backslashes, so the rest can be copied as it is.
    for (char ch : text) {
        escapedJson += ch == '\x1b' ? std::string("\\u001b")
                       : ch == '\n' ? "\\n"
                       : ch == '\r' ? "\\r"
                                    : std::string(1, ch);
    }
    Serve(R"({"timeline": [{"afterMs": 0, "action": "text", "text": ")" + escapedJson + R"("}]})");
    eng::Logger::SetFilter(eng::LogType::Log);  // the text is logged only when the log is this verbose
    eng::test::LogCapture log;
    // The capture is already running at this point, because the server sends the text as soon as
    // it may, possibly before Connect returns.
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    ASSERT_TRUE(Pump([&] { return log.Contains("_onSocketText"); }));
    for (const auto& [type, line] : log.Messages()) {
        if (line.find("_onSocketText") != std::string::npos) {
            EXPECT_NE(line.find("line\\x1B[2J\\nforged\\r"), std::string::npos) << line.substr(0, 100);
            // The limit is on the whole line, so the prefix and the named length are counted too.
            EXPECT_LT(line.size(), 300u) << "cut, with the full length named";
            EXPECT_NE(line.find(std::to_string(text.size()) + " bytes"), std::string::npos) << line;
        }
    }
    // A text message is logged and otherwise ignored. It must not end a connection that speaks in
    // binary frames.
    EXPECT_EQ(net->State(), State::Active);
}

TEST_F(TcpNetworkTest, APushRightAfterTheHandshakeReplyIsReadWithTheNewSecret) {
    // The push has no delay and can arrive right behind the handshake reply. It is readable only
    // if the new secret is in place before that next frame is deciphered. The code 3 shows that
    // the content was read and is not a default.
    Serve(R"({"timeline": [{"afterMs": 0, "command": "game.getPlayerData", "code": 3}]})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    ASSERT_TRUE(Pump([&] { return !events.empty(); }));
    ASSERT_NE(events[0].msg, nullptr);
    EXPECT_EQ(events[0].msg->Rsp->code, 3);
}

TEST_F(TcpNetworkTest, FramesReceivedBeforeADisconnectAreHandledOnTheNextSocket) {
    struct Case {
        const char* name;
        const char* plan;        // the server's answer to the first request
        size_t frames;           // frames that arrive before the connection ends
        bool callerDisconnects;  // else the server closes the connection
    };
    // In the first case the client closes after the frames have arrived. In the second the
    // server's push and close come together, so the push has to be taken in before the close is
    // acted on.
    const Case cases[] = {
        {"the caller disconnects", R"({"action": "burst", "command": "game.getPlayerData", "count": 5, "code": 5})", 5,
         true},
        {"a push sent together with the server's close",
         R"([{"action": "push", "command": "game.getPlayerData", "code": 7},
             {"action": "close", "closeCode": 1000, "reason": "bye"}])",
         1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plan becomes the server's first turn, and a list there means several steps for one
        // request. The second turn drops, so no further frames can mix into the count.
        Serve(std::string(R"({"commands": {"game.getPlayerData": {"turns": [)") + c.plan +
              R"(, {"action": "drop"}]}}})");
        MakeNet();
        ASSERT_EQ(Connect(server->Url()), true);
        driving = false;  // the frames arrive, nothing handles them
        Outcome out;
        net->SendNow(PlayerDataRequest(), Record(out));
        if (c.callerDisconnects) {
            ASSERT_TRUE(Pump([&] { return net->ReceivedCount() == c.frames; }));
            net->Disconnect();
        } else {
            ASSERT_TRUE(Pump([&] { return net->State() == State::Disconnected; }));
            EXPECT_EQ(net->LastEndReason().kind, EndKind::SocketClosed);
        }
        // Updates are still paused, so the count is exactly what the ended connection left behind.
        EXPECT_EQ(net->ReceivedCount(), c.frames) << "kept, not dropped with the socket";
        EXPECT_TRUE(out.called);
        EXPECT_EQ(out.msg, nullptr) << "the request failed with the disconnection";
        ASSERT_EQ(events.size(), 1u);  // the failed request's event, empty
        driving = true;
        // Updates run again here, but with no socket open they must leave the queue as it is.
        h.RunFrames(10);
        EXPECT_EQ(events.size(), 1u) << "nothing is handled without an open socket";
        // The next socket has another secret: the frames were read with the one they came with.
        ASSERT_EQ(Connect(server->Url()), true);
        ASSERT_TRUE(Pump([&] { return events.size() == 1 + c.frames; }));
        // Starts at 1 because index 0 is the empty event of the failed request. The code then
        // shows that the frames were read correctly, although the secret has changed since.
        for (size_t i = 1; i < events.size(); ++i) {
            ASSERT_NE(events[i].msg, nullptr) << i;
            EXPECT_EQ(events[i].msg->Rsp->code, c.callerDisconnects ? 5 : 7);
        }
        EXPECT_EQ(net->ReceivedCount(), 0u);
        // Two sessions mean that the frames were handled on a second connection and not on the
        // first one still being open.
        EXPECT_EQ(server->Sessions(), 2u);
        hook.Reset();
        net.reset();
        events.clear();
    }
}

TEST_F(TcpNetworkTest, AClosePushSentTogetherWithTheServersCloseStillFiresItsEvent) {
    // One tap listens to both events, so that their order can be compared and not just their
    // counts.
    EventTap<CMessageEvent::MsgEventNtfClose, CMessageEvent::MsgEventGetPlayerData> tap;
    Serve(R"({"commands": {"game.getPlayerData": {"turns": [
        [{"action": "ntfClose", "code": 3007}, {"action": "close", "closeCode": 1000, "reason": "bye"}],
        {"action": "drop"}]}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    driving = false;  // the notice arrives together with the close, before any update handles it
    Outcome out;
    net->SendNow(PlayerDataRequest(), Record(out));
    ASSERT_TRUE(Pump([&] { return net->State() == State::Disconnected; }));
    // The notice is in the queue although the connection has already ended: the close did not
    // overtake it or throw it away.
    EXPECT_EQ(net->ReceivedCount(), 1u);
    driving = true;
    // Read with the closed socket's secret, kept, and handled once a socket is open again.
    ASSERT_EQ(Connect(server->Url()), true);
    ASSERT_TRUE(Pump([&] { return tap.Count<CMessageEvent::MsgEventNtfClose>() > 0; }));
    // The request failed with the close; the notice that came with the close follows.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"MsgEventGetPlayerData", "MsgEventNtfClose"}));
    const auto closes = tap.Of<CMessageEvent::MsgEventNtfClose>();
    ASSERT_NE(closes[0].msg, nullptr);
    EXPECT_EQ(tap.All().back().sender.As<TcpNetwork>(), net.get());
    // The code sits in the reply record itself, so seeing 3007 there means that the frame was
    // deciphered and decoded in full.
    auto push = std::dynamic_pointer_cast<TestNtfClose>(closes[0].msg->Rsp);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->code, 3007);
}

TEST_F(TcpNetworkTest, ChangingTheAddressOfAnOpenConnectionDisconnectsAtOnce) {
    Serve(R"({"commands": {"game.getPlayerData": {"action": "drop"}}})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    Outcome out;
    net->SendNow(PlayerDataRequest(), Record(out));
    // Handing over the same address again must not disturb a working connection, so callers may
    // repeat the call freely.
    net->InitServerAddr(UrlPort(server->Url()));  // unchanged: nothing happens
    EXPECT_EQ(net->State(), State::Active);
    // No frame is stepped after this, so the disconnect and the failing of the waiting request
    // both happen inside the call.
    net->InitServerAddr(UrlPort(ClosedPortUrl()));
    EXPECT_EQ(net->State(), State::Disconnected);
    EXPECT_TRUE(out.called);
    EXPECT_EQ(out.msg, nullptr);
}

// ---- heartbeat

TEST_F(TcpNetworkTest, TheFirstHeartbeatLeavesSixteenSecondsAfterTheConnect) {
    Serve(R"({"serverTime": 1700000500, "configVersion": "cfg-9", "gmVersion": "gm-9"})");
    MakeNet();
    // The period comes out 4 seconds shorter than the interval that is set: 20 gives 16 here, and
    // 5 gives 1 in the tests further down.
    net->SetHeartbeatInterval(20);
    EXPECT_EQ(net->HeartbeatPeriod(), 16.0) << "what a program prints as the period";
    ASSERT_EQ(Connect(server->Url()), true);
    const double connected = net->LastConnectTime();
    // Switched on only after the connect, yet the first heartbeat is still measured from the time
    // of the connect and not from this line.
    net->TagEnableHeartbeat = true;
    auto heartbeats = [&] {
        std::vector<double> at;
        for (const auto& f : sent) {
            if (f.command == TcpNetwork::HeartbeatCommand) {
                at.push_back(f.at);
            }
        }
        return at;
    };
    // Runs up to 15.9 seconds after the connect, less the time that has already passed since then,
    // so the next check looks just before the heartbeat is due.
    h.RunFor(15.9 - (Now() - connected));
    EXPECT_TRUE(heartbeats().empty());
    ASSERT_TRUE(h.RunUntil([&] { return !heartbeats().empty(); }, 30));
    EXPECT_GT(heartbeats()[0] - connected, 16.0);
    // The due time is noticed in an update, so the send may come a frame or so late. Two frames
    // are the most allowed.
    EXPECT_LT(heartbeats()[0] - connected, 16.0 + 2 * eng::test::EngineHarness::kFrame);
    ASSERT_TRUE(Pump([&] { return Utility::SvrConfigVersion() == "cfg-9"; }));
    EXPECT_EQ(Utility::SvrgGMVersion(), "gm-9");
    // The server's clock goes on while the reply travels and the frames step, so one second of
    // difference is accepted.
    EXPECT_NEAR(static_cast<double>(Utility::GetServerTime()), 1700000500.0, 1.0);
    // The next one is due 16 s after the last one left.
    h.RunFor(15.5);
    EXPECT_EQ(heartbeats().size(), 1u);
    ASSERT_TRUE(h.RunUntil([&] { return heartbeats().size() == 2; }, 60));
    EXPECT_NEAR(heartbeats()[1] - heartbeats()[0], 16.0, 2 * eng::test::EngineHarness::kFrame);
}

TEST_F(TcpNetworkTest, OnlyOneHeartbeatWaitsAtATime) {
    eng::test::LogCapture logs;
    Serve(R"({"commands": {"game.heartbeat": {"action": "drop"}}})");
    MakeNet();
    net->SetHeartbeatInterval(5);  // due 1 s after the last one, sooner than a reply can time out
    ASSERT_EQ(Connect(server->Url()), true);
    net->TagEnableHeartbeat = true;
    // With the period at 1 second and each reply dropped, heartbeats leave at about 1, 6 and 11
    // seconds, so 12 seconds hold exactly three. Without the rule of one at a time there would be
    // about one a second.
    h.RunFor(12);
    std::vector<double> at;
    for (const auto& f : sent) {
        if (f.command == TcpNetwork::HeartbeatCommand) {
            at.push_back(f.at);
        }
    }
    // One at about 1 s, the next only once it has failed 5 s later, and so on.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[1] - at[0], 5.0, 3 * eng::test::EngineHarness::kFrame);
    EXPECT_NEAR(at[2] - at[1], 5.0, 3 * eng::test::EngineHarness::kFrame);
    EXPECT_TRUE(logs.Contains("心跳超时"));
    EXPECT_EQ(net->State(), State::Active);  // a missing heartbeat reply is only logged
}

TEST_F(TcpNetworkTest, AHeartbeatReplyOnTheNextLocalDayFiresCrossDaysBeforeTheClockMoves) {
    // The day is judged in local time, so the zone has to be fixed. Midnight in Shanghai is 16:00
    // in UTC, and on a machine set to UTC neither case would cross a day.
    eng::test::ScopedTimeZone tz("Asia/Shanghai");
    struct Case {
        int64_t before;
        int64_t reported;
        bool crossed;
    };
    // 1700063990 is 2023-11-15 23:59:50 in Shanghai.
    for (const Case& c : {Case{1700063990, 1700064010, true}, Case{1700063990, 1700063995, false}}) {
        // 1700064000 is midnight there. The first case goes from ten seconds before it to ten
        // seconds after, the second only to 23:59:55 of the same day.
        SCOPED_TRACE(c.reported);
        Serve(R"({"serverTime": )" + std::to_string(c.reported) + "}");
        MakeNet();
        net->SetHeartbeatInterval(5);
        ASSERT_EQ(Connect(server->Url()), true);
        // Set after the connect, so that this is the time the heartbeat reply is compared with,
        // about a second later.
        Utility::SetServerTime(c.before);
        std::vector<int64_t> seenAtCrossDay;
        CEventOwner owner;
        CEventManager::RegEventHandler<CEvent::CrossDaysEvent>(&owner,
                                                               [&](const EventSender& s, CEvent::CrossDaysEvent) {
                                                                   EXPECT_EQ(s.As<TcpNetwork>(), net.get());
                                                                   // Reads the clock while the event is being fired. A
                                                                   // time below the reported one proves that the event
                                                                   // comes before the clock is moved.
                                                                   seenAtCrossDay.push_back(Utility::GetServerTime());
                                                               });
        bool replied = false;
        CEventManager::RegEventHandler<CMessageEvent::MsgEventHeartBeat>(
            &owner, [&](const EventSender&, CMessageEvent::MsgEventHeartBeat e) { replied = e.msg != nullptr; });
        net->TagEnableHeartbeat = true;
        ASSERT_TRUE(h.RunUntil([&] { return sent.back().command == TcpNetwork::HeartbeatCommand; }, 120));
        ASSERT_TRUE(Pump([&] { return replied; }));
        if (c.crossed) {
            ASSERT_EQ(seenAtCrossDay.size(), 1u);
            EXPECT_LT(seenAtCrossDay[0], c.reported);  // still the old time
        } else {
            EXPECT_TRUE(seenAtCrossDay.empty());
        }
        EXPECT_NEAR(static_cast<double>(Utility::GetServerTime()), static_cast<double>(c.reported), 1.0);
        // The handlers refer to variables of this pass, so they have to be removed before those go
        // out of scope.
        CEventManager::UnregEventHandler(&owner);
        hook.Reset();
        net.reset();
    }
}

TEST_F(TcpNetworkTest, AHeartbeatReplyWithAServerTimeBeyondTheCalendarMovesNeitherDayNorClock) {
    // The first value lies tens of thousands of years ahead, far past a four-digit year. The
    // second is the largest the type can hold, where adding even a zone offset would overflow.
    for (int64_t reported : {int64_t{920'000'000'000}, std::numeric_limits<int64_t>::max()}) {
        SCOPED_TRACE(reported);
        eng::test::LogCapture logs;
        Serve(R"({"serverTime": )" + std::to_string(reported) + R"(, "configVersion": "cfg-3"})");
        MakeNet();
        net->SetHeartbeatInterval(5);
        ASSERT_EQ(Connect(server->Url()), true);
        Utility::SetServerTime(1700000000);
        // The version is static and keeps its value between passes. Without the clear, the second
        // pass would find cfg-3 at once and check the clock before any reply had been handled.
        Utility::SvrConfigVersion().clear();
        int crossDays = 0;
        CEventOwner owner;
        CEventManager::RegEventHandler<CEvent::CrossDaysEvent>(
            &owner, [&](const EventSender&, CEvent::CrossDaysEvent) { ++crossDays; });
        net->TagEnableHeartbeat = true;
        ASSERT_TRUE(h.RunUntil([&] { return sent.back().command == TcpNetwork::HeartbeatCommand; }, 120));
        // The version arrives in the same reply as the bad time, so seeing it shows that the reply
        // was handled and that only its time was ignored.
        ASSERT_TRUE(Pump([&] { return Utility::SvrConfigVersion() == "cfg-3"; }));
        EXPECT_EQ(crossDays, 0);
        // The clock keeps running from the value set above for the second or so until the
        // heartbeat, hence the allowance of 2.
        EXPECT_NEAR(static_cast<double>(Utility::GetServerTime()), 1700000000.0, 2.0);
        EXPECT_TRUE(logs.Contains("out of range and ignored"));
        CEventManager::UnregEventHandler(&owner);
        hook.Reset();
        net.reset();
    }
}

// ---- the event table

TEST_F(TcpNetworkTest, ACommandOutsideTheEventTableFiresNothing) {
    // The command outside the table is sent first. Once the second one has fired its event, the
    // first has already been handled, and nothing more can come from it.
    Serve(
        R"({"timeline": [{"afterMs": 0, "command": "game.changeName"}, {"afterMs": 0, "command": "game.getPlayerData"}]})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    ASSERT_TRUE(Pump([&] { return received.size() == 3; }));  // after the handshake reply
    EXPECT_EQ(received[1].command, "game.changeName");        // read and handled ...
    EXPECT_EQ(events.size(), 1u);                             // ... but only the table's command fired
}

TEST_F(TcpNetworkTest, ADirtyDataPushDecodesIntoThePlayerUpdateAndDispatchesItsData) {
    EventTap<CMessageEvent::MsgEventNtfPlayerDataUpdate, CEvent::HeroUpdate, CEvent::VipInfoChange> tap;
    // The first push has a deleted hero, a military rank and a badge change, the second an empty
    // data object. Together they show what is decoded and that parts left out stay null.
    Serve(R"({"timeline": [
        {"afterMs": 0, "command": "ntf.dirty", "data": {"data": {"deleteHeroes": [7], "military": {"rank_id": 3}},
                                                        "redDotUpdate": [{"type": 2, "args": [5]}], "slgUpdate": 1}},
        {"afterMs": 0, "command": "ntf.dirty", "data": {"data": {}}}]})");
    MakeNet();
    ASSERT_EQ(Connect(server->Url()), true);
    ASSERT_TRUE(Pump([&] { return tap.Count<CMessageEvent::MsgEventNtfPlayerDataUpdate>() == 2; }));
    const auto pushes = tap.Of<CMessageEvent::MsgEventNtfPlayerDataUpdate>();
    auto first = std::dynamic_pointer_cast<MsgNtfPlayerDataUpdate>(pushes[0].msg->Rsp);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->data, nullptr);
    EXPECT_EQ(first->data->slgUpdate, 1);
    ASSERT_NE(first->data->redDotUpdate, nullptr);
    ASSERT_EQ(first->data->redDotUpdate->size(), 1u);
    EXPECT_EQ((*first->data->redDotUpdate)[0]->args, (std::vector<int64_t>{5}));
    auto second = std::dynamic_pointer_cast<MsgNtfPlayerDataUpdate>(pushes[1].msg->Rsp);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->data->redDotUpdate, nullptr) << "a push without badge changes leaves the list null";

    // Removes the two push events, so that the names below are only those fired by the call that
    // follows.
    tap.Clear();
    first->data->data->NotifyDirtyPlayerData();
    // The order is fixed by the dispatch and not by the JSON, where the deleted heroes come first.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"VipInfoChange", "HeroUpdate"}));
    const auto heroes = tap.Of<CEvent::HeroUpdate>();
    // The push only deletes heroes, so the event has no updated hero and carries just the list of
    // deleted ones.
    EXPECT_EQ(heroes[0].hero, nullptr);
    EXPECT_EQ(heroes[0].del, first->data->data->deleteHeroes);
    tap.Clear();
    second->data->data->NotifyDirtyPlayerData();
    // An empty update fires nothing at all, so handlers are not woken for parts that did not
    // change.
    EXPECT_EQ(tap.Size(), 0u);
}

}  // namespace
}  // namespace wendle::test
