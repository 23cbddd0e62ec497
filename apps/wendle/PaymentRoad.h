// The payment road: one pack bought through the payment manager, as the charge dialog's tap
// buys it, and what the server, the host's store and the report made of it printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Waits for the packs, orders pack 7, lets the host's store answer and waits for the server's
/// credit notice and the payment report. Never prints the order id, the notify address, the
/// host's callback text or the report: only the request, reply codes, host calls (texts as
/// "<text>"), tips, the device counters and the event names.
class PaymentRoad {
public:
    /// How long the packs, the order, the host's outcome and the credit notice may take.
    static constexpr double kReplySeconds = 15;
    /// The pack the road buys.
    static constexpr int kProductId = 7;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
