// The world-map gathering road: the pop-ups of the seeded world's resource points, the own gathering's teams and
// its recall, and the city move, each tapped and pressed as a player would.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Enters the map; taps the free point, an alliance member's and a stranger's gathering and prints each pop-up's
/// kind, buttons and occupant, closing it on its mask; taps the own gathering point and prints the same; presses its
/// details and prints the team request, its reply and the details' hero and soldier cells; closes them, presses recall
/// and the confirmation's OK and prints the recall and its reply. Then taps an empty cell of the map, takes the
/// city-move offer, prints the marker's panel, presses its move button and prints the item request, its reply and
/// the own city's new cell.
class WorldMapGatherRoad {
public:
    /// How long a dialog or a reply may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
