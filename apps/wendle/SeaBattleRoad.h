// The sea-battle road: the sea-map road up to the battle's reply, then the battle its attack gives, left from its
// screen, the result screen the settlement opens and its home button back to the hall.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Attacks the first listed player from the sea map, leaves the battle, prints the result screen and goes home.
class SeaBattleRoad {
public:
    /// How long one step (a screen showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 10;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
