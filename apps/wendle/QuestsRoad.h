// The quests road: the hall's quest icon, the quest dialog's chapter page, a chapter quest claimed and the chapter
// reward claimed, with the next chapter's quests.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the hall's quest icon and the quest dialog's buttons as a player would, and prints what they send and
/// show.
class QuestsRoad {
public:
    /// How long one step (a dialog showing, a reply, a push) may take.
    static constexpr double kStepSeconds = 6;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
