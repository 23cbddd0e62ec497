// The world-map road: from the hall the player enters the map at the own city; the map's template
// loads, the own state comes back, and what the map then holds and may do is printed.
#pragma once

#include <string>

#include "engine/core/fwd.h"

namespace wendle::app {

/// Enters the world map as the hall's button would and prints each step on its own line.
class WorldMapRoad {
public:
    /// How long the map's load and the own state's answer may take.
    static constexpr double kEnterSeconds = 8;
    /// How long the march's reply, its new line and then its arrival may each take.
    static constexpr double kMarchSeconds = 8;

    /// Whether a command belongs to the world map ("game.slg…", "union.slg…").
    [[nodiscard]] static bool IsWorldMapCommand(const std::string& command);

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
