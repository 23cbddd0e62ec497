// The mini-game road: the hall's mini-game button, a scripted mini battle on the choose map and the way back out.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Enters the choose map from the hall, plays it with arrow keys from an input script and prints the countdown,
/// every hit, gate and buff, the hit points and the end; then leaves the map and prints the hall. The mini battle runs
/// on stepped frames, so the same seed and script print the same lines.
class MiniGameRoad {
public:
    /// How long the hall's steps may take, and the most game seconds the mini battle may last.
    static constexpr double kStepSeconds = 5;
    static constexpr double kBattleSeconds = 60;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
