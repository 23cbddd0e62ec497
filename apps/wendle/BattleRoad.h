// The battle road: once the hall stands, an arena battle is asked of the server through the battle
// session, built from its reply and fought by the battle world, then left with the server's
// settlement; what was sent, what came back and how the battle went are printed. Then the replay
// the server stored of it is listed, downloaded and played, and its steps compared with the battle's.
#pragma once

#include <cstdint>

#include "engine/core/fwd.h"

namespace wendle::app {

/// Enters an arena battle against the server's opponent, runs it step by step and leaves it.
class BattleRoad {
public:
    /// The opponent the road attacks.
    static constexpr int64_t kEnemy = 1001;
    /// How long the server may take with one reply or push, in real seconds.
    static constexpr double kReplySeconds = 10;
    /// Logic steps the fight may take at most: its 300 s and room for the end notices.
    static constexpr int kMaxFightSteps = 9200;

    /// Runs the road, printing each line; the exit status (0 when the battle was entered, fought
    /// and settled, and its replay fought the same steps to the same last frame).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
