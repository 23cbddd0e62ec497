// The arena road: the arena opened from the battle center's card, its challenges, top three, own rank and opponents,
// its battle log and ranking, and an attack on the first opponent, each pressed as a player would and printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Jumps to the battle center, taps its arena card and prints the arena, opens and prints the log and the ranking,
/// presses attack on the first opponent (confirming the offer the attack makes), prints the battle-enter request,
/// leaves the battle it gives and waits for the hall.
class ArenaRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 10;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
