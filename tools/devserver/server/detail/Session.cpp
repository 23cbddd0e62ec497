// One connection of the local server: reading, the key handshake, plans and the writes.
#include "devserver/server/detail/Session.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#include "devserver/server/detail/ServerState.h"
#include "devserver/server/ServerHooks.h"
#include "engine/net/TrafficLedger.h"
#include "net/WireFrame.h"

namespace wendle::devserver::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using eng::json::JsonTree;

namespace {

constexpr std::string_view kHeartbeat = "game.heartbeat";
constexpr std::string_view kLogin = "auth.Login";
constexpr std::string_view kLeaveBattle = "game.leaveBattle";
constexpr std::string_view kBattleLogs = "game.getBattleLogHandler";
// The result code of a leave whose input log the replay store refuses.
constexpr int32_t kLogRefused = 7;

bool FillsIn(const Plan& plan) {
    return std::any_of(plan.begin(), plan.end(), [](const Step& s) { return s.fillsIn; });
}

// The connection's ports as the traffic ledger knows it: the client's, then the server's.
uint16_t RemotePort(const tcp::socket& socket) {
    beast::error_code ignored;
    return socket.remote_endpoint(ignored).port();
}
uint16_t LocalPort(const tcp::socket& socket) {
    beast::error_code ignored;
    return socket.local_endpoint(ignored).port();
}

}  // namespace

template <class Task>
void Session::After(uint32_t ms, Task task) {
    if (ms == 0) {
        task();
        return;
    }
    if (server_.clock.OnTimerClock()) {
        server_.clock.AddTimer(ms, [self = shared_from_this(), task = std::move(task)]() mutable {
            if (!self->ended_) {
                task();
            }
        });
        return;
    }
    // On the wall clock the ledger cannot foresee it.
    auto hold = std::make_shared<eng::TrafficLedger::Hold>(eng::TrafficLedger::Unaccounted());
    auto timer = std::make_shared<asio::steady_timer>(ws_.get_executor(), std::chrono::milliseconds(ms));
    timers_.push_back(timer);
    timer->async_wait([self = shared_from_this(), timer, hold = std::move(hold),
                       task = std::move(task)](beast::error_code ec) mutable {
        auto& list = self->timers_;
        list.erase(std::remove(list.begin(), list.end(), timer), list.end());
        if (!ec && !self->ended_) {
            task();
        }
    });
}

Session::Session(ServerState& server, uint64_t id, tcp::socket socket)
    : server_(server),
      id_(id),
      outbox_(RemotePort(socket), LocalPort(socket)),
      ws_(std::move(socket)),
      wire_(server.settings),
      bodies_(server),
      replays_(server, [&server, id](const std::string& what) { server.records.ProtocolError(id, what); }),
      writer_(server, id, wire_, bodies_, replays_, *this),
      turns_(server.scenario) {
    outbox_.LedgerOpened();
}

Session::~Session() { outbox_.LedgerClosed(); }

void Session::Start() {
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(16u << 20);
    ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
        if (ec) {
            self->server_.records.ProtocolError(self->id_, "WebSocket upgrade failed: " + ec.message());
            return;
        }
        self->Read();
    });
}

bool Session::PushNow(const Step& step) {
    if (!answered_ || ended_ || closing_) {
        return false;
    }
    RunStep(step, RequestInfo{});
    return true;
}

void Session::RunOwnPlan(const Plan& plan, std::shared_ptr<const JsonTree> body) {
    if (!answered_ || ended_ || closing_) {
        return;
    }
    RequestInfo info;
    info.body = std::move(body);
    RunPlan(plan, 0, std::move(info));
}

void Session::Shutdown() {
    ended_ = true;
    outbox_.LedgerClosed();
    for (auto& t : timers_) {
        t->cancel();
    }
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
}

// ---- receiving

void Session::Read() {
    ws_.async_read(in_, [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
}

void Session::OnRead(beast::error_code ec) {
    if (ec) {
        End(ec == websocket::error::closed
                ? "closed by the client, code " + std::to_string(static_cast<int>(ws_.reason().code))
                : "connection ended: " + ec.message());
        return;
    }
    if (ws_.got_text()) {
        FrameRecord r;
        r.session = id_;
        r.direction = Direction::In;
        r.bodyBytes = in_.size();
        r.note = "text message";
        server_.records.Log(std::move(r));
        server_.records.ProtocolError(id_, "text message from the client (frames are binary)");
    } else {
        std::vector<uint8_t> bytes(in_.size());
        asio::buffer_copy(asio::buffer(bytes), in_.data());
        Handle(bytes);
    }
    in_.consume(in_.size());
    outbox_.LedgerRead();  // after its replies are queued: never a gap
    if (!ended_) {
        Read();
    }
}

void Session::End(std::string why) {
    if (ended_) {
        return;
    }
    ended_ = true;
    for (auto& t : timers_) {
        t->cancel();
    }
    outbox_.LedgerClosed();
    FrameRecord r;
    r.session = id_;
    r.direction = Direction::In;
    r.note = std::move(why);
    server_.records.Log(std::move(r));
}

void Session::Handle(std::span<const uint8_t> bytes) {
    auto req = wire_.ReadRequest(bytes);
    FrameRecord r;
    r.session = id_;
    r.direction = Direction::In;
    if (!req) {
        if (auto view = wire::ParseFrame(bytes)) {
            r.seq = view->seq;
            r.command.assign(view->command);
            r.bodyBytes = view->body.size();
            r.flags = view->flags;
        } else {
            r.bodyBytes = bytes.size();
        }
        r.note = "dropped: " + req.error().detail;
        // The command is the client's text: escaped and cut before it reaches a log line.
        std::string what = req.error().detail + (r.command.empty() ? "" : " (" + ServerPeerText(r.command, 64) + ")");
        server_.records.Log(std::move(r));
        server_.records.ProtocolError(id_, what);
        return;
    }
    r.seq = req->seq;
    r.command = req->command;
    r.bodyBytes = req->bodyBytes;
    r.flags = req->flags;
    const bool handshake = req->command == wire::kHandshakeCommand;
    if (handshake) {
        r.note = "handshake";
    } else if (req->command == kLogin) {
        r.note = "login session: " + server_.records.SessionKind(req->body) +
                 ServerRecords::TicketKind(req->body, server_.scenario.loginTicket);
    }
    server_.records.Log(std::move(r));
    if (!handshake && req->command != kLogin) {
        server_.records.KeepBody(req->command, req->body);
    }

    if (handshake) {
        if (handshakeSeen_) {
            server_.records.ProtocolError(id_, "a second key handshake on one connection");
            return;
        }
        handshakeSeen_ = true;
        return AnswerHandshake(req->seq);
    }

    RequestInfo info;
    info.present = true;
    info.seq = req->seq;
    info.command = req->command;
    server_.progress.Take(req->command, req->body, server_.ServerSeconds(),
                          [this](const std::string& what) { server_.records.ProtocolError(id_, what); });
    if (req->command == kHeartbeat) {
        const auto& root = req->body.Root();
        auto it = root.FindMember("clientTime");
        if (it != root.MemberEnd() && it->value.IsInt64()) {
            info.clientTime = it->value.GetInt64();
        }
    }
    const Plan& plan = turns_.Next(req->command, &req->body.Root());
    const bool replays = server_.scenario.replayStore;
    if (replays && req->command == kLeaveBattle && !replays_.KeepLeave(req->body, plan)) {
        Step refusal;
        refusal.code = kLogRefused;
        RunStep(refusal, info);
        return;
    }
    if (FillsIn(plan) || (server_.world && WorldMap::Answers(req->command)) ||
        (replays && req->command == kBattleLogs)) {
        info.body = std::make_shared<const JsonTree>(std::move(req->body));
    }
    RunPlan(plan.empty() ? CommandTurns::PlainReply() : plan, 0, std::move(info));
}

// ---- the handshake

void Session::AnswerHandshake(uint64_t seq) {
    const HandshakeScript& hs = server_.scenario.handshake;
    if (!hs.reply) {
        return StartTimeline();  // the fault: the client waits in vain
    }
    After(hs.delayMs, [this, seq] {
        const HandshakeScript& h = server_.scenario.handshake;
        std::string secret;
        std::string json = bodies_.Handshake(h.code, secret);
        writer_.Send(wire_.WriteReply(seq, wire::kHandshakeCommand, json, h.gzip), seq,
                     std::string(wire::kHandshakeCommand), "handshake reply");
        Wipe(json);
        if (!secret.empty()) {
            wire_.SetSecret(secret);  // from here on both ways are enciphered
            Wipe(secret);
        }
        answered_ = true;
        StartTimeline();
    });
}

void Session::StartTimeline() {
    for (const auto& timed : server_.scenario.timeline) {
        const Step* step = &timed.step;
        After(timed.afterMs, [this, step] { RunStep(*step, RequestInfo{}); });
    }
}

// ---- plans

void Session::RunPlan(const Plan& plan, size_t index, RequestInfo info) {
    if (index >= plan.size()) {
        return;
    }
    const Plan* p = &plan;  // plans live in the scenario, which outlives every session
    After(plan[index].delayMs, [this, p, index, info = std::move(info)]() mutable {
        RunStep((*p)[index], info);
        RunPlan(*p, index + 1, std::move(info));
    });
}

void Session::RunStep(const Step& step, const RequestInfo& info) {
    if (ended_ || closing_) {
        return;
    }
    writer_.Write(step, info);
}

// ---- sending

void Session::Queue(OutMessage out, FrameRecord record) {
    if (ended_) {
        return;
    }
    // A client that does not read what it is sent would make the outbox grow without end.
    if (outbox_.Bytes() + out.bytes.size() > server_.limits.maxOutboxBytes) {
        server_.records.ProtocolError(id_,
                                      "the client does not read what it is sent: " + std::to_string(outbox_.Bytes()) +
                                          " bytes wait, the most one client may have waiting is " +
                                          std::to_string(server_.limits.maxOutboxBytes) + "; dropped");
        End("dropped: the client does not read");
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);  // a pending write ends with an error
        return;
    }
    server_.records.Log(std::move(record));
    outbox_.Push(std::move(out));
    Pump();
}

// Takes the message just written off the outbox.
void Session::Written(bool whole) {
    writing_ = false;
    outbox_.Written(whole);
}

// Writes the raw message at the front of the outbox from byte `at` on: all of it, or one byte and the rest after
// its delay.
void Session::WriteRaw(size_t at) {
    const OutMessage& out = outbox_.Front();
    const size_t n = out.byteMs ? 1 : out.bytes.size() - at;
    asio::async_write(ws_.next_layer(), asio::buffer(out.bytes.data() + at, n),
                      [self = shared_from_this(), at, n](beast::error_code ec, size_t) {
                          const OutMessage& o = self->outbox_.Front();
                          if (!ec && at + n < o.bytes.size()) {
                              // The rest waits on the clock: nothing is on its way meanwhile.
                              self->outbox_.Waiting(self->outbox_.Size() - 1);
                              return self->After(o.byteMs, [self, next = at + n] {
                                  self->outbox_.WaitingAll();
                                  self->WriteRaw(next);
                              });
                          }
                          const bool abort = o.thenAbort;
                          self->Written(!ec);
                          if (ec) {
                              return self->End("connection ended: " + ec.message());
                          }
                          if (abort) {
                              self->outbox_.LedgerClosed();
                              beast::error_code ignored;
                              beast::get_lowest_layer(self->ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
                              beast::get_lowest_layer(self->ws_).socket().close(ignored);
                              return;
                          }
                          self->Pump();
                      });
}

void Session::Pump() {
    if (writing_ || outbox_.Empty() || ended_) {
        return;
    }
    OutMessage& out = outbox_.Front();
    writing_ = true;
    switch (out.kind) {
        case OutMessage::Kind::Binary:
        case OutMessage::Kind::Text:
            ws_.text(out.kind == OutMessage::Kind::Text);
            ws_.async_write(asio::buffer(out.bytes), [self = shared_from_this()](beast::error_code ec, size_t) {
                self->Written(!ec);
                if (ec) {
                    return self->End("connection ended: " + ec.message());
                }
                self->Pump();
            });
            break;
        case OutMessage::Kind::Close:
            ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(out.code), out.reason),
                            [self = shared_from_this()](beast::error_code) {
                                self->writing_ = false;
                                self->outbox_.Clear();
                                self->outbox_.LedgerClosed();
                                self->outbox_.Waiting(0);
                            });
            break;
        case OutMessage::Kind::Abort: {
            outbox_.LedgerClosed();
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
            beast::get_lowest_layer(ws_).socket().close(ignored);
            writing_ = false;
            outbox_.Clear();
            break;
        }
        case OutMessage::Kind::Raw:
            WriteRaw(0);
            break;
    }
}

}  // namespace wendle::devserver::detail
