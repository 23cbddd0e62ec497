// The march road: from the hall into the world map, the march set-up opened on the nearest creep as its pop-up
// would, the first fill read, the march button pressed, the request, its answer and the closed dialog printed, and
// the march followed in the queue panel, the war room's pages and the battle's report read in the inbox.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Enters the world map as the hall's button would, marches on the nearest creep through the march set-up dialog,
/// follows the march out and home in the queue panel, looks into the war room, reads the battle's report and prints
/// each step on its own line.
class MarchRoad {
public:
    /// How long each step (the map's load, the dialog, a request's answer) may take.
    static constexpr double kStepSeconds = 8;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
