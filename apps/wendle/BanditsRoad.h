// The bandits road: once the hall stands, the bandit dialog is opened and its list printed; token 17101 is chosen
// and summoned, the summon request and the redrawn list printed; then the first other bandit is joined and the
// battle request printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the bandit dialogs' widgets as a player would and prints what they send and show.
class BanditsRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
