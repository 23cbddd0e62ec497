// The weapons road: the weapon center opened from the hall, its pages pressed as a player would,
// and what the server was sent and answered printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Opens the weapon center and prints each page as it attaches; on the draw page it presses
/// "btnYF" once, on the fusion page it picks the first weapon, selects all and fuses, and on the
/// equipping page it equips the first listed weapon. Each request, the draw's rewards and the
/// fusion's message are printed.
class WeaponsRoad {
public:
    /// How long a page, a reply or an award flight may take.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
