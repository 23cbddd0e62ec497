// The account road: once the hall stands, the account dialog renames the player, the settings dialog turns the music
// off and the military rank dialog claims the day's experience, each pressed and typed as a player would.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the dialogs' widgets through the engine's presser on real-time frames and prints the requests sent, the
/// stored name (escaped), the music setting and the message of the claim.
class AccountRoad {
public:
    /// How long a dialog's opening or a reply may take.
    static constexpr double kStepSeconds = 5;

    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
