// The base-store road: the hall's store button, the menu, the resources page from the server and one purchase,
// with what the store showed and the server answered printed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Presses the hall's store button, prints the menu, opens the VIP page and the resources page (which waits for the
/// server's goods), buys the second goods of the resources page and follows the reply, the player push and the page
/// the store asks for again. Prints pages with their row counts, the requests, reply codes, the message shown and the
/// credits.
class BaseStoreRoad {
public:
    /// How long one step (a dialog, a reply, a push) may take.
    static constexpr double kStepSeconds = 15;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
