// The ui-tour road: every dialog of the hall's personal, bag and base screens opened by name, checked and closed.
#pragma once

#include "engine/core/fwd.h"

namespace wendle::app {

/// Opens each dialog of its table by registered name with a context made for it, waits until it
/// shows, checks that its layout holds every widget of its class's table and that nothing logged a
/// missing name while it opened, takes a snapshot of the UI that must list the dialog, closes it
/// and waits until it is gone; prints "name: N widgets, OK" per dialog (N the widget table's size),
/// or what failed, and exits 1 on the first failure.
class UiTourRoad {
public:
    /// How long a dialog may take to show or to go.
    static constexpr double kStepSeconds = 10;

    /// Runs the road, printing each line; the exit status.
    [[nodiscard]] static int Run(eng::Engine& engine);
};

}  // namespace wendle::app
