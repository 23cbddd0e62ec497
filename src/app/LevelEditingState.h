// The game state "LevelEditingState".
#pragma once

#include <functional>
#include <memory>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

struct CJsonPlayer;

/// The online state of the level editor: a level record shown on an editable map with the editor dialog, a blank copy
/// of the own base on entry. Its subscriptions last while it is current.
class LevelEditingState : public OnlineStateSingleton<LevelEditingState>, public CEventOwner {
public:
    ~LevelEditingState() override;

    /// Subscribes the go-home and load-level handlers and opens the editor on a blank level; `args` is not read.
    void OnEnterState(const AnyRef& args) override;
    /// Removes the handlers, disposes the map and the editor, tells the base overlay to close; a switch left while its
    /// clouds cover the screen (the editor could not open) opens them.
    void OnLeaveState() override;

    /// The editor on a blank copy of the own base, as the map subsystem resets it (none without it).
    [[nodiscard]] static eng::Routine EnterLevelEditingMap();
    /// The editor on `levelPlayer`.
    [[nodiscard]] static eng::Routine LoadLevelEditingMap(std::shared_ptr<CJsonPlayer> levelPlayer);

private:
    /// The four steps shared by a blank and a loaded level; `make` gives the record once the clouds have closed.
    [[nodiscard]] static eng::Routine OpenEditor(std::function<std::shared_ptr<CJsonPlayer>()> make);

    eng::RoutineHandle routine_;
    bool covered_ = false;  ///< the clouds a switch closed still cover the screen
};

}  // namespace wendle
