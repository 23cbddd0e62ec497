// Telling the entity world's systems that a battle begins or ends.
#pragma once

namespace wendle {

/// Calls OnEnterBattle(mode) on every system that is an IEnterBattleHandler: those of the logic
/// group first, then those of the presentation group, each in update order. Nothing without a world.
void TriggerEnterBattleHandlers(int mode);
/// Calls OnExitBattle() on every IExitBattleHandler system, in the same order.
void TriggerExitBattleHandlers();

}  // namespace wendle
