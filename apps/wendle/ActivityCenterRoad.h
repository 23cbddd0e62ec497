// The activity-center road: the hall's activity button opens the center over the configs it asks for, the classes
// and feature tabs are printed, a login-pass day is claimed and a gift code exchanged on their pages.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the activity center and its pages as a player would and prints what they send and show.
class ActivityCenterRoad {
public:
    /// How long one step (a dialog or page showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
