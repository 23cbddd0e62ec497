// The hero screens' road: once the hall stands, the hero altar is opened as its button opens it, its counter,
// power, rows per group and training dot printed, and one bag place bought through its expansion button, with
// the request, the reply and the new counter.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the hero altar's widgets as a player would and prints what it sends and sees.
class HeroUiRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
