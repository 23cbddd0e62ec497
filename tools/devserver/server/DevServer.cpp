// The local game server: Beast WebSocket sessions that run the scenario.
#include "devserver/server/DevServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <openssl/rand.h>

#include "devserver/server/AcceptBackoff.h"
#include "devserver/server/PlanValues.h"
#include "devserver/server/ServerHooks.h"
#include "devserver/server/ServerWire.h"
#include "devserver/server/WorldMap.h"
#include "engine/json/JsonTree.h"
#include "engine/net/IoThread.h"
#include "engine/net/TrafficLedger.h"
#include "net/WireFrame.h"

namespace wendle::devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using eng::json::JsonTree;

class Session;

struct DevServer::Impl {
    Impl(Scenario sc, WireSettings ws, ServerLimits lim) : scenario(std::move(sc)), settings(ws), limits(lim) {
        if (scenario.world) {
            const auto [ownId, ownPos] = WorldMap::OwnOf(scenario.player);
            world = std::make_unique<WorldMap>(*scenario.world, ownId, ownPos);
        }
    }

    Scenario scenario;
    std::unique_ptr<WorldMap> world;  ///< the scenario's seeded world; none without one
    WireSettings settings;
    ServerLimits limits;
    std::function<void(const FrameRecord&)> observer;
    std::function<int64_t()> clock;
    // The clock of the timers, in seconds, when a frame loop gives one (see SetTimerClock); the
    // wall's without it.
    std::function<double()> timerClock;
    double timerClockLast = 0;           // the ticker's thread only: timerClock() at the last tick
    double timerElapsed = 0;             // the ticker's thread only: seconds the clock moved since the start
    int64_t tickedMs = 0;                // the ticker's thread only: the last time handed over
    std::atomic<int64_t> timerNowMs{0};  // the timer clock as the server thread last saw it
    int64_t timerWallStartMs = 0;        // the wall clock at the start, in milliseconds since 1970
    uint64_t ticker = 0;                 // the ledger's ticker; 0: none
    uint64_t nextTimer = 0;              // server thread only: the order of timers due at once
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> timers;  // server thread only: by due time

    asio::io_context io{1};
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> acceptRetry;     // server thread only
    AcceptBackoff acceptBackoff;                       // server thread only
    std::chrono::steady_clock::time_point lineWindow;  // guarded by mutex: start of the second error lines count in
    uint32_t linesInWindow = 0;                        // guarded by mutex
    uint64_t linesHeld = 0;                            // guarded by mutex: error lines not written since the last one
    std::thread thread;
    std::atomic<uint16_t> port{0};
    bool started = false;  // guarded by lifeMutex
    std::mutex lifeMutex;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    mutable std::mutex mutex;  // guards the records below
    std::condition_variable cv;
    std::deque<FrameRecord> frames;
    std::deque<std::string> errors;
    uint64_t sessions = 0;
    uint64_t droppedRecords = 0;
    std::string lastLoginSession;  // guarded by mutex: the session id of the last login reply; never logged
    std::atomic<bool> recordBodies{false};
    std::deque<std::pair<std::string, JsonTree>> bodies;  // guarded by mutex: kept request bodies by command

    std::vector<std::weak_ptr<Session>> live;  // server thread only
    std::optional<int64_t> guideProgress;      // server thread only: the last tutorial progress the client set
    std::vector<int32_t> featureNav;           // server thread only: feature guides the client marked shown
    std::optional<std::string> playerName;     // server thread only: the last name the client renamed to
    std::optional<int64_t> unregisterAt;       // server thread only: the pending deletion's end (0: cancelled)
    ReplayStore replays;                       // the scenario's replay store (any thread)

    void Accept();
    void Shutdown();

    /// Runs `task` on the server thread once the timer clock reads `ms` later (timer clock only).
    void AddTimer(uint32_t ms, std::function<void()> task) {
        timers.emplace(std::make_pair(timerNowMs.load() + ms, nextTimer++), std::move(task));
    }
    /// The ledger's tick, on the frame loop's thread: hands a moved timer clock to the server
    /// thread, which runs the timers that came due, in order, before the ledger may call it quiet.
    void Tick() {
        // Only the clock's moves forward count: a loop that starts its clock again (a new engine)
        // neither stops the timers nor runs them early.
        const double clockNow = timerClock();
        timerElapsed += std::max(0.0, clockNow - timerClockLast);
        timerClockLast = clockNow;
        const auto nowMs = static_cast<int64_t>(std::floor(timerElapsed * 1000.0 + 1e-6));
        if (nowMs <= tickedMs) {
            return;
        }
        tickedMs = nowMs;
        asio::post(io, [this, nowMs, hold = std::make_shared<eng::TrafficLedger::Hold>(eng::TrafficLedger::Task())] {
            timerNowMs = nowMs;
            while (!timers.empty() && timers.begin()->first.first <= nowMs) {
                auto task = std::move(timers.begin()->second);
                timers.erase(timers.begin());
                task();
            }
            hold->Release();
        });
    }

    [[nodiscard]] int64_t NowMs() const {
        if (timerClock) {
            return timerNowMs.load();
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    }
    [[nodiscard]] int64_t ServerSeconds() const {
        if (scenario.serverTime) {
            return *scenario.serverTime;
        }
        if (clock) {
            return clock();
        }
        if (timerClock) {
            // The wall at the start moved on by the timer clock, so the built-in replies' times
            // keep pace with a client on the same clock, however fast its frames go.
            return (timerWallStartMs + timerNowMs.load()) / 1000;
        }
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    void Log(FrameRecord record) {
        record.timeMs = NowMs();
        if (observer) {
            observer(record);
        }
        {
            std::lock_guard lock(mutex);
            frames.push_back(std::move(record));
            if (frames.size() > limits.maxFrameRecords) {
                frames.pop_front();
                ++droppedRecords;
            }
        }
        cv.notify_all();
    }
    /// Remembers the session id of a login reply, for the next login's frame-log entry.
    void NoteLoginSession(std::string session) {
        std::lock_guard lock(mutex);
        std::fill(lastLoginSession.begin(), lastLoginSession.end(), '\0');
        lastLoginSession = std::move(session);
    }

    /// Whether a login request's "session" is empty, the last one handed out, or another; the
    /// frame log says which, never the text.
    std::string SessionKind(const eng::json::JsonTree& body) {
        const auto& root = body.Root();
        auto it = root.FindMember("session");
        if (it == root.MemberEnd() || !it->value.IsString() || it->value.GetStringLength() == 0) {
            return "empty";
        }
        std::lock_guard lock(mutex);
        const std::string_view sent(it->value.GetString(), it->value.GetStringLength());
        return !lastLoginSession.empty() && sent == lastLoginSession ? "last" : "other";
    }

    /// With a ticket to check: "; login ticket: matched" when the login's "ticket" is the host's
    /// login content, else "; login ticket: other"; empty without one. Never the text.
    std::string TicketKind(const eng::json::JsonTree& body) const {
        if (scenario.loginTicket.empty()) {
            return {};
        }
        const auto& root = body.Root();
        auto it = root.FindMember("ticket");
        const bool matched =
            it != root.MemberEnd() && it->value.IsString() &&
            std::string_view(it->value.GetString(), it->value.GetStringLength()) == scenario.loginTicket;
        return matched ? "; login ticket: matched" : "; login ticket: other";
    }

    void ProtocolError(uint64_t session, const std::string& what) {
        std::string line = "session " + std::to_string(session) + ": " + what;
        Complain("devserver: protocol error, " + line);
        {
            std::lock_guard lock(mutex);
            errors.push_back(std::move(line));
            if (errors.size() > limits.maxErrors) {
                errors.pop_front();
                ++droppedRecords;
            }
        }
        cv.notify_all();
    }
    // Writes an error line, at most maxErrorLinesPerSecond a second: a flood of junk or a failing
    // accept must not turn into a flood of log lines. The lines held back are counted in the next.
    void Complain(const std::string& line) {
        uint64_t held = 0;
        {
            std::lock_guard lock(mutex);
            const auto now = std::chrono::steady_clock::now();
            if (now - lineWindow >= std::chrono::seconds(1)) {
                lineWindow = now;
                linesInWindow = 0;
            }
            if (linesInWindow >= limits.maxErrorLinesPerSecond) {
                ++linesHeld;
                return;
            }
            ++linesInWindow;
            held = std::exchange(linesHeld, 0);
        }
        LogServerError(held ? line + " (" + std::to_string(held) + " error lines held back before it)" : line);
    }
};

namespace {

constexpr std::string_view kHeartbeat = "game.heartbeat";
constexpr std::string_view kLogin = "auth.Login";
constexpr std::string_view kSetGuideProgress = "game.setNewbieGuideProgress";
// The player record's tutorial stage is a short: a progress outside it is not kept.
constexpr int64_t kMaxGuideProgress = 32767;
constexpr std::string_view kServers = "auth.servers";
constexpr std::string_view kSetFeatureNav = "game.setFeatureNavProgress";
// The rename whose new name comes back in the player's base section of the next login.
constexpr std::string_view kChangeName = "game.changeName";
// The longest name kept, in bytes.
constexpr size_t kMaxNameBytes = 64;
// The deletion request and its cancellation, whose pending deletion the next login's account shows.
constexpr std::string_view kUnregister = "auth.unregister";
constexpr std::string_view kCancelUnregister = "auth.cancelUnregister";
// The cooling period of a deletion request, seconds.
constexpr int64_t kUnregisterCoolingSeconds = 7 * 86400;
constexpr std::string_view kEnterBattle = "game.enterBattle";
constexpr std::string_view kLeaveBattle = "game.leaveBattle";
constexpr std::string_view kBattleLogs = "game.getBattleLogHandler";
// The result code of a leave whose input log the replay store refuses.
constexpr int32_t kLogRefused = 7;

/// The built-in answer of the server list, for commands scripted neither by name nor by default:
/// one open server, the one the built-in login reply puts the account on.
const Plan& ServersPlan() {
    static const Plan plan = [] {
        Step step;
        auto tree = eng::json::JsonTree::Parse(R"({"server":[{"id":1,"code":"s1","name":"Alpha","status":2}]})");
        step.data = std::move(*tree);
        return Plan{std::move(step)};
    }();
    return plan;
}

/// Random letters and digits from the system's cryptographic source.
std::string RandomText(size_t n) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    out.reserve(n);
    while (out.size() < n) {
        unsigned char buf[64];
        if (RAND_bytes(buf, sizeof buf) != 1) {
            throw std::runtime_error("no random bytes for a secret");
        }
        for (unsigned char b : buf) {
            if (b < 248 && out.size() < n) {  // 248 = 4 * 62: keeps the letters uniform
                out.push_back(kAlphabet[b % 62]);
            }
        }
    }
    return out;
}

void Wipe(std::string& s) {
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
}

/// What a plan needs to know of the request it answers (kept for delayed steps).
struct RequestInfo {
    bool present = false;  ///< false for timed steps
    uint64_t seq = 0;
    std::string command;
    int64_t clientTime = 0;  ///< the heartbeat's "clientTime"
    /// The decoded request body, kept only when a step of the plan fills in its members.
    std::shared_ptr<const JsonTree> body;
};

bool FillsIn(const Plan& plan) {
    return std::any_of(plan.begin(), plan.end(), [](const Step& s) { return s.fillsIn; });
}

/// The settlement a leave's plan sends: the first "result" object in the data of its steps.
const JsonTree::Value* SettlementOf(const Plan& plan) {
    for (const Step& step : plan) {
        if (step.data && step.data->Root().IsObject()) {
            auto it = step.data->Root().FindMember("result");
            if (it != step.data->Root().MemberEnd() && it->value.IsObject()) {
                return &it->value;
            }
        }
    }
    return nullptr;
}

JsonTree::Value Member(JsonTree& tree, std::string_view text) {
    return JsonTree::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), tree.GetAllocator());
}

}  // namespace

/// One connection: its own secret, turn counters and timers.
class Session final : public std::enable_shared_from_this<Session> {
public:
    Session(DevServer::Impl& server, uint64_t id, tcp::socket socket, eng::TrafficLedger::Link link)
        : server_(server), id_(id), link_(link), ws_(std::move(socket)), wire_(server.settings) {
        eng::TrafficLedger::ServerOpened(link_);
    }
    ~Session() { LedgerClosed(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Start() {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.read_message_max(16u << 20);
        ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
            if (ec) {
                self->server_.ProtocolError(self->id_, "WebSocket upgrade failed: " + ec.message());
                return;
            }
            self->Read();
        });
    }

    // Runs a step of the server's own now, once the key handshake is answered (before it, the
    // client could not read the frame yet); false when it is not.
    bool PushNow(const Step& step) {
        if (!answered_ || ended_ || closing_) {
            return false;
        }
        RunStep(step, RequestInfo{});
        return true;
    }

    // Runs a plan of the server's own now (pushes), with `body` for its "$req" texts, once the key handshake is
    // answered.
    void RunOwnPlan(const Plan& plan, std::shared_ptr<const JsonTree> body) {
        if (!answered_ || ended_ || closing_) {
            return;
        }
        RequestInfo info;
        info.body = std::move(body);
        RunPlan(plan, 0, std::move(info));
    }

    // Ends the connection at once (the server is stopping).
    void Shutdown() {
        ended_ = true;
        LedgerClosed();
        for (auto& t : timers_) {
            t->cancel();
        }
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    // ---- receiving

    void Read() {
        ws_.async_read(in_, [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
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
            server_.Log(std::move(r));
            server_.ProtocolError(id_, "text message from the client (frames are binary)");
        } else {
            std::vector<uint8_t> bytes(in_.size());
            asio::buffer_copy(asio::buffer(bytes), in_.data());
            Handle(bytes);
        }
        in_.consume(in_.size());
        eng::TrafficLedger::ServerRead(link_);  // after its replies are queued: never a gap
        if (!ended_) {
            Read();
        }
    }

    void End(std::string why) {
        if (ended_) {
            return;
        }
        ended_ = true;
        for (auto& t : timers_) {
            t->cancel();
        }
        LedgerClosed();
        FrameRecord r;
        r.session = id_;
        r.direction = Direction::In;
        r.note = std::move(why);
        server_.Log(std::move(r));
    }

    void Handle(std::span<const uint8_t> bytes) {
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
            std::string what =
                req.error().detail + (r.command.empty() ? "" : " (" + ServerPeerText(r.command, 64) + ")");
            server_.Log(std::move(r));
            server_.ProtocolError(id_, what);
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
            r.note = "login session: " + server_.SessionKind(req->body) + server_.TicketKind(req->body);
        }
        server_.Log(std::move(r));
        if (!handshake && req->command != kLogin && server_.recordBodies.load()) {
            std::lock_guard lock(server_.mutex);
            server_.bodies.emplace_back(req->command, req->body);
            if (server_.bodies.size() > server_.limits.maxRequestBodies) {
                server_.bodies.pop_front();
            }
        }

        if (handshake) {
            if (handshakeSeen_) {
                server_.ProtocolError(id_, "a second key handshake on one connection");
                return;
            }
            handshakeSeen_ = true;
            return AnswerHandshake(req->seq);
        }

        RequestInfo info;
        info.present = true;
        info.seq = req->seq;
        info.command = req->command;
        if (req->command == kSetGuideProgress) {
            KeepGuideProgress(req->body);
        }
        if (req->command == kSetFeatureNav) {
            KeepFeatureNav(req->body);
        }
        if (req->command == kChangeName) {
            KeepName(req->body);
        }
        if (req->command == kUnregister) {
            server_.unregisterAt = server_.ServerSeconds() + kUnregisterCoolingSeconds;
        }
        if (req->command == kCancelUnregister) {
            server_.unregisterAt = 0;
        }
        if (req->command == kHeartbeat) {
            const auto& root = req->body.Root();
            auto it = root.FindMember("clientTime");
            if (it != root.MemberEnd() && it->value.IsInt64()) {
                info.clientTime = it->value.GetInt64();
            }
        }
        const Plan* plan = &server_.scenario.defaultPlan;
        auto script = server_.scenario.commands.find(req->command);
        if (script != server_.scenario.commands.end()) {
            size_t& turn = turns_[req->command];
            plan = &script->second.turns[std::min(turn, script->second.turns.size() - 1)];
            ++turn;
        }
        static const Plan kPlainReply{Step{}};
        if (plan->empty() && req->command == kServers) {
            plan = &ServersPlan();
        }
        const bool replays = server_.scenario.replayStore;
        if (replays && req->command == kLeaveBattle && !KeepReplay(req->body, *plan)) {
            Step refusal;
            refusal.code = kLogRefused;
            RunStep(refusal, info);
            return;
        }
        if (FillsIn(*plan) || (server_.world && WorldMap::Answers(req->command)) ||
            (replays && req->command == kBattleLogs)) {
            info.body = std::make_shared<const JsonTree>(std::move(req->body));
        }
        RunPlan(plan->empty() ? kPlainReply : *plan, 0, std::move(info));
    }

    // ---- the replay store

    // The input log of a leave, kept as a replay when it has one; false when the log fails the
    // check (nothing is stored then). A log that passes and cannot be stored is noted.
    bool KeepReplay(const JsonTree& body, const Plan& plan) {
        const auto& root = body.Root();
        auto it = root.IsObject() ? root.FindMember("data") : root.MemberEnd();
        if (it == root.MemberEnd() || it->value.IsNull() ||
            (it->value.IsString() && it->value.GetStringLength() == 0)) {
            return true;  // a leave without a log
        }
        if (!it->value.IsString()) {
            server_.ProtocolError(id_, "a battle log refused: it is not a text");
            return false;
        }
        const std::string_view data(it->value.GetString(), it->value.GetStringLength());
        eng::Result<JsonTree> log = CheckBattleLog(data);
        if (!log) {
            server_.ProtocolError(id_, "a battle log refused: " + log.error());
            return false;
        }
        eng::Result<StoredReplay> stored =
            server_.replays.Store(*log, data, SettlementOf(plan), server_.ServerSeconds());
        if (!stored) {
            server_.ProtocolError(id_, "a battle log not stored: " + stored.error());
        }
        return true;
    }

    // ---- the handshake

    void AnswerHandshake(uint64_t seq) {
        const HandshakeScript& hs = server_.scenario.handshake;
        if (!hs.reply) {
            return StartTimeline();  // the fault: the client waits in vain
        }
        After(hs.delayMs, [this, seq] {
            const HandshakeScript& h = server_.scenario.handshake;
            JsonTree tree;
            auto& root = tree.Root();
            auto& a = tree.GetAllocator();
            root.SetObject();
            root.AddMember("code", h.code, a);
            root.AddMember("expire_time", 0, a);
            std::string secret;
            if (h.code == 0) {
                secret = RandomText(32);
                JsonTree::Value data(rapidjson::kObjectType);
                data.AddMember("secret", Member(tree, secret), a);
                data.AddMember("zip", server_.scenario.zip, a);
                root.AddMember("data", data, a);
            }
            std::string json = tree.ToString();
            Send(wire_.WriteReply(seq, wire::kHandshakeCommand, json, h.gzip), seq,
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

    void StartTimeline() {
        for (const auto& timed : server_.scenario.timeline) {
            const Step* step = &timed.step;
            After(timed.afterMs, [this, step] { RunStep(*step, RequestInfo{}); });
        }
    }

    // ---- plans

    void RunPlan(const Plan& plan, size_t index, RequestInfo info) {
        if (index >= plan.size()) {
            return;
        }
        const Plan* p = &plan;  // plans live in the scenario, which outlives every session
        After(plan[index].delayMs, [this, p, index, info = std::move(info)]() mutable {
            RunStep((*p)[index], info);
            RunPlan(*p, index + 1, std::move(info));
        });
    }

    void RunStep(const Step& step, const RequestInfo& info) {
        if (ended_ || closing_) {
            return;
        }
        const std::string command = !step.command.empty() ? step.command : info.command;
        switch (step.action) {
            case StepAction::Reply: {
                uint64_t seq = step.seq.value_or(info.seq);
                const JsonTree::Value* request = info.body ? &info.body->Root() : nullptr;
                if (WorldAnswers(step, command, request)) {
                    const auto body = server_.world->Reply(command, request, server_.ServerSeconds());
                    if (const std::string push = server_.world->PushBefore(command, request); body && !push.empty()) {
                        Send(wire_.WriteReply(0, "ntf.dirty", push, false), 0, "ntf.dirty", "world push");
                    }
                    if (body) {
                        Send(wire_.WriteGzippedReply(seq, command, *body), seq, command, "world");
                        break;
                    }
                }
                const bool replays = server_.scenario.replayStore && step.code == 0;
                if (replays && command == kBattleLogs) {
                    // The stored replays of the asked group, whatever "data" the script gives.
                    Step listed = step;
                    const int32_t group =
                        request && request->IsObject() && request->HasMember("group") && (*request)["group"].IsInt()
                            ? (*request)["group"].GetInt()
                            : 0;
                    listed.data = server_.replays.BattleLogs(group);
                    listed.fillsIn = false;
                    std::string json = Body(listed, info, command);
                    Send(wire_.WriteReply(seq, command, json, Compress(listed, json)), seq, command, "replays");
                    break;
                }
                std::string json = Body(step, info, command);
                if (replays && command == kEnterBattle) {
                    server_.replays.KeepEnterReply(json);
                }
                Send(wire_.WriteReply(seq, command, json, Compress(step, json)), seq, command, {});
                break;
            }
            case StepAction::Drop:
                break;
            case StepAction::Push: {
                std::string json = Body(step, info, step.command);
                uint64_t seq = step.seq.value_or(0);
                Send(wire_.WriteReply(seq, step.command, json, Compress(step, json)), seq, step.command, "push");
                break;
            }
            case StepAction::Burst: {
                std::string json = Body(step, info, step.command);
                uint64_t seq = step.seq.value_or(0);
                // Every push of a burst has the same sequence number and body, so one frame serves them all.
                const ServerWire::Frame frame = wire_.WriteReply(seq, step.command, json, Compress(step, json));
                for (uint32_t i = 0; i < step.count; ++i) {
                    Send(frame, seq, step.command, "burst");
                }
                break;
            }
            case StepAction::NtfClose: {
                Step base;
                base.code = step.code;
                base.expireTime = step.expireTime;
                std::string json = Body(base, RequestInfo{}, "ntf.close");
                Send(wire_.WriteReply(step.seq.value_or(0), "ntf.close", json, false), step.seq.value_or(0),
                     "ntf.close", "push");
                break;
            }
            case StepAction::Malformed: {
                std::string cmd = command.empty() ? std::string("ntf.dirty") : command;
                std::string json = Body(step, info, cmd);
                uint64_t seq = step.seq.value_or(info.seq);
                Send(wire_.WriteMalformed(step.shape, seq, cmd, json), seq, cmd,
                     "malformed: " + std::string(FrameShapeName(step.shape)));
                break;
            }
            case StepAction::Text: {
                Out out;
                out.kind = Out::Kind::Text;
                out.bytes.assign(step.text.begin(), step.text.end());
                Queue(std::move(out), Record(0, {}, step.text.size(), 0, "text message"));
                break;
            }
            case StepAction::Close: {
                Out out;
                out.kind = Out::Kind::Close;
                out.code = step.closeCode;
                out.reason = step.reason;
                closing_ = true;
                Queue(std::move(out), Record(0, {}, 0, 0, "close, code " + std::to_string(step.closeCode)));
                break;
            }
            case StepAction::Abort: {
                Out out;
                out.kind = Out::Kind::Abort;
                closing_ = true;
                Queue(std::move(out), Record(0, {}, 0, 0, "abort"));
                break;
            }
            case StepAction::CutFrame:
            case StepAction::Trickle: {
                std::string json = Body(step, info, step.command);
                uint64_t seq = step.seq.value_or(0);
                ServerWire::Frame frame = wire_.WriteReply(seq, step.command, json, Compress(step, json));
                if (frame.bytes.empty()) {
                    server_.ProtocolError(id_, "cannot build a frame for " + step.command);
                    break;
                }
                Out out;
                out.kind = Out::Kind::Raw;
                out.bytes = WsFrameHeader(frame.bytes.size());
                const bool cut = step.action == StepAction::CutFrame;
                const size_t sent = cut ? frame.bytes.size() / 2 : frame.bytes.size();
                out.bytes.insert(out.bytes.end(), frame.bytes.begin(), frame.bytes.begin() + sent);
                out.byteMs = cut ? 0 : step.byteMs;
                out.thenAbort = cut;
                closing_ = closing_ || cut;
                Queue(std::move(out), Record(seq, step.command, frame.bodyBytes, frame.flags,
                                             cut ? "cut frame: " + std::to_string(sent) + " of " +
                                                       std::to_string(frame.bytes.size()) + " bytes, then abort"
                                                 : "trickle, a byte every " + std::to_string(step.byteMs) + " ms"));
                break;
            }
            case StepAction::HugeLength: {
                Out out;
                out.kind = Out::Kind::Raw;
                out.bytes = WsFrameHeader(uint64_t{INT64_MAX});
                out.bytes.resize(out.bytes.size() + 16, 'x');
                Queue(std::move(out), Record(0, {}, 0, 0, "WebSocket length field 2^63 - 1"));
                break;
            }
        }
    }

    // The header of an unmasked binary WebSocket frame of `length` payload bytes, the one frame
    // of its message.
    static std::vector<uint8_t> WsFrameHeader(uint64_t length) {
        std::vector<uint8_t> h{0x82};
        if (length < 126) {
            h.push_back(static_cast<uint8_t>(length));
        } else if (length <= 0xFFFF) {
            h.push_back(126);
            h.push_back(static_cast<uint8_t>(length >> 8));
            h.push_back(static_cast<uint8_t>(length));
        } else {
            h.push_back(127);
            for (int i = 7; i >= 0; --i) {
                h.push_back(static_cast<uint8_t>(length >> (8 * i)));
            }
        }
        return h;
    }

    /// Whether the scenario's world answers this step: a plain reply of one of its commands.
    bool WorldAnswers(const Step& step, std::string_view command, const JsonTree::Value* request) const {
        return server_.world && server_.world->Takes(command, request) && step.code == 0 && !step.data &&
               !step.members && step.expireTime == 0 && step.gzip != false;
    }

    bool Compress(const Step& step, const std::string& json) const {
        return step.gzip.value_or(server_.scenario.compressReplies && json.size() >= 1024);
    }

    // The JSON body of a reply or push: code, expire_time and data (given, or built in for
    // heartbeats and logins).
    std::string Body(const Step& step, const RequestInfo& info, std::string_view command) {
        JsonTree tree;
        auto& root = tree.Root();
        auto& a = tree.GetAllocator();
        root.SetObject();
        root.AddMember("code", step.code, a);
        root.AddMember("expire_time", step.expireTime, a);
        const int64_t now = step.fillsIn ? server_.ServerSeconds() : 0;
        const JsonTree::Value* request = info.body ? &info.body->Root() : nullptr;
        if (step.members) {
            for (auto it = step.members->Root().MemberBegin(); it != step.members->Root().MemberEnd(); ++it) {
                root.RemoveMember(it->name);  // a member given twice is sent once, as the step says
                JsonTree::Value name(it->name, a);
                JsonTree::Value value(it->value, a);
                if (step.fillsIn) {
                    FillPlanValues(value, a, now, request);
                }
                root.AddMember(name, value, a);
            }
        }
        if (step.data) {
            JsonTree::Value copy(step.data->Root(), a);
            if (step.fillsIn) {
                FillPlanValues(copy, a, now, request);
            }
            root.RemoveMember("data");
            root.AddMember("data", copy, a);
        } else if (step.action == StepAction::Reply && step.code == 0 && command == kHeartbeat) {
            JsonTree::Value data(rapidjson::kObjectType);
            data.AddMember("clientTime", info.clientTime, a);
            data.AddMember("serverTime", server_.ServerSeconds(), a);
            data.AddMember("configVersion", Member(tree, server_.scenario.configVersion), a);
            data.AddMember("gmVersion", Member(tree, server_.scenario.gmVersion), a);
            root.AddMember("data", data, a);
        } else if (step.action == StepAction::Reply && step.code == 0 && command == kLogin) {
            int64_t now = server_.ServerSeconds();
            JsonTree::Value account(rapidjson::kObjectType);
            account.AddMember("new_account", false, a);
            account.AddMember("player_id", 1, a);
            account.AddMember("server_id", 1, a);
            account.AddMember("server_code", "dev", a);
            account.AddMember("server_name", "Local", a);
            account.AddMember("puid", "dev", a);
            std::string session = RandomText(32);  // a fresh login session id; never logged
            account.AddMember("session", Member(tree, session), a);
            Wipe(session);
            account.AddMember("session_expires_at", now + 86400, a);
            account.AddMember("played_servers", JsonTree::Value(rapidjson::kObjectType), a);
            if (server_.scenario.account) {
                const auto& extra = server_.scenario.account->Root();
                for (auto m = extra.MemberBegin(); m != extra.MemberEnd(); ++m) {
                    JsonTree::Value name(m->name, a);
                    JsonTree::Value value(m->value, a);
                    if (auto have = account.FindMember(m->name); have != account.MemberEnd()) {
                        have->value = value;
                    } else {
                        account.AddMember(name, value, a);
                    }
                }
            }
            if (const auto& s = account["session"]; s.IsString()) {
                server_.NoteLoginSession(std::string(s.GetString(), s.GetStringLength()));
            }
            // A deletion asked for or cancelled in this run shows on the account's character of its server.
            if (server_.unregisterAt) {
                AddUnregisterAt(account, *server_.unregisterAt, a);
            }
            JsonTree::Value data(rapidjson::kObjectType);
            data.AddMember("account", account, a);
            JsonTree::Value player(server_.scenario.player.Root(), a);
            // The progress the client set in this run comes back as the player's tutorial stage.
            if (auto user = player.FindMember("user");
                server_.guideProgress && user != player.MemberEnd() && user->value.IsObject()) {
                user->value.RemoveMember("tutorialstage");
                user->value.AddMember("tutorialstage", *server_.guideProgress, a);
            }
            AddFeatureNav(player, a);
            // The name the client renamed to in this run comes back as the base's name.
            if (server_.playerName && player.IsObject()) {
                auto base = player.FindMember("base2");
                if (base == player.MemberEnd() || !base->value.IsObject()) {
                    player.RemoveMember("base2");
                    player.AddMember("base2", JsonTree::Value(rapidjson::kObjectType), a);
                    base = player.FindMember("base2");
                }
                base->value.RemoveMember("name");
                base->value.AddMember("name", JsonTree::Value(server_.playerName->c_str(), a), a);
            }
            FillPlanValues(player, a, now, nullptr);
            data.AddMember("player", player, a);
            data.AddMember("serverTime", now, a);
            root.AddMember("data", data, a);
        }
        return tree.ToString();
    }

    // Keeps the tutorial progress of a "game.setNewbieGuideProgress" request; an absent or out-of-range one is noted
    // and kept out of the player record.
    void KeepGuideProgress(const JsonTree& body) {
        const auto& root = body.Root();
        auto it = root.IsObject() ? root.FindMember("progress") : root.MemberEnd();
        if (it == root.MemberEnd() || !it->value.IsInt64() || it->value.GetInt64() < 0 ||
            it->value.GetInt64() > kMaxGuideProgress) {
            server_.ProtocolError(id_, "a tutorial progress that is not a stage number");
            return;
        }
        server_.guideProgress = it->value.GetInt64();
    }

    // Sets `unregister_at` on the account's character of its own server, making the character when it is not listed.
    static void AddUnregisterAt(JsonTree::Value& account, int64_t at, JsonTree::Allocator& a) {
        const auto sid = account.FindMember("server_id");
        const int64_t serverId = sid != account.MemberEnd() && sid->value.IsInt64() ? sid->value.GetInt64() : 1;
        auto played = account.FindMember("played_servers");
        if (played == account.MemberEnd() || !played->value.IsObject()) {
            return;
        }
        const std::string key = std::to_string(serverId);
        auto own = played->value.FindMember(key.c_str());
        if (own == played->value.MemberEnd() || !own->value.IsObject()) {
            played->value.RemoveMember(key.c_str());
            JsonTree::Value character(rapidjson::kObjectType);
            character.AddMember("server_id", serverId, a);
            character.AddMember("player_id", 1, a);
            played->value.AddMember(JsonTree::Value(key.c_str(), a), character, a);
            own = played->value.FindMember(key.c_str());
        }
        own->value.RemoveMember("unregister_at");
        own->value.AddMember("unregister_at", at, a);
    }

    // Keeps the name of a "game.changeName" request; an absent, empty or over-long one is not kept (the command
    // also serves scenarios as a plain request, so its body is no protocol rule).
    void KeepName(const JsonTree& body) {
        const auto& root = body.Root();
        auto it = root.IsObject() ? root.FindMember("nickName") : root.MemberEnd();
        if (it == root.MemberEnd() || !it->value.IsString() || it->value.GetStringLength() == 0 ||
            it->value.GetStringLength() > kMaxNameBytes) {
            return;
        }
        server_.playerName = std::string(it->value.GetString(), it->value.GetStringLength());
    }

    // Keeps the id of a "game.setFeatureNavProgress" request once; an absent or non-int32 id is noted and not kept.
    void KeepFeatureNav(const JsonTree& body) {
        const auto& root = body.Root();
        auto it = root.IsObject() ? root.FindMember("id") : root.MemberEnd();
        if (it == root.MemberEnd() || !it->value.IsInt()) {
            server_.ProtocolError(id_, "a feature guide progress without a guide id");
            return;
        }
        const int32_t id = it->value.GetInt();
        if (std::find(server_.featureNav.begin(), server_.featureNav.end(), id) == server_.featureNav.end()) {
            server_.featureNav.push_back(id);
        }
    }

    // The guides marked shown in this run join the player's "feature_nav" list (made when the record has none).
    template <class Allocator>
    void AddFeatureNav(JsonTree::Value& player, Allocator& a) {
        auto user = player.FindMember("user");
        if (server_.featureNav.empty() || user == player.MemberEnd() || !user->value.IsObject()) {
            return;
        }
        auto list = user->value.FindMember("feature_nav");
        if (list == user->value.MemberEnd() || !list->value.IsArray()) {
            user->value.RemoveMember("feature_nav");
            user->value.AddMember("feature_nav", JsonTree::Value(rapidjson::kArrayType), a);
            list = user->value.FindMember("feature_nav");
        }
        for (int32_t id : server_.featureNav) {
            const auto& have = list->value.GetArray();
            if (std::none_of(have.begin(), have.end(), [id](const auto& v) { return v.IsInt() && v.GetInt() == id; })) {
                list->value.PushBack(id, a);
            }
        }
    }

    // ---- sending

    struct Out {
        /// Raw: bytes written under the WebSocket layer as they are (a WebSocket frame of the
        /// server's own making).
        enum class Kind : uint8_t { Binary, Text, Close, Abort, Raw } kind = Kind::Binary;
        std::vector<uint8_t> bytes;
        uint16_t code = 1000;
        std::string reason;
        uint32_t byteMs = 0;     ///< Raw: 0 writes it at once, else one byte every byteMs
        bool thenAbort = false;  ///< Raw: end the TCP connection once it is written
    };

    FrameRecord Record(uint64_t seq, std::string command, size_t bodyBytes, uint8_t flags, std::string note) const {
        FrameRecord r;
        r.session = id_;
        r.direction = Direction::Out;
        r.seq = seq;
        r.command = std::move(command);
        r.bodyBytes = bodyBytes;
        r.flags = flags;
        r.note = std::move(note);
        return r;
    }

    void Send(ServerWire::Frame frame, uint64_t seq, std::string command, std::string note) {
        if (frame.bytes.empty()) {
            server_.ProtocolError(id_, "cannot build a frame for " + command);
            return;
        }
        Out out;
        out.bytes = std::move(frame.bytes);
        Queue(std::move(out), Record(seq, std::move(command), frame.bodyBytes, frame.flags, std::move(note)));
    }

    void Queue(Out out, FrameRecord record) {
        if (ended_) {
            return;
        }
        // A client that does not read what it is sent would make the outbox grow without end.
        if (outboxBytes_ + out.bytes.size() > server_.limits.maxOutboxBytes) {
            server_.ProtocolError(id_, "the client does not read what it is sent: " + std::to_string(outboxBytes_) +
                                           " bytes wait, the most one client may have waiting is " +
                                           std::to_string(server_.limits.maxOutboxBytes) + "; dropped");
            End("dropped: the client does not read");
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().close(ignored);  // a pending write ends with an error
            return;
        }
        server_.Log(std::move(record));
        outboxBytes_ += out.bytes.size();
        outbox_.push_back(std::move(out));
        eng::TrafficLedger::SetServerQueued(link_, outbox_.size());
        Pump();
    }

    // Takes the message just written off the outbox.
    void Written(bool whole = true) {
        writing_ = false;
        if (whole) {
            eng::TrafficLedger::ServerWrote(link_);  // before the queue shrinks: never a gap
        }
        outboxBytes_ -= outbox_.front().bytes.size();
        outbox_.pop_front();
        eng::TrafficLedger::SetServerQueued(link_, outbox_.size());
    }

    // The ledger hears once that this side ended.
    void LedgerClosed() {
        if (!ledgerClosed_) {
            ledgerClosed_ = true;
            eng::TrafficLedger::ServerClosed(link_);
        }
    }

    // Writes the raw message at the front of the outbox from byte `at` on: all of it, or one
    // byte and the rest after its delay.
    void WriteRaw(size_t at) {
        const Out& out = outbox_.front();
        const size_t n = out.byteMs ? 1 : out.bytes.size() - at;
        asio::async_write(ws_.next_layer(), asio::buffer(out.bytes.data() + at, n),
                          [self = shared_from_this(), at, n](beast::error_code ec, size_t) {
                              const Out& o = self->outbox_.front();
                              if (!ec && at + n < o.bytes.size()) {
                                  // The rest waits on the clock: nothing is on its way meanwhile.
                                  eng::TrafficLedger::SetServerQueued(self->link_, self->outbox_.size() - 1);
                                  return self->After(o.byteMs, [self, next = at + n] {
                                      eng::TrafficLedger::SetServerQueued(self->link_, self->outbox_.size());
                                      self->WriteRaw(next);
                                  });
                              }
                              const bool abort = o.thenAbort;
                              self->Written(!ec);
                              if (ec) {
                                  return self->End("connection ended: " + ec.message());
                              }
                              if (abort) {
                                  self->LedgerClosed();
                                  beast::error_code ignored;
                                  beast::get_lowest_layer(self->ws_).socket().shutdown(tcp::socket::shutdown_both,
                                                                                       ignored);
                                  beast::get_lowest_layer(self->ws_).socket().close(ignored);
                                  return;
                              }
                              self->Pump();
                          });
    }

    void Pump() {
        if (writing_ || outbox_.empty() || ended_) {
            return;
        }
        Out& out = outbox_.front();
        writing_ = true;
        switch (out.kind) {
            case Out::Kind::Binary:
            case Out::Kind::Text:
                ws_.text(out.kind == Out::Kind::Text);
                ws_.async_write(asio::buffer(out.bytes), [self = shared_from_this()](beast::error_code ec, size_t) {
                    self->Written(!ec);
                    if (ec) {
                        return self->End("connection ended: " + ec.message());
                    }
                    self->Pump();
                });
                break;
            case Out::Kind::Close:
                ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(out.code), out.reason),
                                [self = shared_from_this()](beast::error_code) {
                                    self->writing_ = false;
                                    self->outbox_.clear();
                                    self->outboxBytes_ = 0;
                                    self->LedgerClosed();
                                    eng::TrafficLedger::SetServerQueued(self->link_, 0);
                                });
                break;
            case Out::Kind::Abort: {
                LedgerClosed();
                beast::error_code ignored;
                beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
                beast::get_lowest_layer(ws_).socket().close(ignored);
                writing_ = false;
                outbox_.clear();
                outboxBytes_ = 0;
                break;
            }
            case Out::Kind::Raw:
                WriteRaw(0);
                break;
        }
    }

    // Runs `task` after `ms` milliseconds (at once for 0), unless the connection ended.
    template <class Task>
    void After(uint32_t ms, Task task) {
        if (ms == 0) {
            task();
            return;
        }
        if (server_.timerClock) {
            server_.AddTimer(ms, [self = shared_from_this(), task = std::move(task)]() mutable {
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

    DevServer::Impl& server_;
    uint64_t id_;
    eng::TrafficLedger::Link link_;  // the connection's ports, as the ledger knows it
    bool ledgerClosed_ = false;
    websocket::stream<beast::tcp_stream> ws_;
    ServerWire wire_;
    beast::flat_buffer in_;
    std::deque<Out> outbox_;
    size_t outboxBytes_ = 0;  // bytes of the messages in outbox_
    std::vector<std::shared_ptr<asio::steady_timer>> timers_;
    std::map<std::string, size_t, std::less<>> turns_;  // requests seen per scripted command
    bool writing_ = false;
    bool handshakeSeen_ = false;
    bool answered_ = false;  // the handshake reply is sent: frames of the server's own may follow
    bool closing_ = false;   // a close or abort is queued: nothing more is sent
    bool ended_ = false;
};

void DevServer::Impl::Accept() {
    acceptor->async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            if (ec == asio::error::operation_aborted) {
                return;
            }
            const auto wait = acceptBackoff.Failed();
            Complain("devserver: accept failed: " + ec.message() + "; trying again in " + std::to_string(wait.count()) +
                     " ms");
            acceptRetry->expires_after(wait);
            acceptRetry->async_wait([this](beast::error_code e) {
                if (!e) {
                    Accept();
                }
            });
            return;
        }
        acceptBackoff.Succeeded();
        uint64_t id;
        {
            std::lock_guard lock(mutex);
            id = ++sessions;
        }
        beast::error_code e1;
        beast::error_code e2;
        const eng::TrafficLedger::Link link{socket.remote_endpoint(e1).port(), socket.local_endpoint(e2).port()};
        auto session = std::make_shared<Session>(*this, id, std::move(socket), link);
        live.erase(std::remove_if(live.begin(), live.end(), [](const auto& w) { return w.expired(); }), live.end());
        live.push_back(session);
        session->Start();
        Accept();
    });
}

void DevServer::Impl::Shutdown() {
    beast::error_code ignored;
    acceptor->close(ignored);
    acceptRetry->cancel();
    for (auto& w : live) {
        if (auto s = w.lock()) {
            s->Shutdown();
        }
    }
    live.clear();
    timers.clear();
    io.stop();
}

DevServer::DevServer(Scenario scenario, WireSettings settings, ServerLimits limits)
    : impl_(std::make_unique<Impl>(std::move(scenario), settings, limits)) {}

DevServer::~DevServer() { Stop(); }

bool DevServer::Start(uint16_t port, std::string* error) {
    std::lock_guard life(impl_->lifeMutex);
    if (impl_->started) {
        if (error) {
            *error = "already started";
        }
        return false;
    }
    try {
        tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), port);
        impl_->acceptor.emplace(impl_->io);
        impl_->acceptRetry.emplace(impl_->io);
        impl_->acceptor->open(ep.protocol());
        impl_->acceptor->set_option(asio::socket_base::reuse_address(true));
        impl_->acceptor->bind(ep);
        impl_->acceptor->listen();
        impl_->port = impl_->acceptor->local_endpoint().port();
    } catch (const std::exception& e) {
        impl_->acceptor.reset();
        if (error) {
            *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + e.what();
        }
        return false;
    }
    impl_->start = std::chrono::steady_clock::now();
    impl_->started = true;
    if (impl_->timerClock) {
        impl_->timerClockLast = impl_->timerClock();
        impl_->timerWallStartMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        impl_->ticker = eng::TrafficLedger::AddTicker([impl = impl_.get()] { impl->Tick(); });
    }
    impl_->Accept();
    impl_->thread = eng::StartIoThread(impl_->io, "devserver");
    return true;
}

void DevServer::Stop() {
    std::lock_guard life(impl_->lifeMutex);
    if (!impl_->started || !impl_->thread.joinable()) {
        return;
    }
    if (impl_->ticker) {
        eng::TrafficLedger::RemoveTicker(std::exchange(impl_->ticker, 0));
    }
    asio::post(impl_->io, [impl = impl_.get()] { impl->Shutdown(); });
    impl_->thread.join();
}

bool DevServer::Push(Step step) {
    if (step.command.empty() && step.action != StepAction::NtfClose) {
        return false;
    }
    {
        std::lock_guard life(impl_->lifeMutex);
        if (!impl_->started) {
            return false;
        }
    }
    auto shared = std::make_shared<const Step>(std::move(step));
    auto hold = std::make_shared<eng::TrafficLedger::Hold>(eng::TrafficLedger::Task());
    asio::post(impl_->io, [impl = impl_.get(), shared, hold] {
        for (auto& w : impl->live) {
            if (auto s = w.lock()) {
                s->PushNow(*shared);
            }
        }
    });
    return true;
}

bool DevServer::StorePaid(const std::string& order) {
    if (impl_->scenario.storePaid.empty()) {
        return false;
    }
    {
        std::lock_guard life(impl_->lifeMutex);
        if (!impl_->started) {
            return false;
        }
    }
    // An order that is no JSON object leaves the "$req" texts null, as a request without the member does.
    std::shared_ptr<const JsonTree> body;
    if (auto parsed = JsonTree::Parse(order); parsed && parsed->Root().IsObject()) {
        body = std::make_shared<const JsonTree>(std::move(*parsed));
    }
    auto hold = std::make_shared<eng::TrafficLedger::Hold>(eng::TrafficLedger::Task());
    asio::post(impl_->io, [impl = impl_.get(), body, hold] {
        for (auto& w : impl->live) {
            if (auto s = w.lock()) {
                s->RunOwnPlan(impl->scenario.storePaid, body);
            }
        }
    });
    return true;
}

uint16_t DevServer::Port() const { return impl_->port.load(); }

std::string DevServer::Url() const { return "ws://127.0.0.1:" + std::to_string(Port()) + "/"; }

std::vector<FrameRecord> DevServer::Frames() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->frames.begin(), impl_->frames.end()};
}

std::vector<FrameRecord> DevServer::FramesOf(Direction direction, std::string_view command) const {
    std::vector<FrameRecord> out;
    std::lock_guard lock(impl_->mutex);
    for (const auto& r : impl_->frames) {
        if (r.direction == direction && r.command == command) {
            out.push_back(r);
        }
    }
    return out;
}

void DevServer::RecordRequestBodies(bool on) {
    impl_->recordBodies = on;
    if (!on) {
        std::lock_guard lock(impl_->mutex);
        impl_->bodies.clear();
    }
}

std::vector<eng::json::JsonTree> DevServer::RequestBodies(std::string_view command) const {
    std::vector<eng::json::JsonTree> out;
    std::lock_guard lock(impl_->mutex);
    for (const auto& [c, body] : impl_->bodies) {
        if (c == command) {
            out.push_back(body);
        }
    }
    return out;
}

std::vector<std::string> DevServer::ProtocolErrors() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->errors.begin(), impl_->errors.end()};
}

uint64_t DevServer::DroppedRecords() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->droppedRecords;
}

uint64_t DevServer::Sessions() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->sessions;
}

bool DevServer::WaitFor(const std::function<bool()>& pred, double seconds) {
    return WaitForRecords(impl_->cv, impl_->mutex, pred, seconds);
}

void DevServer::SetReplayFiles(std::string root, std::string baseUrl) {
    impl_->replays.SetFiles(std::move(root), std::move(baseUrl));
}

std::vector<StoredReplay> DevServer::StoredReplays() const { return impl_->replays.Stored(); }

void DevServer::SetObserver(std::function<void(const FrameRecord&)> observer) { impl_->observer = std::move(observer); }

void DevServer::SetClock(std::function<int64_t()> serverSeconds) { impl_->clock = std::move(serverSeconds); }

void DevServer::SetTimerClock(std::function<double()> seconds) { impl_->timerClock = std::move(seconds); }

}  // namespace wendle::devserver
