// The first-purchase road: the hall's first-purchase face bought and claimed as a player would, with what the
// server, the host's store and the offer made of it printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Waits for the first-purchase face of the hall's arrival pop-ups (or, when it was shown today already, presses the
/// hall's first-purchase button), presses its buy button, lets the host's store
/// pay, follows the charge and quest pushes to the claim button, claims and waits for the offer to go. Never prints
/// the order id, the notify address or the host's texts: only requests, reply codes, host calls and the offer's
/// states.
class FirstPurchaseRoad {
public:
    /// How long one step (the face, a reply, a push, the host's outcome) may take.
    static constexpr double kStepSeconds = 15;
    /// How long the road waits for the face before it takes the hall's button (the face shows once a day).
    static constexpr double kFaceSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
