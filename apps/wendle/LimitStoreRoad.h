// The limited-store road: the store opened through its activity id, a tab's goods and one row bought as a player
// would, with what the server and the rows made of it printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Waits for the hall and its activity configs, dispatches the limited store's activity id, prints the tabs, the
/// first tab's request and its rows, presses the first row's buy and the confirmation's button, and prints the
/// purchase, its reply and the row after the push.
class LimitStoreRoad {
public:
    /// How long one step (the hall, a reply, a push, a press) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
