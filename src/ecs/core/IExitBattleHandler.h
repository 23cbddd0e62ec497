// What a system implements to hear that a battle ends.
#pragma once

namespace wendle {

/// A system that keeps per-battle state and is told when a battle ends.
class IExitBattleHandler {
public:
    virtual ~IExitBattleHandler() = default;
    /// The battle ends.
    virtual void OnExitBattle() = 0;
};

}  // namespace wendle
