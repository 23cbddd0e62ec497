// The alliance-war road: a player without an alliance opens the alliance dialog, lists and searches alliances,
// opens one from its row menu, joins it, reads its figures, members and board, saves its description, presses its
// war tab and follows the war hub through the server's stages, applying in the sign-up stage and attacking a rival
// from the battle screen in the battle stage.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the alliance dialog and the war hub as a player would and prints what they send and show.
class AllianceWarRoad {
public:
    /// How long one step (a dialog showing, a reply, a stage push) may take.
    static constexpr double kStepSeconds = 8;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
