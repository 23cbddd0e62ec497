// The system-city road: on the map during the declaration phase the alliance's leader taps a system city, declares
// war on it through its pop-up and the confirmation, then reads its defender list and its capture history.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the system-city pop-up and the screens it leads to as a player would and prints what they send and show.
class WorldMapSysCityRoad {
public:
    /// How long one step (the map's load, a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 8;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
