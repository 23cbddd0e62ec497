// The sea-battle road: the sea-map road up to the battle's reply, then the battle its attack gives, with units
// placed by taps, left from its screen, the result screen, its home button back to the hall and the replay's end.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Attacks the first listed player from the sea map, places units from the first deploy cell, leaves the battle,
/// prints the result screen, goes home and plays the battle's replay to its end screen.
class SeaBattleRoad {
public:
    /// How long one step (a screen showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 10;
    /// How long the replay may play beyond its download's bound.
    static constexpr double kReplaySeconds = 60;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
