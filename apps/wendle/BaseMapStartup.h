// The home-base map as the client wires it: the map root's variant makers and the map's summary.
#pragma once

#include <string>

namespace wendle::app {

struct BaseMapStartup {
    /// Fills the map root's variant makers and installs the map root's port.
    static void Install();
    /// One line on the current map: its variant, mode, level, grid and path-grid sizes and how
    /// many of its buildings were placed and failed; "map: none" without a map.
    [[nodiscard]] static std::string SummaryLine();
    /// What stands on the current map besides its buildings: "map: units U, heroes H, walkers W (miners M,
    /// tractors T)"; empty without a map.
    [[nodiscard]] static std::string ContentsLine();
};

}  // namespace wendle::app
