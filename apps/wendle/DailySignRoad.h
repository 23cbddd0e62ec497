// The daily sign-in road: the hall's pop-up calendar signed today, and a task of the labour day's daily list claimed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the monthly sign-in calendar the hall's pop-ups open, and an event's daily task page, as a player would,
/// and prints what they send and show.
class DailySignRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
