// The registration of the game-flow states under their kinds, and the machines built from them.
#pragma once

#include <memory>

#include "foundation/design/Fsm.h"
#include "foundation/design/StackFsm.h"

namespace wendle {

/// Files every game-flow state of this library under its kind (program metadata: a repeat does
/// nothing). The machine builders below call it first.
void RegisterGameStates();

/// The game state machine: `InitState`, `LoginState`, `OnlineState` and `LogoutState`, each its
/// class's singleton; no state entered.
[[nodiscard]] std::unique_ptr<Fsm> CreateGameFsm();
/// The online sub-machine, whose default state is `HallState`.
[[nodiscard]] std::unique_ptr<StackFsm> CreateOnlineSubFsm();
/// The hall sub-machine, whose default state is `HallMainState`.
[[nodiscard]] std::unique_ptr<StackFsm> CreateHallSubFsm();
/// The battle sub-machine, without a default state.
[[nodiscard]] std::unique_ptr<StackFsm> CreateBattleSubFsm();
/// The login sub-machine, without a default state (and without states).
[[nodiscard]] std::unique_ptr<StackFsm> CreateLoginSubFsm();

}  // namespace wendle
