// The labour-day road: the event's dialog opened by name, its tabs, its ranking, a daily task claimed, a bomb draw
// thrown across the map and a store row bought, as a player would press them.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Waits for the hall and the event's configs, opens the labour-day dialog, prints its tabs, the ranking the rank
/// page asks for and the full ranking its reward button opens, claims the first waiting task of the daily list,
/// draws ten of the bomb page's first pool, and buys the store page's first row after its confirmation.
class LabourDayRoad {
public:
    /// How long one step (a dialog showing, a reply, a push, the bombs' flight) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
