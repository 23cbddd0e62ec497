// The world-map ranking road: the event dialog the hall's ranking button opens, its ranking, a score-task claim and
// a gift-shop purchase, pressed as a player would, with what the server and the pages made of them printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Waits for the hall's ranking button, presses it, prints the rank rows and the own place, claims the waiting
/// score task and prints the rebuilt order, buys a row of the second gift sub-tab after its confirmation and
/// prints the reply and the messages, then closes the dialog.
class WorldmapRankRoad {
public:
    /// How long one step (the hall, a reply, a push, a press) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
