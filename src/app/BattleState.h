// The game state "BattleState" and the three sub-states of its battle machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"
#include "foundation/design/StackFsm.h"

namespace wendle {

/// A running battle. It owns the battle sub-machine (loading, run, end, one after the other), whose argument is the
/// fight event holding the battle's creation data (`CEvent.BattleEvt.GoFightEvent`): the creation data's class
/// belongs to the battle, above the game flow. Leaving tears the battle down.
class BattleState : public OnlineStateSingleton<BattleState> {
public:
    /// The battle's background music.
    static constexpr const char* kBgm = "background_music_2";

    /// Builds the battle sub-machine, which has no default state.
    void Initialize() override;
    /// Starts the battle trace, resets the time scale, enters the loading with `arg`, then plays the music. A
    /// loading that refuses `arg` is logged and the rest of the entry is skipped; the online machine stays usable.
    void OnEnterState(const AnyRef& arg) override;
    /// Leaves the sub-state and tears the battle down.
    void OnLeaveState() override;

    /// The battle music on arrival; leaving sets none.
    void PlayBgm(bool play);
    /// Runs the battle sub-machine again from the loading with new creation data.
    void Restart(const AnyRef& args);
    /// Behind the opening clouds: back to the world map when the hall view was it, else to the hall. Nothing while
    /// the battle is not the current online state.
    static void ExitToCity();

    /// `Fsm`: the battle sub-machine; null before `Initialize`.
    [[nodiscard]] StackFsm* Fsm() const { return fsm_.get(); }

private:
    std::unique_ptr<StackFsm> fsm_;
};

/// Creates the battle world, opens the loading screens and preloads the battle textures, then moves to the run.
class BattleLoadingState : public BattleSubState<BattleLoadingState> {
public:
    /// What the textures' preload waits for at most.
    struct Settings {
        double preloadTimeLimit = 5.0;  ///< seconds before the battle starts with what has loaded

        /// The settings in force (global state: a reset brings back the defaults).
        [[nodiscard]] static Settings& Current();
    };
    /// The arena deploy screen's kind (`EHeroBattleGroundType`).
    enum class EHeroBattleGroundType : int32_t { Deploy = 0, ReadyBattle = 1, Fight = 2 };
    static constexpr const char* __texturePath = "Assets/AbRes/";  ///< not read

    /// Fills the texture list.
    void Initialize() override;
    /// Refuses (`std::invalid_argument`, "BattleLoadingStateOnEnterState Error!!!") an argument that is not a fight
    /// event with creation data; else creates the world, opens the loading screen of the mode and starts the
    /// completion routine.
    void OnEnterState(const AnyRef& arg) override;
    void OnLeaveState() override;

    /// The textures preloaded, in order.
    [[nodiscard]] const std::vector<std::string>& ResPathList() const { return __resPathList; }

    /// Preloads (or, for a playback that skips the fight, waits a frame), then enters the run.
    [[nodiscard]] eng::Routine OnLoadingCmp();
    /// Asks every texture of the cache once per frame until each has loaded or failed, or the time limit passed.
    [[nodiscard]] eng::Routine PreloadAsset();

private:
    std::vector<std::string> __resPathList;
    eng::RoutineHandle loading_;
    eng::RoutineHandle deploy_;
};

/// Opens the battle screen of the mode, lifts the clouds, launches the battle and waits for its settlement.
class BattleRunState : public BattleSubState<BattleRunState>, public CEventOwner {
public:
    ~BattleRunState() override;
    /// Opens the screen, starts `DoEnter` and subscribes the settlement; `arg` is not read.
    void OnEnterState(const AnyRef& arg) override;
    /// Removes the subscription, tells the base overlay to close and closes the dialogs.
    void OnLeaveState() override;

    /// The screen opened for a battle mode.
    [[nodiscard]] static const char* ScreenOf(int32_t mode);
    /// Clouds open, battle launched, and in the first dungeons at the fight guide's step 11 the guide moved on at
    /// Observe (or after 5 s of real time).
    [[nodiscard]] eng::Routine DoEnter();

private:
    eng::RoutineHandle enter_;
};

/// Shows the result screen of the mode.
class BattleEndState : public BattleSubState<BattleEndState> {
public:
    /// Opens the result screen with the result (`std::shared_ptr<CJsonBattleResult>`) as its context; the hero
    /// arena without a result exits the battle behind closing clouds instead.
    void OnEnterState(const AnyRef& arg) override;
    /// Closes the dialogs.
    void OnLeaveState() override;

    /// The result screen opened for a battle mode.
    [[nodiscard]] static const char* ScreenOf(int32_t mode);
};

}  // namespace wendle
