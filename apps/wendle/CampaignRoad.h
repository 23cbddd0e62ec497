// The campaign road: once the hall stands, the campaign is entered through its function's jump, the screen's map
// loads its stage's items behind the loading screen, the gathering play is opened from its map item, every unit
// dispatched to it, and the boss play's battle is fought and won, the victory screen following in the hall.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the campaign screen, its gathering and boss plays as a player would and prints what they open, make and
/// send.
class CampaignRoad {
public:
    /// How long one step (a dialog showing, the map loading, a reply) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
