// The local game server: its listener, its thread and its timer clock; each connection is a Session, what they
// share is the ServerState (both under detail/).
#include "devserver/server/DevServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>

#include "devserver/server/AcceptBackoff.h"
#include "devserver/server/detail/ServerState.h"
#include "devserver/server/detail/Session.h"
#include "engine/json/JsonTree.h"
#include "engine/net/IoThread.h"
#include "engine/net/TrafficLedger.h"

namespace wendle::devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = boost::asio::ip::tcp;
using detail::Session;
using eng::json::JsonTree;

// Runs a loopback WebSocket listener on one io_context and one thread. Accept turns each incoming
// socket into a Session and lists it in `live`; Push and StorePaid post their work to the server
// thread, which visits the listed sessions, so a caller's thread does not touch them. The queries
// go straight to the records in `state`. Start opens the port, registers the ticker when a timer
// clock is set, queues the first accept and then starts the thread; Stop undoes this by removing
// the ticker, posting Shutdown and joining.
struct DevServer::Impl {
    Impl(Scenario sc, WireSettings ws, ServerLimits lim) : state(std::move(sc), ws, lim) {}

    detail::ServerState state;

    // Members are destroyed in reverse order: the acceptor and the timer go before the context
    // they are bound to, and `state` outlives the handlers still queued in it.
    asio::io_context io{1};
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> acceptRetry;  // server thread only
    AcceptBackoff acceptBackoff;                    // server thread only
    std::thread thread;
    // Atomic because Port reads it without lifeMutex.
    std::atomic<uint16_t> port{0};
    // Stop leaves it set, so a stopped server does not start again.
    bool started = false;  // guarded by lifeMutex
    std::mutex lifeMutex;
    uint64_t ticker = 0;                       // the ledger's ticker; 0: none
    // Weak, so the list keeps no finished connection alive.
    std::vector<std::weak_ptr<Session>> live;  // server thread only

    void Accept();
    void Shutdown();

    /// The ledger's tick, on the frame loop's thread: hands a moved timer clock to the server thread, which runs
    /// the timers that came due, in order, before the ledger may call it quiet.
    void Tick() {
        const std::optional<int64_t> nowMs = state.clock.Advance();
        if (!nowMs) {
            return;
        }
        // The hold is taken here, on the ticking thread, before the work is queued, so there is no
        // gap in which the ledger could miss the due timers.
        asio::post(
            io, [this, nowMs = *nowMs, hold = std::make_shared<eng::TrafficLedger::Hold>(eng::TrafficLedger::Task())] {
                state.clock.RunDue(nowMs);
                hold->Release();
            });
    }

    /// Runs `run` on the server thread for every live connection.
    template <class Run>
    void EachSession(Run run) {
        for (auto& w : live) {
            // The locked pointer keeps the session alive while `run` works on it, even if that
            // ends the connection.
            if (auto s = w.lock()) {
                run(*s);
            }
        }
    }
};

void DevServer::Impl::Accept() {
    acceptor->async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            // Closing the acceptor in Shutdown ends the pending accept with this error; returning
            // without a new accept ends the chain.
            if (ec == asio::error::operation_aborted) {
                return;
            }
            // Failures in a row wait 10, 20, 40 and so on up to 640 ms, then 1000 ms each.
            const auto wait = acceptBackoff.Failed();
            state.records.Complain("devserver: accept failed: " + ec.message() + "; trying again in " +
                                   std::to_string(wait.count()) + " ms");
            acceptRetry->expires_after(wait);
            acceptRetry->async_wait([this](beast::error_code e) {
                // A cancelled wait arrives with an error and must not accept on the closed
                // acceptor.
                if (!e) {
                    Accept();
                }
            });
            return;
        }
        acceptBackoff.Succeeded();
        const uint64_t id = state.records.NewSession();
        auto session = std::make_shared<Session>(state, id, std::move(socket));
        // Dropping expired entries at each accept keeps the list from growing with every
        // connection ever made.
        live.erase(std::remove_if(live.begin(), live.end(), [](const auto& w) { return w.expired(); }), live.end());
        live.push_back(session);
        session->Start();
        Accept();
    });
}

// Must run on the server thread, which owns the acceptor, the retry timer and `live`. Accepting
// ends first, so no session joins the list after the others were told to shut down.
void DevServer::Impl::Shutdown() {
    beast::error_code ignored;
    acceptor->close(ignored);
    acceptRetry->cancel();
    EachSession([](Session& s) { s.Shutdown(); });
    live.clear();
    state.clock.ClearTimers();
    // Makes the context's run return even with handlers still pending, which lets the join in Stop
    // finish.
    io.stop();
}

DevServer::DevServer(Scenario scenario, WireSettings settings, ServerLimits limits)
    : impl_(std::make_unique<Impl>(std::move(scenario), settings, limits)) {}

// The handlers hold a plain pointer to Impl, so the thread has to be joined before impl_ is freed.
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
        // With port 0 the system picks a free one; only the bound socket knows which.
        impl_->port = impl_->acceptor->local_endpoint().port();
    } catch (const std::exception& e) {
        // `started` is still false here, so Start may be called again, say with another port.
        impl_->acceptor.reset();
        if (error) {
            *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + e.what();
        }
        return false;
    }
    impl_->state.clock.Start();
    impl_->started = true;
    if (impl_->state.clock.OnTimerClock()) {
        impl_->ticker = eng::TrafficLedger::AddTicker([impl = impl_.get()] { impl->Tick(); });
    }
    // Queued before the thread exists, so the acceptor is not used from two threads and the
    // context has work from the beginning.
    impl_->Accept();
    impl_->thread = eng::StartIoThread(impl_->io, "devserver");
    return true;
}

void DevServer::Stop() {
    std::lock_guard life(impl_->lifeMutex);
    // After a first Stop the thread is no longer joinable, so a second call, such as the
    // destructor's, returns here.
    if (!impl_->started || !impl_->thread.joinable()) {
        return;
    }
    if (impl_->ticker) {
        eng::TrafficLedger::RemoveTicker(std::exchange(impl_->ticker, 0));
    }
    asio::post(impl_->io, [impl = impl_.get()] { impl->Shutdown(); });
    // lifeMutex stays held during the join, so code on the server thread, such as an observer,
    // must not call Start, Stop, Push or StorePaid.
    impl_->thread.join();
}

// True means the step was queued, not that a client received it; with no connection open it
// reaches nobody.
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
    // The handler owns the hold, so the ledger counts the push as pending until the handler has
    // run and is destroyed.
    asio::post(impl_->io,
               [impl = impl_.get(), shared, hold] { impl->EachSession([&](Session& s) { s.PushNow(*shared); }); });
    return true;
}

bool DevServer::StorePaid(const std::string& order) {
    if (impl_->state.scenario.storePaid.empty()) {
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
    // Parsed once on the caller's thread; the sessions then share the one read-only tree.
    if (auto parsed = JsonTree::Parse(order); parsed && parsed->Root().IsObject()) {
        body = std::make_shared<const JsonTree>(std::move(*parsed));
    }
    auto hold = std::make_shared<eng::TrafficLedger::Hold>(eng::TrafficLedger::Task());
    asio::post(impl_->io, [impl = impl_.get(), body, hold] {
        impl->EachSession([&](Session& s) { s.RunOwnPlan(impl->state.scenario.storePaid, body); });
    });
    return true;
}

uint16_t DevServer::Port() const { return impl_->port.load(); }

std::string DevServer::Url() const { return "ws://127.0.0.1:" + std::to_string(Port()) + "/"; }

std::vector<FrameRecord> DevServer::Frames() const { return impl_->state.records.Frames(); }

std::vector<FrameRecord> DevServer::FramesOf(Direction direction, std::string_view command) const {
    return impl_->state.records.FramesOf(direction, command);
}

void DevServer::RecordRequestBodies(bool on) { impl_->state.records.RecordBodies(on); }

std::vector<eng::json::JsonTree> DevServer::RequestBodies(std::string_view command) const {
    return impl_->state.records.RequestBodies(command);
}

std::vector<std::string> DevServer::ProtocolErrors() const { return impl_->state.records.ProtocolErrors(); }

uint64_t DevServer::DroppedRecords() const { return impl_->state.records.DroppedRecords(); }

uint64_t DevServer::Sessions() const { return impl_->state.records.Sessions(); }

bool DevServer::WaitFor(const std::function<bool()>& pred, double seconds) {
    return impl_->state.records.WaitFor(pred, seconds);
}

void DevServer::SetReplayFiles(std::string root, std::string baseUrl) {
    impl_->state.replays.SetFiles(std::move(root), std::move(baseUrl));
}

std::vector<StoredReplay> DevServer::StoredReplays() const { return impl_->state.replays.Stored(); }

void DevServer::SetObserver(std::function<void(const FrameRecord&)> observer) {
    impl_->state.records.SetObserver(std::move(observer));
}

void DevServer::SetClock(std::function<int64_t()> serverSeconds) {
    impl_->state.clock.SetServerSeconds(std::move(serverSeconds));
}

void DevServer::SetTimerClock(std::function<double()> seconds, std::function<int64_t()> wallMs) {
    impl_->state.clock.SetTimerClock(std::move(seconds));
    impl_->state.clock.SetTimerWall(std::move(wallMs));
}

}  // namespace wendle::devserver
