// The game state "HallState".
#pragma once

#include <cstdint>
#include <memory>

#include "app/GameStateKinds.h"
#include "foundation/design/AnyRef.h"
#include "foundation/design/StackFsm.h"

namespace wendle {

/// The hall view the player is in (`UIHallMain.EMainState`).
enum class EMainState : int32_t { None = -1, Home = 0, Sea = 1, MiniBattle = 2, SlgMap = 3 };

/// The hall: the game's home once logged in. It holds the hall sub-machine, whose default state is the hall main
/// view, and remembers which window the hall main screen reopens when it is shown again.
class HallState : public OnlineStateSingleton<HallState> {
public:
    /// The function the normal campaign's window jumps to.
    static constexpr int32_t PvENormalFuncID = 10066;

    /// Builds the hall sub-machine, whose default state is `HallMainState`.
    void Initialize() override;
    /// Enters the default state.
    void OnEnterState(const AnyRef& arg) override;
    /// Empties the hall sub-machine.
    void OnLeaveState() override;

    /// While the hall is the current online state, enters the hall main view.
    void EnterDefaultState();
    /// Remembers the window (`UIHallMain.EMainOpenWindow`) the hall main screen reopens when shown again.
    void SetOpenWindow(int32_t window) { _curOpenWindow = window; }
    /// Called by the hall main screen each time it is shown: opens the remembered window and forgets it.
    void OpenHallWindow();

    /// `Fsm`: the hall sub-machine; null before `Initialize`.
    [[nodiscard]] StackFsm* Fsm() const { return fsm_.get(); }
    /// The window the hall main screen reopens (`UIHallMain.EMainOpenWindow`); 0: none.
    [[nodiscard]] int32_t CurOpenWindow() const { return _curOpenWindow; }

    /// The current hall view; written by the hall screens and the world-map state.
    EMainState CurState = EMainState::Home;

private:
    std::unique_ptr<StackFsm> fsm_;  ///< `Fsm`
    int32_t _curOpenWindow = 0;      ///< see CurOpenWindow
};

}  // namespace wendle
