// The ore-war road: the ore war opened from its activity entry, a free stronghold captured on its panel, the next
// page, the battle log and the ranking, each pressed as a player would and printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Opens the normal ore war, prints its page, taps the first free stronghold and prints its panel, captures it and
/// prints the request and the redrawn page, pages right and prints the reload, then opens the battle log and the
/// ranking and prints their rows.
class OresWarRoad {
public:
    /// How long a dialog or a reply may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
