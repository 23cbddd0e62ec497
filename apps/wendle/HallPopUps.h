// The hall's arrival pop-ups as a road meets them: the month card's face and a new offer's pop-up closed as a player
// would, before the road presses the hall.
#pragma once

namespace wendle::app {

class RoadSteps;

/// The arrival pop-ups the hall shows once it stands.
class HallPopUps {
public:
    /// Waits until the arrival pop-ups have come to the month card's face, and closes it by its button, or have ended
    /// without it; then waits for their end, and closes the pop-up of an offer not shown yet, which comes after them.
    /// False (after a line saying why) when they did not end or a close could not be pressed.
    [[nodiscard]] static bool Settle(RoadSteps& steps);
};

}  // namespace wendle::app
