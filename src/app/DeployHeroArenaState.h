// The game state "DeployHeroArenaState".
#pragma once

#include <cstdint>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of the hero arena's line-up: the arena map behind the cloud transition with the arena deploy
/// screen over it. Its subscriptions last while it is current.
class DeployHeroArenaState : public OnlineStateSingleton<DeployHeroArenaState>, public CEventOwner {
public:
    /// The arena deploy screen, as the dialogs know it.
    static constexpr const char* kDeployUI = "UIHeroBattleGround";
    /// `UIHallMain.EMainOpenWindow.HeroBattleGround`: the window the hall reopens after the line-up.
    static constexpr int32_t kHeroBattleGroundWindow = 1;

    ~DeployHeroArenaState() override;

    /// Subscribes the go-home handler and starts the opening routine; `arg` is not read.
    void OnEnterState(const AnyRef& arg) override;
    /// Removes the handler, stops a routine still opening, disposes the map, tells the base overlay to close.
    void OnLeaveState() override;

    /// Clouds closed; the map disposed and the arena built from the cached player record; the overlay and the
    /// deploy screen opened (waits until it is); clouds opened; one more frame.
    [[nodiscard]] static eng::Routine EnterDeployHeroArena();

private:
    eng::RoutineHandle routine_;
};

}  // namespace wendle
