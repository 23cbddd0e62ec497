// Which state has which kind, and the machines of the kinds.
#include "app/GameStates.h"

#include "app/AllianceCityState.h"
#include "app/BattleEditorState.h"
#include "app/BattleState.h"
#include "app/DeployHeroArenaState.h"
#include "app/GameStateKinds.h"
#include "app/HallMainState.h"
#include "app/HallState.h"
#include "app/LevelEditingState.h"
#include "app/LogoutState.h"
#include "app/NewPlayerGuideState.h"
#include "app/OnlineState.h"
#include "app/SLGState.h"
#include "app/states/InitState.h"
#include "app/states/LoginState.h"
#include "app/VisitPlayerState.h"

namespace wendle {

// Files each state class under the kind its base carries, then builds one machine per kind from
// those entries. Every builder registers first, so the machines can be made in any order and need
// no separate start-up call. A new state needs a line here, or the machine of its kind is built
// without it. The online and hall machines are given the name of a default state, the others none.
void RegisterGameStates() {
    // The game machine's order: the way a start goes.
    RegisterStateKind<InitState>();
    RegisterStateKind<LoginState>();
    RegisterStateKind<OnlineState>();
    RegisterStateKind<LogoutState>();
    RegisterStateKind<HallState>();
    RegisterStateKind<BattleState>();
    RegisterStateKind<SLGState>();
    RegisterStateKind<AllianceCityState>();
    RegisterStateKind<VisitPlayerState>();
    RegisterStateKind<LevelEditingState>();
    RegisterStateKind<NewPlayerGuideState>();
    RegisterStateKind<BattleEditorState>();
    RegisterStateKind<DeployHeroArenaState>();
    RegisterStateKind<HallMainState>();
    RegisterStateKind<BattleLoadingState>();
    RegisterStateKind<BattleRunState>();
    RegisterStateKind<BattleEndState>();
}

std::unique_ptr<Fsm> CreateGameFsm() {
    // This has to come first: CreateSingleton is given just the kind and finds its states among
    // the entries filed above.
    RegisterGameStates();
    return Fsm::CreateSingleton<GameStateAttribute>();
}

std::unique_ptr<StackFsm> CreateOnlineSubFsm() {
    RegisterGameStates();
    return StackFsm::CreateSingleton<OnlineStateAttribute>(HallState::Name());
}

std::unique_ptr<StackFsm> CreateHallSubFsm() {
    RegisterGameStates();
    return StackFsm::CreateSingleton<HallStateAttribute>(HallMainState::Name());
}

std::unique_ptr<StackFsm> CreateBattleSubFsm() {
    RegisterGameStates();
    return StackFsm::CreateSingleton<BattleStateAttribute>();
}

std::unique_ptr<StackFsm> CreateLoginSubFsm() {
    RegisterGameStates();
    return StackFsm::CreateSingleton<LoginStateAttribute>();
}

}  // namespace wendle
