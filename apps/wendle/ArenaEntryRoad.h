// The arena-entry road: the arena opened through the activity relay as its hall button opens it,
// then a battle that first buys an attempt and ends the cool-down, each offer confirmed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Dispatches the arena's id once its config is stored, waits for the arena dialog, then starts
/// a battle against the first opponent, confirming each purchase offer through the offer's own
/// confirm action, and prints the requests sent.
class ArenaEntryRoad {
public:
    /// How long each reply may take.
    static constexpr double kReplySeconds = 5;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
