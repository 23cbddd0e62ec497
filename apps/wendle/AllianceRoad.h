// The alliance road: once the hall stands and the own alliance's record came in, the alliance manager
// donates to the alliance, takes the server's alliance push and the kick that follows, then leaves the
// alliance, and each step's outcome is printed.
#pragma once

#include <string>

#include "engine/core/fwd.h"

namespace wendle::app {

/// Drives the alliance manager as the alliance dialogs would and prints what it shows and holds.
class AllianceRoad {
public:
    /// How long one step's reply and pushes may take.
    static constexpr double kStepSeconds = 5;

    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
