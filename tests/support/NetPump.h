// Stepping frames until a network condition holds, waiting for the network only while traffic is on its way.
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/net/NetIo.h"
#include "engine/net/TrafficLedger.h"
#include "support/EngineHarness.h"

namespace eng::test {

/// The longest a frame waits for traffic the ledger knows is on its way. Only a gap in the
/// ledger's accounting ever lets it run out (it then says so on stderr): a loaded machine
/// takes longer, never this long, for a loopback reply.
inline constexpr double kSettleSeconds = 10.0;

/// Before a frame: lets the in-process servers' timers that came due run, then waits while
/// traffic between the process's own sockets and servers is on its way (a frame written and
/// not yet read and answered, a reply written and not yet taken), so the next frame sees it
/// whatever the machine's speed. Nothing on its way: no wait at all, the virtual clock steps
/// on. Work the ledger cannot foresee (a connect, an HTTP request, a peer outside the process,
/// a server timer on the wall clock) gets up to `waitSeconds` for the network thread to hand
/// something over.
inline void SettleNetwork(NetIo& net, double waitSeconds) {
    if (!TrafficLedger::Enabled()) {
        net.WaitForActivity(waitSeconds);
        return;
    }
    TrafficLedger::Tick();
    if (TrafficLedger::WaitWhileBusy(kSettleSeconds) == TrafficLedger::State::Unaccounted) {
        net.WaitForActivity(waitSeconds);
    }
}

/// Steps frames until `pred` holds, at most `maxFrames`, settling the network (SettleNetwork)
/// before each, so a test neither sleeps nor runs out of frames before loopback traffic arrives.
inline bool PumpUntil(EngineHarness& h, const std::function<bool()>& pred, int maxFrames = 400,
                      double waitSeconds = 0.05) {
    auto& net = h.GetEngine().Get<NetIo>();
    return h.RunUntil(
        [&] {
            if (pred()) {
                return true;
            }
            SettleNetwork(net, waitSeconds);
            return false;
        },
        maxFrames);
}

}  // namespace eng::test
