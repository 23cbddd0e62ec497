// The game state "HallState".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/GameStateKinds.h"
#include "app/ports/AlliancePort.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"
#include "foundation/design/StackFsm.h"

namespace wendle {

struct BattleCreateInfo;
struct CJsonPlayerBattle;

/// The hall view the player is in (`UIHallMain.EMainState`).
enum class EMainState : int32_t { None = -1, Home = 0, Sea = 1, MiniBattle = 2, SlgMap = 3 };

/// The hall: the game's home once logged in. It holds the hall sub-machine, whose default state is the hall main
/// view, sends the new player to the tutorial instead, builds the own base on arrival, remembers which window the
/// hall main screen reopens when it is shown again, and moves the online machine to the battle, world-map, city,
/// visit, editor and arena states. Its handlers stay subscribed for the life of the state object, whatever online
/// state is current.
class HallState : public OnlineStateSingleton<HallState>, public CEventOwner {
public:
    /// The function the normal campaign's window jumps to.
    static constexpr int32_t PvENormalFuncID = 10066;
    /// The home base's background music.
    static constexpr const char* kBgm = "background_music_1";
    /// Seconds between the arrival and the base overlay's opening.
    static constexpr double kMapSceneUIDelay = 2.0;

    ~HallState() override;

    /// Builds the hall sub-machine, whose default state is `HallMainState`, and subscribes the handlers.
    void Initialize() override;
    /// Removes the handlers.
    void Uninitialize() override;
    /// Plays the home-base music, stops the unit voices and enters the default state.
    void OnEnterState(const AnyRef& arg) override;
    /// Stops the unit voices, empties the hall sub-machine, disposes the base map and tells the base overlay to close.
    void OnLeaveState() override;

    /// The home-base music on arrival; leaving sets none (the music goes on until another state sets its own).
    void PlayBgm(bool play);
    /// While the hall is the current online state: the tutorial a frame later for a new player, else the hall main
    /// view and the own base map.
    void EnterDefaultState();
    /// Remembers the window (`UIHallMain.EMainOpenWindow`) the hall main screen reopens when shown again.
    void SetOpenWindow(int32_t window) { _curOpenWindow = window; }
    /// Called by the hall main screen each time it is shown: opens the remembered window and forgets it (an alliance
    /// window that could not open for want of an alliance id stays remembered or is forgotten as its row says).
    void OpenHallWindow();
    /// The opening parameter of the alliance dialog for the own alliance, on its information tab; none (logged)
    /// without an alliance id. It reads no state of the hall, so the feature gate's alliance jumps build theirs here
    /// too, with or without a hall.
    [[nodiscard]] static std::optional<UIAllianceOpenParam> InitAllianceParam();
    /// Remembers the window to reopen, reports the battle and enters the battle behind the clouds.
    void OnGoFight(const std::shared_ptr<BattleCreateInfo>& createInfo);
    /// Moves the online machine to the level editor; subscribed to no event (the program's debug command calls it).
    void _OnGoLevelEditingMap();

    /// `Fsm`: the hall sub-machine; null before `Initialize`.
    [[nodiscard]] StackFsm* Fsm() const { return fsm_.get(); }
    /// The window the hall main screen reopens (`UIHallMain.EMainOpenWindow`); 0: none.
    [[nodiscard]] int32_t CurOpenWindow() const { return _curOpenWindow; }

    /// The current hall view; written by the hall screens and the world-map state.
    EMainState CurState = EMainState::Home;
    /// Not read by the hall itself.
    bool isOpenSeaMap = false;
    /// The record of the island last tapped on the sea map; null for the own and search islands.
    std::shared_ptr<CJsonPlayerBattle> selectEnemyData;

private:
    /// The online sub-machine, whose state the hall is; null while it is in none.
    [[nodiscard]] IFsm* Online() const { return ParentFsm(); }
    void Subscribe();
    void _OnPlayerLvUpdate(int32_t level);
    [[nodiscard]] static eng::Routine OpenMapSceneUI();
    [[nodiscard]] static eng::Routine _DoEnterNewPlayerGuideState();

    std::unique_ptr<StackFsm> fsm_;  ///< `Fsm`
    int32_t _curOpenWindow = 0;      ///< see CurOpenWindow
    bool _mapDefine = false;         ///< the own base map was built on this arrival
    eng::RoutineHandle guideStart_;  ///< the tutorial's entry a frame later
    eng::RoutineHandle mapSceneUI_;  ///< the base overlay's delayed opening
};

}  // namespace wendle
