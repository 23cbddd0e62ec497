// The hospital road: the hospital opened through its building function, its rows and price printed, a cure started
// and finished at once, each pressed as a player would.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Selects the first hospital without a running cure and presses its hospital function; prints the rows (type,
/// level, wounded) and the price line; presses the cure button (through the buy pop-up when resources are short),
/// prints the request, the pushed queue and the time left, then presses finish-now and prints its request and the
/// emptied hospital.
class HospitalRoad {
public:
    /// How long a dialog or a reply may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
