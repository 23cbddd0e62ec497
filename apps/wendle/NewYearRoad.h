// The new-year road: the season's entrance with its tiles and their states, a box claim, the sign-in calendar with a
// sign, the collect-symbol tile and the year beast with one dealt round and one shot, as a player would press them.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Waits for the hall and the season's configs, opens the new-year entrance by name and prints its tiles, claims the
/// first tile's box, signs today on the calendar the sign-in tile's go button opens, prints the symbols the
/// collect-symbol dialog counts, then opens the year beast from its tile, its shooting dialog from the shooting
/// button, charges and releases for a dealt round and fires one shot.
class NewYearRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
