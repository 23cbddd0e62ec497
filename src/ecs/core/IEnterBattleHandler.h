// What a system implements to hear that a battle begins.
#pragma once

namespace wendle {

/// A system that keeps per-battle state and is told when a battle begins.
class IEnterBattleHandler {
public:
    virtual ~IEnterBattleHandler() = default;
    /// A battle of mode `mode` (its battle group type) begins.
    virtual void OnEnterBattle(int mode) = 0;
};

}  // namespace wendle
