// The campaign road: once the hall stands, the campaign is entered through its function's jump, the screen's map
// loads its stage's items, and the gathering play is opened from its map item, every unit dispatched to it.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the campaign screen and its gathering play as a player would and prints what they open, make and send.
class CampaignRoad {
public:
    /// How long one step (a dialog showing, the map loading, a reply) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
