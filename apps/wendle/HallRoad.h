// The hall road: the hall main screen pressed as a player would, through its synthesised widgets:
// the activity entries, the alliance war box and its pop-up, a corner group expanded by its toggle,
// the head pop-up, the mail, the sea view and its refresh, back home, leaving the alliance, and the
// reward notice the server pushes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace wendle::app {

class RoadSteps;

/// Presses the hall screen's widgets and prints what each press opened, sent and showed.
class HallRoad {
public:
    /// How long one step's dialog, reply or push may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step came).
    [[nodiscard]] static int Run(eng::Engine& engine);
    /// "hall: lv L VV, res R1/R2/R5/R6 shown a/b/c/d, badges mail M shop S" of the screen shown;
    /// empty without one.
    [[nodiscard]] static std::string Line();
    /// "entries: gift G timer T[ shaking], dig D, bandit B tokens T, seven S, limited hero H, festival F timer T,
    /// ranking R" of the screen's activity entries (each shown or hidden, a text "-" when hidden); empty without a
    /// screen.
    [[nodiscard]] static std::string EntriesLine();
    /// "corner P: ID ID (locked) ..., toggle T, expanded|collapsed" of each corner group that shows a function's
    /// button: the functions whose buttons are shown, in order; none without a screen.
    [[nodiscard]] static std::vector<std::string> CornerLines();
    /// "war box shown "NAME"" or "war box hidden" of the top-right group's alliance war box; "war box none"
    /// without one.
    [[nodiscard]] static std::string WarBoxLine();
    /// Presses the button of hall function `funcId` in the corner group showing it, first expanding a collapsed group
    /// that keeps it behind its toggle, and prints each press; false (after a line saying why) when no group shows
    /// the function or a press is refused.
    [[nodiscard]] static bool PressFunction(RoadSteps& steps, int32_t funcId);
};

}  // namespace wendle::app
