// The screens the level-editing and visit states wait for before they open the clouds.
#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct CJsonPlayer;

/// The screens of the home-base and hall libraries, above the game flow, that a state must see open before it
/// uncovers the screen. Each call is a routine that opens its screen and ends once the screen exists, or once it can
/// no longer come; then it has logged one error and left the state, so the caller never waits for ever and never
/// leaves the player on a map without the screen. The hall installs the screens' own routines. The default, with
/// no hall, opens the screen by its registered name behind the waiting screen and waits the bounded way of the
/// hall's faces (`OpenDialogSettled`).
class StateScreensPort : public ServiceSlot<StateScreensPort> {
public:
    static constexpr const char* kLevelEditing = "UILevelEditing";  ///< the level editor's registered name
    static constexpr const char* kVisitPlayer = "UIVisitPlayer";    ///< the visit header's registered name

    virtual ~StateScreensPort() = default;

    /// `UILevelEditing.ShowUI(record)`: the level editor for the level `record`. When it cannot open: one error and
    /// `CEvent.GoHostMap`, once.
    [[nodiscard]] virtual eng::Routine ShowLevelEditor(std::shared_ptr<CJsonPlayer> record);
    /// `UIVisitPlayer.ShowVisitPlayer(player)`: the visit header for the visited `player`. When it cannot open: one
    /// error and the online machine back to the hall state, once.
    [[nodiscard]] virtual eng::Routine ShowVisitPlayer(std::shared_ptr<CJsonPlayer> player);
};

}  // namespace wendle
