// The game state "BattleEditorState".
#pragma once

#include <memory>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

struct CJsonPlayer;

/// The online state of the defence-layout editor: the own base in its editor mode with the deploy dialog, entered
/// from the hall and left for it. Its subscription lasts while it is current.
class BattleEditorState : public OnlineStateSingleton<BattleEditorState>, public CEventOwner {
public:
    ~BattleEditorState() override;

    /// Subscribes the go-home handler and starts the switch to the editor; `args` is not read.
    void OnEnterState(const AnyRef& args) override;
    /// Removes the handler, disposes the editor map and the deploy dialog, tells the base overlay to close.
    void OnLeaveState() override;
    /// `CEvent.GoHostMap`: the parent machine enters the hall.
    void OnGoHost();

    /// Behind the clouds: the old map gone, the own background, the own base in the editor with the overlay and
    /// the deploy dialog; then the clouds open.
    [[nodiscard]] static eng::Routine EnterBattleEditor();

    /// The player record the entry works on (the player copy's); null before an entry or without one.
    [[nodiscard]] const std::shared_ptr<CJsonPlayer>& PlayerData() const { return player_; }

private:
    std::shared_ptr<CJsonPlayer> player_;
    eng::RoutineHandle enter_;
};

}  // namespace wendle
