// The battle life-cycle interface for a change of enemy; no system implements it yet.
#pragma once

namespace wendle {

/// Told when the battle's enemy changes.
class IBattleEnemyChangeHandler {
public:
    virtual ~IBattleEnemyChangeHandler() = default;
    /// The enemy changed.
    virtual void OnEnemyChange() = 0;
};

}  // namespace wendle
