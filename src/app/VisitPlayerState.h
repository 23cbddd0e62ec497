// The game state "VisitPlayerState".
#pragma once

#include <memory>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

struct CJsonPlayer;

/// The online state of another player's base, visited read-only. The visit ends when the visit header enters the
/// hall, which builds the own base again.
class VisitPlayerState : public OnlineStateSingleton<VisitPlayerState> {
public:
    /// Keeps the visited player's record and starts the switch to its base.
    void OnEnterState(const AnyRef& arg) override;
    /// A visit while visiting changes nothing.
    void OnRefreshState(const AnyRef& arg) override { (void)arg; }
    /// Stops a switch still under way; the visited base stays until the hall builds the own one. A switch left while
    /// its clouds cover the screen (the header could not open) opens them.
    void OnLeaveState() override;

    /// Behind the clouds: own map gone, the visited background, its base as observer and the visit header; then the
    /// clouds open, over the header.
    [[nodiscard]] static eng::Routine _DoEnterOtherPlayerBase();

    /// `_visitPlayer`: the visited player's base record; null when the entry had none.
    [[nodiscard]] const std::shared_ptr<CJsonPlayer>& VisitPlayer() const { return _visitPlayer; }

private:
    std::shared_ptr<CJsonPlayer> _visitPlayer;
    eng::RoutineHandle enter_;
    bool covered_ = false;  ///< the clouds the switch closed still cover the screen
};

}  // namespace wendle
