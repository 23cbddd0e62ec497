// The world-map HUD road: from the hall into the map, its face's position, home distance, a resource search stepped
// through, and back to the hall by its home button.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Enters the world map as the hall's button would, reads and presses its face, and prints each step on its own line.
class WorldMapHudRoad {
public:
    /// How long each step (the map's load, a request's answer, the way back) may take.
    static constexpr double kStepSeconds = 8;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
