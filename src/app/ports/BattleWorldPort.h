// The start-up's way to the battle world and its random generator, a feature above the game flow.
#pragma once

#include <memory>

namespace wendle {

/// What the boot object asks of the battle layer at its end. This base is the port's default and
/// does nothing (no battle world is there); the program installs the real one when the battle
/// layer exists and tests install a recording one.
class BattleWorldPort {
public:
    virtual ~BattleWorldPort() = default;

    /// `GRandom.Dispse()` (sic): releases the battle random generator's native tables.
    virtual void GRandomDispse() {}
    /// `BattleWorld.Destroy()`: disposes the current battle world, if any.
    virtual void Destroy() {}

    /// The installed port, or the default one; never null.
    [[nodiscard]] static std::shared_ptr<BattleWorldPort> Current();
    /// Installs `port` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<BattleWorldPort> port);
};

}  // namespace wendle
