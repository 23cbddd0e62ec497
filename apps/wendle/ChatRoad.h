// The chat road: once the hall stands, the chat window is opened on the world tab, a typed line sent and its push
// shown at the next announcement, another player's base visited from the sender menu and left again.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses and types into the chat window as a player would and prints what it sends and sees.
class ChatRoad {
public:
    /// How long one step (a dialog showing, a reply, an announcement) may take.
    static constexpr double kStepSeconds = 8;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
