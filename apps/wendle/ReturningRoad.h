// The returning-player road: the welcome pop-up the event's unlock opens, the event dialog behind it, a day signed
// on its sign-in page and the pass page's rewards claimed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the returning player's pop-up and event dialog as a player would, and prints what they show and send.
class ReturningRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
