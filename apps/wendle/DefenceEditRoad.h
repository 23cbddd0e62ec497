// The defence-edit road: once the hall stands, the arena is opened from the battle center's card and the own base in
// its defence-layout editor from the arena's defence button, two units of the first cell are placed on the map, the
// layout is saved and the editor closed again.
#pragma once

#include <cstdint>

#include "engine/core/fwd.h"

namespace wendle::app {

/// Drives the defence-layout editor as a player would and prints what it shows, sends and receives.
class DefenceEditRoad {
public:
    /// How long one step (the editor opening, a reply, the way back) may take.
    static constexpr double kStepSeconds = 8;
    /// The layout kind the road saves (the arena's defence).
    static constexpr int32_t kLayoutType = 4;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
