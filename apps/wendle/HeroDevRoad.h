// The hero development road: once the hall stands, the level-up dialog of the first fixture hero is opened from
// its details, reached through the altar's card, and one experience item used from its first row, then the rank-up
// dialog opened from the details raises the hero's star, then the equipment dialog (opened by name: its shortcut on
// the details needs the function id a shipped layout gives it) wears the better free piece and takes every piece off.
#pragma once

#include <cstdint>

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the level-up, rank-up and equipment dialogs' buttons as a player would and prints each request, each
/// reply with what it changed, and the success message.
class HeroDevRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// The fixture's first hero: star 1, level 19, one level short of its star's cap.
    static constexpr int64_t kHero = 7001;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
