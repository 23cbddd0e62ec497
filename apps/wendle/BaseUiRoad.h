// The base-ui road: a building's upgrade, a factory's unit production and a lab's research pressed on
// their dialogs, with each request and reply printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Opens the building information dialog in upgrade mode on the first building that can be
/// upgraded and presses "btnUpgrade"; then opens the production dialog on the infantry factory,
/// taps its first unit cell three times and holds it for a second, and presses "btnQuick"; last closes
/// that dialog, opens the battle lab's research list and presses "btnUpgrade" on the cell of the first
/// research that can go up a level. Each request, its reply, the research push and the wallet after
/// each production list are printed.
class BaseUiRoad {
public:
    /// How long a dialog, a reply or a push may take.
    static constexpr double kStepSeconds = 10;
    /// How long the unit cell is held.
    static constexpr double kHoldSeconds = 1;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
