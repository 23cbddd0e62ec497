// The treasure-hunt road: the board the hall's dig button opens, the wish chosen and saved, a cell dug.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the treasure-hunt board and its wish choice as a player would, and prints what they send and show.
class TreasureHuntRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
