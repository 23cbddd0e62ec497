// The client program's server connection and its transcript.
#include "ConnectionDemo.h"

#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string_view>

#include "devserver/server/DevServer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "net/CSTcpMsgRsp.h"
#include "net/MsgEventTable.h"
#include "net/TcpNetwork.h"
#include "RealTimeFrames.h"

namespace wendle::app {
namespace {

// Turns one traced frame into a transcript line, with an arrow for the direction. A sent frame
// with command game.chat, sequence number 7 and 52 bytes gives "-> game.chat seq=7", and " (52
// bytes)" follows when verbose. The code is added only when the received message carries a
// response part.
std::string Describe(const TcpNetwork::FrameTrace& t, bool verbose) {
    std::string line;
    switch (t.kind) {
        case TcpNetwork::FrameTrace::Kind::Sent:
            line = "-> " + std::string(t.command) + " seq=" + std::to_string(t.seq);
            break;
        case TcpNetwork::FrameTrace::Kind::Received:
            line = "<- " + std::string(t.command) + " seq=" + std::to_string(t.seq);
            if (t.msg && t.msg->Rsp) {
                line += " code=" + std::to_string(t.msg->Rsp->code);
            }
            // A push (no request waits for it) names the event it is broadcast under.
            if (const MsgEventRow* event = FindMsgEventRow(t.command); event && t.seq == 0) {
                line += " push " + std::string(event->eventName);
            }
            break;
        case TcpNetwork::FrameTrace::Kind::Dropped:
            // A dropped frame may have no command, so the name and its leading space are left out
            // together.
            line = "<- dropped frame" + (t.command.empty() ? std::string() : " " + std::string(t.command)) +
                   " seq=" + std::to_string(t.seq);
            break;
    }
    if (verbose) {
        line += " (" + std::to_string(t.frameBytes) + " bytes)";
    }
    return line;
}

}  // namespace

ConnectionDemo::ConnectionDemo(eng::Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {}

// The frame hook and the state handler go first, since both lambdas use this object and the hook
// calls into net_. The client is then destroyed before the in-process server it may be connected
// to. The log settings are put back only when Start registered the listener, because console_ and
// filter_ hold saved values only from then on.
ConnectionDemo::~ConnectionDemo() {
    hook_.Reset();
    stateHandler_.Reset();
    net_.reset();
    server_.reset();
    if (listener_) {
        listener_.Reset();
        eng::Logger::SetConsole(console_);
        eng::Logger::SetFilter(filter_);
    }
}

void ConnectionDemo::Print(const std::string& line) const {
    std::printf("t=%5.2fs %s\n", engine_.GetClock().RealtimeSinceStartup(), line.c_str());
    std::fflush(stdout);
}

// Reads net_ without a check, so it may be called only between its creation in Start and its reset
// in Finish.
std::string ConnectionDemo::EndReasonText() const {
    const TcpNetwork::EndReason& why = net_->LastEndReason();
    if (why.kind == TcpNetwork::EndReason::Kind::ConnectTimeOut) {
        return "no answer to the WebSocket upgrade within 5 s (Connecting TimeOut！)";
    }
    return why.text;
}

// On failure the members built so far stay in place, and the destructor releases them and restores
// the log settings.
bool ConnectionDemo::Start() {
    // The program shows warnings and errors itself, the information lines only when verbose.
    console_ = eng::Logger::Console();
    filter_ = eng::Logger::Filter();
    eng::Logger::SetConsole(false);
    eng::Logger::SetFilter(eng::LogType::Exception);
    listener_ = eng::Logger::AddListener([this](eng::LogType type, std::string_view text) {
        if (type != eng::LogType::Log || options_.verbose) {
            // A string_view need not end in a null character, so its length is passed along with
            // the pointer.
            std::fprintf(stderr, "[%s] %.*s\n", std::string(eng::LogTypeName(type)).c_str(),
                         static_cast<int>(text.size()), text.data());
        }
    });

    std::string url = options_.server;
    if (url.empty()) {
        devserver::Scenario scenario;
        if (!options_.scenario.empty()) {
            auto loaded = devserver::LoadScenario(options_.scenario);
            if (!loaded) {
                std::fprintf(stderr, "wendle: %s\n", loaded.error().c_str());
                return false;
            }
            scenario = std::move(*loaded);
        }
        server_ = std::make_unique<devserver::DevServer>(std::move(scenario));
        std::string why;
        if (!server_->Start(0, &why)) {
            std::fprintf(stderr, "wendle: cannot start the local game server: %s\n", why.c_str());
            return false;
        }
        url = server_->Url();
        Print("local game server listening on " + url);
    }

    net_ = std::make_unique<TcpNetwork>(/*needSvrId=*/true, &engine_);
    net_->SetHeartbeatInterval(20);
    stateHandler_ = net_->StateChangeCallback.Add([this](TcpNetwork::NetworkState from, TcpNetwork::NetworkState to) {
        Print("state " + std::string(TcpNetwork::StateName(from)) + " -> " + std::string(TcpNetwork::StateName(to)));
        // Only a disconnect after the handshake counts as a loss. A failed connect arrives here
        // with active_ still false and is reported by Start instead.
        if (to == TcpNetwork::NetworkState::Disconnected && active_) {
            active_ = false;
            lost_ = true;
        }
    });
    net_->FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
        // Frames are counted whether or not they are printed; dropped ones enter neither count.
        if (t.kind == TcpNetwork::FrameTrace::Kind::Sent) {
            ++sent_;
        } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received) {
            ++received_;
        }
        if (t.kind != TcpNetwork::FrameTrace::Kind::Dropped || options_.verbose) {
            Print(Describe(t, options_.verbose));
        }
    };
    // The connection advances only while engine frames run, so every wait on it in Start has to
    // step the engine.
    hook_ = engine_.Loop().Add(eng::Phase::Update, [this] { net_->Update(); });

    Print("connecting to " + url);
    net_->InitServerAddr(UrlPort(url));
    // Empty until the connection reports a result, which tells no answer yet from a refusal. The
    // comparison with true below treats both as a failure.
    std::optional<bool> outcome;
    net_->WaitConnectResult([&outcome](bool ok) { outcome = ok; });
    // The connect time-out (5 s) and the handshake's own (5 s) bound the wait.
    RunRealTimeFrames(engine_, 2 * TcpNetwork::ConnectTimeOut + 1, [&] { return outcome.has_value(); });
    if (outcome != true) {
        const std::string reason = EndReasonText();
        std::fprintf(stderr, "wendle: cannot connect to %s%s%s\n", url.c_str(), reason.empty() ? "" : ": ",
                     reason.empty() ? " (no answer, or the key handshake failed)" : reason.c_str());
        return false;
    }
    active_ = true;
    net_->TagEnableHeartbeat = true;  // the login exchange will do this once it exists
    Print("connected, key handshake done; heartbeat every " +
          std::to_string(static_cast<int>(net_->HeartbeatInterval())) + " s (the first after 16 s)");
    return true;
}

bool ConnectionDemo::Connected() const { return active_ && !lost_; }

// Returns 1 when no connection object exists, which is the case when Start failed before creating
// it and also on a second call, since the first one resets net_.
int ConnectionDemo::Finish() {
    if (!net_) {
        return 1;
    }
    const bool lost = lost_;
    if (lost) {
        const std::string reason = EndReasonText();
        std::fprintf(stderr, "wendle: the connection was lost%s%s\n", reason.empty() ? "" : ": ", reason.c_str());
    } else {
        // Cleared before disconnecting, so that the state handler does not take this intended
        // close for a lost connection.
        active_ = false;
        net_->Disconnect(0);
        // Let the close frame go out before the program ends.
        if (server_) {
            // The local server's frame log shows when the close has arrived, so the wait can end
            // early; the limit keeps a missing close frame from blocking the exit.
            server_->WaitFor(
                [this] {
                    for (const auto& r : server_->Frames()) {
                        if (r.note.starts_with("closed by the client")) {
                            return true;
                        }
                    }
                    return false;
                },
                1.0);
        } else {
            // A remote server offers no such log. The condition is never true, so frames run for
            // the full 0.2 s.
            RunRealTimeFrames(engine_, 0.2, [] { return false; });
        }
    }
    char summary[160];
    std::snprintf(summary, sizeof summary, "%" PRIu64 " frames sent, %" PRIu64 " received; average delay %.0f ms",
                  sent_, received_, static_cast<double>(net_->AverageDelayMs()));
    // Printed before the reset below, as the average delay is read from net_.
    Print(summary);
    hook_.Reset();
    stateHandler_.Reset();
    net_.reset();
    if (server_) {
        server_->Stop();
    }
    return lost ? 1 : 0;
}

}  // namespace wendle::app
