// The home-base map as the client wires it: the map root's variant makers, the ground of a battle fought where no map
// is shown, and the map's summary.
#pragma once

#include <string>

namespace wendle::app {

struct BaseMapStartup {
    /// Fills the map root's variant makers and installs the map root's port.
    static void Install();

    /// What `OpenBattleGround` set up, for `CloseBattleGround` to take down again.
    struct BattleGround {
        bool port = false;     ///< it installed the battle's port over the map root
        bool surface = false;  ///< it showed the map root's input surface
    };
    /// Lets the battle now starting where no map is shown (the sea view's: no battle map is built for it) take taps
    /// as on a battle map: the battle's port over the map root, so its map input checks a pressed point as a battle
    /// map does, and the root's input surface shown, so a press on the battle's ground reaches that input through the
    /// engine's input. Nothing while a map is shown, which keeps its own. For that one battle only: a battle fought
    /// while a map is shown would read that map through the port (the seeded battle's units would walk its path grid).
    [[nodiscard]] static BattleGround OpenBattleGround();
    /// Takes down what `opened` set up once its battle is over.
    static void CloseBattleGround(const BattleGround& opened);
    /// One line on the current map: its variant, mode, level, grid and path-grid sizes and how
    /// many of its buildings were placed and failed; "map: none" without a map.
    [[nodiscard]] static std::string SummaryLine();
    /// What stands on the current map besides its buildings: "map: units U, heroes H, walkers W (miners M,
    /// tractors T)"; empty without a map.
    [[nodiscard]] static std::string ContentsLine();
};

}  // namespace wendle::app
