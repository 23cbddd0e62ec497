// The world-map gathering road: the own gathering point's pop-up, its teams and its recall, each tapped and pressed
// as a player would.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Enters the map, taps the own gathering point and prints the pop-up's kind and buttons; presses its details and
/// prints the team request, its reply and the details' hero and soldier cells; closes them, presses recall and the
/// confirmation's OK and prints the recall and its reply.
class WorldMapGatherRoad {
public:
    /// How long a dialog or a reply may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
