// The hero recruitment road: from the hero altar's recruitment button to the standard page, a free draw and a
// three-draw, each with its request, reply code, reward count, daily line and lottery success.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the altar's recruitment button and the standard page's draw buttons as a player would and prints what
/// they send and show.
class HeroRecruitRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
