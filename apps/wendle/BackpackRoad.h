// The backpack road: once the hall stands, the backpack is opened and each tab printed with its
// entry count; the first box's item is used with the panel's button and a resource card with its
// pop-up, each request and reply printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the backpack's widgets as a player would and prints what it sends and sees.
class BackpackRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
