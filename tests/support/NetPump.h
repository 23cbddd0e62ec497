// Stepping frames until a network condition holds, waiting for the network only while traffic is on its way.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/net/NetIo.h"
#include "engine/net/TrafficLedger.h"
#include "support/EngineHarness.h"

namespace eng::test {

/// The longest a frame waits for traffic the ledger knows is on its way. Only a gap in the
/// ledger's accounting ever lets it run out: a loaded machine takes longer, never this long,
/// for a loopback reply.
inline constexpr double kSettleSeconds = 10.0;

/// The most real time the waits before one loop's frames take together. Waits for work the
/// ledger cannot foresee are short each, but a loop of thousands of frames whose condition
/// never comes would add them up to minutes; past this bound the loop has failed.
inline constexpr double kSettleBudgetSeconds = 30.0;

/// Before a frame: waits while traffic between the process's own sockets and servers is on its
/// way (a frame written and not yet read and answered, a reply written and not yet taken), then
/// lets the in-process servers' timers that came due run and waits for what they send, so the
/// next frame sees it whatever the machine's speed. What was sent since the last frame thus
/// reaches a server before its clock moves on: its delays count from the same time whichever
/// thread runs first. Nothing on its way: no wait at all, the virtual clock steps on. Work the
/// ledger cannot foresee (a connect, an HTTP request, a peer outside the process, a server
/// timer on the wall clock) gets up to `waitSeconds` for the network thread to hand something
/// over. Returns the ledger's state after the wait: Busy means it ran out.
inline TrafficLedger::State SettleNetwork(NetIo& net, double waitSeconds, double settleSeconds = kSettleSeconds) {
    if (!TrafficLedger::Enabled()) {
        net.WaitForActivity(waitSeconds);
        return TrafficLedger::State::Unaccounted;
    }
    TrafficLedger::State state = TrafficLedger::WaitWhileBusy(settleSeconds);
    if (state == TrafficLedger::State::Busy) {
        return state;
    }
    TrafficLedger::Tick();
    state = TrafficLedger::WaitWhileBusy(settleSeconds);
    if (state == TrafficLedger::State::Unaccounted) {
        net.WaitForActivity(waitSeconds);
    }
    return state;
}

/// SettleNetwork before each frame of one loop, with the loop's bounds kept: a wait for traffic
/// the ledger counts on its way that runs out (the accounting missed something: it would run
/// out again on every frame), or waits that take more than `budgetSeconds` of real time
/// together, fail the test at once with what the ledger holds; every later Settle returns
/// false without waiting, so the loop ends within its frames.
class NetSettler {
public:
    explicit NetSettler(NetIo& net, double waitSeconds = 0.05, double budgetSeconds = kSettleBudgetSeconds,
                        double settleSeconds = kSettleSeconds)
        : net_(net), waitSeconds_(waitSeconds), budgetSeconds_(budgetSeconds), settleSeconds_(settleSeconds) {}

    /// Settles before a frame; false once the loop has failed.
    bool Settle() {
        if (failed_) {
            return false;
        }
        const auto start = std::chrono::steady_clock::now();
        const TrafficLedger::State state = SettleNetwork(net_, waitSeconds_, settleSeconds_);
        spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames_;
        if (state == TrafficLedger::State::Busy) {
            return Fail("traffic the ledger counts on its way did not arrive within " + Seconds(settleSeconds_) +
                        ": the accounting missed something");
        }
        if (spent_ >= budgetSeconds_) {
            return Fail("the waits for the network took " + Seconds(spent_) + " of real time together, the bound is " +
                        Seconds(budgetSeconds_));
        }
        return true;
    }

    [[nodiscard]] bool Failed() const { return failed_; }
    /// The real time the waits took so far, in seconds.
    [[nodiscard]] double Spent() const { return spent_; }

private:
    bool Fail(const std::string& why) {
        failed_ = true;
        ADD_FAILURE() << "the network did not settle before frame " << frames_ << ": " << why
                      << "; the traffic ledger holds " << TrafficLedger::Describe();
        return false;
    }
    static std::string Seconds(double s) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f s", s);
        return text;
    }

    NetIo& net_;
    double waitSeconds_;
    double budgetSeconds_;
    double settleSeconds_;
    double spent_ = 0;
    int frames_ = 0;
    bool failed_ = false;
};

/// Steps frames until `pred` holds, at most `maxFrames`, settling the network (NetSettler)
/// before each, so a test neither sleeps nor runs out of frames before loopback traffic
/// arrives; a wait that cannot finish fails the test quickly instead of hanging it.
inline bool PumpUntil(EngineHarness& h, const std::function<bool()>& pred, int maxFrames = 400,
                      double waitSeconds = 0.05) {
    NetSettler settler(h.GetEngine().Get<NetIo>(), waitSeconds);
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) {
            return true;
        }
        if (!settler.Settle()) {
            return false;
        }
        h.Frame();
    }
    return pred();
}

}  // namespace eng::test
