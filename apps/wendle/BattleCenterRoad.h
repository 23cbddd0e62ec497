// The battle-center road: once the hall stands, the battle center is opened through its function's jump, each tab
// pressed and its cards printed, the rank requests and replies printed with the lines they redraw, and the arena
// card tapped.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the battle center's widgets as a player would and prints what it shows, sends and opens.
class BattleCenterRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
