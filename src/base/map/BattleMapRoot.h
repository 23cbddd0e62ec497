// The battle's view of the map root: the loaded battle map's grid, edges, retreat area, power
// balance and camera, read through the current map, and the shown hero arena's points and lanes.
#pragma once

#include <memory>

namespace wendle {

class BattleMapPort;

/// The battle's map port over the map root, beside the map it reads; the program installs it.
struct BattleMapRoot {
    /// The port over the map root; every answer follows the map shown at the moment.
    [[nodiscard]] static std::shared_ptr<BattleMapPort> Make();
    /// Installs the port once: the battle reads the map only after a battle map was entered, and
    /// until then keeps its own answers for a battle without map.
    static void InstallOnce();
};

}  // namespace wendle
