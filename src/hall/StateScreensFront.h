// The level editor's and the visit header's own routines, as the game states wait for them.
#pragma once

#include <memory>

#include "app/ports/StateScreensPort.h"

namespace wendle {

/// Fills the game states' screen port with `UILevelEditing::ShowUI` and `UIVisitPlayer::ShowVisitPlayer`, which
/// open their screens with the state's record and handle a screen that cannot come themselves.
class StateScreensFront final : public StateScreensPort {
public:
    [[nodiscard]] eng::Routine ShowLevelEditor(std::shared_ptr<CJsonPlayer> record) override;
    [[nodiscard]] eng::Routine ShowVisitPlayer(std::shared_ptr<CJsonPlayer> player) override;

    /// Installs the front into the port.
    static void InstallPort();
};

}  // namespace wendle
