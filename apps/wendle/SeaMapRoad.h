// The sea-map road: once the hall stands, its fight button shows the sea map, whose tiles, islands, list reply and
// markers are printed; the first listed player's island is tapped through the map's camera and its bar's attack
// asks the server for the battle.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

class RoadSteps;

/// Walks the sea map as a player would and prints what it shows and sends.
class SeaMapRoad {
public:
    /// How long one step (the map's building, a reply, a dialog) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
    /// The road up to the battle's request and its reply, taken on `steps`; whether every step came. The sea-battle
    /// road goes on from there.
    [[nodiscard]] static bool WalkToAttack(eng::Engine& engine, RoadSteps& steps);
};

}  // namespace wendle::app
